/*
 * A flat list model over generated names, which derives each role's value from the row's bytes
 * when a view asks for it.
 */
#include "namelistmodel.h"

#include "insightformat.h"
#include "namereading.h"
#include "textcodec.h"

NameListModel::NameListModel(QObject *parent) : QAbstractListModel(parent) {}

void NameListModel::setNames(TextList names, qsizetype surnameLength)
{
    // The reset covers the surname length as well, so views ask again for every role under the new
    // length.
    beginResetModel();
    m_names = std::move(names);
    m_surnameLength = surnameLength;
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index, or one with a parent, yields an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return toQString(m_names.bytesAt(index.row()));
    case ReadingRole:
        // Worked out anew on every request from the converted name; nothing is cached between
        // calls.
        return QVariant::fromValue(
            readName(toQString(m_names.bytesAt(index.row())), m_surnameLength));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return nameDetails(toQString(m_names.bytesAt(index.row())), m_surnameLength);
    default:
        return {};
    }
}

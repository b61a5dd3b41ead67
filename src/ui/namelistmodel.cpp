#include "namelistmodel.h"

#include "textcodec.h"

NameListModel::NameListModel(QObject *parent) : QAbstractListModel(parent) {}

void NameListModel::setNames(TextList names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return toQString(m_names.bytesAt(index.row()));
}

/*
 * Table model over a search's drawn names. setNames computes each row's description and meaning
 * once, during a reset, and data() serves them from those caches. The star is the exception: every
 * query for it asks the isKept function afresh, so after a shortlist change refreshStars need only
 * signal that the Kept column changed.
 */
#include "drawnnamesmodel.h"

#include "sourcetext.h"
#include "warningcolour.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

DrawnNamesModel::DrawnNamesModel(std::function<bool(const QString &)> isKept, QObject *parent)
    : QAbstractTableModel(parent), m_isKept(std::move(isKept))
{}

void DrawnNamesModel::setNames(QList<ShortlistEntry> names)
{
    // A reset, because the whole list is replaced. The caches are built before endResetModel, so a
    // view never reads a row whose description is missing. m_descriptions and m_meanings keep the
    // same row order as m_names.
    beginResetModel();
    m_names = std::move(names);
    m_descriptions.clear();
    m_descriptions.reserve(m_names.size());
    m_meanings.clear();
    m_meanings.reserve(m_names.size());
    for (const ShortlistEntry &name : std::as_const(m_names)) {
        m_descriptions.append(describeName(name.name, name.surnameLength));
        m_meanings.append(meaningText(name));
    }
    endResetModel();
}

void DrawnNamesModel::refreshStars()
{
    // With no rows there is no valid range to report.
    if (!m_names.isEmpty())
        Q_EMIT dataChanged(index(0, Kept), index(rowCount() - 1, Kept));
}

int DrawnNamesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_names.size());
}

int DrawnNamesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DrawnNamesModel::data(const QModelIndex &index, int role) const
{
    // An invalid index gets an empty value rather than reading past the lists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ShortlistEntry &name = m_names[index.row()];
    const NameDescription &description = m_descriptions[index.row()];
    const bool kept = m_isKept(name.name);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Kept:
            return kept ? u"★"_s : u"☆"_s;
        case Name:
            return name.name;
        case Reading:
            return description.reading;
        case Meaning:
            return m_meanings[index.row()];
        case Glosses:
            return description.glosses;
        case Strokes:
            // A description with 0 strokes shows a dash instead of the number.
            return description.strokes > 0 ? QVariant(description.strokes) : QVariant(u"—"_s);
        case TotalGrid:
            return description.totalText;
        case Hints:
            return description.hints;
        case Source:
            return name.source ? sourcePlaceAndLine(*name.source) : QString();
        default:
            return {};
        }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QString details = entryDetails(name);
        if (index.column() == Kept)
            details.prepend(kept ? u"已在候选名单中\n"_s : u"按空格键或点这颗星加入候选名单\n"_s);
        return details;
    }
    case Qt::AccessibleTextRole:
        if (index.column() == Kept)
            return kept ? u"已加入候选名单"_s : u"未加入候选名单"_s;
        // An empty cell is heard as what it means.
        if (index.column() == Hints && description.hints.isEmpty())
            return u"没有提示"_s;
        return {};
    case Qt::ForegroundRole:
        // Hints show in the warning colour only when describeName set hasTease, that is, when some
        // homophone warning was exact.
        if (index.column() == Hints && description.hasTease)
            return warningTextColour(QGuiApplication::palette());
        // The meaning shows in the warning colour only when it is the unreviewed mark itself.
        if (index.column() == Meaning && m_meanings[index.row()] == unreviewedMark)
            return warningTextColour(QGuiApplication::palette());
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Kept)
            return QVariant::fromValue(Qt::AlignCenter);
        return {};
    default:
        return {};
    }
}

QVariant DrawnNamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{u"候选"_s, u"姓名"_s, u"拼音"_s, u"寓意"_s, u"字义"_s,
                                     u"笔画"_s, u"总格"_s, u"提示"_s, u"出处"_s};
    // value() gives an empty string for a section past the nine headers.
    return headers.value(section);
}

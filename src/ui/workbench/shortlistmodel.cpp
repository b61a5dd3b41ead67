/*
 * Shows the shortlist as a nine-column table over a private copy of the store's entries, kept in
 * step by follow() for each change the store announces. Whatever depends on analysing a name is
 * worked out lazily in describedAt() and cached by name, together with a sort key and the 寓意 text.
 * follow() drops a name's cache when the name is removed or updated, and clears all of it on a
 * reset. A 备注 edit goes only to the store, and the row changes when the store's change comes back.
 */
#include "shortlistmodel.h"

#include "shortliststore.h"
#include "sourcetext.h"
#include "warningcolour.h"

#include <QGuiApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// A reading as pinyin sorts: by its letters first (ō with o, not after z), then by its tones.
QString sortableReading(const QString &reading)
{
    // Decomposing splits each toned vowel into its letter and a combining tone mark, and dropping
    // the marks leaves plain letters: "ōu" becomes "ou", followed by a tab and the full reading.
    QString letters = reading.normalized(QString::NormalizationForm_D);
    letters.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return letters + u'\t' + reading;
}

QString addedText(const QDateTime &added)
{
    return added.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

} // namespace

ShortlistModel::ShortlistModel(ShortlistStore &store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store), m_entries(store.entries())
{
    connect(&m_store, &ShortlistStore::changed, this, &ShortlistModel::follow);
}

const ShortlistModel::Described &ShortlistModel::describedAt(int row) const
{
    const ShortlistEntry &entry = m_entries.at(row);
    // Keyed by the name, not the row, so cached entries stay right when rows shift after a removal
    // or insertion.
    auto found = m_descriptions.find(entry.name);
    if (found == m_descriptions.end()) {
        NameDescription description = describeName(entry.name, entry.surnameLength);
        // The name comes after the reading, so two names that read alike still sort in a fixed
        // order.
        QString key = sortableReading(description.reading) + u'\t' + entry.name;
        found = m_descriptions.insert(entry.name,
                                      {std::move(description), std::move(key), meaningText(entry)});
    }
    return *found;
}

const NameDescription &ShortlistModel::descriptionOf(int row) const
{
    return describedAt(row).description;
}

int ShortlistModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ShortlistModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ShortlistModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ShortlistEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case Name:
            return entry.name;
        case Reading:
            return descriptionOf(index.row()).reading;
        case Meaning:
            return describedAt(index.row()).meaning;
        case Strokes: {
            const int strokes = descriptionOf(index.row()).strokes;
            // A stroke count of 0 means unknown and shows as a dash; the sort role still gives 0,
            // so unknown names come first in ascending order.
            return strokes > 0 ? QVariant(strokes) : QVariant(u"—"_s);
        }
        case TotalGrid:
            return descriptionOf(index.row()).totalText;
        case Hints:
            return descriptionOf(index.row()).hints;
        case Note:
            // One line in the table; the whole note in the editor and the tooltip.
            return role == Qt::EditRole ? entry.note : QString(entry.note).replace(u'\n', u' ');
        case Added:
            return addedText(entry.added);
        case Source:
            return entry.source ? sourcePlaceAndLine(*entry.source) : QString();
        default:
            return {};
        }
    case SortRole:
        switch (index.column()) {
        case Name:
        case Reading:
            // 姓名 and 拼音 both sort by the reading key, so sorting the name column orders names by
            // pinyin rather than by code point.
            return describedAt(index.row()).readingKey;
        case TotalGrid:
            return descriptionOf(index.row()).totalGridOrder;
        case Strokes:
            return descriptionOf(index.row()).strokes;
        case Added:
            return entry.added;
        default:
            return data(index, Qt::DisplayRole);
        }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QString details = entryDetails(entry);
        // The note is added in full with its line breaks, unlike the one-line 备注 cell.
        if (!entry.note.isEmpty())
            details += u"\n备注 "_s + entry.note;
        return details;
    }
    case Qt::AccessibleTextRole:
        // An empty cell is heard as what it means.
        if (index.column() == Hints && descriptionOf(index.row()).hints.isEmpty())
            return u"没有提示"_s;
        return {};
    case Qt::ForegroundRole:
        if (index.column() == Hints && descriptionOf(index.row()).hasTease)
            return warningTextColour(QGuiApplication::palette());
        // A name of the classics that nobody has reviewed is painted in the warning colour, as a
        // 谐音 is in 提示.
        if (index.column() == Meaning && describedAt(index.row()).meaning == unreviewedMark)
            return warningTextColour(QGuiApplication::palette());
        return {};
    default:
        return {};
    }
}

bool ShortlistModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the 备注 column is written, and only from an editor; checkIndex refuses an index that is
    // out of range or belongs to another model.
    if (role != Qt::EditRole || index.column() != Note || !checkIndex(index))
        return false;
    // The store says what changed, and the row follows from that.
    return m_store.setNote(m_entries.at(index.row()).name, value.toString());
}

Qt::ItemFlags ShortlistModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A note is editable only while the store can be written, so a read-only store opens no
    // editor.
    if (index.isValid() && index.column() == Note && !m_store.isReadOnly())
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ShortlistModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{u"姓名"_s, u"拼音"_s, u"寓意"_s,     u"笔画"_s, u"总格"_s,
                                     u"提示"_s, u"备注"_s, u"加入时间"_s, u"出处"_s};
    return headers.value(section);
}

int ShortlistModel::rowOf(const QString &name) const
{
    // A linear scan by name; follow() calls it once for each removed or updated name.
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].name == name)
            return row;
    return -1;
}

void ShortlistModel::follow(const ShortlistChange &change)
{
    // Removals come first, so later row numbers are taken from the shortened list. A name not
    // among the rows is skipped, but its cache is still dropped.
    for (const QString &name : change.removed) {
        m_descriptions.remove(name);
        const int row = rowOf(name);
        if (row < 0)
            continue;
        beginRemoveRows({}, row, row);
        m_entries.removeAt(row);
        endRemoveRows();
    }
    if (!change.added.isEmpty()) {
        // New names go at the end, in the store's order of adding; for example, three added to 10
        // rows become rows 10 to 12.
        const int first = int(m_entries.size());
        beginInsertRows({}, first, first + int(change.added.size()) - 1);
        m_entries.append(change.added);
        endInsertRows();
    }
    for (const ShortlistEntry &entry : change.updated) {
        const int row = rowOf(entry.name);
        if (row < 0)
            continue;
        m_entries[row] = entry;
        // The cache is dropped so that the row's description and 寓意 are worked out again from the
        // new entry.
        m_descriptions.remove(entry.name);
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    // The store's order is the order names were added in; should the two ever part, the store's
    // list is the truth.
    if (m_entries != m_store.entries()) {
        // A reset loses the views' selection and scroll position, which is why the row-by-row path
        // is tried first.
        beginResetModel();
        m_entries = m_store.entries();
        m_descriptions.clear();
        endResetModel();
    }
}

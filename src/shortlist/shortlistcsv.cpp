/*
 * Writes a shortlist as CSV rows with Chinese column titles and reads such a file back into
 * entries. Export builds one header row and one row per entry from the entry and its derived
 * columns, guarding each cell a spreadsheet would run as a formula. Import decodes the bytes,
 * finds the wanted columns by title in the header, then reads one row at a time: it undoes the
 * guard, parses the time and the marked line, and checks the entry as it fills it. A name seen
 * before is skipped; a malformed row, a bad cell or too many names refuses the whole file.
 */
#include "shortlistcsv.h"

#include "csv.h"
#include "shortlistdisk.h"
#include "shortlistmessages.h"

#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString nameColumn = u"姓名"_s;
const QString readingColumn = u"拼音"_s;
const QString meaningColumn = u"寓意"_s;
const QString totalGridColumn = u"总格"_s;
const QString hintsColumn = u"提示"_s;
const QString noteColumn = u"备注"_s;
const QString addedColumn = u"加入时间"_s;
const QString placeColumn = u"出处"_s;
const QString lineColumn = u"原句"_s;

const QString timeFormat = u"yyyy-MM-dd HH:mm:ss"_s;
const QString unreviewedMarkText = u"未审阅"_s;

// --- cells a spreadsheet would run as formulas ---

bool startsFormula(QStringView cell)
{
    // Leading apostrophes are skipped, so a cell that already looks guarded ("'=1") still counts
    // and gets one more ("''=1"). unguarded then removes exactly one, so the cell round-trips as
    // written.
    qsizetype at = 0;
    while (at < cell.size() && cell[at] == u'\'')
        ++at;
    // An empty cell, or one of apostrophes only, starts no formula.
    if (at == cell.size())
        return false;
    const QChar first = cell[at];
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\r';
}

QString guarded(const QString &cell)
{
    return startsFormula(cell) ? u"'"_s + cell : cell;
}

QString unguarded(const QString &cell)
{
    return cell.startsWith(u'\'') && startsFormula(cell) ? cell.sliced(1) : cell;
}

// --- 原句 ---

// The line and its marks from a marked line; nothing when a bracket does not hold exactly one
// character.
std::optional<ShortlistSource> unmarkedLine(const QString &place, QStringView marked)
{
    const QChar open(shortlistMarkOpen);
    const QChar close(shortlistMarkClose);
    ShortlistSource source{place, {}, {}};
    qsizetype position = 0;
    // position counts characters of the unmarked line, one per pass, since each pass appends
    // exactly one code point; a mark records the position of the bracketed character.
    for (qsizetype i = 0; i < marked.size(); ++position) {
        // A closing bracket outside a pair refuses the line.
        if (marked[i] == close)
            return std::nullopt;
        if (marked[i] != open) {
            const qsizetype length = codePointLengthAt(marked, i);
            source.line.append(marked.sliced(i, length));
            i += length;
            continue;
        }
        // The bracket must hold one code point (one or two UTF-16 units) and be closed right after
        // it; an empty or nested bracket refuses.
        const qsizetype length = codePointLengthAt(marked, i + 1);
        const qsizetype closing = i + 1 + length;
        if (length == 0 || closing >= marked.size() || marked[closing] != close ||
            marked[i + 1] == open || marked[i + 1] == close)
            return std::nullopt;
        source.marks.append(position);
        source.line.append(marked.sliced(i + 1, length));
        i = closing + 1;
    }
    return source;
}

// --- 加入时间 ---

QDateTime parseLocalTime(const QString &cell, const QDateTime &now)
{
    const QString trimmed = cell.trimmed();
    // A missing time takes the import time rather than refusing the row.
    if (trimmed.isEmpty())
        return now;
    // What this program writes, then what spreadsheet programs write when they save it again.
    for (const QString &format :
         {timeFormat, u"yyyy-MM-dd HH:mm"_s, u"yyyy/M/d H:mm:ss"_s, u"yyyy/M/d H:mm"_s}) {
        // fromString reads these as local time, the way export writes them, and toUTC makes them
        // comparable with entry.added.
        const QDateTime time = QDateTime::fromString(trimmed, format);
        if (time.isValid())
            return time.toUTC();
    }
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    // Text no format matches also falls back to now.
    return iso.isValid() ? iso.toUTC() : now;
}

// --- reading rows ---

struct Columns
{
    qsizetype name = -1;
    qsizetype meaning = -1;
    qsizetype note = -1;
    qsizetype added = -1;
    qsizetype place = -1;
    qsizetype line = -1;
};

Columns columnsOf(const QStringList &header)
{
    Columns columns;
    const std::array<std::pair<const QString *, qsizetype *>, 6> wanted{{
        {&nameColumn, &columns.name},
        {&meaningColumn, &columns.meaning},
        {&noteColumn, &columns.note},
        {&addedColumn, &columns.added},
        {&placeColumn, &columns.place},
        {&lineColumn, &columns.line},
    }};
    // Walking the header from the last column back lets an earlier column overwrite a later one of
    // the same title; titles are compared trimmed.
    for (qsizetype i = header.size() - 1; i >= 0; --i)
        for (const auto &[title, index] : wanted)
            if (header[i].trimmed() == *title)
                *index = i; // the first of two columns of one title wins
    return columns;
}

QString cellAt(const QStringList &row, qsizetype column)
{
    // A column missing from the header (-1), or a row shorter than the header, reads as empty.
    return column >= 0 && column < row.size() ? unguarded(row[column]) : QString();
}

} // namespace

QList<QStringList> shortlistCsvRows(const QList<ShortlistEntry> &entries,
                                    const ShortlistDeriver &derive)
{
    QList<QStringList> rows;
    rows.reserve(entries.size() + 1);
    // Seventeen titles; of the derived ones, import reads only 寓意, and only for the unreviewed
    // mark.
    rows.append({nameColumn, readingColumn, meaningColumn, u"字义"_s, u"笔画"_s, u"康熙笔画"_s,
                 u"天格"_s, u"人格"_s, u"地格"_s, u"外格"_s, totalGridColumn, u"三才"_s, hintsColumn,
                 noteColumn, addedColumn, placeColumn, lineColumn});
    for (const ShortlistEntry &entry : entries) {
        const ShortlistDerivedColumns derived = derive(entry);
        const QString place = entry.source ? entry.source->place : QString();
        const QString line = entry.source ? markedLine(*entry.source) : QString();
        QStringList row{guarded(entry.name),    guarded(derived.reading),
                        guarded(derived.meaning), guarded(derived.glosses),
                        guarded(derived.strokes), guarded(derived.kangxiStrokes)};
        // QList::value gives an empty string for a missing grid, so every row still has five grid
        // cells and keeps its columns aligned.
        for (qsizetype grid = 0; grid < 5; ++grid)
            row.append(guarded(derived.grids.value(grid)));
        row += {guarded(derived.threeTalents), guarded(derived.hints), guarded(entry.note),
                entry.added.toLocalTime().toString(timeFormat), guarded(place), guarded(line)};
        rows.append(row);
    }
    return rows;
}

QByteArray shortlistCsv(const QList<ShortlistEntry> &entries, const ShortlistDeriver &derive)
{
    return writeCsv(shortlistCsvRows(entries, derive));
}

std::optional<QString> exportShortlistCsv(const QString &path, const QList<ShortlistEntry> &entries,
                                          const ShortlistDeriver &derive)
{
    // A true result from the write means it failed, and the message for the path is returned.
    if (writeFileAtomically(path, shortlistCsv(entries, derive)))
        return exportFailedMessage(path);
    return std::nullopt;
}

ShortlistImport readShortlistCsv(QByteArrayView bytes, const SurnameLengthOf &surnameLengthOf,
                                 const QDateTime &now, ImportProgress *progress)
{
    if (bytes.size() > maxImportFileSize)
        return {{}, importTooLargeMessage()};
    const CsvText csv = decodeCsv(bytes);
    switch (csv.status) {
    case CsvText::Status::Binary:
        return {{}, importNotTextMessage()};
    case CsvText::Status::NotUtf8:
        return {{}, importNotUtf8Message()};
    case CsvText::Status::BadUtf16:
        return {{}, importBadUtf16Message()};
    case CsvText::Status::Read:
        break;
    }
    if (progress)
        progress->total = csv.text.size();
    // One row at a time: a file of millions of empty rows costs no more memory than one row.
    CsvReader reader(csv.text, csv.separator);
    QStringList row;
    const CsvReader::Next header = reader.next(row);
    if (header == CsvReader::Next::Malformed)
        return {{}, importMalformedCsvMessage()};
    // An empty file (End at once) has no header, so it is refused for lacking a name column.
    const Columns columns = header == CsvReader::Next::Row ? columnsOf(row) : Columns{};
    if (columns.name < 0)
        return {{}, importNoNameColumnMessage()};

    ShortlistImport result;
    QSet<QString> seen;
    // rowNumber counts data rows from 1; the message gets rowNumber + 1 so the header counts as
    // row 1. Cancellation is checked on every row, but progress is stored only every 1024 rows, as
    // a position in the same text whose size is total.
    for (qsizetype rowNumber = 1;; ++rowNumber) {
        if (progress) {
            if (progress->cancelled.load(std::memory_order_relaxed))
                return {{}, std::nullopt, true};
            if (rowNumber % 1024 == 0)
                progress->done.store(reader.position(), std::memory_order_relaxed);
        }
        const CsvReader::Next next = reader.next(row);
        if (next == CsvReader::Next::End)
            break;
        if (next == CsvReader::Next::Malformed)
            return {{}, importMalformedCsvMessage()};
        ShortlistEntry entry;
        entry.name = cellAt(row, columns.name).trimmed();
        // A row with a blank name is dropped before its other cells are checked.
        if (entry.name.isEmpty())
            continue;
        const qsizetype length = codePointCount(entry.name);
        entry.surnameLength = std::clamp<qsizetype>(surnameLengthOf(entry.name), 0, length);
        entry.added = parseLocalTime(cellAt(row, columns.added), now);
        const auto refuse = [&](const QString &column) {
            return ShortlistImport{{}, importBadCellMessage(rowNumber + 1, column)};
        };
        // The entry is checked after each part is filled in, so a refusal names the column that
        // broke it: name, surname length and time first, then the note.
        if (!isValidShortlistEntry(entry))
            return refuse(nameColumn);
        entry.note = cellAt(row, columns.note);
        if (!isValidShortlistEntry(entry))
            return refuse(noteColumn);
        // The mark of a name offered unread comes back with it.
        entry.unreviewed = cellAt(row, columns.meaning).trimmed() == unreviewedMarkText;
        const QString place = cellAt(row, columns.place);
        const QString line = cellAt(row, columns.line);
        if (!place.isEmpty() || !line.isEmpty()) {
            // The place is checked alone first, to blame 出处, then with the unmarked line, to blame
            // 原句.
            entry.source = ShortlistSource{place, {}, {}};
            if (!isValidShortlistEntry(entry))
                return refuse(placeColumn);
            entry.source = unmarkedLine(place, line);
            if (!entry.source || !isValidShortlistEntry(entry))
                return refuse(lineColumn);
        }
        // A repeated name is still checked first, so an invalid later copy refuses the file even
        // though only the first copy is kept.
        if (seen.contains(entry.name))
            continue;
        // Checked before appending, so a file of exactly maxImportNames names is accepted.
        if (result.entries.size() == maxImportNames)
            return {{}, importTooManyNamesMessage()};
        seen.insert(entry.name);
        result.entries.append(std::move(entry));
    }
    if (result.entries.isEmpty())
        return {{}, importNoNamesMessage()};
    return result;
}

ShortlistImport importShortlistCsv(const QString &path, const SurnameLengthOf &surnameLengthOf,
                                   ImportProgress *progress)
{
    const ImportFileBytes file = readImportFile(path);
    if (file.failure)
        return {{}, file.failure};
    // now is taken once, so every row without a time gets the same one.
    return readShortlistCsv(file.bytes, surnameLengthOf, QDateTime::currentDateTimeUtc(), progress);
}

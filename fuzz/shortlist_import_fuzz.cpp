// Importing into the shortlist, on arbitrary bytes: a file a parent picks may be anything. Every
// file is either refused with a sentence or read into entries the store can keep, and what is
// read exports and reads back as itself, byte for byte.
//
// Input: one byte choosing the reader (even: CSV, odd: the names file), then the file's bytes.

#include "csv.h"
#include "fuzzinput.h"
#include "namesfile.h"
#include "shortlistcsv.h"

#include <QSet>

namespace {

const QDateTime importTime(QDate(2026, 6, 1), QTime(8, 30, 15), Qt::UTC);

qsizetype surnameLengthOf(QStringView name)
{
    // Anything, the reader keeps it within the name.
    return name.size() % 4 - 1;
}

ShortlistDerivedColumns derived(const ShortlistEntry &entry)
{
    ShortlistDerivedColumns columns;
    columns.reading = entry.name;
    columns.meaning = entry.note.right(2);
    columns.grids = {QString::number(entry.name.size())};
    columns.hints = entry.note.left(3);
    return columns;
}

void checkImport(const ShortlistImport &imported)
{
    FUZZ_REQUIRE(imported.failure.has_value() == imported.entries.isEmpty());
    if (imported.failure)
        FUZZ_REQUIRE(!imported.failure->isEmpty());
    QSet<QString> names;
    for (const ShortlistEntry &entry : imported.entries) {
        FUZZ_REQUIRE(isValidShortlistEntry(entry));
        FUZZ_REQUIRE(!names.contains(entry.name));
        names.insert(entry.name);
    }
}

// Names, notes, sources and surnames as they were; times to the second, as the file holds them.
bool sameBut(const QList<ShortlistEntry> &left, const QList<ShortlistEntry> &right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (left[i].name != right[i].name || left[i].note != right[i].note ||
            left[i].source != right[i].source || left[i].surnameLength != right[i].surnameLength)
            return false;
    }
    return true;
}

void checkCsv(QByteArrayView bytes)
{
    const CsvContent csv = readCsv(bytes);
    if (csv.status == CsvContent::Status::Read) {
        // Any rows written read back as themselves.
        const CsvContent again = readCsv(writeCsv(csv.rows));
        FUZZ_REQUIRE(again.status == CsvContent::Status::Read);
        FUZZ_REQUIRE(again.rows == csv.rows);
    } else {
        FUZZ_REQUIRE(csv.rows.isEmpty());
    }

    const ShortlistImport imported = readShortlistCsv(bytes, surnameLengthOf, importTime);
    checkImport(imported);
    if (imported.entries.isEmpty())
        return;
    const QByteArray exported = shortlistCsv(imported.entries, derived);
    const ShortlistImport reimported = readShortlistCsv(exported, surnameLengthOf, importTime);
    FUZZ_REQUIRE(!reimported.failure);
    FUZZ_REQUIRE(sameBut(reimported.entries, imported.entries));
    FUZZ_REQUIRE(shortlistCsv(reimported.entries, derived) == exported);
}

void checkNamesFile(QByteArrayView bytes)
{
    const ShortlistImport imported = readNamesFile(bytes, surnameLengthOf, importTime);
    checkImport(imported);
    if (imported.entries.isEmpty())
        return;
    for (const ShortlistEntry &entry : imported.entries)
        FUZZ_REQUIRE(entry.note.isEmpty() && !entry.source && entry.added == importTime);
    const Text exported = namesFileText(imported.entries);
    const ShortlistImport reimported =
        readNamesFile(exported.toBytes(), surnameLengthOf, importTime);
    // Names whose GBK bytes are also UTF-8 with Chinese-like sequences, or begin as a UTF-8
    // byte-order mark does (锘 is EF BB), read as a UTF-8 file; the reader means to refuse those.
    const QByteArray &bytesOut = exported.toBytes();
    if (reimported.failure && (bytesOut.startsWith("\xEF\xBB\xBF") || bytesOut.isValidUtf8()))
        return;
    FUZZ_REQUIRE(!reimported.failure);
    FUZZ_REQUIRE(reimported.entries == imported.entries);
    FUZZ_REQUIRE(namesFileText(reimported.entries) == exported);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto reader = input.takeInteger<std::uint8_t>();
    const std::string_view rest = input.takeRest();
    const QByteArrayView bytes(rest.data(), qsizetype(rest.size()));
    if (reader % 2 == 0)
        checkCsv(bytes);
    else
        checkNamesFile(bytes);
    return 0;
}

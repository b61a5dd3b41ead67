/*
 * Tests serializeShortlistFile and parseShortlistFile. Writing then reading must give back the
 * same entries and the same bytes, and the written form is pinned byte for byte. Hand-written
 * variants must still be read, with every added time in UTC. Malformed or oversized content must
 * give Damaged, or Newer for a later version, and no entries. fileWithEntry and validFields build
 * files around one entry, so each row differs only in the part under test.
 */
#include "shortlistfile.h"
#include "shortlisttesting.h"
#include "shortlisttests.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Status = ShortlistFileContent::Status;

// A file as a person might write it, around one entry's fields.
QByteArray fileWithEntry(const QByteArray &fields)
{
    // Wraps the given fields, which carry no braces, in one entry object inside the names array of
    // a version 1 file.
    return R"({"format": "namrix-shortlist", "version": 1, "names": [{)" + fields + "}]}";
}

// Fields of a valid entry. The "fields this version does not know" row expects them to read as
// entryNamed of the same name.
const QByteArray validFields =
    R"("name": "陈思彤", "surnameLength": 1, "note": "", "added": "2026-06-01T08:30:15.250Z")";

} // namespace

// Qt Test slots; the *_data slots supply the rows.
class ShortlistFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void writtenForm();
    void readsWhatAPersonMayWrite_data();
    void readsWhatAPersonMayWrite();
    void refuses_data();
    void refuses();
};

// Rows cover shapes that could break a round trip: a two-character surname, a note full of
// JSON-special characters, characters outside the basic plane with marks on them, a source without
// a line, a surname length of 0, the first and last four-digit years, and several entries whose
// order must be kept.
void ShortlistFileTest::roundTrip_data()
{
    QTest::addColumn<QList<ShortlistEntry>>("entries");

    ShortlistEntry compound = entryNamed(u"欧阳明月"_s);
    // A two-character surname; the default in these rows is 1.
    compound.surnameLength = 2;
    ShortlistEntry awkwardNote =
        entryNamed(u"李想"_s, u"第一行\n第二行\r\n\t\"引号\" \\反斜杠\\ /斜杠/ {}[],:"_s);
    ShortlistEntry astral = entryNamed(u"陈𠀀𠀁"_s);
    // Marks 0 and 1 fall on the two astral characters that start the line.
    astral.source = ShortlistSource{u"《某书》"_s, u"𠀀𠀁之年"_s, {0, 1}};
    ShortlistEntry placeOnly = entryNamed(u"王屈原"_s);
    placeOnly.source = ShortlistSource{u"屈原《离骚》"_s, {}, {}};
    ShortlistEntry noSurname = entryNamed(u"Anna"_s);
    // A surname length of 0 is allowed for a name without a surname.
    noSurname.surnameLength = 0;
    ShortlistEntry lateAndEarly = entryNamed(u"周末"_s);
    lateAndEarly.added = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    ShortlistEntry latest = entryNamed(u"周未"_s);
    latest.added = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);

    QTest::newRow("empty list") << QList<ShortlistEntry>{};
    QTest::newRow("one name") << QList{entryNamed(u"陈思彤"_s)};
    QTest::newRow("compound surname") << QList{compound};
    QTest::newRow("note with line breaks, quotes and backslashes") << QList{awkwardNote};
    QTest::newRow("characters outside the basic plane") << QList{astral};
    QTest::newRow("from the classics") << QList{fromTheClassics()};
    QTest::newRow("place without a line") << QList{placeOnly};
    QTest::newRow("no surname") << QList{noSurname};
    // A reader may take it for the mark that starts a file and leave it out.
    QTest::newRow("byte-order mark starting a name and a note")
        << QList{entryNamed(u"\uFEFF陈一"_s, u"\uFEFF备注"_s)};
    QTest::newRow("first and last years") << QList{lateAndEarly, latest};
    QTest::newRow("several, in order")
        << QList{entryNamed(u"张三"_s), fromTheClassics(), entryNamed(u"李四"_s, u"备注"_s)};
}

// Reserializing what was read must give identical bytes, so the written form does not depend on
// how the entries were obtained.
void ShortlistFileTest::roundTrip()
{
    QFETCH(QList<ShortlistEntry>, entries);

    const QByteArray bytes = serializeShortlistFile(entries);
    const ShortlistFileContent read = parseShortlistFile(bytes);

    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.entries, entries);
    QCOMPARE(serializeShortlistFile(read.entries), bytes);
}

// Pins two-space indentation, one entry per line with fields in a fixed order, an empty note
// written as "", a source object only when the entry has one, and a trailing newline. An empty
// list is written as [].
void ShortlistFileTest::writtenForm()
{
    // One name a line, readable and stable, so that a person can look into the file and a
    // change shows as the lines it touched.
    const QByteArray expected = R"({
  "format": "namrix-shortlist",
  "version": 1,
  "names": [
    {"name": "陈思彤", "surnameLength": 1, "note": "", "added": "2026-06-01T08:30:15.250Z"},
    {"name": "陈清婉", "surnameLength": 1, "note": "外婆选的", "added": "2026-06-01T08:30:15.250Z", "source": {"place": "《诗经·卫风·硕人》", "line": "晴窗细雨，清歌婉转", "marks": [5, 7]}}
  ]
}
)"_ba;

    QCOMPARE(serializeShortlistFile({entryNamed(u"陈思彤"_s), fromTheClassics()}), expected);
    QCOMPARE(serializeShortlistFile({}),
             R"({
  "format": "namrix-shortlist",
  "version": 1,
  "names": []
}
)"_ba);
}

// Each row holds bytes a person might write and the entries they must parse to.
void ShortlistFileTest::readsWhatAPersonMayWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<ShortlistEntry>>("expected");

    const QList<ShortlistEntry> one{entryNamed(u"陈思彤"_s)};
    ShortlistEntry withSource = entryNamed(u"陈思彤"_s);
    withSource.source = ShortlistSource{u"《诗经》"_s, u"思彤"_s, {}};

    QTest::newRow("compact, fields in another order")
        << R"({"names":[{"added":"2026-06-01T08:30:15.250Z","note":"","surnameLength":1,"name":"陈思彤"}],"version":1,"format":"namrix-shortlist"})"_ba
        << one;
    QTest::newRow("fields this version does not know")
        << R"({"format": "namrix-shortlist", "version": 1, "colour": "red", "names": [{)" +
               validFields + R"(, "stars": 3}]})"
        << one;
    // A missing note reads as an empty note, equal to the fixture.
    QTest::newRow("note left out")
        << fileWithEntry(
               R"("name": "陈思彤", "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << one;
    // 16:30 at +08:00 is 08:30 UTC, so this reads as the same entry as the fixture.
    QTest::newRow("time with an offset")
        << fileWithEntry(
               R"("name": "陈思彤", "surnameLength": 1, "added": "2026-06-01T16:30:15.250+08:00")")
        << one;
    // The fixture time has .250 seconds; the file gives whole seconds, so the expected entry is
    // 250 ms earlier.
    ShortlistEntry toTheSecond = entryNamed(u"陈思彤"_s);
    toTheSecond.added = toTheSecond.added.addMSecs(-250);
    QTest::newRow("time without milliseconds")
        << fileWithEntry(R"("name": "陈思彤", "surnameLength": 1, "added": "2026-06-01T08:30:15Z")")
        << QList{toTheSecond};
    QTest::newRow("source without marks")
        << fileWithEntry(validFields + R"(, "source": {"place": "《诗经》", "line": "思彤"})")
        << QList{withSource};
    QTest::newRow("escaped characters")
        << fileWithEntry(
               R"("name": "\u9648\u601d\u5f64", "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << one;
    QTest::newRow("no names") << R"({"format": "namrix-shortlist", "version": 1, "names": []})"_ba
                              << QList<ShortlistEntry>{};
}

// Besides the entries, each added time must come back in UTC, including the row written with an
// offset.
void ShortlistFileTest::readsWhatAPersonMayWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<ShortlistEntry>, expected);

    const ShortlistFileContent read = parseShortlistFile(bytes);

    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.entries, expected);
    for (const ShortlistEntry &entry : read.entries)
        QCOMPARE(entry.added.timeSpec(), Qt::UTC);
}

// Every row but the last two must be Damaged. In these rows, Newer comes only from the right
// format with version 2, even when the rest of the file has another shape, so a later version is
// recognised from its header alone.
void ShortlistFileTest::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");

    const auto entry = [](const char *fields) {
        return fileWithEntry(QByteArray(fields));
    };
    // sourceFields ends inside a source object, just before the value of line.
    const QByteArray sourceFields = validFields + R"(, "source": {"place": "《诗经》", "line": )";

    QTest::newRow("empty") << QByteArray() << Status::Damaged;
    QTest::newRow("white space") << "  \n"_ba << Status::Damaged;
    // Chopping three bytes removes the closing "}]}".
    QTest::newRow("truncated") << fileWithEntry(validFields).chopped(3) << Status::Damaged;
    QTest::newRow("an array") << "[]"_ba << Status::Damaged;
    QTest::newRow("another format")
        << R"({"format": "other", "version": 1, "names": []})"_ba << Status::Damaged;
    QTest::newRow("no format") << R"({"version": 1, "names": []})"_ba << Status::Damaged;
    QTest::newRow("version 0") << R"({"format": "namrix-shortlist", "version": 0, "names": []})"_ba
                               << Status::Damaged;
    QTest::newRow("version a fraction")
        << R"({"format": "namrix-shortlist", "version": 1.5, "names": []})"_ba << Status::Damaged;
    QTest::newRow("version a string")
        << R"({"format": "namrix-shortlist", "version": "1", "names": []})"_ba << Status::Damaged;
    QTest::newRow("names missing")
        << R"({"format": "namrix-shortlist", "version": 1})"_ba << Status::Damaged;
    QTest::newRow("names an object")
        << R"({"format": "namrix-shortlist", "version": 1, "names": {}})"_ba << Status::Damaged;
    QTest::newRow("entry a string")
        << R"({"format": "namrix-shortlist", "version": 1, "names": ["陈思彤"]})"_ba
        << Status::Damaged;
    QTest::newRow("name a number")
        << entry(R"("name": 5, "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("name empty")
        << entry(R"("name": "", "surnameLength": 0, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("name with a space")
        << entry(R"("name": "陈 思彤", "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("name with a control character")
        << entry(R"("name": "陈\u0001", "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("name with a lone surrogate")
        << entry(R"("name": "陈\ud800", "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    // One ASCII character past maxShortlistNameLength.
    QTest::newRow("name too long")
        << fileWithEntry(R"("name": ")" + QByteArray(maxShortlistNameLength + 1, 'a') +
                         R"(", "surnameLength": 1, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("surname longer than the name")
        << entry(R"("name": "陈思彤", "surnameLength": 4, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("surname length negative")
        << entry(R"("name": "陈思彤", "surnameLength": -1, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    // 1e300 is a JSON number far beyond any surname length.
    QTest::newRow("surname length huge")
        << entry(R"("name": "陈思彤", "surnameLength": 1e300, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("surname length missing")
        << entry(R"("name": "陈思彤", "added": "2026-06-01T08:30:15.250Z")") << Status::Damaged;
    QTest::newRow("note a number")
        << entry(
               R"("name": "陈思彤", "surnameLength": 1, "note": 3, "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("note with a control character")
        << entry(
               R"("name": "陈思彤", "surnameLength": 1, "note": "\u0007", "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("note too long")
        << fileWithEntry(R"("name": "陈思彤", "surnameLength": 1, "note": ")" +
                         QByteArray(maxShortlistNoteLength + 1, 'a') +
                         R"(", "added": "2026-06-01T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("time missing") << entry(R"("name": "陈思彤", "surnameLength": 1)")
                                  << Status::Damaged;
    QTest::newRow("time without an offset")
        << entry(R"("name": "陈思彤", "surnameLength": 1, "added": "2026-06-01T08:30:15")")
        << Status::Damaged;
    QTest::newRow("time not a time")
        << entry(R"("name": "陈思彤", "surnameLength": 1, "added": "yesterday")")
        << Status::Damaged;
    // The day of the month lies past the end of that month.
    QTest::newRow("time of a day that does not exist")
        << entry(R"("name": "陈思彤", "surnameLength": 1, "added": "2026-02-30T08:30:15.250Z")")
        << Status::Damaged;
    QTest::newRow("source a string")
        << fileWithEntry(validFields + R"(, "source": "诗经")") << Status::Damaged;
    QTest::newRow("marks not ascending")
        << sourceFields + R"("思彤思", "marks": [1, 0]}})" << Status::Damaged;
    QTest::newRow("mark twice") << sourceFields + R"("思彤思", "marks": [1, 1]}})"
                                << Status::Damaged;
    QTest::newRow("mark past the line")
        << sourceFields + R"("思彤", "marks": [2]}})" << Status::Damaged;
    QTest::newRow("mark negative")
        << sourceFields + R"("思彤", "marks": [-1]}})" << Status::Damaged;
    QTest::newRow("mark a string")
        << sourceFields + R"("思彤", "marks": ["1"]}})" << Status::Damaged;
    QTest::newRow("line holding a mark bracket")
        << sourceFields + R"("〔思〕彤", "marks": []}})" << Status::Damaged;
    // A name that appears twice makes the whole file Damaged; it is not merged.
    QTest::newRow("a name twice") << R"({"format": "namrix-shortlist", "version": 1, "names": [{)" +
                                         validFields + "}, {" + validFields + "}]}"
                                  << Status::Damaged;
    QTest::newRow("not UTF-8") << fileWithEntry("\"name\": \"\xB3\xC2\", \"surnameLength\": 1, "
                                                "\"added\": \"2026-06-01T08:30:15.250Z\"")
                               << Status::Damaged;
    // The explicit length of 16 keeps the embedded zero bytes.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << Status::Damaged;
    // The JSON is otherwise valid; maxShortlistFileSize bytes of trailing spaces push the total
    // past the limit.
    QTest::newRow("too large") << fileWithEntry(validFields) + QByteArray(maxShortlistFileSize, ' ')
                               << Status::Damaged;

    QTest::newRow("version 2") << R"({"format": "namrix-shortlist", "version": 2, "names": []})"_ba
                               << Status::Newer;
    QTest::newRow("version 2 of another shape")
        << R"({"format": "namrix-shortlist", "version": 2, "lists": {"a": []}})"_ba
        << Status::Newer;
}

// Whatever the reason for refusing, entries stays empty: nothing is returned in part.
void ShortlistFileTest::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);

    const ShortlistFileContent read = parseShortlistFile(bytes);

    QCOMPARE(read.status, status);
    QVERIFY(read.entries.isEmpty());
}

// Returns a new test object, owned by the caller through unique_ptr.
std::unique_ptr<QObject> makeShortlistFileTest()
{
    return std::make_unique<ShortlistFileTest>();
}

#include "tst_shortlistfile.moc"

/*
 * Tests the shortlist's import and export formats at three levels: the bare CSV reader and writer,
 * the shortlist CSV with its columns found by header and its derived columns, and the
 * space-separated names file. Each format gets exact expected bytes and a round trip through a
 * temporary file, which must give the same bytes when written again. Each also gets a table of
 * other forms it accepts, and a table of refusals with the exact sentence shown to the user. The
 * function derived supplies the computed columns that the export writes. Unreadable and unwritable
 * paths come next, and last a memory bound measured in a separate copy of the program through
 * runCopy.
 */
#include "csv.h"
#include "namesfile.h"
#include "shortlistcsv.h"
#include "shortlisttesting.h"
#include "shortlisttests.h"
#include "testcopies.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The UTF-8 byte-order mark. Tests put it before the expected CSV bytes and before hand-made
// shortlist CSV files.
const QByteArray bom = "\xEF\xBB\xBF";

// What the window would work out from a name; here only something to tell the columns apart.
ShortlistDerivedColumns derived(const ShortlistEntry &entry)
{
    // Only this entry gets full columns, matching its expected row in shortlistCsvForm.
    if (entry.name == u"陈清婉")
        return {u"chén qīng wǎn"_s, u"清歌婉转"_s, u"清：清澈　婉：柔顺"_s, u"19"_s,
                u"陈 16，清 12，婉 11"_s, {u"17（吉）"_s, u"28（凶）"_s, u"23（吉）"_s, u"8（吉）"_s,
                u"39（吉）"_s}, u"金金火"_s, QString()};
    // As the window has it: the mark for a name offered unread.
    ShortlistDerivedColumns columns;
    // Every other entry gets the same grids and hints, so the expected rows differ only by name
    // and note.
    columns.reading = u"pinyin of "_s + entry.name;
    columns.meaning = entry.unreviewed ? u"未审阅"_s : QString();
    columns.grids = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"24 吉"_s};
    // The comma forces this column to be quoted in every exported row.
    columns.hints = u"谐音, 近音"_s;
    return columns;
}

// What a spreadsheet program writes as "Unicode text": UTF-16 after its byte-order mark.
QByteArray utf16(const QString &text, bool littleEndian = true)
{
    // The byte-order mark comes first and then the encoded text, so the reader must tell the byte
    // order from the mark.
    QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return (littleEndian ? "\xFF\xFE"_ba : "\xFE\xFF"_ba) + QByteArray(encoder.encode(text));
}

qsizetype oneCharacterSurname(QStringView)
{
    return 1;
}

// Times in a CSV file are to the second.
QList<ShortlistEntry> toTheSecond(QList<ShortlistEntry> entries)
{
    for (ShortlistEntry &entry : entries)
        entry.added = entry.added.addMSecs(-entry.added.time().msec());
    return entries;
}

// Entries that test every corner of the CSV form.
QList<ShortlistEntry> awkwardEntries()
{
    // A name and a line with characters outside the Basic Multilingual Plane, so marked positions
    // and lengths meet surrogate pairs. The note also holds a comma.
    ShortlistEntry astral = entryNamed(u"李𠀀"_s, u"注, 有逗号"_s);
    astral.source = ShortlistSource{u"《某书》"_s, u"𠀀年𠀁月"_s, {0, 2}};
    // The note holds a LF, then a CRLF, which must survive inside a quoted field. The source has a
    // place but no line.
    ShortlistEntry placeOnly = entryNamed(u"王离"_s, u"第一行\n第二行\r\n第三行"_s);
    placeOnly.source = ShortlistSource{u"屈原《离骚》"_s, {}, {}};
    ShortlistEntry lineOnly = entryNamed(u"周兮"_s);
    // A source with a line but no place.
    lineOnly.source = ShortlistSource{{}, u"兮兮"_s, {1}};
    // Offered unread, the mark goes out in 寓意 and comes back.
    ShortlistEntry unread = entryNamed(u"吴轮亨"_s);
    unread.unreviewed = true;
    // The notes of 赵一 to 赵八 start with a quote, =, an apostrophe, -, @, a tab or spaces. Each
    // tests how a field that a spreadsheet could read as a formula, or trim, is written and read
    // back.
    return {
        fromTheClassics(),
        entryNamed(u"陈思彤"_s),
        astral,
        placeOnly,
        lineOnly,
        unread,
        entryNamed(u"赵一"_s, u"他说\"好\""_s),
        entryNamed(u"赵二"_s, u"=1+1"_s),
        entryNamed(u"赵三"_s, u"'=1+1"_s),
        entryNamed(u"赵四"_s, u"'平常的撇号"_s),
        entryNamed(u"赵五"_s, u"-减号开头"_s),
        entryNamed(u"赵六"_s, u"@at"_s),
        entryNamed(u"赵七"_s, u"\t制表符开头"_s),
        entryNamed(u"赵八"_s, u" 前后有空格 "_s),
    };
}

} // namespace

class ShortlistExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void csvWrittenAndReadBack_data();
    void csvWrittenAndReadBack();
    void csvReadsOtherForms_data();
    void csvReadsOtherForms();
    void csvRefuses_data();
    void csvRefuses();

    void shortlistCsvForm();
    void shortlistCsvRoundTrip();
    void shortlistCsvReadsByHeader();
    void shortlistCsvOfAnEarlierVersion();
    void shortlistCsvRefuses_data();
    void shortlistCsvRefuses();

    void namesFileForm();
    void namesFileRoundTrip();
    void namesFileReadsOtherForms_data();
    void namesFileReadsOtherForms();
    void namesFileRefuses_data();
    void namesFileRefuses();

    void filesThatCannotBeRead();
    void hugeFilesTakeLittleMemory_data();
    void hugeFilesTakeLittleMemory();
};

// Each row pairs rows of fields with the exact bytes after the byte-order mark. writeCsv must
// produce those bytes, and readCsv must recover the rows from them, so every form here is both
// written and read.
void ShortlistExportTest::csvWrittenAndReadBack_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no rows") << QList<QStringList>{} << QByteArray();
    QTest::newRow("plain") << QList<QStringList>{{u"姓名"_s, u"备注"_s}, {u"陈一"_s, u"好"_s}}
                           << "姓名,备注\r\n陈一,好\r\n"_ba;
    // Fields holding a comma, a quote, LF, CRLF or a lone CR are quoted, with inner quotes
    // doubled, and the row still ends in CRLF.
    QTest::newRow("comma, quote and line breaks")
        << QList<QStringList>{{u"a,b"_s, u"say \"hi\""_s, u"1\n2"_s, u"3\r\n4"_s, u"5\r6"_s}}
        << "\"a,b\",\"say \"\"hi\"\"\",\"1\n2\",\"3\r\n4\",\"5\r6\"\r\n"_ba;
    // A field of one quote becomes four: two around it and two for the doubled quote.
    QTest::newRow("only a quote") << QList<QStringList>{{u"\""_s}} << "\"\"\"\"\r\n"_ba;
    // Unquoted, a first line of one field holding a tab would read back as two fields.
    QTest::newRow("a tab") << QList<QStringList>{{u"a\tb"_s}, {u"c"_s}} << "\"a\tb\"\r\nc\r\n"_ba;
    QTest::newRow("empty fields") << QList<QStringList>{{QString(), u"x"_s, QString()}}
                                  << ",x,\r\n"_ba;
    // A row of one empty field is written as a bare line end, and reads back as one empty field
    // rather than as no row.
    QTest::newRow("one empty field") << QList<QStringList>{{QString()}, {u"x"_s}} << "\r\nx\r\n"_ba;
    // Spaces are neither quoted nor stripped.
    QTest::newRow("spaces kept") << QList<QStringList>{{u" a "_s, u"b  "_s}} << " a ,b  \r\n"_ba;
    // Rows may differ in field count, and nothing pads the short ones.
    QTest::newRow("rows of different lengths")
        << QList<QStringList>{{u"1"_s, u"2"_s, u"3"_s}, {u"4"_s}} << "1,2,3\r\n4\r\n"_ba;
}

void ShortlistExportTest::csvWrittenAndReadBack()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, bytes);

    // The writer always puts the byte-order mark first, even for no rows.
    QCOMPARE(writeCsv(rows), bom + bytes);
    const CsvContent read = readCsv(bom + bytes);
    QCOMPARE(read.status, CsvContent::Status::Read);
    QCOMPARE(read.rows, rows);
}

// Input the writer never produces but the reader accepts: no byte-order mark, LF or CR line ends,
// no final line end, quoted plain fields, UTF-16 in either byte order, and tab as the separator.
void ShortlistExportTest::csvReadsOtherForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("rows");

    const QList<QStringList> two{{u"姓名"_s, u"备注"_s}, {u"陈一"_s, u"好"_s}};
    QTest::newRow("without the byte-order mark") << "姓名,备注\r\n陈一,好\r\n"_ba << two;
    QTest::newRow("line feeds") << "姓名,备注\n陈一,好\n"_ba << two;
    QTest::newRow("carriage returns") << "姓名,备注\r陈一,好\r"_ba << two;
    QTest::newRow("last row without a line end") << bom + "姓名,备注\r\n陈一,好" << two;
    QTest::newRow("quoted plain fields") << "\"姓名\",\"备注\"\r\n\"陈一\",好"_ba << two;
    // A trailing comma yields a final empty field, with or without a line end after it.
    QTest::newRow("trailing comma") << "a,\r\n"_ba << QList<QStringList>{{u"a"_s, QString()}};
    QTest::newRow("trailing comma at the end")
        << "a,"_ba << QList<QStringList>{{u"a"_s, QString()}};
    QTest::newRow("quoted empty field") << "\"\",b"_ba << QList<QStringList>{{QString(), u"b"_s}};
    QTest::newRow("empty") << QByteArray() << QList<QStringList>{};
    QTest::newRow("UTF-16, tab-separated, as saved as Unicode text")
        << utf16(u"姓名\t备注\r\n陈一\t好\r\n"_s) << two;
    QTest::newRow("UTF-16 big-endian, commas") << utf16(u"姓名,备注\n陈一,好"_s, false) << two;
    QTest::newRow("tab-separated UTF-8") << "姓名\t备注\n陈一\t好\n"_ba << two;
    // With tabs as separators, a quoted field may hold both a tab and a comma, and the comma does
    // not split it.
    QTest::newRow("tab-separated, a quoted tab and comma")
        << utf16(u"姓名\t备注\r\n陈一\t\"a\tb, c\"\r\n"_s)
        << QList<QStringList>{{u"姓名"_s, u"备注"_s}, {u"陈一"_s, u"a\tb, c"_s}};
}

void ShortlistExportTest::csvReadsOtherForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, rows);

    const CsvContent read = readCsv(bytes);

    QCOMPARE(read.status, CsvContent::Status::Read);
    QCOMPARE(read.rows, rows);
}

// Each refusal gives its status and no rows at all.
void ShortlistExportTest::csvRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CsvContent::Status>("status");

    using Status = CsvContent::Status;
    // A zero byte or another control character makes the input Binary.
    QTest::newRow("zero byte") << QByteArray("a,b\0c", 5) << Status::Binary;
    QTest::newRow("control character") << "a,\x01"_ba << Status::Binary;
    // Bytes that are not valid UTF-8, with no UTF-16 mark in front, give NotUtf8.
    QTest::newRow("GBK") << "\xD0\xD5\xC3\xFB,\xB1\xB8\xD7\xA2\r\n"_ba << Status::NotUtf8;
    // The UTF-8 form of a surrogate, and a multi-byte sequence cut off at the end, are refused
    // too.
    QTest::newRow("encoded surrogate") << "a,\xED\xA0\x80"_ba << Status::NotUtf8;
    QTest::newRow("cut in a character") << "a,\xE9\x99"_ba << Status::NotUtf8;
    // Quotes are allowed only around a whole field. A quote inside a plain field, a quote never
    // closed, or text after the closing quote gives Malformed.
    QTest::newRow("quote inside a plain field") << "a,b\"c\"\r\n"_ba << Status::Malformed;
    QTest::newRow("quoted field left open") << "a,\"b\r\nc\r\n"_ba << Status::Malformed;
    QTest::newRow("text after the closing quote") << "a,\"b\"c\r\n"_ba << Status::Malformed;
    // After the two mark bytes come three bytes, an odd count that cannot form whole UTF-16 units.
    QTest::newRow("UTF-16 cut in a unit") << QByteArray("\xFF\xFE"
                                                        "a\0b",
                                                        5)
                                          << Status::BadUtf16;
    // A high surrogate with nothing after it.
    QTest::newRow("UTF-16 with a lone surrogate")
        << utf16(u"a"_s) + "\x00\xD8"_ba << Status::BadUtf16;
    // A control character gives Binary in UTF-16 as well, not BadUtf16.
    QTest::newRow("UTF-16 with a control character") << utf16(u"a,\x01"_s) << Status::Binary;
}

void ShortlistExportTest::csvRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CsvContent::Status, status);

    const CsvContent read = readCsv(bytes);

    QCOMPARE(read.status, status);
    QVERIFY(read.rows.isEmpty());
}

// Shows an apostrophe added before =1+1 and before '=1+1, while '平常的撇号 leaves unchanged.
// shortlistCsvRoundTrip requires each note to come back as it was.
void ShortlistExportTest::shortlistCsvForm()
{
    // The test program runs in China Standard Time (main.cpp), as a parent's computer would.
    const QByteArray expected =
        bom + "姓名,拼音,寓意,字义,笔画,康熙笔画,天格,人格,地格,外格,总格,三才,提示,备注,加入时间,"
              "出处,原句\r\n"
              "陈清婉,chén qīng wǎn,清歌婉转,清：清澈　婉：柔顺,19,陈 16，清 12，婉 11,17（吉）,"
              "28（凶）,23（吉）,8（吉）,39（吉）,金金火,,外婆选的,2026-06-01 16:30:15,"
              "《诗经·卫风·硕人》,晴窗细雨，〔清〕歌〔婉〕转\r\n"
              "赵二,pinyin of 赵二,,,,,1,2,3,4,24 吉,,\"谐音, 近音\",'=1+1,2026-06-01 16:30:15,,\r\n"
              "赵三,pinyin of 赵三,,,,,1,2,3,4,24 吉,,\"谐音, 近音\",''=1+1,2026-06-01 16:30:15,,\r\n"
              "赵四,pinyin of 赵四,,,,,1,2,3,4,24 吉,,\"谐音, 近音\",'平常的撇号,2026-06-01 16:30:15,,"
              "\r\n";

    // The entry's 08:30:15.250 UTC shows as 2026-06-01 16:30:15, eight hours later and without
    // milliseconds. In 原句, the marked positions 5 and 7 of 晴窗细雨，清歌婉转 put 〔〕 around 清 and 婉.
    QCOMPARE(
        shortlistCsv({fromTheClassics(), entryNamed(u"赵二"_s, u"=1+1"_s),
                      entryNamed(u"赵三"_s, u"'=1+1"_s), entryNamed(u"赵四"_s, u"'平常的撇号"_s)},
                     derived),
        expected);
}

void ShortlistExportTest::shortlistCsvRoundTrip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A file name in Chinese, so the path must reach the file system intact.
    const QString path = folder.filePath(u"候选名单.csv"_s);
    const QString again = folder.filePath(u"again.csv"_s);
    const QList<ShortlistEntry> entries = awkwardEntries();
    // nullopt means success; export and import report a failure as a sentence.
    QCOMPARE(exportShortlistCsv(path, entries, derived), std::nullopt);

    const ShortlistImport imported = importShortlistCsv(path, oneCharacterSurname);

    QCOMPARE(imported.failure, std::nullopt);
    // Everything comes back except the milliseconds.
    QCOMPARE(imported.entries, toTheSecond(entries));
    QCOMPARE(exportShortlistCsv(again, imported.entries, derived), std::nullopt);
    // Writing the imported entries again gives the same bytes as the first export.
    QVERIFY(readBytes(again) == readBytes(path));
}

void ShortlistExportTest::shortlistCsvReadsByHeader()
{
    // Columns in another order, one unknown, the derived ones with anything in them, line feeds,
    // no byte-order mark, blank and short rows, a name twice, a time as a spreadsheet program
    // writes it again, and none.
    const QByteArray file =
        "备注,拼音,姓名,别的,原句,出处,加入时间,总格\n"
        "外婆选的,whatever,陈清婉,x,晴窗细雨，〔清〕歌〔婉〕转,《诗经·卫风·硕人》,"
        "2026/6/1 16:30,99\n"
        "\n"
        ",,欧阳明月\n"
        ",,\n"
        "第二次,,陈清婉\n"
        ",,  陈思彤  ,,,,\n";
    // Rows without a readable time get this fixed now, so the result can be compared exactly.
    const QDateTime now(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
    // The surname length comes from this callback: 2 for 欧阳明月, 1 for the rest.
    const auto compoundAware = [](QStringView name) -> qsizetype {
        return name.startsWith(u"欧阳") ? 2 : 1;
    };

    const ShortlistImport imported = readShortlistCsv(file, compoundAware, now);

    QCOMPARE(imported.failure, std::nullopt);
    ShortlistEntry classic = fromTheClassics();
    // 2026/6/1 16:30 in China Standard Time reads as 08:30 UTC. 拼音, 总格 and the unknown column are
    // ignored.
    classic.added = QDateTime(QDate(2026, 6, 1), QTime(8, 30), Qt::UTC);
    const ShortlistEntry compound{u"欧阳明月"_s, 2, QString(), now, std::nullopt};
    const ShortlistEntry plain{u"陈思彤"_s, 1, QString(), now, std::nullopt};
    // Blank rows and the row with an empty name vanish. Of the two 陈清婉 rows the first is kept,
    // with its note, and the spaces around 陈思彤 are trimmed.
    QCOMPARE(imported.entries, (QList{classic, compound, plain}));
}

// A file the program wrote before it wrote meanings, strokes and grids reads as it did.
void ShortlistExportTest::shortlistCsvOfAnEarlierVersion()
{
    // Only eight columns, with 总格 holding a value in another form. The missing columns are not
    // required.
    const QByteArray file = "\xEF\xBB\xBF姓名,拼音,总格,提示,备注,加入时间,出处,原句\r\n"
                            "陈清婉,chén qīng wǎn,35 吉,,外婆选的,2026-06-01 16:30:15,"
                            "《诗经·卫风·硕人》,晴窗细雨，〔清〕歌〔婉〕转\r\n";
    const ShortlistImport imported =
        readShortlistCsv(file, oneCharacterSurname, QDateTime::currentDateTimeUtc());
    QCOMPARE(imported.failure, std::nullopt);
    // Equal to fromTheClassics less its milliseconds, so the time, note, place and marked line are
    // all read.
    QCOMPARE(imported.entries, QList{toTheSecond({fromTheClassics()}).front()});
}

void ShortlistExportTest::shortlistCsvRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence");

    // A header of name, note, place and line, which the rows below fill by position.
    const QByteArray header = bom + "姓名,备注,出处,原句\r\n";
    QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0\0\0", 8)
                            << u"文件不是文本文件，没有导入任何名字。"_s;
    QTest::newRow("GBK") << "\xD0\xD5\xC3\xFB\r\n\xB3\xC2\xD2\xBB\r\n"_ba
                         << u"文件不是 UTF-8 编码的 CSV 文件，没有导入任何名字。"_s;
    QTest::newRow("not CSV") << "姓名,\"备注\"x\r\n"_ba
                             << u"文件不是格式正确的 CSV 文件，没有导入任何名字。"_s;
    QTest::newRow("no name column") << bom + "名字,备注\r\n陈一,\r\n"
                                    << u"文件第一行没有“姓名”一栏，没有导入任何名字。"_s;
    // An empty file has no header, so it fails the same way as a file without 姓名.
    QTest::newRow("empty") << QByteArray() << u"文件第一行没有“姓名”一栏，没有导入任何名字。"_s;
    QTest::newRow("no names") << header + ",备注\r\n" << u"文件里没有名字，没有导入任何名字。"_s;
    QTest::newRow("a name with a space") << header + "陈一,,,\r\n陈 二,,,\r\n"
                                         << u"文件第 3 行的“姓名”无法识别，没有导入任何名字。"_s;
    // Each length is one past its limit constant, so these rows follow the limits if they change.
    QTest::newRow("a name too long") << header + QByteArray(maxShortlistNameLength + 1, 'a')
                                     << u"文件第 2 行的“姓名”无法识别，没有导入任何名字。"_s;
    QTest::newRow("a note too long")
        << header + "陈一," + QByteArray(maxShortlistNoteLength + 1, 'a')
        << u"文件第 2 行的“备注”无法识别，没有导入任何名字。"_s;
    QTest::newRow("a place too long")
        << header + "陈一,," + QByteArray(maxShortlistPlaceLength + 1, 'a')
        << u"文件第 2 行的“出处”无法识别，没有导入任何名字。"_s;
    // Each bracket pair in 原句 must surround exactly one character, and brackets must pair up.
    QTest::newRow("a bracket around two characters")
        << header + "陈一,,,有美〔一人〕\r\n"
        << u"文件第 2 行的“原句”无法识别，没有导入任何名字。"_s;
    QTest::newRow("a bracket left open") << header + "陈一,,,有美〔一\r\n"
                                         << u"文件第 2 行的“原句”无法识别，没有导入任何名字。"_s;
    QTest::newRow("a closing bracket alone")
        << header + "陈一,,,有美一〕\r\n"
        << u"文件第 2 行的“原句”无法识别，没有导入任何名字。"_s;
    // The header plus maxImportFileSize bytes is over the limit.
    QTest::newRow("too large") << header + QByteArray(maxImportFileSize, 'a')
                               << u"文件超过 16 MB，不是候选名单，没有导入任何名字。"_s;
    // maxImportNames + 1 distinct names, as i runs from 0 to maxImportNames inclusive.
    QByteArray many = header;
    for (int i = 0; i <= maxImportNames; ++i)
        many += u"陈%1\r\n"_s.arg(i).toUtf8();
    QTest::newRow("more names than a family keeps")
        << many << u"文件里的名字超过 5,000 个，不像是一份候选名单，没有导入任何名字。"_s;
    // After the mark, three bytes: one whole unit and a stray byte.
    QTest::newRow("UTF-16 cut in a unit")
        << "\xFF\xFE\x53\x59\x0D"_ba
        << u"文件是 UTF-16 编码，但里面有读不出的字，没有导入任何名字。"_s;
}

void ShortlistExportTest::shortlistCsvRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sentence);

    const ShortlistImport imported =
        readShortlistCsv(bytes, oneCharacterSurname, QDateTime::currentDateTimeUtc());

    QCOMPARE(imported.failure, sentence);
    QVERIFY(imported.entries.isEmpty());
}

void ShortlistExportTest::namesFileForm()
{
    // The main window's names file: GBK, two spaces after every name, one line.
    const QList<ShortlistEntry> entries{entryNamed(u"陈思彤"_s), entryNamed(u"欧阳明月"_s)};

    // Comparing raw bytes pins the encoding and the two spaces after the last name.
    QCOMPARE(namesFileText(entries).toBytes(),
             "\xB3\xC2\xCB\xBC\xCD\xAE  \xC5\xB7\xD1\xF4\xC3\xF7\xD4\xC2  "_ba);
    // No entries give no bytes at all.
    QCOMPARE(namesFileText({}).toBytes(), QByteArray());
}

void ShortlistExportTest::namesFileRoundTrip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"名字.txt"_s);
    const QString again = folder.filePath(u"again.txt"_s);
    const QList<ShortlistEntry> entries = awkwardEntries();
    QCOMPARE(exportNamesFile(path, entries), std::nullopt);

    const ShortlistImport imported = importNamesFile(path, oneCharacterSurname);

    QCOMPARE(imported.failure, std::nullopt);
    // The names file holds only names, so only names are compared.
    QCOMPARE(namesOf(imported.entries), namesOf(entries));
    QCOMPARE(exportNamesFile(again, imported.entries), std::nullopt);
    // A second export of the imported names equals the first byte for byte.
    QVERIFY(readBytes(again) == readBytes(path));
}

// Any run of spaces, tabs, line ends or ideographic spaces separates names. A repeated name keeps
// its first place and the later ones are dropped.
void ShortlistExportTest::namesFileReadsOtherForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    const QStringList two{u"陈思彤"_s, u"李想"_s};
    QTest::newRow("as saved") << "\xB3\xC2\xCB\xBC\xCD\xAE  \xC0\xEE\xCF\xEB  "_ba << two;
    QTest::newRow("without the last spaces")
        << "\xB3\xC2\xCB\xBC\xCD\xAE  \xC0\xEE\xCF\xEB"_ba << two;
    QTest::newRow("one a line") << "\xB3\xC2\xCB\xBC\xCD\xAE\r\n\xC0\xEE\xCF\xEB\n"_ba << two;
    QTest::newRow("runs of spaces and tabs")
        << "   \xB3\xC2\xCB\xBC\xCD\xAE \t   \xC0\xEE\xCF\xEB \r\n\r\n"_ba << two;
    QTest::newRow("a name twice") << "\xB3\xC2\xCB\xBC\xCD\xAE  \xC0\xEE\xCF\xEB  "
                                     "\xB3\xC2\xCB\xBC\xCD\xAE  "_ba
                                  << two;
    QTest::newRow("ideographic space between")
        << "\xB3\xC2\xCB\xBC\xCD\xAE\xA1\xA1\xC0\xEE\xCF\xEB"_ba << two;
    // ASCII bytes read the same in GBK, so plain ASCII names are accepted.
    QTest::newRow("ASCII only") << "Anna  Bob  "_ba << QStringList{u"Anna"_s, u"Bob"_s};
    // As UTF-8 these bytes would be ĳĳ.
    QTest::newRow("GBK that is UTF-8 too") << "\xC4\xB3\xC4\xB3  "_ba << QStringList{u"某某"_s};
}

void ShortlistExportTest::namesFileReadsOtherForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const QDateTime now(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);

    const ShortlistImport imported = readNamesFile(bytes, oneCharacterSurname, now);

    QCOMPARE(imported.failure, std::nullopt);
    QCOMPARE(namesOf(imported.entries), names);
    // Only the name comes from the file. The time, surname length, empty note and missing source
    // come from the reader.
    for (const ShortlistEntry &entry : imported.entries) {
        QCOMPARE(entry.added, now);
        QCOMPARE(entry.surnameLength, 1);
        QVERIFY(entry.note.isEmpty() && !entry.source);
    }
}

void ShortlistExportTest::namesFileRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence");

    const QString notGbk = u"文件不是 GBK 编码的名字文件，没有导入任何名字。"_s;
    QTest::newRow("binary") << QByteArray("\xB3\xC2\0\xCB\xBC", 5)
                            << u"文件不是文本文件，没有导入任何名字。"_s;
    // UTF-8 Chinese text is refused as not GBK, rather than read as the wrong characters.
    QTest::newRow("UTF-8") << "陈思彤  李想  "_ba << notGbk;
    // A UTF-8 byte-order mark refuses the file even when the rest is plain ASCII.
    QTest::newRow("UTF-8 with a byte-order mark") << bom + "Anna  " << notGbk;
    QTest::newRow("bytes GB18030 has no character for") << "\xB3\xC2\x81\x20  "_ba << notGbk;
    QTest::newRow("cut in a character") << "\xB3\xC2\xCB"_ba << notGbk;
    // No names, whether the file is empty or holds only whitespace, is a refusal rather than an
    // empty import.
    QTest::newRow("empty") << QByteArray() << u"文件里没有名字，没有导入任何名字。"_s;
    QTest::newRow("spaces only") << "  \r\n  "_ba << u"文件里没有名字，没有导入任何名字。"_s;
    // The sentence quotes a shortened form of the long word followed by an ellipsis.
    QTest::newRow("a word too long for a name")
        << "\xB3\xC2  " + QByteArray(maxShortlistNameLength + 1, 'a')
        << u"文件里的“aaaaaaaaaaaaaaaaaaaa…”不是一个名字，没有导入任何名字。"_s;
    // Exactly maxImportFileSize bytes is still read (see hugeFilesTakeLittleMemory); one byte more
    // is refused.
    QTest::newRow("too large") << QByteArray(maxImportFileSize + 1, ' ')
                               << u"文件超过 16 MB，不是候选名单，没有导入任何名字。"_s;
    // 陳思彤  林雅婷 in Big5: 思 (AB E4) falls in GBK's user-defined area.
    QTest::newRow("Big5")
        << "\xB3\xAF\xAB\xE4\xA7\xCD  \xAA\x4C\xB6\xAE\xB4\x40  "_ba
        << u"文件里有 GBK 编码没有的字，可能是繁体 Big5 等其他编码的文件，没有导入任何名字。"_s;
    // The same two-byte prefix plus a number makes every name distinct, maxImportNames + 1 of
    // them.
    QByteArray many;
    for (int i = 0; i <= maxImportNames; ++i)
        many += "\xB3\xC2" + QByteArray::number(i) + "  ";
    QTest::newRow("more names than a family keeps")
        << many << u"文件里的名字超过 5,000 个，不像是一份候选名单，没有导入任何名字。"_s;
}

void ShortlistExportTest::namesFileRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sentence);

    const ShortlistImport imported =
        readNamesFile(bytes, oneCharacterSurname, QDateTime::currentDateTimeUtc());

    QCOMPARE(imported.failure, sentence);
    QVERIFY(imported.entries.isEmpty());
}

void ShortlistExportTest::filesThatCannotBeRead()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath(u"missing.csv"_s);
    // The path in the sentence uses native separators.
    const QString unreadable =
        u"无法读取 %1，没有导入任何名字。"_s.arg(QDir::toNativeSeparators(missing));

    QCOMPARE(importShortlistCsv(missing, oneCharacterSurname).failure, unreadable);
    QCOMPARE(importNamesFile(missing, oneCharacterSurname).failure, unreadable);
    // A folder cannot be read as a file and gets the same sentence.
    QCOMPARE(importNamesFile(folder.path(), oneCharacterSurname).failure,
             u"无法读取 %1，没有导入任何名字。"_s.arg(QDir::toNativeSeparators(folder.path())));

    // Export to a place no file can be: nothing there, a sentence instead.
    const QString intoAFile = folder.filePath(u"missing.csv/names.txt"_s);
    // Making missing.csv a file turns intoAFile's parent into a file, so no export can create
    // intoAFile.
    QVERIFY(writeBytes(missing, "not a folder"));
    const QString exportFailed =
        u"无法写入 %1，没有导出。"_s.arg(QDir::toNativeSeparators(intoAFile));
    QCOMPARE(exportShortlistCsv(intoAFile, {entryNamed(u"陈一"_s)}, derived), exportFailed);
    QCOMPARE(exportNamesFile(intoAFile, {entryNamed(u"陈一"_s)}), exportFailed);
}

void ShortlistExportTest::hugeFilesTakeLittleMemory_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence");

    const QByteArray header = bom + "姓名\r\n";
    // Exactly maxImportFileSize bytes, the largest size accepted. A header and then only empty
    // rows, so the import ends in the no-names sentence.
    QTest::newRow("a CSV file of empty rows")
        << u"csv"_s << header + QByteArray(maxImportFileSize - header.size(), '\n')
        << u"文件里没有名字，没有导入任何名字。"_s;
    // Half the limit in a's, each replaced by "a ", gives maxImportFileSize bytes of one name
    // repeated. Repeats collapse, so the import succeeds and the copy prints "read".
    QTest::newRow("a names file of one name again and again")
        << u"names"_s << QByteArray(maxImportFileSize / 2, 'a').replace('a', "a ") << u"read"_s;
}

// Read in a copy of the test program, whose peak of memory is the import's alone.
void ShortlistExportTest::hugeFilesTakeLittleMemory()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sentence);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"huge"_s);
    QVERIFY(writeBytes(path, bytes));

    const CopyOutcome outcome = runCopy({u"--import-peak"_s, format, path});

    // A crash, a timeout or a non-zero exit fails the test and shows the copy's output.
    QVERIFY2(outcome.ranToEnd && outcome.exitCode == 0, qPrintable(outcome.output));
    // The whole output must be exactly the two lines that importPeak prints.
    static const QRegularExpression peak(u"^peak (\\d+) kB\n(.*)\n$"_s);
    const QRegularExpressionMatch match = peak.match(outcome.output);
    QVERIFY2(match.hasMatch(), qPrintable(outcome.output));
    QCOMPARE(match.captured(2), sentence);
    // The file's bytes, its text once decoded and the program itself, where a list of every row
    // took 1.7 GB. AddressSanitizer's allocator keeps freed memory aside for a while and the
    // program's tables are larger under it: the copy peaks at some 500 MB there whatever it reads.
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 boundKiB = 1024 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr qint64 boundKiB = 1024 * 1024;
#else
    constexpr qint64 boundKiB = 300 * 1024;
#endif
#else
    constexpr qint64 boundKiB = 300 * 1024;
#endif
    // ru_maxrss is in kB, so the bound is kept in KiB: 300 MiB normally, 1 GiB under
    // AddressSanitizer.
    QVERIFY2(match.captured(1).toLongLong() < boundKiB, qPrintable(outcome.output));
}

std::unique_ptr<QObject> makeShortlistExportTest()
{
    // Each call makes a fresh test object, which the caller owns.
    return std::make_unique<ShortlistExportTest>();
}

#include "tst_shortlistexport.moc"

/*
 * Tests the name report in two ways. writeNameReportPdf writes a real PDF that readPdf reads back
 * through poppler, and nameReportDocument builds a QTextDocument that is checked directly for bold
 * runs and exact lines. Comparisons on PDF text go through withoutSpaces, so layout spacing and
 * wrapping never matter. The PDF tests check the page counts, the caveat placed after the grids,
 * notes kept as typed, and that a failed save leaves the folder untouched.
 */
#include "filetesting.h"
#include "pdfreading.h"
#include "reportdocument.h"
#include "reportpdf.h"
#include "reportsamples.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Expected right after the last grid in the page text once spaces are removed, and absent when a
// name has no grids.
const QString gridsCaveat = u"五格数理是民间说法，各家算法不一，仅供参考"_s;

ReportOptions options()
{
    ReportOptions options;
    // A fixed date so that the cover's date text is known.
    options.date = QDate(2025, 3, 8);
    return options;
}

// What a name's own page must show, in the words the window gave.
QStringList textsOfPage(const ReportName &name)
{
    QStringList texts{name.name,  name.reading, name.meaning,
                      name.place, name.line,    name.threeTalents};
    texts += name.grids;
    texts += name.warnings;
    texts += name.note.split(u'\n');
    // Drops empty fields, such as a missing place or line, and the single empty string that an
    // empty note splits into.
    texts.removeAll(QString());
    return texts;
}

// The text of the emphasised runs in the block that shows `line`.
QString emphasisedIn(const QTextDocument &document, const QString &line)
{
    // Only the first block holding the line counts, and its bold fragments are joined in order.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(line))
            continue;
        QString emphasised;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontWeight() >= QFont::Bold)
                emphasised += fragment.fragment().text();
        }
        return emphasised;
    }
    // Sentinel text, so that a missing line fails the comparison with a readable value.
    return u"<line not shown>"_s;
}

} // namespace

class ReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pdf_showsEveryNameOnItsOwnPage_data();
    void pdf_showsEveryNameOnItsOwnPage();
    void pdf_noteRunningOntoTheNextPage_showsEachPartOnce_data();
    void pdf_noteRunningOntoTheNextPage_showsEachPartOnce();
    void pdf_whereNoFileCanBe_saysSoAndLeavesNoFile_data();
    void pdf_whereNoFileCanBe_saysSoAndLeavesNoFile();
    void line_emphasisesTheNamesCharacters_data();
    void line_emphasisesTheNamesCharacters();
    void strokes_giveTheGivenNameAndTheKangxiCounts_data();
    void strokes_giveTheGivenNameAndTheKangxiCounts();
};

void ReportTest::pdf_showsEveryNameOnItsOwnPage_data()
{
    QTest::addColumn<QList<ReportName>>("names");

    QTest::newRow("no names") << QList<ReportName>{};
    QTest::newRow("one from the classics") << QList<ReportName>{nameFromTheClassics()};
    QTest::newRow("three, one unread") << QList<ReportName>{nameWithNote(u"奶奶最喜欢这个"_s),
                                                            unreadName(), nameFromTheClassics()};
    QTest::newRow("note with markup and line breaks")
        << QList<ReportName>{nameWithNote(u"<b>&爷爷说好</b>\n第二行 &amp; 还有"_s)};
}

void ReportTest::pdf_showsEveryNameOnItsOwnPage()
{
    QFETCH(QList<ReportName>, names);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"起名报告.pdf"_s);

    const std::optional<QString> error = writeNameReportPdf(names, options(), path);

    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    // Only the PDF itself may remain, with no temporary or partial files beside it.
    QCOMPARE(entriesBelow(dir.path()), QStringList{u"起名报告.pdf"_s});
    const PdfReading pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    // One cover page plus one page per name, so no names still gives a single cover page. The text
    // split must agree with pdfinfo's count.
    QCOMPARE(pdf.pageCount, names.size() + 1);
    QCOMPARE(pdf.pages.size(), names.size() + 1);

    const QString cover = withoutSpaces(pdf.pages[0]);
    QVERIFY2(cover.contains(u"起名报告"_s) && cover.contains(u"2025年3月8日"_s),
             qPrintable(pdf.pages[0]));
    for (const ReportName &name : names) {
        // The cover lists each name with its reading and meaning.
        for (const QString &text : {name.name, name.reading, name.meaning})
            QVERIFY2(cover.contains(withoutSpaces(text)), qPrintable(text + u'\n' + pdf.pages[0]));
    }
    for (qsizetype index = 0; index < names.size(); ++index) {
        const ReportName &name = names[index];
        const QString &shown = pdf.pages[index + 1];
        const QString page = withoutSpaces(shown);
        for (const QString &text : textsOfPage(name))
            QVERIFY2(page.contains(withoutSpaces(text)), qPrintable(text + u'\n' + shown));
        // The caveat comes with the grids, and right under the last of them.
        if (name.grids.isEmpty()) {
            QVERIFY2(!page.contains(gridsCaveat), qPrintable(shown));
        } else {
            const QString lastGrid = withoutSpaces(name.grids.last());
            // Joined without spaces, so the caveat must follow the last grid with nothing between
            // them.
            QVERIFY2(page.contains(lastGrid + gridsCaveat), qPrintable(shown));
        }
        // A note's lines stay lines of their own, as typed.
        if (!name.note.isEmpty()) {
            // Compared as whole lines, so each typed note line must stand alone on a line. Markup
            // such as <b> or &amp; must show as typed.
            QStringList lines = shown.split(u'\n');
            for (QString &line : lines)
                line = withoutSpaces(line);
            for (const QString &noteLine : name.note.split(u'\n')) {
                QVERIFY2(lines.contains(withoutSpaces(noteLine)),
                         qPrintable(noteLine + u'\n' + shown));
            }
        }
    }
}

void ReportTest::pdf_noteRunningOntoTheNextPage_showsEachPartOnce_data()
{
    QTest::addColumn<QString>("separator");

    QTest::newRow("many short lines") << u"\n"_s;
    QTest::newRow("one long paragraph") << u"。"_s;
}

void ReportTest::pdf_noteRunningOntoTheNextPage_showsEachPartOnce()
{
    QFETCH(QString, separator);
    QStringList parts;
    // 250 numbered parts make the note longer than one page, whether as separate lines or as one
    // run joined by 。.
    for (int part = 1; part <= 250; ++part)
        parts.append(u"第%1条备注"_s.arg(part));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"起名报告.pdf"_s);

    const std::optional<QString> error = writeNameReportPdf(
        {nameWithNote(parts.join(separator)), nameFromTheClassics()}, options(), path);

    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    const PdfReading pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    // The cover, two name pages and at least one more page for the overflow.
    QVERIFY2(pdf.pageCount > 3, "the note is meant to run onto a page of its own");
    QCOMPARE(pdf.pages.size(), pdf.pageCount);
    // A part the page break cuts in two is whole again without the page numbers between.
    QString text;
    for (const QString &page : pdf.pages)
        text += withoutSpaces(page).remove(QRegularExpression(u"第\\d+页，共\\d+页"_s));
    for (const QString &part : parts) {
        const qsizetype shown = text.count(part);
        // Exactly once: a part repeated or lost at the page break fails.
        QVERIFY2(shown == 1, qPrintable(u"%1 shown %2 times"_s.arg(part).arg(shown)));
    }
    // The name after the note still starts a page of its own.
    QVERIFY2(withoutSpaces(pdf.pages.last()).startsWith(u"林清扬"_s), qPrintable(pdf.pages.last()));
}

void ReportTest::pdf_whereNoFileCanBe_saysSoAndLeavesNoFile_data()
{
    // Tests may run as root, which ignores permissions; these targets fail for anyone.
    QTest::addColumn<QString>("target");

    QTest::newRow("parent is a regular file") << u"earlier.pdf/报告.pdf"_s;
    QTest::newRow("target is a folder") << u"folder"_s;
    QTest::newRow("parent folder missing") << u"missing/报告.pdf"_s;
}

void ReportTest::pdf_whereNoFileCanBe_saysSoAndLeavesNoFile()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // earlier.pdf is a regular file, so earlier.pdf/报告.pdf has a file as its parent.
    QVERIFY(writeBytes(dir.filePath(u"earlier.pdf"_s), QByteArrayLiteral("%PDF-1.4\n")));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    const QStringList before = entriesBelow(dir.path());
    const QString path = dir.filePath(target);

    const std::optional<QString> error =
        writeNameReportPdf({nameFromTheClassics()}, options(), path);

    // The message names the path with native separators.
    QCOMPARE(error,
             u"无法把报告保存到“%1”，请换一个位置再试。"_s.arg(QDir::toNativeSeparators(path)));
    // Nothing is added or removed, and the existing file keeps its bytes.
    QCOMPARE(entriesBelow(dir.path()), before);
    QCOMPARE(readBytes(dir.filePath(u"earlier.pdf"_s)), QByteArrayLiteral("%PDF-1.4\n"));
}

void ReportTest::line_emphasisesTheNamesCharacters_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<QString>("emphasised");

    QTest::newRow("two characters") << u"有美一人，清扬婉兮。"_s << QList<int>{5, 6} << u"清扬"_s;
    QTest::newRow("apart") << u"思无邪，彤管有炜"_s << QList<int>{0, 4} << u"思彤"_s;
    // The marks count code points: 𬭚 takes two UTF-16 units.
    QTest::newRow("after a character beyond the BMP")
        << u"𬭚𬭚思彤"_s << QList<int>{2, 3} << u"思彤"_s;
    // -1, 4 and 99 fall outside the four-character line and are ignored, leaving only 扬 at index
    // 1.
    QTest::newRow("marks beyond the line") << u"清扬婉兮"_s << QList<int>{-1, 1, 4, 99} << u"扬"_s;
}

void ReportTest::line_emphasisesTheNamesCharacters()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, marks);
    QFETCH(QString, emphasised);
    ReportName name = nameFromTheClassics();
    name.line = line;
    name.marks = marks;

    const std::unique_ptr<QTextDocument> document = nameReportDocument({name}, options());

    // Built in memory rather than as a PDF, so the bold weight of each fragment can be read.
    QCOMPARE(emphasisedIn(*document, line), emphasised);
}

void ReportTest::strokes_giveTheGivenNameAndTheKangxiCounts_data()
{
    QTest::addColumn<ReportName>("name");
    QTest::addColumn<QString>("strokes");

    QTest::newRow("surname counted for the grids only")
        << nameWithNote({}) << u"笔画 思 9，彤 7；康熙笔画（用于五格）陈 16，思 9，彤 7"_s;
    QTest::newRow("counts not known")
        << unreadName() << u"笔画 子 3，墨 15；康熙笔画（用于五格）张 不详，子 不详，墨 不详"_s;
}

void ReportTest::strokes_giveTheGivenNameAndTheKangxiCounts()
{
    QFETCH(ReportName, name);
    QFETCH(QString, strokes);

    const std::unique_ptr<QTextDocument> document = nameReportDocument({name}, options());

    // The whole stroke line must match exactly as one line of the document's plain text.
    QVERIFY2(document->toPlainText().split(u'\n').contains(strokes),
             qPrintable(document->toPlainText()));
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"

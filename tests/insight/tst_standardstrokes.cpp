/*
 * QTest cases for stroke counts: standardStrokes and kangxiStrokes on single code points,
 * givenNameStrokes summed over the NameInsight analyseName builds, and the stroke line that
 * insightText and insightHtml both show. A kangxiStrokes result of 0 stands for no Kangxi count
 * kept, and characters that are not Han get 0 from both functions. The line tests check the plain
 * text by whole lines and the HTML by its own paragraph, so both renderings must carry the same
 * wording.
 */
#include "characterdata.h"
#include "insightformat.h"
#include "insighttests.h"
#include "nameinsight.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The strokes a child writes a name with, kept apart from the Kangxi counts 五格 takes.
class StandardStrokesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strokes_data();
    void strokes();
    void givenNameStrokes_data();
    void givenNameStrokes();
    void strokesLine_data();
    void strokesLine();
};

// Each row holds one character with its present-day count and its Kangxi count.
void StandardStrokesTest::strokes_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("kangxi"); // where the two differ, the count 五格 takes instead

    // Side forms counted as written today, not as the full radical.
    QTest::newRow("阝 two strokes: 陈") << u"陈"_s << 7 << 16;
    QTest::newRow("阝 two strokes: 郑") << u"郑"_s << 8 << 19;
    QTest::newRow("辶 three strokes: 远") << u"远"_s << 7 << 17;
    QTest::newRow("氵 three strokes: 海") << u"海"_s << 10 << 11;
    QTest::newRow("王 beside four strokes: 琳") << u"琳"_s << 12 << 13;
    QTest::newRow("廴 two strokes: 建") << u"建"_s << 8 << 9;
    // Simplified forms counted as they are, not as their traditional form.
    QTest::newRow("齐, not 齊") << u"齐"_s << 6 << 14;
    QTest::newRow("乐, not 樂") << u"乐"_s << 5 << 15;
    QTest::newRow("龟, not 龜") << u"龟"_s << 7 << 16;
    QTest::newRow("鬼") << u"鬼"_s << 9 << 10;
    QTest::newRow("numerals as written: 九") << u"九"_s << 2 << 9;
    QTest::newRow("numerals as written: 十") << u"十"_s << 2 << 10;
    // The same either way.
    QTest::newRow("思") << u"思"_s << 9 << 9;
    QTest::newRow("彤") << u"彤"_s << 7 << 7;
    QTest::newRow("鑫") << u"鑫"_s << 24 << 24;
    QTest::newRow("馨") << u"馨"_s << 20 << 20;
    QTest::newRow("王") << u"王"_s << 4 << 4;
    // Two counts in Unihan: the mainland's is taken, not Taiwan's.
    QTest::newRow("范, 艹 three strokes, not four") << u"范"_s << 8 << 15;
    QTest::newRow("骨, the mainland's 9, not 10") << u"骨"_s << 9 << 10;
    // A traditional character as typed, 阝 still two strokes.
    QTest::newRow("陳 as typed") << u"陳"_s << 10 << 16;
    QTest::newRow("頔 as typed, not as 𬱖") << u"頔"_s << 14 << 14;
    QTest::newRow("𬱖, beyond the BMP") << u"\U0002CC56"_s << 11 << 14;
    // Rare characters no Kangxi count is kept for still have today's.
    QTest::newRow("龘, a rare one of many strokes") << u"龘"_s << 48 << 0;
    QTest::newRow("霂, outside the table") << u"霂"_s << 15 << 0;
    QTest::newRow("㐀, the first of extension A") << u"\u3400"_s << 5 << 0;

    // Characters that are not Han get 0 from both functions.
    QTest::newRow("Latin letter") << u"A"_s << 0 << 0;
    QTest::newRow("punctuation") << u"·"_s << 0 << 0;
    QTest::newRow("private use") << u"\uE000"_s << 0 << 0;
    QTest::newRow("beyond the tables") << u"\U000E0100"_s << 0 << 0;
}

void StandardStrokesTest::strokes()
{
    QFETCH(QString, character);
    QFETCH(int, strokes);
    QFETCH(int, kangxi);
    // toUcs4 merges a surrogate pair into one code point, and the size check makes sure every row
    // really holds a single character before its counts are compared.
    const QList<uint> codePoints = character.toUcs4();
    QCOMPARE(codePoints.size(), 1);
    QCOMPARE(standardStrokes(codePoints.front()), strokes);
    QCOMPARE(kangxiStrokes(codePoints.front()), kangxi);
}

void StandardStrokesTest::givenNameStrokes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength");
    QTest::addColumn<int>("strokes");

    // 9 for 思 plus 7 for 彤 gives 16; the surname 陈 is not added.
    QTest::newRow("思 9 + 彤 7") << u"陈思彤"_s << qsizetype{1} << 16;
    // With a surname length of 2 both 欧 and 阳 are left out, leaving 明 8 plus 月 4.
    QTest::newRow("a compound surname left out") << u"欧阳明月"_s << qsizetype{2} << 12;
    QTest::newRow("three characters") << u"王子涵轩"_s << qsizetype{1} << 21;
    QTest::newRow("a surname counted in its own form changes nothing")
        << u"于谦"_s << qsizetype{1} << 12;
    // A surname length of 0 counts every character, here 明 alone for 8.
    QTest::newRow("no surname: every character") << u"明"_s << qsizetype{0} << 8;
    QTest::newRow("a traditional character as typed") << u"陈頔"_s << qsizetype{1} << 14;
    // Never a total too small to be true.
    QTest::newRow("a letter in the given name") << u"陈A明"_s << qsizetype{1} << 0;
    QTest::newRow("no given name") << u"陈"_s << qsizetype{1} << 0;
    QTest::newRow("nothing") << QString() << qsizetype{0} << 0;
}

void StandardStrokesTest::givenNameStrokes()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QFETCH(int, strokes);
    // The global qualifier is needed because this slot has the same name; an unqualified call
    // would resolve to the member slot.
    QCOMPARE(::givenNameStrokes(analyseName(name, surnameLength)), strokes);
}

void StandardStrokesTest::strokesLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength");
    QTest::addColumn<QString>("line"); // as the tooltip and the offline section show it

    // The first part lists only given-name characters with present-day counts; after the
    // full-width semicolon the Kangxi part lists every character, surname included.
    QTest::newRow("陈思彤") << u"陈思彤"_s << qsizetype{1}
                            << u"笔画 思 9，彤 7；康熙笔画（用于五格）陈 16，思 9，彤 7"_s;
    QTest::newRow("a compound surname")
        << u"欧阳明月"_s << qsizetype{2}
        << u"笔画 明 8，月 4；康熙笔画（用于五格）欧 15，阳 17，明 8，月 4"_s;
    QTest::newRow("a surname in its own form for 五格")
        << u"于谦"_s << qsizetype{1} << u"笔画 谦 12；康熙笔画（用于五格）于 3，谦 17"_s;
    QTest::newRow("no surname") << u"明"_s << qsizetype{0}
                                << u"笔画 明 8；康熙笔画（用于五格）明 8"_s;
    // With no given-name characters the present-day part and its semicolon are left out entirely.
    QTest::newRow("no given name") << u"陈"_s << qsizetype{1} << u"康熙笔画（用于五格）陈 16"_s;
    // A character that is not Han is marked （非汉字） in both parts instead of a number.
    QTest::newRow("a letter")
        << u"陈A明"_s << qsizetype{1}
        << u"笔画 A （非汉字），明 8；康熙笔画（用于五格）陈 16，A （非汉字），明 8"_s;
    // The present-day part still gives 霂 15, while the Kangxi part shows 不详 in place of the 0
    // kangxiStrokes returns.
    QTest::newRow("a rare character: today's count, no Kangxi count")
        << u"陈霂"_s << qsizetype{1} << u"笔画 霂 15；康熙笔画（用于五格）陈 16，霂 不详"_s;
}

void StandardStrokesTest::strokesLine()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QFETCH(QString, line);
    const NameInsight insight = analyseName(name, surnameLength);
    // The plain text is split on newlines and the expected line must match one of them in full.
    const QStringList lines = insightText(insight).split(u'\n');
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u" | "_s)));
    const QString html = insightHtml(insight);
    // The HTML must hold the same line, escaped, as a paragraph of its own.
    QVERIFY2(html.contains(u"<p>"_s + line.toHtmlEscaped() + u"</p>"_s), qPrintable(html));
}

// Hands back the test object as a QObject whose ownership passes to the caller through the
// unique_ptr.
std::unique_ptr<QObject> makeStandardStrokesTest()
{
    return std::make_unique<StandardStrokesTest>();
}

#include "tst_standardstrokes.moc"

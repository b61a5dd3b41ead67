/*
 * Checks the stroke, standard-table and tone lookups that name analysis relies on: kangxiStrokes
 * for a single character, the counts a surname takes in its own form through singleSurname,
 * compoundSurname and nameCharacters, standardLevel and standardFormOf for the general standard
 * character table, and toneOf on the first shown reading. Each check is a Qt data-driven pair:
 * QTest calls the _data slot to build a table of named rows, then runs the matching slot once per
 * row, which fetches the columns with QFETCH. Characters are written as QString and turned into
 * one code point with toUcs4 before any lookup, so characters beyond the BMP arrive whole rather
 * than as surrogate halves.
 */
#include "characterdata.h"
#include "insighttests.h"
#include "namecharacters.h"
#include "surnames.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A QObject test class whose private slots QTest discovers and runs; it is built through
// makeKangxiStrokesTest rather than by name.
class KangxiStrokesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strokes_data();
    void strokes();
    void surnamesInTheirOwnForm_data();
    void surnamesInTheirOwnForm();
    void standardTable_data();
    void standardTable();
    void tones_data();
    void tones();
};

// Each row pairs one character with the count kangxiStrokes must give, and the row name records
// how the count is reached: 海 is 氵 counted as 水 (4) plus 7 residual strokes, giving 11. An
// expected 0 means the function gives no count at all.
void KangxiStrokesTest::strokes_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("strokes");

    // Side forms count as the full radical: radical strokes + residual strokes.
    QTest::newRow("氵 as 水: 海 4+7") << u"海"_s << 11;
    QTest::newRow("扌 as 手: 打 4+2") << u"打"_s << 6;
    QTest::newRow("忄 as 心: 情 4+8") << u"情"_s << 12;
    QTest::newRow("艹 as 艸: 芳 6+4") << u"芳"_s << 10;
    QTest::newRow("王 beside as 玉: 琳 5+8") << u"琳"_s << 13;
    QTest::newRow("王 beside as 玉: 玲 5+5") << u"玲"_s << 10;
    QTest::newRow("flesh 月 as 肉: 肝 6+3") << u"肝"_s << 9;
    QTest::newRow("moon 月 stays 4: 服 4+4") << u"服"_s << 8;
    QTest::newRow("moon 月 stays 4: 朋 4+4") << u"朋"_s << 8;
    QTest::newRow("left 阝 as 阜: 陈 (陳) 8+8") << u"陈"_s << 16;
    QTest::newRow("left 阝 as 阜: 阳 (陽) 8+9") << u"阳"_s << 17;
    QTest::newRow("right 阝 as 邑: 郑 (鄭) 7+12") << u"郑"_s << 19;
    QTest::newRow("礻 as 示: 祥 5+6") << u"祥"_s << 11;
    QTest::newRow("衤 as 衣: 被 6+5") << u"被"_s << 11;
    QTest::newRow("犭 as 犬: 狗 4+5") << u"狗"_s << 9;
    QTest::newRow("辶 as 辵: 远 (遠) 7+10") << u"远"_s << 17;

    // The radical counted as the dictionary counts it by its number, not as its character is
    // counted today.
    QTest::newRow("廴 3: 建 3+6") << u"建"_s << 9;
    QTest::newRow("廴 3: 延 3+4") << u"延"_s << 7;
    QTest::newRow("廴 3: 廷 3+4") << u"廷"_s << 7;
    QTest::newRow("瓦 5: 瓶 5+6") << u"瓶"_s << 11;
    QTest::newRow("禸 5: 禹 5+4") << u"禹"_s << 9;
    QTest::newRow("鬼 10: 魏 10+8") << u"魏"_s << 18;
    QTest::newRow("鬼 10: 魁 10+4") << u"魁"_s << 14;
    // A character that is itself a radical takes the radical's dictionary count, so 鬼 gives 10,
    // the same value it adds inside 魏.
    QTest::newRow("鬼 itself") << u"鬼"_s << 10;
    QTest::newRow("瓦 itself") << u"瓦"_s << 5;
    QTest::newRow("鼎 itself") << u"鼎"_s << 13;
    QTest::newRow("龟 as 龜 itself") << u"龟"_s << 16;

    // Where the dictionary's section is a stroke short of what is written, as naming books
    // count.
    QTest::newRow("政 正 5 + 攴 4") << u"政"_s << 9;
    QTest::newRow("致 至 6 + 攴 4") << u"致"_s << 10;
    QTest::newRow("斌 文 4 + 武 8") << u"斌"_s << 12;
    QTest::newRow("兴 as 興") << u"兴"_s << 16;
    QTest::newRow("璐 玉 5 + 路 13") << u"璐"_s << 18;
    QTest::newRow("露 雨 8 + 路 13") << u"露"_s << 21;
    QTest::newRow("毓 每 7 + 㐬 7") << u"毓"_s << 14;
    QTest::newRow("卿 卯 5 + 皀 7") << u"卿"_s << 12;
    QTest::newRow("泰 氺 as written") << u"泰"_s << 10;
    QTest::newRow("紫 此 6 + 糸 6") << u"紫"_s << 12;
    // Not corrected: the dictionary's count is the written one.
    QTest::newRow("路 足 7 + 6") << u"路"_s << 13;

    // Residual 0 or less: the character's own strokes.
    QTest::newRow("王 itself, not 玉") << u"王"_s << 4;
    QTest::newRow("玉 itself") << u"玉"_s << 5;
    QTest::newRow("水 itself") << u"水"_s << 4;
    QTest::newRow("月 itself") << u"月"_s << 4;
    QTest::newRow("心 itself") << u"心"_s << 4;

    // Numerals one to ten count by their value, not by the strokes actually written: 七 is written
    // in 2 strokes yet is expected to give 7.
    QTest::newRow("一") << u"一"_s << 1;
    QTest::newRow("二") << u"二"_s << 2;
    QTest::newRow("三") << u"三"_s << 3;
    QTest::newRow("四, written in 5") << u"四"_s << 4;
    QTest::newRow("五, written in 4") << u"五"_s << 5;
    QTest::newRow("六, written in 4") << u"六"_s << 6;
    QTest::newRow("七, written in 2") << u"七"_s << 7;
    QTest::newRow("八, written in 2") << u"八"_s << 8;
    QTest::newRow("九, written in 2") << u"九"_s << 9;
    QTest::newRow("十, written in 2") << u"十"_s << 10;

    // Counted in the traditional form.
    QTest::newRow("华 as 華") << u"华"_s << 14;
    QTest::newRow("乐 as 樂") << u"乐"_s << 15;
    QTest::newRow("伟 as 偉") << u"伟"_s << 11;
    QTest::newRow("国 as 國") << u"国"_s << 11;
    QTest::newRow("静, listed with itself, as 靜") << u"静"_s << 16;
    QTest::newRow("云, listed with itself, as 雲") << u"云"_s << 12;
    QTest::newRow("宁, listed with itself, as 寧") << u"宁"_s << 14;
    QTest::newRow("a traditional character itself: 陳") << u"陳"_s << 16;
    // Traditional characters in their own right, listed with a rarer form.
    QTest::newRow("秋, not 鞦") << u"秋"_s << 9;
    QTest::newRow("志, not 誌") << u"志"_s << 7;
    QTest::newRow("松, not 鬆") << u"松"_s << 8;
    QTest::newRow("家, not 傢") << u"家"_s << 10;
    // Where the rule picks a form that means another word, the one a name means.
    QTest::newRow("征 itself, not 徵") << u"征"_s << 8;
    QTest::newRow("郁 itself (郁郁乎文), not 鬱") << u"郁"_s << 13;
    QTest::newRow("钟 as 鍾, not the bell 鐘") << u"钟"_s << 17;
    QTest::newRow("净 as 淨, not 凈") << u"净"_s << 12;
    QTest::newRow("勋 as 勳, not 勛") << u"勋"_s << 16;
    // The other forms, typed, still count as written.
    QTest::newRow("徵") << u"徵"_s << 15;
    QTest::newRow("鬱") << u"鬱"_s << 29;
    QTest::newRow("鐘") << u"鐘"_s << 20;
    QTest::newRow("淨, a form only the Kangxi entry names") << u"淨"_s << 12;
    QTest::newRow("凈") << u"凈"_s << 10;

    // A supplementary-plane character is a surrogate pair in QString; this row shows that one is
    // counted once it reaches kangxiStrokes as a single code point.
    QTest::newRow("beyond the BMP") << u"\U00020164"_s << 11;
    // Outside the standard table, counted as the table character's traditional form.
    QTest::newRow("𬱖 as 頔") << u"\U0002CC56"_s << 14;

    // Only the characters of names: the standard table and their traditional forms.
    QTest::newRow("outside the table, no form of it") << u"霂"_s << 0;
    QTest::newRow("Latin letter") << u"A"_s << 0;
    QTest::newRow("punctuation") << u"·"_s << 0;
    QTest::newRow("private use") << u"\uE000"_s << 0;
    QTest::newRow("beyond the tables") << u"\U000E0100"_s << 0;
}

// The size check makes sure each row names exactly one code point, so a row holding two
// characters, or a typo, fails here instead of being checked against its first character only.
void KangxiStrokesTest::strokes()
{
    QFETCH(QString, character);
    QFETCH(int, strokes);
    const QList<uint> codePoints = character.toUcs4();
    QCOMPARE(codePoints.size(), 1);
    QCOMPARE(kangxiStrokes(codePoints.front()), strokes);
}

// strokes has one entry per surname character, counted as that surname counts it; usualStrokes is
// what kangxiStrokes gives the first character on its own. For 于 the surname counts 3 while the
// plain lookup gives 8.
void KangxiStrokesTest::surnamesInTheirOwnForm_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QList<int>>("strokes");
    QTest::addColumn<int>("usualStrokes"); // of the first character, as kangxiStrokes() has it

    QTest::newRow("于, not 於") << u"于"_s << QList<int>{3} << 8;
    QTest::newRow("范, not 範") << u"范"_s << QList<int>{11} << 15;
    QTest::newRow("种, not 種") << u"种"_s << QList<int>{9} << 14;
    QTest::newRow("干, not 幹") << u"干"_s << QList<int>{3} << 13;
    QTest::newRow("后, not 後") << u"后"_s << QList<int>{6} << 9;
    QTest::newRow("党, not 黨") << u"党"_s << QList<int>{10} << 20;
    // The usual traditional form is the surname's own.
    QTest::newRow("万 alone as 萬") << u"万"_s << QList<int>{15} << 15;
    QTest::newRow("叶 as 葉") << u"叶"_s << QList<int>{15} << 15;
    QTest::newRow("陈 as 陳, no surname entry") << u"陈"_s << QList<int>{16} << 16;
    QTest::newRow("钟 as 鍾, as in a given name") << u"钟"_s << QList<int>{17} << 17;
    QTest::newRow("郁 itself, as in a given name") << u"郁"_s << QList<int>{13} << 13;
    // Inside the compound 万俟, 万 counts as itself (3), while on its own the lookup gives 15.
    QTest::newRow("万俟: 万 itself") << u"万俟"_s << QList<int>{3, 9} << 15;
    QTest::newRow("澹台: 臺") << u"澹台"_s << QList<int>{17, 14} << 17;
    QTest::newRow("钟离 as 鍾離") << u"钟离"_s << QList<int>{17, 19} << 17;
    QTest::newRow("欧阳 as 歐陽") << u"欧阳"_s << QList<int>{15, 17} << 15;
}

// Makes three checks in turn: the plain lookup of the first character, the surname's own counts,
// and the counts a full name reports for the surname characters and, with the surname moved behind
// a surname 明, for that first character.
void KangxiStrokesTest::surnamesInTheirOwnForm()
{
    QFETCH(QString, surname);
    QFETCH(QList<int>, strokes);
    QFETCH(int, usualStrokes);
    const QList<uint> characters = surname.toUcs4();
    QCOMPARE(kangxiStrokes(characters.front()), usualStrokes);
    // A one-character surname may have no entry; the expected count then falls back to
    // kangxiStrokes, as with 陈, which gives 16 in both ways.
    if (characters.size() == 1) {
        const auto own = singleSurname(characters.front());
        QCOMPARE(own ? own->kangxiStrokes : kangxiStrokes(characters.front()), strokes.front());
    } else {
        // A two-character row must have a compound entry; QVERIFY fails the test before the entry
        // is dereferenced on the next line.
        const auto own = compoundSurname(characters[0], characters[1]);
        QVERIFY(own);
        QCOMPARE((QList<int>{(*own)[0].kangxiStrokes, (*own)[1].kangxiStrokes}), strokes);
    }
    // A name with that surname counts it so.
    const NameCharacters name = nameCharacters(surname + u"明"_s, characters.size());
    for (qsizetype i = 0; i < strokes.size(); ++i)
        QCOMPARE(name[i].kangxiStrokes, strokes[i]);
    // Outside the surname, the character counts as usual.
    QCOMPARE(nameCharacters(u"明"_s + surname, 1)[1].kangxiStrokes, usualStrokes);
}

// level is 1 to 3 for a character in the table and 0 otherwise; standardForm is the table
// character a non-table character maps to, left empty when there is none.
void KangxiStrokesTest::standardTable_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("standardForm");

    QTest::newRow("level 1: 明") << u"明"_s << 1 << QString();
    QTest::newRow("level 2: 璐") << u"璐"_s << 2 << QString();
    QTest::newRow("level 3: 䶮") << u"䶮"_s << 3 << QString();
    QTest::newRow("level 3 beyond the BMP: 𬱖") << u"\U0002CC56"_s << 3 << QString();
    // Traditional characters are level 0 but lead back to their table form, and the standard form
    // may lie beyond the BMP, as 頔 does.
    QTest::newRow("traditional: 陳") << u"陳"_s << 0 << u"陈"_s;
    QTest::newRow("traditional: 靜") << u"靜"_s << 0 << u"静"_s;
    QTest::newRow("traditional of two: 鍾") << u"鍾"_s << 0 << u"钟"_s;
    QTest::newRow("頔, whose standard form is 𬱖") << u"頔"_s << 0 << u"\U0002CC56"_s;
    QTest::newRow("龑, whose standard form is 䶮") << u"龑"_s << 0 << u"䶮"_s;
    QTest::newRow("峇, no form in the table") << u"峇"_s << 0 << QString();
    QTest::newRow("霂, no form in the table") << u"霂"_s << 0 << QString();
    QTest::newRow("Latin letter") << u"A"_s << 0 << QString();
}

// standardFormOf gives 0 when there is no form; that 0 becomes an empty QString so it can be
// compared with the empty column. 陳, for example, gives level 0 and 陈.
void KangxiStrokesTest::standardTable()
{
    QFETCH(QString, character);
    QFETCH(int, level);
    QFETCH(QString, standardForm);
    const QList<uint> codePoints = character.toUcs4();
    QCOMPARE(codePoints.size(), 1);
    QCOMPARE(standardLevel(codePoints.front()), level);
    const char32_t standard = standardFormOf(codePoints.front());
    QCOMPARE(standard ? QString::fromUcs4(&standard, 1) : QString(), standardForm);
}

// The tone is the number 1 to 4 of the first shown reading; each row covers one tone, and 绿 checks
// a tone mark on ü.
void KangxiStrokesTest::tones_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("tone");

    QTest::newRow("first: 刚 gāng") << u"刚"_s << 1;
    QTest::newRow("second: 明 míng") << u"明"_s << 2;
    QTest::newRow("third: 女 nǚ") << u"女"_s << 3;
    QTest::newRow("fourth: 绿 lǜ") << u"绿"_s << 4;
}

// The empty check comes first so front() is never called on no readings; the last comparison
// checks that an id of 0 gives tone 0.
void KangxiStrokesTest::tones()
{
    QFETCH(QString, character);
    QFETCH(int, tone);
    const QList<uint> codePoints = character.toUcs4();
    const auto readings = shownReadings(codePoints.front());
    QVERIFY(!readings.empty());
    QCOMPARE(toneOf(readings.front()), tone);
    QCOMPARE(toneOf(0), 0);
}

// Hands the caller sole ownership of a new test object through a unique_ptr to its QObject base.
std::unique_ptr<QObject> makeKangxiStrokesTest()
{
    return std::make_unique<KangxiStrokesTest>();
}

#include "tst_kangxistrokes.moc"

/*
 * Checks the name analysis and its two renderings: analyseName splits a name into surname and
 * given characters with readings, Kangxi and written strokes, glosses and the five grids, and
 * insightText and insightHtml turn that result into lines of text or HTML paragraphs and tables.
 * Expected strings are built from gloss, gridOf and verdictName rather than spelled out, so the
 * tests follow the data tables while still pinning the layout. Data-driven rows cover why grids
 * are missing, the warnings for characters outside the general standard table, and the cleaning of
 * typed input by nameForInsight and nameAsDescribed. Very long input is checked to yield a single
 * sentence instead of a character-by-character analysis.
 */
#include "characterdata.h"
#include "insightformat.h"
#include "insighttests.h"
#include "nameinsight.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Copies the gloss view into a QString so it can be compared with the analysis fields and joined
// into expected text.
QString glossOf(char32_t character)
{
    return gloss(character).toString();
}

// "天格 5（土，吉）" with the verdict the 81-number table gives the number.
QString gridLine(const QString &name, int number, const QString &element)
{
    return name + u' ' + QString::number(number) + u"（"_s + element + u"，"_s +
           verdictName(gridOf(number).verdict).toString() + u"）"_s;
}

} // namespace

// A QObject test class whose private slots QTest runs; the _data slots supply rows to the slots
// that share their name.
class NameInsightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void charactersOfAName();
    void surnameCharactersHaveNoGloss();
    void unknownCharacterLeavesNoGrids();
    void text();
    void textOfUnknownCharacter();
    void textNamesEachWarning();
    void html();
    void htmlEscapesEveryText();
    void whyNoGrids_data();
    void whyNoGrids();
    void registration_data();
    void registration();
    void tooLongNamesAreNotDescribed();
    void nameForInsight_data();
    void nameForInsight();
    void nameAsDescribed_data();
    void nameAsDescribed();
};

// 欧阳 is detected as a two-character surname. 乐 keeps both readings, which the reading text joins
// with a slash. Kangxi counts follow the traditional forms (歐 15, 陽 17, 樂 15), while written
// counts are the simplified ones.
void NameInsightTest::charactersOfAName()
{
    const NameInsight insight = analyseName(u"欧阳乐明"_s);
    QCOMPARE(insight.surnameLength, 2);
    QCOMPARE(insight.reading.text, u"ōu yáng lè/yuè míng"_s);
    QCOMPARE(insight.characters.size(), 4);

    const QStringList characters{u"欧"_s, u"阳"_s, u"乐"_s, u"明"_s};
    const QList<QStringList> readings{{u"ōu"_s}, {u"yáng"_s}, {u"lè"_s, u"yuè"_s}, {u"míng"_s}};
    const QList<int> strokes{15, 17, 15, 8};
    const QList<int> written{8, 6, 5, 8};
    for (qsizetype i = 0; i < insight.characters.size(); ++i) {
        const CharacterInsight &character = insight.characters[i];
        QCOMPARE(character.character, characters[i]);
        QCOMPARE(character.readings, readings[i]);
        QCOMPARE(character.kangxiStrokes, strokes[i]);
        QCOMPARE(character.strokes, written[i]);
        // inSurname must be true for exactly the first surnameLength characters.
        QCOMPARE(character.inSurname, i < 2);
    }
    QVERIFY(!insight.characters[2].gloss.isEmpty());
    QCOMPARE(insight.characters[2].gloss, glossOf(U'乐'));
    QCOMPARE(insight.characters[3].gloss, glossOf(U'明'));
    QVERIFY(insight.grids);
}

// The same character is checked in both places, so a missing gloss can only come from its surname
// position and not from the data.
void NameInsightTest::surnameCharactersHaveNoGloss()
{
    // 林 is a pool character; as a surname it means nothing to the parent.
    const NameInsight insight = analyseName(u"林林"_s);
    QCOMPARE(insight.characters.size(), 2);
    QVERIFY(insight.characters[0].gloss.isEmpty());
    QCOMPARE(insight.characters[1].gloss, glossOf(U'林'));
    QVERIFY(!insight.characters[1].gloss.isEmpty());
}

// A letter has no readings, strokes or gloss, and one such character is enough to leave grids
// empty; 叉 shows that a character can have a reading and strokes yet no gloss.
void NameInsightTest::unknownCharacterLeavesNoGrids()
{
    const NameInsight insight = analyseName(u"陈A明"_s);
    QCOMPARE(insight.characters.size(), 3);
    const CharacterInsight &unknown = insight.characters[1];
    QCOMPARE(unknown.character, u"A"_s);
    QVERIFY(unknown.readings.isEmpty());
    QCOMPARE(unknown.kangxiStrokes, 0);
    QVERIFY(unknown.gloss.isEmpty());
    QVERIFY(!insight.grids);
    // A typed character that no list of name characters holds: reading and strokes, no meaning.
    const NameInsight typedName = analyseName(u"陈叉"_s);
    const CharacterInsight &typed = typedName.characters[1];
    QCOMPARE(typed.readings, QStringList{u"chā"_s});
    QCOMPARE(typed.kangxiStrokes, 3);
    QVERIFY(typed.gloss.isEmpty());
}

// The surname 王 gets no 字义 line, and the written-stroke part lists only the given character while
// the Kangxi part lists every character.
void NameInsightTest::text()
{
    // 王 4, 明 8: 天 5, 人 12, 地 9, 外 2, 总 12. The grids without their sentences, and the
    // word on what 五格 is worth last.
    const QString expected =
        u"wáng míng\n"_s + u"字义 明："_s + glossOf(U'明') + u'\n' +
        u"笔画 明 8；康熙笔画（用于五格）王 4，明 8\n"_s + gridLine(u"天格"_s, 5, u"土"_s) + u'\n' +
        gridLine(u"人格"_s, 12, u"木"_s) + u'\n' + gridLine(u"地格"_s, 9, u"水"_s) + u'\n' +
        gridLine(u"外格"_s, 2, u"木"_s) + u'\n' + gridLine(u"总格"_s, 12, u"木"_s) + u'\n' +
        u"三才 土木水\n"_s + u"五格数理是民间说法，各家算法不一，仅供参考"_s;
    QCOMPARE(insightText(analyseName(u"王明"_s)), expected);
}

// 陈 has no gloss line as a surname; A shows as （非汉字） in both stroke lists, and the reason line
// takes the place of the grids before the caveat.
void NameInsightTest::textOfUnknownCharacter()
{
    // A line per meaning, only for the characters that have one.
    const QString expected = u"chén sī A míng\n"_s + u"字义 思："_s + glossOf(U'思') + u'\n' +
                             u"字义 明："_s + glossOf(U'明') + u'\n' +
                             u"笔画 思 9，A （非汉字），明 8；"_s +
                             u"康熙笔画（用于五格）陈 16，思 9，A （非汉字），明 8\n"_s +
                             u"「A」不是汉字，算不出五格和三才。\n"_s + fiveGridsCaveat();
    QCOMPARE(insightText(analyseName(u"陈思A明"_s)), expected);
}

void NameInsightTest::textNamesEachWarning()
{
    const QStringList lines = insightText(analyseName(u"杨伟"_s)).split(u'\n');
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines[0], u"yáng wěi"_s);
    QCOMPARE(lines[1], u"谐音：读起来像「阳痿」"_s);
    const QStringList noted = insightText(analyseName(u"严世"_s)).split(u'\n');
    QCOMPARE(noted[1], u"近音：声调不同，读起来近似「眼屎」"_s);
}

// The character table gives the surname an empty gloss cell and each character its table level; a
// grid row spans two columns for its verdict, with gridOf's description in parentheses.
void NameInsightTest::html()
{
    const QString html = insightHtml(analyseName(u"王明"_s));
    QVERIFY2(html.contains(u"<p><b>读音</b> wáng míng</p>"_s), qPrintable(html));
    QVERIFY(html.contains(u"<tr><th>字</th><th>拼音</th><th>康熙笔画</th><th>规范字表</th>"
                          u"<th>字义</th></tr>"_s));
    QVERIFY(html.contains(u"<tr><td>王</td><td>wáng</td><td>4</td><td>一级</td><td></td></tr>"_s));
    QVERIFY(html.contains(u"<tr><td>明</td><td>míng</td><td>8</td><td>一级</td><td>"_s +
                          glossOf(U'明').toHtmlEscaped() + u"</td></tr>"_s));
    QVERIFY(html.contains(
        u"<tr><th>格</th><th>数</th><th>五行</th><th colspan=\"2\">吉凶</th></tr>"_s));
    const Grid heaven = gridOf(5);
    QVERIFY(html.contains(u"<tr><td>天格</td><td>5</td><td>土</td><td colspan=\"2\">"_s +
                          verdictName(heaven.verdict).toString() + u"（"_s + heaven.description +
                          u"）"_s + u"</td></tr>"_s));
    QVERIFY(html.contains(u"<p><b>三才</b> 土木水</p>"_s));
    QVERIFY(html.endsWith(u"<p>五格数理是民间说法，各家算法不一，仅供参考</p>\n"_s));

    // For a letter every cell but the character is empty or （非汉字）, no grid row is written, and no
    // '?' appears anywhere in the page.
    const QString unknown = insightHtml(analyseName(u"陈A明"_s));
    QVERIFY(
        unknown.contains(u"<tr><td>A</td><td></td><td>（非汉字）</td><td></td><td></td></tr>"_s));
    QVERIFY(!unknown.contains(u"<td>天格</td>"_s));
    QVERIFY(unknown.contains(u"<p>「A」不是汉字，算不出五格和三才。</p>"_s));
    QVERIFY(!unknown.contains(u'?'));

    const QString warned = insightHtml(analyseName(u"杨伟"_s));
    QVERIFY(warned.contains(u"<p>谐音：读起来像「阳痿」</p>"_s));
}

// The name holds markup characters that are not Han characters. Each must come out escaped, so the
// raw sequence <b>& and a bare quote cell never appear, even though the page uses <b> tags of its
// own.
void NameInsightTest::htmlEscapesEveryText()
{
    const QString html = insightHtml(analyseName(u"陈<b>&\""_s));
    QVERIFY2(html.contains(u"&lt;b&gt;&amp;&quot;"_s), qPrintable(html));
    QVERIFY(html.contains(u"<td>&lt;</td>"_s));
    QVERIFY(!html.contains(u"<b>&"_s));
    QVERIFY(!html.contains(u"<td>\"</td>"_s));
}

// surnameLength of -1 lets analyseName detect the surname; any other value is passed on, so 明 with
// 0 is a name with no surname.
void NameInsightTest::whyNoGrids_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength"); // -1: as detected
    QTest::addColumn<QString>("why");

    QTest::newRow("a letter") << u"陈A明"_s << qsizetype{-1}
                              << u"「A」不是汉字，算不出五格和三才。"_s;
    QTest::newRow("punctuation inside")
        << u"阿依·明"_s << qsizetype{-1} << u"「·」不是汉字，算不出五格和三才。"_s;
    QTest::newRow("punctuation after, analysed as it is")
        << u"单雨桐。"_s << qsizetype{-1} << u"「。」不是汉字，算不出五格和三才。"_s;
    QTest::newRow("a lone surname")
        << u"陈"_s << qsizetype{-1} << u"只有姓，没有名，算不出五格和三才。"_s;
    QTest::newRow("no surname") << u"明"_s << qsizetype{0}
                                << u"只有名，没有姓，算不出五格和三才。"_s;
    // Four given characters pass the bound the message names: one or two surname characters with
    // one to three given ones.
    QTest::newRow("four given characters")
        << u"陈明明明明"_s << qsizetype{-1} << u"五格只算一到两个字的姓配一到三个字的名。"_s;
    QTest::newRow("strokes unknown")
        << u"陈霂"_s << qsizetype{-1} << u"「霂」的康熙笔画不详，算不出五格和三才。"_s;
    // A single space leaves nothing to analyse, which has its own reason line.
    QTest::newRow("nothing") << u" "_s << qsizetype{-1} << u"没有可分析的字，算不出五格和三才。"_s;
}

// The reason must be the second-to-last text line, followed only by the caveat, and in HTML the
// two must be adjacent paragraphs.
void NameInsightTest::whyNoGrids()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QFETCH(QString, why);
    const NameInsight insight =
        surnameLength < 0 ? analyseName(name) : analyseName(name, surnameLength);
    QVERIFY(!insight.grids);
    // The reason names 五格, so the word on what 五格 is worth follows it.
    const QStringList lines = insightText(insight).split(u'\n');
    QCOMPARE(lines.sliced(lines.size() - 2), (QStringList{why, fiveGridsCaveat()}));
    QVERIFY(insightHtml(insight).contains(u"<p>"_s + why + u"</p>\n<p>"_s + fiveGridsCaveat() +
                                          u"</p>"_s));
}

// In the warning template, %1 is the character and %2 either names its standard form or is empty
// when it has none; levelCell is the level column of the last character's row.
void NameInsightTest::registration_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("levelCell"); // of the last character, in the offline table

    const QString warning = u"「%1」不在《通用规范汉字表》内，%2户口登记和银行等系统可能录不进去"_s;
    QTest::newRow("頔, whose standard form is 𬱖")
        << u"陈頔"_s << QStringList{warning.arg(u"頔"_s, u"规范字写作「\U0002CC56」，"_s)}
        << u"表外"_s;
    QTest::newRow("龑, whose standard form is 䶮")
        << u"刘龑"_s << QStringList{warning.arg(u"龑"_s, u"规范字写作「䶮」，"_s)} << u"表外"_s;
    QTest::newRow("峇, no standard form")
        << u"李峇"_s << QStringList{warning.arg(u"峇"_s, QString())} << u"表外"_s;
    // The surname is warned about too, while the last character 明 still shows 一级.
    QTest::newRow("the surname too, 陳")
        << u"陳明"_s << QStringList{warning.arg(u"陳"_s, u"规范字写作「陈」，"_s)} << u"一级"_s;
    QTest::newRow("two of them") << u"陳頔"_s
                                 << QStringList{warning.arg(u"陳"_s, u"规范字写作「陈」，"_s),
                                                warning.arg(u"頔"_s,
                                                            u"规范字写作「\U0002CC56」，"_s)}
                                 << u"表外"_s;
    QTest::newRow("level 1") << u"李明"_s << QStringList{} << u"一级"_s;
    QTest::newRow("level 2") << u"李璐"_s << QStringList{} << u"二级"_s;
    QTest::newRow("level 3") << u"刘䶮"_s << QStringList{} << u"三级"_s;
    QTest::newRow("level 3 beyond the BMP") << u"陈\U0002CC56"_s << QStringList{} << u"三级"_s;
}

// Gathers the text lines that name the table, in the order they appear, and each must also appear
// as an escaped HTML paragraph. The last character's row is found by cutting the page after its
// first cell and again at the row's end.
void NameInsightTest::registration()
{
    QFETCH(QString, name);
    QFETCH(QStringList, warnings);
    QFETCH(QString, levelCell);
    const NameInsight insight = analyseName(name);
    QStringList found;
    for (const QString &line : insightText(insight).split(u'\n')) {
        if (line.contains(u"通用规范汉字表"_s))
            found.append(line);
    }
    QCOMPARE(found, warnings);
    const QString html = insightHtml(insight);
    for (const QString &line : warnings)
        QVERIFY2(html.contains(u"<p>"_s + line.toHtmlEscaped() + u"</p>"_s), qPrintable(html));
    const QString last = insight.characters.constLast().character;
    const QString row =
        html.section(u"<tr><td>"_s + last + u"</td>"_s, 1, 1).section(u"</tr>"_s, 0, 0);
    QVERIFY2(row.contains(u"<td>"_s + levelCell + u"</td>"_s), qPrintable(html));
}

// A name of exactly describedNameLength characters is analysed in full. 32000 surname characters
// followed by a space and a right-to-left override report 32000, so the trailing space and
// override are not counted; readName on the same input gives no text and no warnings.
void NameInsightTest::tooLongNamesAreNotDescribed()
{
    const QString atTheBound = u"陈"_s + u"明"_s.repeated(describedNameLength - 1);
    const NameInsight described = analyseName(atTheBound);
    QCOMPARE(described.tooLongLength, 0);
    QCOMPARE(described.characters.size(), describedNameLength);

    // Far past it, as a surname box allows: one sentence, at once, and nothing to read.
    const QString typed = u"陈"_s.repeated(32000) + u" \u202E"_s;
    const NameInsight insight = analyseName(typed);
    QCOMPARE(insight.tooLongLength, 32000);
    QVERIFY(insight.characters.isEmpty());
    QVERIFY(!insight.grids);
    const QString sentence = u"这个名字有 32000 个字，太长了，本程序不逐字分析。"_s;
    QCOMPARE(insightText(insight), sentence);
    QCOMPARE(insightHtml(insight), u"<p>"_s + sentence + u"</p>\n"_s);
    const NameReading reading = readName(typed, 1);
    QVERIFY(reading.text.isEmpty());
    QVERIFY(reading.warnings.isEmpty());
}

// Trailing spaces, marks, controls and enclosing quotes are dropped while inner punctuation stays;
// input made only of punctuation yields an empty result.
void NameInsightTest::nameForInsight_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("described");

    QTest::newRow("as typed") << u"单雨桐"_s << u"单雨桐"_s;
    QTest::newRow("a full stop after") << u"单雨桐。"_s << u"单雨桐"_s;
    QTest::newRow("spaces and marks after") << u"单雨桐 ！！ "_s << u"单雨桐"_s;
    QTest::newRow("quoted") << u"「单雨桐」"_s << u"单雨桐"_s;
    QTest::newRow("a control after") << u"单雨桐\u202E"_s << u"单雨桐"_s;
    QTest::newRow("punctuation inside stays") << u"阿依·明"_s << u"阿依·明"_s;
    QTest::newRow("beyond the BMP at the end") << u"陈\U0002CC56。"_s << u"陈\U0002CC56"_s;
    QTest::newRow("nothing but punctuation") << u"。，"_s << QString();
}

// The :: prefix calls the free function; unqualified, the name would find this slot of the same
// name.
void NameInsightTest::nameForInsight()
{
    QFETCH(QString, typed);
    QFETCH(QString, described);
    QCOMPARE(::nameForInsight(typed).toString(), described);
}

// Bidirectional controls and C0 controls, newline included, are removed while spaces stay; a
// longer name is cut to describedNameLength characters followed by an ellipsis.
void NameInsightTest::nameAsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("as it is") << u"陈 明"_s << u"陈 明"_s;
    QTest::newRow("a right-to-left override") << u"\u202E陈明"_s << u"陈明"_s;
    QTest::newRow("isolates") << u"\u2067陈明\u2069"_s << u"陈明"_s;
    QTest::newRow("C0 controls and a new line") << u"陈\u0001\n明"_s << u"陈明"_s;
    QTest::newRow("long") << u"陈"_s.repeated(32000)
                          << u"陈"_s.repeated(describedNameLength) + u"…"_s;
}

// The :: prefix reaches the free function instead of this slot of the same name.
void NameInsightTest::nameAsDescribed()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(::nameAsDescribed(name), shown);
}

// Hands the caller sole ownership of a new test object through a unique_ptr to its QObject base.
std::unique_ptr<QObject> makeNameInsightTest()
{
    return std::make_unique<NameInsightTest>();
}

#include "tst_nameinsight.moc"

#include "characterdata.h"
#include "insightformat.h"
#include "insighttests.h"
#include "nameinsight.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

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
};

void NameInsightTest::charactersOfAName()
{
    const NameInsight insight = analyseName(u"欧阳乐明"_s);
    QCOMPARE(insight.surnameLength, 2);
    QCOMPARE(insight.reading.text, u"ōu yáng lè/yuè míng"_s);
    QCOMPARE(insight.characters.size(), 4);

    const QStringList characters{u"欧"_s, u"阳"_s, u"乐"_s, u"明"_s};
    const QList<QStringList> readings{{u"ōu"_s}, {u"yáng"_s}, {u"lè"_s, u"yuè"_s}, {u"míng"_s}};
    const QList<int> strokes{15, 17, 15, 8};
    for (qsizetype i = 0; i < insight.characters.size(); ++i) {
        const CharacterInsight &character = insight.characters[i];
        QCOMPARE(character.character, characters[i]);
        QCOMPARE(character.readings, readings[i]);
        QCOMPARE(character.kangxiStrokes, strokes[i]);
        QCOMPARE(character.inSurname, i < 2);
    }
    QVERIFY(!insight.characters[2].gloss.isEmpty());
    QCOMPARE(insight.characters[2].gloss, glossOf(U'乐'));
    QCOMPARE(insight.characters[3].gloss, glossOf(U'明'));
    QVERIFY(insight.grids);
}

void NameInsightTest::surnameCharactersHaveNoGloss()
{
    // 林 is a pool character; as a surname it means nothing to the parent.
    const NameInsight insight = analyseName(u"林林"_s);
    QCOMPARE(insight.characters.size(), 2);
    QVERIFY(insight.characters[0].gloss.isEmpty());
    QCOMPARE(insight.characters[1].gloss, glossOf(U'林'));
    QVERIFY(!insight.characters[1].gloss.isEmpty());
}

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
    // A typed character outside the pools: reading and strokes, no meaning.
    const NameInsight typedName = analyseName(u"陈彤"_s);
    const CharacterInsight &typed = typedName.characters[1];
    QCOMPARE(typed.readings, QStringList{u"tóng"_s});
    QCOMPARE(typed.kangxiStrokes, 7);
    QVERIFY(typed.gloss.isEmpty());
}

void NameInsightTest::text()
{
    // 王 4, 明 8: 天 5, 人 12, 地 9, 外 2, 总 12.
    const QString expected =
        u"wáng míng\n"_s + u"字义 明："_s + glossOf(U'明') + u'\n' + u"康熙笔画 王 4，明 8\n"_s +
        gridLine(u"天格"_s, 5, u"土"_s) + u'\n' + gridLine(u"人格"_s, 12, u"木"_s) + u'\n' +
        gridLine(u"地格"_s, 9, u"水"_s) + u'\n' + gridLine(u"外格"_s, 2, u"木"_s) + u'\n' +
        gridLine(u"总格"_s, 12, u"木"_s) + u'\n' + u"三才 土木水"_s;
    QCOMPARE(insightText(analyseName(u"王明"_s)), expected);
}

void NameInsightTest::textOfUnknownCharacter()
{
    // A line per meaning, only for the characters that have one.
    const QString expected = u"chén sī A míng\n"_s + u"字义 思："_s + glossOf(U'思') + u'\n' +
                             u"字义 明："_s + glossOf(U'明') + u'\n' +
                             u"康熙笔画 陈 16，思 9，A ?，明 8\n"_s + u"五格 ?\n"_s + u"三才 ?"_s;
    QCOMPARE(insightText(analyseName(u"陈思A明"_s)), expected);
}

void NameInsightTest::textNamesEachWarning()
{
    const QStringList lines = insightText(analyseName(u"杨伟"_s)).split(u'\n');
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines[0], u"yáng wěi"_s);
    QCOMPARE(lines[1], u"读音近似「阳痿」"_s);
}

void NameInsightTest::html()
{
    const QString html = insightHtml(analyseName(u"王明"_s));
    QVERIFY2(html.contains(u"<p><b>读音</b> wáng míng</p>"_s), qPrintable(html));
    QVERIFY(html.contains(u"<tr><th>字</th><th>拼音</th><th>康熙笔画</th><th>字义</th></tr>"_s));
    QVERIFY(html.contains(u"<tr><td>王</td><td>wáng</td><td>4</td><td></td></tr>"_s));
    QVERIFY(html.contains(u"<tr><td>明</td><td>míng</td><td>8</td><td>"_s +
                          glossOf(U'明').toHtmlEscaped() + u"</td></tr>"_s));
    QVERIFY(html.contains(u"<tr><th>格</th><th>数</th><th>五行</th><th>吉凶</th></tr>"_s));
    const Grid heaven = gridOf(5);
    QVERIFY(html.contains(u"<tr><td>天格</td><td>5</td><td>土</td><td>"_s +
                          verdictName(heaven.verdict).toString() + u"（"_s + heaven.description +
                          u"）"_s + u"</td></tr>"_s));
    QVERIFY(html.contains(u"<p><b>三才</b> 土木水</p>"_s));

    const QString unknown = insightHtml(analyseName(u"陈A明"_s));
    QVERIFY(unknown.contains(u"<tr><td>A</td><td>?</td><td>?</td><td></td></tr>"_s));
    QVERIFY(unknown.contains(u"<tr><td>天格</td><td>?</td><td>?</td><td>?</td></tr>"_s));
    QVERIFY(unknown.contains(u"<p><b>三才</b> ?</p>"_s));

    const QString warned = insightHtml(analyseName(u"杨伟"_s));
    QVERIFY(warned.contains(u"<p>读音近似「阳痿」</p>"_s));
}

void NameInsightTest::htmlEscapesEveryText()
{
    const QString html = insightHtml(analyseName(u"陈<b>&\""_s));
    QVERIFY2(html.contains(u"&lt;b&gt;&amp;&quot;"_s), qPrintable(html));
    QVERIFY(html.contains(u"<td>&lt;</td>"_s));
    QVERIFY(!html.contains(u"<b>&"_s));
    QVERIFY(!html.contains(u"<td>\"</td>"_s));
}

std::unique_ptr<QObject> makeNameInsightTest()
{
    return std::make_unique<NameInsightTest>();
}

#include "tst_nameinsight.moc"

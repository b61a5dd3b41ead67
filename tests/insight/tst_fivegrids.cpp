#include "fivegrids.h"
#include "insighttests.h"
#include "nameinsight.h"

#include <QList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 天格, 人格, 地格, 外格, 总格.
QList<int> numbersOf(const FiveGrids &grids)
{
    return {grids.heaven.number, grids.person.number, grids.earth.number, grids.outer.number,
            grids.total.number};
}

} // namespace

class FiveGridsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridsOfEachShape_data();
    void gridsOfEachShape();
    void noGrids_data();
    void noGrids();
    void gridsOfNames_data();
    void gridsOfNames();
    void numberOf81_data();
    void numberOf81();
    void wrappedNumbersTakeTheVerdictOfTheirPlace();
    void elementOfLastDigit_data();
    void elementOfLastDigit();
};

void FiveGridsTest::gridsOfEachShape_data()
{
    QTest::addColumn<QList<int>>("surname");
    QTest::addColumn<QList<int>>("given");
    QTest::addColumn<QList<int>>("grids"); // 天 人 地 外 总

    // 天 = 16+1; 人 = 16+9; 地 = 9+1; 总 = 25; 外 = 25−25+1+1.
    QTest::newRow("single surname, single given name")
        << QList<int>{16} << QList<int>{9} << QList<int>{17, 25, 10, 2, 25};
    // 天 = 16+1; 人 = 16+9; 地 = 9+7; 总 = 32; 外 = 32−25+1 = 7+1.
    QTest::newRow("single surname, two given characters")
        << QList<int>{16} << QList<int>{9, 7} << QList<int>{17, 25, 16, 8, 32};
    // 天 = 7+1; 人 = 7+9; 地 = 9+8+15; 总 = 39; 外 = 39−16+1 = 8+15+1.
    QTest::newRow("single surname, three given characters")
        << QList<int>{7} << QList<int>{9, 8, 15} << QList<int>{8, 16, 32, 24, 39};
    // 天 = 15+17; 人 = 17+8; 地 = 8+1; 总 = 40; 外 = 40−25+1 = 15+1.
    QTest::newRow("compound surname, single given name")
        << QList<int>{15, 17} << QList<int>{8} << QList<int>{32, 25, 9, 16, 40};
    // 天 = 5+10; 人 = 10+6; 地 = 6+8; 总 = 29; 外 = 29−16 = 5+8.
    QTest::newRow("compound surname, two given characters")
        << QList<int>{5, 10} << QList<int>{6, 8} << QList<int>{15, 16, 14, 13, 29};
    // 天 = 5+10; 人 = 10+6; 地 = 6+8+4; 总 = 33; 外 = 33−16 = 5+8+4.
    QTest::newRow("compound surname, three given characters")
        << QList<int>{5, 10} << QList<int>{6, 8, 4} << QList<int>{15, 16, 18, 17, 33};
    // Beyond 81 the numbers stand as they are; only their verdicts wrap.
    QTest::newRow("many strokes") << QList<int>{30, 32} << QList<int>{33, 34, 35}
                                  << QList<int>{62, 65, 102, 99, 164};
}

void FiveGridsTest::gridsOfEachShape()
{
    QFETCH(QList<int>, surname);
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, grids);
    const std::optional<FiveGrids> result = fiveGrids(surname, given);
    QVERIFY(result);
    QCOMPARE(numbersOf(*result), grids);
}

void FiveGridsTest::noGrids_data()
{
    QTest::addColumn<QList<int>>("surname");
    QTest::addColumn<QList<int>>("given");

    QTest::newRow("no surname") << QList<int>{} << QList<int>{9, 7};
    QTest::newRow("three-character surname") << QList<int>{5, 10, 6} << QList<int>{9};
    QTest::newRow("no given name") << QList<int>{16} << QList<int>{};
    QTest::newRow("four given characters") << QList<int>{16} << QList<int>{9, 7, 8, 4};
    QTest::newRow("surname count unknown") << QList<int>{0} << QList<int>{9, 7};
    QTest::newRow("given count unknown") << QList<int>{16} << QList<int>{9, 0};
    QTest::newRow("compound surname count unknown") << QList<int>{5, 0} << QList<int>{9};
}

void FiveGridsTest::noGrids()
{
    QFETCH(QList<int>, surname);
    QFETCH(QList<int>, given);
    QVERIFY(!fiveGrids(surname, given));
}

void FiveGridsTest::gridsOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("grids");
    QTest::addColumn<QString>("threeTalents");

    // 陈 16, 思 9, 彤 7: 天 17 金, 人 25 土, 地 16 土.
    QTest::newRow("陈思彤") << u"陈思彤"_s << QList<int>{17, 25, 16, 8, 32} << u"金土土"_s;
    // 王 4, 明 8: 天 5 土, 人 12 木, 地 9 水; 外 2, 总 12.
    QTest::newRow("王明") << u"王明"_s << QList<int>{5, 12, 9, 2, 12} << u"土木水"_s;
    // 欧 (歐) 15, 阳 (陽) 17, 海 11: 天 32 木, 人 28 金, 地 12 木; 外 15+1, 总 43.
    QTest::newRow("欧阳海") << u"欧阳海"_s << QList<int>{32, 28, 12, 16, 43} << u"木金木"_s;
    // 郑 (鄭) 19, 一 1, 十 10: 天 20 水, 人 20 水, 地 11 木; 外 10+1, 总 30.
    QTest::newRow("郑一十") << u"郑一十"_s << QList<int>{20, 20, 11, 11, 30} << u"水水木"_s;
    // 魏 18 by the radical 鬼's 10 strokes, 明 8.
    QTest::newRow("魏明") << u"魏明"_s << QList<int>{19, 26, 9, 2, 26} << u"水土水"_s;
    // Surnames in their own form. 于 3 (not 於 8), 谦 (謙) 17: 人格 and 总格 20, not 25.
    QTest::newRow("于谦") << u"于谦"_s << QList<int>{4, 20, 18, 2, 20} << u"火水金"_s;
    // 范 11 (not 範 15), 冰 6.
    QTest::newRow("范冰冰") << u"范冰冰"_s << QList<int>{12, 17, 12, 7, 23} << u"木金木"_s;
    // 钟 as 鍾 17 (not 鐘 20).
    QTest::newRow("钟明") << u"钟明"_s << QList<int>{18, 25, 9, 2, 25} << u"金土水"_s;
    // 鍾 17, 離 19.
    QTest::newRow("钟离明") << u"钟离明"_s << QList<int>{36, 27, 9, 18, 44} << u"土金水"_s;
    // 万 3 (not 萬 15), 俟 9.
    QTest::newRow("万俟明") << u"万俟明"_s << QList<int>{12, 17, 9, 4, 20} << u"木金水"_s;
    // 澹 17, 台 as 臺 14 (not 台 5).
    QTest::newRow("澹台明") << u"澹台明"_s << QList<int>{31, 22, 9, 18, 39} << u"木木水"_s;
    // A single surname 单 (單 12); 于 in the given name is the word, 於 8; 飞 (飛) 9.
    QTest::newRow("单于飞") << u"单于飞"_s << QList<int>{13, 20, 17, 10, 29} << u"火水金"_s;
}

void FiveGridsTest::gridsOfNames()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, grids);
    QFETCH(QString, threeTalents);
    const NameInsight insight = analyseName(name);
    QVERIFY(insight.grids);
    QCOMPARE(numbersOf(*insight.grids), grids);
    QCOMPARE(::threeTalents(*insight.grids), threeTalents);
}

void FiveGridsTest::numberOf81_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("place");

    QTest::newRow("1") << 1 << 1;
    QTest::newRow("80") << 80 << 80;
    QTest::newRow("81") << 81 << 81;
    QTest::newRow("82") << 82 << 2;
    QTest::newRow("100") << 100 << 20;
    QTest::newRow("160") << 160 << 80;
    QTest::newRow("161") << 161 << 81;
    QTest::newRow("162") << 162 << 2;
    QTest::newRow("241") << 241 << 81;
    QTest::newRow("242") << 242 << 2;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("negative") << -5 << 0;
}

void FiveGridsTest::numberOf81()
{
    QFETCH(int, number);
    QFETCH(int, place);
    QCOMPARE(::numberOf81(number), place);
}

void FiveGridsTest::wrappedNumbersTakeTheVerdictOfTheirPlace()
{
    for (const auto &[number, place] : {std::pair{82, 2}, {161, 81}, {100, 20}}) {
        const Grid wrapped = gridOf(number);
        const Grid original = gridOf(place);
        QCOMPARE(wrapped.number, number);
        QCOMPARE(wrapped.verdict, original.verdict);
        QCOMPARE(wrapped.description, original.description);
        QVERIFY(!wrapped.description.isEmpty());
    }
}

void FiveGridsTest::elementOfLastDigit_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("element");

    const QStringList byLastDigit{u"水"_s, u"木"_s, u"木"_s, u"火"_s, u"火"_s,
                                  u"土"_s, u"土"_s, u"金"_s, u"金"_s, u"水"_s};
    for (int number = 10; number < 20; ++number)
        QTest::newRow(qPrintable(QString::number(number))) << number << byLastDigit[number % 10];
    QTest::newRow("101") << 101 << u"木"_s;
}

void FiveGridsTest::elementOfLastDigit()
{
    QFETCH(int, number);
    QFETCH(QString, element);
    QCOMPARE(elementName(elementOf(number)).toString(), element);
}

std::unique_ptr<QObject> makeFiveGridsTest()
{
    return std::make_unique<FiveGridsTest>();
}

#include "tst_fivegrids.moc"

#include "characterdata.h"
#include "insighttests.h"

#include <QTest>

using namespace Qt::StringLiterals;

class KangxiStrokesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strokes_data();
    void strokes();
};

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

    // Residual 0 or less: the character's own strokes.
    QTest::newRow("王 itself, not 玉") << u"王"_s << 4;
    QTest::newRow("玉 itself") << u"玉"_s << 5;
    QTest::newRow("水 itself") << u"水"_s << 4;
    QTest::newRow("月 itself") << u"月"_s << 4;
    QTest::newRow("心 itself") << u"心"_s << 4;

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

    QTest::newRow("beyond the BMP") << u"\U00020164"_s << 11;

    QTest::newRow("Latin letter") << u"A"_s << 0;
    QTest::newRow("punctuation") << u"·"_s << 0;
    QTest::newRow("private use") << u"\uE000"_s << 0;
    QTest::newRow("beyond the tables") << u"\U000E0100"_s << 0;
}

void KangxiStrokesTest::strokes()
{
    QFETCH(QString, character);
    QFETCH(int, strokes);
    const QList<uint> codePoints = character.toUcs4();
    QCOMPARE(codePoints.size(), 1);
    QCOMPARE(kangxiStrokes(codePoints.front()), strokes);
}

std::unique_ptr<QObject> makeKangxiStrokesTest()
{
    return std::make_unique<KangxiStrokesTest>();
}

#include "tst_kangxistrokes.moc"

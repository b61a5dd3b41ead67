#include "forcedcolours.h"
#include "namecharacters.h"
#include "namedelegate.h"
#include "namelistmodel.h"
#include "namereading.h"
#include "textcodec.h"

#include <QImage>
#include <QListView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TextList namesOf(const QStringList &names)
{
    TextList list;
    for (const QString &name : names)
        list.append(toText(name));
    return list;
}

// Pixels of `colour`, give or take anti-aliasing, in the part of a row right of `fromX`.
int pixelsLike(const QImage &image, const QRect &row, int fromX, const QColor &colour)
{
    int count = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = fromX; x <= row.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

// The names list tells how each name sounds, means and counts, beside the name and never in it.
class NameListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_keepTheNameAndTellTheRestBeside_data();
    void rows_keepTheNameAndTellTheRestBeside();
    void rows_ofANameTooLongToDescribe();
    void delegate_paintsTheReadingAndAWarningMark();
};

void NameListTest::rows_keepTheNameAndTellTheRestBeside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("tooltipLines");
    QTest::newRow("a warning across the surname")
        << u"杨伟"_s << qsizetype{1} << u"yáng wěi"_s << QStringList{u"阳痿"_s}
        << QStringList{u"杨伟"_s,
                       u"yáng wěi"_s,
                       u"谐音：读起来像「阳痿」"_s,
                       u"笔画 伟 6；康熙笔画（用于五格）杨 13，伟 11"_s,
                       u"天格 14（火，凶）"_s,
                       u"外格 2（木，凶）"_s,
                       u"三才 火火木"_s};
    QTest::newRow("a note in other tones")
        << u"严世"_s << qsizetype{1} << u"yán shì"_s << QStringList{u"眼屎"_s}
        << QStringList{u"严世"_s, u"近音：声调不同，读起来近似「眼屎」"_s};
    QTest::newRow("a polyphonic pool character")
        << u"陈乐"_s << qsizetype{1} << u"chén lè/yuè"_s << QStringList{}
        << QStringList{u"陈乐"_s, u"chén lè/yuè"_s};
    // Made with the compound surname typed in the box: read as a surname.
    QTest::newRow("a compound surname") << u"尉迟明"_s << qsizetype{2} << u"yù chí míng"_s
                                        << QStringList{} << QStringList{u"尉迟明"_s};
    // Made with a surname box holding a traditional character: registration may refuse it.
    QTest::newRow("outside the standard table")
        << u"陳明"_s << qsizetype{1} << u"chén míng"_s << QStringList{}
        << QStringList{
               u"陳明"_s,
               u"「陳」不在《通用规范汉字表》内，规范字写作「陈」，户口登记和银行等系统可能录不进去"_s,
               u"笔画 明 8；康熙笔画（用于五格）陳 16，明 8"_s};
    // An empty surname box: the given name alone, which 五格 does not cover.
    QTest::newRow("no surname") << u"伟"_s << qsizetype{0} << u"wěi"_s << QStringList{}
                                << QStringList{u"伟"_s, u"只有名，没有姓，算不出五格和三才。"_s};
    // A surname box holding a direction control: it reorders nothing the program writes.
    QTest::newRow("a direction control in the surname")
        << u"\u202E陈明"_s << qsizetype{1} << u"chén míng"_s << QStringList{}
        << QStringList{u"陈明"_s, u"chén míng"_s, u"笔画 明 8；康熙笔画（用于五格）陈 16，明 8"_s};
}

void NameListTest::rows_keepTheNameAndTellTheRestBeside()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QFETCH(QString, reading);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, tooltipLines);
    NameListModel model;
    model.setNames(namesOf({u"陈刚"_s, name}), surnameLength);
    const QModelIndex row = model.index(1);

    // What is shown as the row's text, copied and saved: the name alone.
    QCOMPARE(row.data(Qt::DisplayRole).toString(), name);
    QCOMPARE(toQString(model.nameAt(1)), name);
    const auto heard = row.data(NameListModel::ReadingRole).value<NameReading>();
    QCOMPARE(heard.text, reading);
    QStringList words;
    for (const HomophoneWarning &warning : heard.warnings)
        words.append(warning.word);
    QCOMPARE(words, warnings);
    const QStringList tooltip = row.data(Qt::ToolTipRole).toString().split(u'\n');
    for (const QString &line : tooltipLines)
        QVERIFY2(tooltip.contains(line), qPrintable(line + u" not in "_s + tooltip.join(u" | "_s)));
    QCOMPARE(tooltip.constFirst(), tooltipLines.constFirst());
    QCOMPARE(row.data(Qt::AccessibleDescriptionRole), row.data(Qt::ToolTipRole));
    for (const QChar control : {QChar(0x202E), QChar(0x0001)})
        QVERIFY(!row.data(Qt::ToolTipRole).toString().contains(control));
}

void NameListTest::rows_ofANameTooLongToDescribe()
{
    // A surname box of 32,000 characters: the row is the name, and nothing is read or counted.
    const QString name = u"陈"_s.repeated(32000) + u"明"_s;
    NameListModel model;
    model.setNames(namesOf({name}), 32000);
    const QModelIndex row = model.index(0);
    QCOMPARE(row.data(Qt::DisplayRole).toString(), name);
    QVERIFY(row.data(NameListModel::ReadingRole).value<NameReading>().text.isEmpty());
    const QStringList tooltip = row.data(Qt::ToolTipRole).toString().split(u'\n');
    QCOMPARE(tooltip.size(), 2);
    QCOMPARE(tooltip[0], u"陈"_s.repeated(describedNameLength) + u"…"_s);
    QCOMPARE(tooltip[1], u"这个名字有 32001 个字，太长了，本程序不逐字分析。"_s);
}

void NameListTest::delegate_paintsTheReadingAndAWarningMark()
{
    NameListModel model;
    // No mark, a red 谐音 mark, a quiet 近音 mark.
    model.setNames(namesOf({u"陈刚"_s, u"杨伟"_s, u"严世"_s}), 1);
    QListView list;
    list.setModel(&model);
    list.setItemDelegate(new NameDelegate(&list));
    forceColours(list, Qt::black, Qt::white);
    list.resize(386, 165);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();

    const QColor reading(112, 112, 112);
    const QColor warning(200, 30, 30);
    const QList<bool> red{false, true, false};
    QList<int> readingPixels;
    for (int row = 0; row < 3; ++row) {
        const QRect rectangle = list.visualRect(model.index(row));
        // Right of the two-character name.
        const int afterName = rectangle.left() + 2 * list.fontMetrics().horizontalAdvance(u'陈');
        readingPixels.append(pixelsLike(image, rectangle, afterName, reading));
        QVERIFY2(readingPixels.constLast() > 20, qPrintable(u"row %1 shows no reading"_s.arg(row)));
        const int marked = pixelsLike(image, rectangle, afterName, warning);
        QVERIFY2(red[row] ? marked > 20 : marked == 0,
                 qPrintable(u"row %1: %2 warning pixels"_s.arg(row).arg(marked)));
    }
    // The note's mark is drawn in the reading's colour: more of it than a reading of the same
    // length alone (陈刚 chén gāng, 严世 yán shì).
    QVERIFY2(readingPixels[2] > readingPixels[0] + 20,
             qPrintable(u"%1 against %2"_s.arg(readingPixels[2]).arg(readingPixels[0])));
}

QTEST_MAIN(NameListTest)
#include "tst_namelist.moc"

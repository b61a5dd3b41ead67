#include "forcedcolours.h"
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
                       u"读音近似「阳痿」"_s,
                       u"康熙笔画 杨 13，伟 11"_s,
                       u"天格 14（火，凶）"_s,
                       u"外格 2（木，凶）"_s,
                       u"三才 火火木"_s};
    QTest::newRow("a polyphonic pool character")
        << u"陈乐"_s << qsizetype{1} << u"chén lè/yuè"_s << QStringList{}
        << QStringList{u"陈乐"_s, u"chén lè/yuè"_s};
    // Made with the compound surname typed in the box: read as a surname.
    QTest::newRow("a compound surname") << u"尉迟明"_s << qsizetype{2} << u"yù chí míng"_s
                                        << QStringList{} << QStringList{u"尉迟明"_s};
    // An empty surname box: the given name alone, which 五格 does not cover.
    QTest::newRow("no surname") << u"伟"_s << qsizetype{0} << u"wěi"_s << QStringList{}
                                << QStringList{u"伟"_s, u"三才 ?"_s};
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
    QCOMPARE(tooltip.constFirst(), name);
    QCOMPARE(row.data(Qt::AccessibleDescriptionRole), row.data(Qt::ToolTipRole));
}

void NameListTest::delegate_paintsTheReadingAndAWarningMark()
{
    NameListModel model;
    model.setNames(namesOf({u"陈刚"_s, u"杨伟"_s}), 1);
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
    for (int row = 0; row < 2; ++row) {
        const QRect rectangle = list.visualRect(model.index(row));
        // Right of the two-character name.
        const int afterName = rectangle.left() + 2 * list.fontMetrics().horizontalAdvance(u'陈');
        QVERIFY2(pixelsLike(image, rectangle, afterName, reading) > 20,
                 qPrintable(u"row %1 shows no reading"_s.arg(row)));
        const int marked = pixelsLike(image, rectangle, afterName, warning);
        QVERIFY2(row == 1 ? marked > 20 : marked == 0,
                 qPrintable(u"row %1: %2 warning pixels"_s.arg(row).arg(marked)));
    }
}

QTEST_MAIN(NameListTest)
#include "tst_namelist.moc"

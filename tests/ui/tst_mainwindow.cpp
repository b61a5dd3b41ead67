/*
 * Checks the main window's start state, layout, stacking, fonts, name generation, input limits,
 * colours, keyboard flow and accessibility, each test on a fresh MainWindowFixture. Generation
 * tests set the surname, length and gender boxes, call fixture.generate with a count text, and
 * compare the list model's rows against fixture.namesText(), where each name is followed by two
 * spaces. Helpers in the anonymous namespaces read combo items, check that a given name's
 * characters come from a pool, find the faces that draw a text, count dark pixels, compute
 * contrast ratios and find a control's accessible name. Refusal tests expect the earlier list and
 * names text to stay and exactly one message to appear in fixture.dialogs.
 */
#include "mainwindowfixture.h"
#include "namelistmodel.h"
#include "namepools.h"
#include "namestextbox.h"
#include "textcodec.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString welcomeText = u"\r\n欢迎使用[Namrix]\r\n\r\n请输入姓氏,生成的名字数量,\r\n\r\n"
                            u"以及名字长度,宝宝性别"_s;

// Items in index order, so the comparisons also check their order.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// The given name's characters, each checked against the pool's entries.
bool drawnFrom(const QString &givenName, const Text &pool)
{
    // The pool is split into entries on poolSeparator(); each character must equal a whole entry,
    // so a multi-character entry never matches. An empty given name passes.
    const QList<Text> entries = pool.split(poolSeparator());
    for (const QChar character : givenName) {
        // Iterates UTF-16 units, so a character outside the BMP would be checked as two separate
        // halves.
        if (!entries.contains(toText(QString(character))))
            return false;
    }
    return true;
}

// Compared with QRawFont::familyName and used to skip the font test when the family is missing.
const QString simplifiedChineseFace = u"Noto Sans CJK SC"_s;

// The faces that draw text in font, in order.
QList<QRawFont> facesDrawing(const QString &text, const QFont &font)
{
    // A single line of unlimited width shapes the whole text at once; each glyph run carries the
    // raw font it was shaped with, so falling back to another face adds another run.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<QRawFont> faces;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs)
        faces.append(run.rawFont());
    return faces;
}

// How many pixels text darkens, drawn black on white.
qsizetype inkOf(const QString &text, const QFont &font)
{
    // Text is drawn centred in a 200x40 greyscale image, and ink past its edges is not counted;
    // pixels below 128 count as dark.
    QImage image(200, 40, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        dark += std::count_if(line, line + image.width(), [](uchar grey) { return grey < 128; });
    }
    return dark;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_showsPresetsAndWelcomeText();
    void controls_sitWhereTheLayoutPutsThem_data();
    void controls_sitWhereTheLayoutPutsThem();
    void controls_stackFrontToBackAsDesigned();
    void chineseText_takesSimplifiedFormsFromOneFace_data();
    void chineseText_takesSimplifiedFormsFromOneFace();
    void welcomeText_isBoldAt21Pixels();
    void generate_fillsListAndNamesText_data();
    void generate_fillsListAndNamesText();
    void generate_hidesWelcomeTextForGood_data();
    void generate_hidesWelcomeTextForGood();
    void generate_secondRunReplacesFirst();
    void generate_leavesNoSelection();
    void dropDowns_doNotGenerateByThemselves();
    void countBox_acceptsOnlyCountsUpToAMillion_data();
    void countBox_acceptsOnlyCountsUpToAMillion();
    void badInput_neverCrashes_data();
    void badInput_neverCrashes();
    void leftClick_selectsTheNameUnderThePointer();
    void listModel_staysConsistentAcrossRuns();

    void count_pastAMillion_isRefusedKeepingTheList();
    void run_tooLargeToHold_isRefusedKeepingTheList();
    void forcedColours_contrastUnderEveryScheme_data();
    void forcedColours_contrastUnderEveryScheme();
    void focus_startsInTheSurnameBox();
    void tab_followsTheEye();
    void enter_generatesFromTheInputBoxes_data();
    void enter_generatesFromTheInputBoxes();
    void enter_pressesTheFocusedButton();
    void screenReader_namesEveryControl_data();
    void screenReader_namesEveryControl();
    void screenReader_hearsHowManyNames();
};

// The presets: length choices listed 3, 2, 1 with 2 current, and gender with the first entry
// current. Both combo boxes are non-editable, so only the listed values can be picked.
void MainWindowTest::start_showsPresetsAndWelcomeText()
{
    MainWindowFixture fixture;
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);
    QCOMPARE(fixture.surnameBox()->text(), u"陈"_s);
    QCOMPARE(fixture.countBox()->text(), u"33"_s);
    QCOMPARE(itemsOf(fixture.lengthBox()), QStringList({u"3"_s, u"2"_s, u"1"_s}));
    QCOMPARE(fixture.lengthBox()->currentText(), u"2"_s);
    QCOMPARE(itemsOf(fixture.genderBox()), QStringList({u"男"_s, u"女"_s}));
    QCOMPARE(fixture.genderBox()->currentText(), u"男"_s);
    QVERIFY(!fixture.lengthBox()->isEditable());
    QVERIFY(!fixture.genderBox()->isEditable());

    // Before any run, the welcome box and namesText() both hold the welcome text and the list is
    // empty.
    auto *welcome = fixture.control<NamesTextBox>(u"编辑框2"_s);
    QVERIFY(welcome->isVisible());
    QCOMPARE(welcome->text(), welcomeText);
    QCOMPARE(fixture.namesText(), welcomeText);
    QCOMPARE(fixture.list()->model()->rowCount(), 0);
    QVERIFY(fixture.selectedName().isEmpty());
}

// Rectangles are in window coordinates, and caption is empty for controls without text. The 外形框
// frames sit one pixel outside the controls they surround, for example 外形框1 at (347,192) 50x22
// around 组合框2 at (348,193) 48x20.
void MainWindowTest::controls_sitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rectangle");
    QTest::addColumn<QString>("caption");

    QTest::newRow("编辑框2") << u"编辑框2"_s << QRect(15, 15, 380, 160) << QString();
    QTest::newRow("列表框1") << u"列表框1"_s << QRect(11, 11, 386, 165) << QString();
    QTest::newRow("按钮5") << u"按钮5"_s << QRect(312, 224, 70, 24) << u"保存名字"_s;
    QTest::newRow("按钮3") << u"按钮3"_s << QRect(240, 224, 70, 24) << u"程序主页"_s;
    QTest::newRow("按钮4") << u"按钮4"_s << QRect(168, 224, 70, 24) << u"关于作者"_s;
    QTest::newRow("按钮2") << u"按钮2"_s << QRect(96, 224, 70, 24) << u"取名问题"_s;
    QTest::newRow("组合框2") << u"组合框2"_s << QRect(348, 193, 48, 20) << QString();
    QTest::newRow("标签4") << u"标签4"_s << QRect(298, 192, 50, 22) << u"性别"_s;
    QTest::newRow("组合框1") << u"组合框1"_s << QRect(250, 193, 48, 20) << QString();
    QTest::newRow("标签3") << u"标签3"_s << QRect(200, 192, 50, 22) << u"长度"_s;
    QTest::newRow("标签2") << u"标签2"_s << QRect(104, 192, 50, 22) << u"数量"_s;
    QTest::newRow("标签1") << u"标签1"_s << QRect(8, 192, 50, 22) << u"贵姓"_s;
    QTest::newRow("编辑框3") << u"编辑框3"_s << QRect(153, 192, 50, 22) << QString();
    QTest::newRow("编辑框1") << u"编辑框1"_s << QRect(57, 192, 50, 22) << QString();
    QTest::newRow("按钮1") << u"按钮1"_s << QRect(24, 224, 70, 24) << u"生成名字"_s;
    QTest::newRow("外形框1") << u"外形框1"_s << QRect(347, 192, 50, 22) << QString();
    QTest::newRow("外形框2") << u"外形框2"_s << QRect(249, 192, 50, 22) << QString();
    QTest::newRow("外形框3") << u"外形框3"_s << QRect(8, 8, 392, 170) << QString();
}

void MainWindowTest::controls_sitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, rectangle);
    QFETCH(QString, caption);
    MainWindowFixture fixture;
    auto *control = fixture.control<QWidget>(name);
    // The control must be a direct child of the window, so its geometry is in window coordinates.
    QCOMPARE(control->parentWidget(), fixture.window.get());
    QCOMPARE(control->geometry(), rectangle);
    QVERIFY(fixture.window->rect().contains(control->geometry()));
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    // Labels are only checked when a caption is given; every button is compared, including against
    // an empty caption.
    if (auto *label = qobject_cast<QLabel *>(control); label && !caption.isEmpty())
        QCOMPARE(label->text(), caption);
}

void MainWindowTest::controls_stackFrontToBackAsDesigned()
{
    MainWindowFixture fixture;
    // Qt paints later siblings over earlier ones: back to front.
    QStringList backToFront;
    // Unnamed children are skipped, and so are top-level children such as popups, because they are
    // not painted inside the window.
    for (QObject *child : fixture.window->children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty() &&
            !qobject_cast<QWidget *>(child)->isWindow())
            backToFront.append(child->objectName());
    }
    const QStringList expected = {
        u"外形框3"_s, u"外形框2"_s, u"外形框1"_s, u"按钮1"_s,   u"编辑框1"_s, u"编辑框3"_s,
        u"标签1"_s,   u"标签2"_s,   u"标签3"_s,   u"组合框1"_s, u"标签4"_s,   u"组合框2"_s,
        u"按钮2"_s,   u"按钮4"_s,   u"按钮3"_s,   u"按钮5"_s,   u"列表框1"_s, u"编辑框2"_s,
    };
    QCOMPARE(backToFront, expected);
    // The welcome text covers the middle of the list, whose edges show around it.
    const QPoint middle = fixture.list()->geometry().center();
    auto *welcome = fixture.control<QWidget>(u"编辑框2"_s);
    QWidget *atMiddle = fixture.window->childAt(middle);
    // childAt can return a descendant of the welcome box rather than the box itself, so ancestors
    // are accepted too.
    QVERIFY(atMiddle == welcome || welcome->isAncestorOf(atMiddle));
}

void MainWindowTest::chineseText_takesSimplifiedFormsFromOneFace_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << u"按钮1"_s << u"生成名字"_s;
    QTest::newRow("label") << u"标签4"_s << u"性别"_s;
    QTest::newRow("welcome text") << u"编辑框2"_s << u"欢迎使用"_s;
}

void MainWindowTest::chineseText_takesSimplifiedFormsFromOneFace()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    if (!QFontDatabase::families().contains(simplifiedChineseFace))
        QSKIP("Noto Sans CJK SC is not installed (Debian package fonts-noto-cjk)");
    MainWindowFixture fixture;

    // Uses the control's own resolved font, so a font set on the window or widget decides the
    // result.
    const QList<QRawFont> faces = facesDrawing(text, fixture.control<QWidget>(control)->font());

    // Whatever the locale; and the welcome text's bold comes from the window's own face.
    QCOMPARE(faces.size(), 1);
    QCOMPARE(faces.constFirst().familyName(), simplifiedChineseFace);
    QCOMPARE(faces.constFirst().styleName(), u"Regular"_s);
}

void MainWindowTest::welcomeText_isBoldAt21Pixels()
{
    MainWindowFixture fixture;
    const QFont welcome = fixture.control<NamesTextBox>(u"编辑框2"_s)->font();
    QFont regular = welcome;
    regular.setBold(false);

    // QFontInfo reports the pixel size actually resolved, not just the one requested.
    QCOMPARE(QFontInfo(welcome).pixelSize(), 21);
    const qsizetype boldInk = inkOf(u"欢迎使用"_s, welcome);
    const qsizetype regularInk = inkOf(u"欢迎使用"_s, regular);
    // Bold must darken more than 115% of the regular pixel count; with integer division, 1000
    // regular pixels require at least 1151 bold ones.
    QVERIFY2(boldInk > regularInk * 115 / 100,
             qPrintable(u"bold %1, regular %2 dark pixels"_s.arg(boldInk).arg(regularInk)));
}

void MainWindowTest::generate_fillsListAndNamesText_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("gender");

    // The empty surname and the surname with spaces are checked as prefixes exactly as typed, so
    // the spaces must survive.
    QTest::newRow("presets") << u"陈"_s << u"33"_s << u"2"_s << u"男"_s;
    QTest::newRow("one character, girl") << u"李"_s << u"12"_s << u"1"_s << u"女"_s;
    QTest::newRow("three characters") << u"欧阳"_s << u"5"_s << u"3"_s << u"男"_s;
    QTest::newRow("empty surname") << QString() << u"4"_s << u"2"_s << u"女"_s;
    QTest::newRow("surname with spaces") << u" 王 "_s << u"3"_s << u"2"_s << u"男"_s;
}

void MainWindowTest::generate_fillsListAndNamesText()
{
    QFETCH(QString, surname);
    QFETCH(QString, count);
    QFETCH(QString, length);
    QFETCH(QString, gender);
    MainWindowFixture fixture;
    fixture.surnameBox()->setText(surname);
    fixture.lengthBox()->setCurrentText(length);
    fixture.genderBox()->setCurrentText(gender);
    fixture.generate(count);

    const int rows = fixture.list()->model()->rowCount();
    // The row count must equal the count text's integer value.
    QCOMPARE(rows, count.toInt());
    // The pool follows the gender text: the female pool for "女", the male pool otherwise.
    const Text &pool = gender == u"女"_s ? femalePool() : malePool();
    QString expectedNamesText;
    for (int i = 0; i < rows; ++i) {
        const QString name = fixture.row(i);
        QVERIFY2(name.startsWith(surname), qPrintable(name));
        // The given name is whatever follows the surname; its length is counted in UTF-16 units.
        const QString givenName = name.mid(surname.size());
        QCOMPARE(givenName.size(), length.toInt());
        QVERIFY2(drawnFrom(givenName, pool), qPrintable(name));
        expectedNamesText += name + u"  "_s;
    }
    QCOMPARE(fixture.namesText(), expectedNamesText);
    QVERIFY(!fixture.control<NamesTextBox>(u"编辑框2"_s)->isVisible());
}

void MainWindowTest::generate_hidesWelcomeTextForGood_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("names") << u"3"_s;
    QTest::newRow("zero") << u"0"_s;
    // QString().toInt() is 0, so an empty count must behave like a zero count.
    QTest::newRow("empty") << QString();
}

void MainWindowTest::generate_hidesWelcomeTextForGood()
{
    QFETCH(QString, count);
    MainWindowFixture fixture;
    auto *welcome = fixture.control<NamesTextBox>(u"编辑框2"_s);
    fixture.generate(count);
    QVERIFY(!welcome->isVisible());
    QCOMPARE(fixture.list()->model()->rowCount(), count.toInt());
    if (count.toInt() == 0)
        QVERIFY(fixture.namesText().isEmpty());
    // A second run must not bring the welcome text back.
    fixture.generate(u"2"_s);
    QVERIFY(!welcome->isVisible());
}

void MainWindowTest::generate_secondRunReplacesFirst()
{
    MainWindowFixture fixture;
    fixture.generate(u"20"_s);
    fixture.surnameBox()->setText(u"林"_s);
    // The second run, under a new surname, must fully replace the twenty rows and the names text.
    fixture.generate(u"3"_s);
    QCOMPARE(fixture.list()->model()->rowCount(), 3);
    QString expected;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(fixture.row(i).startsWith(u"林"_s));
        expected += fixture.row(i) + u"  "_s;
    }
    QCOMPARE(fixture.namesText(), expected);
}

void MainWindowTest::generate_leavesNoSelection()
{
    MainWindowFixture fixture;
    fixture.generate(u"5"_s);
    fixture.leftClickRow(2);
    QVERIFY(!fixture.selectedName().isEmpty());
    fixture.generate(u"5"_s);
    // A new run clears any earlier selection.
    QVERIFY(fixture.selectedName().isEmpty());
}

void MainWindowTest::dropDowns_doNotGenerateByThemselves()
{
    MainWindowFixture fixture;
    fixture.generate(u"4"_s);
    const QString firstName = fixture.row(0);
    const QString namesText = fixture.namesText();
    // Changing inputs alone must leave the rows and the names text as they were; only generate
    // makes a run.
    fixture.lengthBox()->setCurrentText(u"3"_s);
    fixture.genderBox()->setCurrentText(u"女"_s);
    fixture.surnameBox()->setText(u"张"_s);
    fixture.countBox()->setText(u"9"_s);
    QCOMPARE(fixture.list()->model()->rowCount(), 4);
    QCOMPARE(fixture.row(0), firstName);
    QCOMPARE(fixture.namesText(), namesText);
}

void MainWindowTest::countBox_acceptsOnlyCountsUpToAMillion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("digits") << u"120"_s << u"120"_s;
    QTest::newRow("a million") << u"1000000"_s << u"1000000"_s;
    QTest::newRow("past a million") << u"10000000"_s << u"1000000"_s;
    QTest::newRow("minus sign") << u"-3"_s << u"3"_s;
    QTest::newRow("letters") << u"a1b2"_s << u"12"_s;
    // An integer validator keeps these as "intermediate" input, and then generates that many.
    QTest::newRow("just past a million") << u"1000005"_s << u"100000"_s;
    QTest::newRow("far past a million") << u"9999999"_s << u"999999"_s;
    // Kept as acceptable input before, and then no names at all.
    QTest::newRow("plus sign") << u"+5"_s << u"5"_s;
    QTest::newRow("thousands separator") << u"1,000"_s << u"1000"_s;
}

void MainWindowTest::countBox_acceptsOnlyCountsUpToAMillion()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    MainWindowFixture fixture;
    // The box starts with the preset "33"; without clearing, the typed characters would be
    // appended to it.
    fixture.countBox()->clear();
    // Types one character at a time, so the validator judges each keystroke against the text typed
    // so far, and a rejected keystroke is dropped.
    QTest::keyClicks(fixture.countBox(), typed);
    QCOMPARE(fixture.countBox()->text(), kept);
}

void MainWindowTest::badInput_neverCrashes_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("count");
    // Pushes size and character range to the limit: a 10,000-character surname, a surname outside
    // the BMP, the maximum count, and an empty count that toInt turns into zero rows.
    QTest::newRow("10,000-character surname") << QString(10'000, u'陈') << u"3"_s;
    QTest::newRow("surname outside GBK") << u"𠀀"_s << u"3"_s;
    QTest::newRow("a million names") << u"陈"_s << u"1000000"_s;
    QTest::newRow("empty count") << u"陈"_s << QString();
}

void MainWindowTest::badInput_neverCrashes()
{
    QFETCH(QString, surname);
    QFETCH(QString, count);
    MainWindowFixture fixture;
    fixture.surnameBox()->setText(surname);
    fixture.generate(count);
    const int rows = fixture.list()->model()->rowCount();
    QCOMPARE(rows, count.toInt());
    if (rows > 0) {
        // Only the first and last rows are checked, which keeps the million-row case cheap.
        QVERIFY(fixture.row(0).startsWith(surname));
        QVERIFY(fixture.row(rows - 1).startsWith(surname));
    }
    // Painting a huge list must not take the window down either.
    QCoreApplication::processEvents(); // let the view lay the rows out and paint
    QVERIFY(fixture.window->isVisible());
}

void MainWindowTest::leftClick_selectsTheNameUnderThePointer()
{
    MainWindowFixture fixture;
    fixture.generate(u"6"_s);
    fixture.leftClickRow(4);
    QCOMPARE(fixture.selectedName(), fixture.row(4));
}

void MainWindowTest::listModel_staysConsistentAcrossRuns()
{
    MainWindowFixture fixture;
    // Attached before any run, so the tester checks every model signal through growing to 50,
    // shrinking to 0 and growing to 7.
    QAbstractItemModelTester tester(fixture.list()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    fixture.generate(u"50"_s);
    fixture.generate(u"0"_s);
    fixture.generate(u"7"_s);
    QCOMPARE(fixture.list()->model()->rowCount(), 7);
}

void MainWindowTest::count_pastAMillion_isRefusedKeepingTheList()
{
    MainWindowFixture fixture;
    fixture.generate(u"5"_s);
    const QString firstName = fixture.row(0);
    // Set as a paste or another program could, past what typing lets through.
    fixture.generate(u"9999999"_s);
    QCOMPARE(fixture.list()->model()->rowCount(), 5);
    QCOMPARE(fixture.row(0), firstName);
    QCOMPARE(fixture.dialogs.messages.size(), 1);
    QVERIFY(fixture.dialogs.messages.constFirst().warning);
    QVERIFY(fixture.dialogs.messages.constFirst().text.contains(u"1000000"_s));
}

void MainWindowTest::run_tooLargeToHold_isRefusedKeepingTheList()
{
    MainWindowFixture fixture;
    fixture.generate(u"3"_s);
    const QString namesText = fixture.namesText();
    // Some 65 GB of names: asked for up front, this ended the program with std::bad_alloc.
    fixture.surnameBox()->setText(QString(32767, u'陈'));
    // The list and names text from the three-name run must remain, and the single message must
    // contain "内存".
    fixture.generate(u"1000000"_s);
    QCOMPARE(fixture.list()->model()->rowCount(), 3);
    QCOMPARE(fixture.namesText(), namesText);
    QCOMPARE(fixture.dialogs.messages.size(), 1);
    QVERIFY(fixture.dialogs.messages.constFirst().text.contains(u"内存"_s));
    // The welcome text is gone only once a run is made.
    MainWindowFixture fresh;
    fresh.surnameBox()->setText(QString(32767, u'陈'));
    fresh.generate(u"1000000"_s);
    QVERIFY(fresh.control<QWidget>(u"编辑框2"_s)->isVisible());
}

namespace {

// WCAG's contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &first, const QColor &second)
{
    // Each sRGB channel is linearised with the 0.03928 threshold, then weighted 0.2126, 0.7152 and
    // 0.0722.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    // Adding 0.05 to both keeps the ratio finite: white on black gives (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (lighter + 0.05) / (darker + 0.05);
}

// Window grey 53, base 42, text 230.
QPalette darkScheme()
{
    // As qt6ct's "darker" scheme and Breeze Dark set it: light text on dark ground.
    QPalette dark(QColor(53, 53, 53));
    for (const auto role : {QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, QColor(42, 42, 42));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    return dark;
}

} // namespace

void MainWindowTest::forcedColours_contrastUnderEveryScheme_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<QString>("control");
    const QStringList forced = {u"列表框1"_s, u"编辑框1"_s, u"编辑框3"_s, u"编辑框2"_s};
    for (const QString &control : forced) {
        // Every forced control is tried under both schemes; QPalette(Qt::white) derives the whole
        // light palette from a white button colour.
        QTest::addRow("light, %s", qPrintable(control)) << QPalette(Qt::white) << control;
        QTest::addRow("dark, %s", qPrintable(control)) << darkScheme() << control;
    }
}

void MainWindowTest::forcedColours_contrastUnderEveryScheme()
{
    QFETCH(QPalette, scheme);
    QFETCH(QString, control);
    // The application palette is global, so it is restored, and the scope guard still restores it
    // when a failed check returns early.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(scheme);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    MainWindowFixture fixture;
    fixture.generate(u"3"_s);
    const QPalette colours = fixture.control<QWidget>(control)->palette();
    // What the control paints its text and its ground with, in a focused and an unfocused window.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const double ratio =
            contrast(colours.color(group, QPalette::Text), colours.color(group, QPalette::Base));
        // 4.5 is the lowest ratio accepted for normal text.
        QVERIFY2(ratio >= 4.5, qPrintable(u"contrast %1"_s.arg(ratio)));
    }
}

void MainWindowTest::focus_startsInTheSurnameBox()
{
    MainWindowFixture fixture;
    // Focus only lands once the window is active, so the test waits for that first.
    fixture.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    QCOMPARE(QApplication::focusWidget(), fixture.surnameBox());
    QTest::keyClicks(QApplication::focusWidget(), u"Li"_s);
    // The cursor starts after the preset surname, so typing appends to it.
    QCOMPARE(fixture.surnameBox()->text(), u"陈Li"_s);
}

void MainWindowTest::tab_followsTheEye()
{
    MainWindowFixture fixture;
    fixture.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    const QStringList expected = {u"编辑框3"_s, u"组合框1"_s, u"组合框2"_s, u"按钮1"_s,
                                  u"列表框1"_s, u"按钮2"_s,   u"按钮4"_s,   u"按钮3"_s,
                                  u"按钮5"_s,   u"编辑框1"_s};
    QStringList visited;
    // Ten Tab presses starting from 编辑框1 must end back at 编辑框1, so the whole cycle is covered with
    // no control left out.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

void MainWindowTest::enter_generatesFromTheInputBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the count box") << u"编辑框3"_s << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the count box") << u"编辑框3"_s << int(Qt::Key_Enter);
    QTest::newRow("Return in the surname box") << u"编辑框1"_s << int(Qt::Key_Return);
}

void MainWindowTest::enter_generatesFromTheInputBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    MainWindowFixture fixture;
    // Count set to 4, so four rows show that Enter started a run from these boxes.
    fixture.countBox()->setText(u"4"_s);
    QTest::keyClick(fixture.control<QLineEdit>(box), Qt::Key(key));
    QCOMPARE(fixture.list()->model()->rowCount(), 4);
}

void MainWindowTest::enter_pressesTheFocusedButton()
{
    MainWindowFixture fixture;
    auto *tips = fixture.control<QPushButton>(u"按钮2"_s);
    tips->setFocus();
    // Return on a focused button presses it; keypad Enter on 按钮1 then runs with the preset count
    // of 33.
    QTest::keyClick(tips, Qt::Key_Return);
    QCOMPARE(fixture.dialogs.messages.size(), 1);
    QCOMPARE(fixture.dialogs.messages.constFirst().title, u"取名时应注意的其他问题"_s);
    auto *generate = fixture.control<QPushButton>(u"按钮1"_s);
    generate->setFocus();
    QTest::keyClick(generate, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(fixture.list()->model()->rowCount(), 33);
}

namespace {

// What a screen reader calls a control: the label tied to it, or its own name.
QString announcedName(QWidget *control)
{
    // The first Label relation wins; without one, the control's own accessible name is used.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    const auto labels = accessible->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return labels.constFirst().first->text(QAccessible::Name);
    return accessible->text(QAccessible::Name);
}

} // namespace

void MainWindowTest::screenReader_namesEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("surname") << u"编辑框1"_s << u"贵姓"_s;
    QTest::newRow("count") << u"编辑框3"_s << u"数量"_s;
    QTest::newRow("length") << u"组合框1"_s << u"长度"_s;
    QTest::newRow("gender") << u"组合框2"_s << u"性别"_s;
    // The list has no visible label, so its name has to come from the control itself.
    QTest::newRow("list") << u"列表框1"_s << u"名字列表"_s;
    QTest::newRow("generate") << u"按钮1"_s << u"生成名字"_s;
    QTest::newRow("save") << u"按钮5"_s << u"保存名字"_s;
}

void MainWindowTest::screenReader_namesEveryControl()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    MainWindowFixture fixture;
    QCOMPARE(announcedName(fixture.control<QWidget>(control)), name);
}

void MainWindowTest::screenReader_hearsHowManyNames()
{
    MainWindowFixture fixture;
    // The welcome text is read out as it is shown, and the frames drawn around the controls are
    // not objects to visit.
    QAccessibleInterface *welcome =
        QAccessible::queryAccessibleInterface(fixture.control<QWidget>(u"编辑框2"_s));
    // The welcome box must be read out with the text it shows.
    const QString shown = welcome->text(QAccessible::Name);
    QVERIFY2(shown.contains(u"欢迎使用[Namrix]"_s), qPrintable(shown));
    for (const QString &frame : {u"外形框1"_s, u"外形框2"_s, u"外形框3"_s}) {
        // Frames must expose NoRole so screen readers do not stop on them.
        QCOMPARE(QAccessible::queryAccessibleInterface(fixture.control<QWidget>(frame))->role(),
                 QAccessible::NoRole);
    }
    fixture.generate(u"12"_s);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(fixture.list());
    // After a run of 12, the list's description must mention the count.
    QVERIFY2(list->text(QAccessible::Description).contains(u"12"_s),
             qPrintable(list->text(QAccessible::Description)));
}

// QTEST_MAIN creates the QApplication the widget tests need; the moc include supports the Q_OBJECT
// class defined in this file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

/*
 * Exercises the window's commands through MainWindowFixture: the context menu over the names list,
 * copying and saving names, and the buttons that show help text or open the homepage. Each test
 * builds its own fixture and drives it with simulated mouse and key events or direct
 * QAction::trigger calls. It then checks the clipboard, the files on disk, or the save requests
 * and messages recorded in fixture.dialogs. Save tests fill fixture.dialogs.saveAnswers before
 * clicking, one answer per expected dialog, with std::nullopt standing for a cancelled dialog.
 */
#include "helptexts.h"
#include "mainwindowfixture.h"
#include "textcodec.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Expected names text before any run, with CRLF line breaks; it must match the window's text
// character for character.
const QString welcomeText = u"\r\n欢迎使用[Namrix]\r\n\r\n请输入姓氏,生成的名字数量,\r\n\r\n"
                            u"以及名字长度,宝宝性别"_s;

// Returns a marker rather than an empty array on failure, so a missing file never equals an
// expected empty save, such as the "no names" row.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

} // namespace

// Records the addresses handed to the desktop instead of opening a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL in call order; the homepage test compares the whole list, so a second open would
    // fail it.
    QList<QUrl> opened;
public Q_SLOTS:
    // Invoked by name through the meta-object system, so it must stay a slot and keep the name
    // passed to setUrlHandler.
    void open(const QUrl &url) { opened.append(url); }
};

// QtTest runs each private slot as a test case; a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class CommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menu_holdsTheItemsInOrder();
    void rightClick_withoutSelection_showsNothing();
    void rightClick_showsMenuForTheSelectedName();
    void menuKeys_showMenuOverTheSelectedName_data();
    void menuKeys_showMenuOverTheSelectedName();

    void copyAllNames_takesTheNamesText();
    void copySelectedName_takesTheSelectedItem();

    void saveAllNames_writesTheNamesTextAsBytes_data();
    void saveAllNames_writesTheNamesTextAsBytes();
    void saveAllNames_proposesThePreviousPath();
    void saveAllNames_cancelled_writesNothing();
    void saveAllNames_failure_isReportedAndKeepsEarlierFile();

    void about_followsTheWindowTitle();
    void namingTips_showsTheTipsExactly();
    void homepage_opensInTheBrowser();
};

// Looks the menu up by objectName, writes separators as "-" so their positions count in the
// comparison, and requires every action to be plain: no shortcut, not checkable, enabled.
void CommandsTest::menu_holdsTheItemsInOrder()
{
    MainWindowFixture fixture;
    QMenu *menu = fixture.analysisMenu();
    QCOMPARE(menu->objectName(), u"分析"_s);
    QStringList captions;
    const QList<QAction *> items = menu->actions();
    for (const QAction *item : items) {
        captions.append(item->isSeparator() ? u"-"_s : item->text());
        QVERIFY(item->shortcut().isEmpty());
        QVERIFY(!item->isCheckable());
        QVERIFY(item->isEnabled());
    }
    // The six items as they always were, then the workbench's after a separator.
    const QStringList expected = {
        u"分析所选名称"_s, u"-"_s, u"分析指定姓名"_s, u"-"_s, u"复制所选姓名"_s, u"-"_s,
        u"复制全部姓名"_s, u"-"_s, u"保存全部姓名"_s, u"-"_s, u"关于取名程序"_s, u"-"_s,
        u"加入候选名单"_s, u"打开取名工作台"_s,
    };
    QCOMPARE(captions, expected);
    // Building the fixture must not pop the menu up.
    QVERIFY(!menu->isVisible());
}

void CommandsTest::rightClick_withoutSelection_showsNothing()
{
    MainWindowFixture fixture;
    fixture.generate(u"5"_s);
    // With no row selected, a press on row 1 must neither open the menu nor select that row.
    QTest::mousePress(fixture.list()->viewport(), Qt::RightButton, {}, fixture.rowCentre(1));
    QVERIFY(!fixture.analysisMenu()->isVisible());
    QVERIFY(fixture.selectedName().isEmpty());
}

void CommandsTest::rightClick_showsMenuForTheSelectedName()
{
    MainWindowFixture fixture;
    fixture.generate(u"5"_s);
    fixture.leftClickRow(3);
    // Right-clicking another row shows the menu without moving the selection.
    QTest::mousePress(fixture.list()->viewport(), Qt::RightButton, {}, fixture.rowCentre(0));
    QMenu *menu = fixture.analysisMenu();
    // QTRY_VERIFY processes events and retries until its timeout, so the popup may appear after
    // the press returns.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(fixture.selectedName(), fixture.row(3));
    // The copy acts on the selected row 3, not on row 0 under the pointer.
    fixture.menuItem(u"复制所选姓名"_s)->trigger();
    menu->hide();
    QCOMPARE(QGuiApplication::clipboard()->text(), fixture.row(3));
}

void CommandsTest::menuKeys_showMenuOverTheSelectedName_data()
{
    // The key is stored as int and cast back to Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void CommandsTest::menuKeys_showMenuOverTheSelectedName()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MainWindowFixture fixture;
    fixture.generate(u"5"_s);
    QMenu *menu = fixture.analysisMenu();

    // The first press comes before any selection, so it must leave the menu hidden.
    QTest::keyClick(fixture.list(), Qt::Key(key), modifiers);
    QVERIFY(!menu->isVisible()); // nothing selected yet

    fixture.leftClickRow(2);
    QTest::keyClick(fixture.list(), Qt::Key(key), modifiers);
    QTRY_VERIFY(menu->isVisible());
    // The menu must open exactly at the selected row's centre, mapped from viewport to global
    // coordinates.
    const QRect selectedRow = fixture.list()->visualRect(fixture.list()->model()->index(2, 0));
    const QPoint rowCentre = fixture.list()->viewport()->mapToGlobal(selectedRow.center());
    QCOMPARE(menu->pos(), rowCentre);
    menu->hide();
}

// Covers three states: the welcome text before any run, each name followed by two spaces after a
// run (three names give "A  B  C  ", trailing separator included), and an empty clipboard after a
// zero-count run.
void CommandsTest::copyAllNames_takesTheNamesText()
{
    MainWindowFixture fixture;
    QAction *copyAll = fixture.menuItem(u"复制全部姓名"_s);
    copyAll->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), welcomeText);

    fixture.generate(u"3"_s);
    copyAll->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             fixture.row(0) + u"  "_s + fixture.row(1) + u"  "_s + fixture.row(2) + u"  "_s);

    fixture.generate(u"0"_s);
    copyAll->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void CommandsTest::copySelectedName_takesTheSelectedItem()
{
    MainWindowFixture fixture;
    fixture.generate(u"4"_s);
    QAction *copySelected = fixture.menuItem(u"复制所选姓名"_s);
    fixture.leftClickRow(1);
    copySelected->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), fixture.row(1));
}

void CommandsTest::saveAllNames_writesTheNamesTextAsBytes_data()
{
    // A null count means "don't generate", which keeps the "before generating" row apart from the
    // "0" row.
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("before generating") << QString() << false;
    QTest::newRow("no names") << u"0"_s << false;
    QTest::newRow("names, button") << u"7"_s << false;
    QTest::newRow("names, menu") << u"7"_s << true;
}

void CommandsTest::saveAllNames_writesTheNamesTextAsBytes()
{
    QFETCH(QString, count);
    QFETCH(bool, fromMenu);
    MainWindowFixture fixture;
    // Starts from the encoded welcome text; a run replaces it with each encoded name plus two
    // ASCII spaces, in the same layout as the copy command.
    QByteArray expected = toGb18030(welcomeText);
    if (!count.isNull()) {
        fixture.generate(count);
        expected.clear();
        for (int i = 0; i < fixture.list()->model()->rowCount(); ++i)
            expected += toGb18030(fixture.row(i)) + "  ";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(u"参考名字.TXT"_s);
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // The earlier content is longer than any expected output, so a save that overwrote without
    // truncating would leave a tail and fail the byte comparison.
    earlier.write("an earlier, longer content that must be replaced entirely");
    earlier.close();

    // One scripted answer: the dialog returns path.
    fixture.dialogs.saveAnswers = {path};
    if (fromMenu)
        fixture.menuItem(u"保存全部姓名"_s)->trigger();
    else
        fixture.clickButton(u"按钮5"_s);

    // Exactly one dialog must be requested, and its title, proposed name, filter and suffix are
    // fixed.
    QCOMPARE(fixture.dialogs.saveRequests.size(), 1);
    const SaveFileRequest &asked = fixture.dialogs.saveRequests.constFirst();
    QCOMPARE(asked.title, u"QuenloNamrix"_s);
    QCOMPARE(asked.proposedName, u"参考名字"_s);
    QCOMPARE(asked.filter, u"文本文件(*.TXT)"_s);
    QCOMPARE(asked.defaultSuffix, u"TXT"_s);
    QCOMPARE(contentsOf(path), expected);
    // A successful save shows no message.
    QVERIFY(fixture.dialogs.messages.isEmpty());
}

void CommandsTest::saveAllNames_proposesThePreviousPath()
{
    MainWindowFixture fixture;
    QTemporaryDir folder;
    const QString firstPath = folder.filePath(u"first.TXT"_s);
    // The first save goes to firstPath and the second is cancelled; the second dialog must propose
    // that full path instead of the default name.
    fixture.dialogs.saveAnswers = {firstPath, std::nullopt};
    fixture.clickButton(u"按钮5"_s);
    fixture.clickButton(u"按钮5"_s);
    QCOMPARE(fixture.dialogs.saveRequests.size(), 2);
    QCOMPARE(fixture.dialogs.saveRequests.at(1).proposedName, firstPath);
}

void CommandsTest::saveAllNames_cancelled_writesNothing()
{
    MainWindowFixture fixture;
    fixture.generate(u"3"_s);
    // Two cancellations; the second dialog must still propose the default name, and no message may
    // appear.
    fixture.dialogs.saveAnswers = {std::nullopt, std::nullopt};
    fixture.clickButton(u"按钮5"_s);
    fixture.clickButton(u"按钮5"_s);
    // A cancelled dialog keeps proposing the name it had.
    QCOMPARE(fixture.dialogs.saveRequests.at(1).proposedName, u"参考名字"_s);
    QVERIFY(fixture.dialogs.messages.isEmpty());
}

void CommandsTest::saveAllNames_failure_isReportedAndKeepsEarlierFile()
{
    MainWindowFixture fixture;
    fixture.generate(u"3"_s);
    QTemporaryDir folder;
    const QString earlierPath = folder.filePath(u"names.TXT"_s);
    fixture.dialogs.saveAnswers = {earlierPath};
    // The first save succeeds and creates the file that the failing save must leave untouched.
    fixture.clickButton(u"按钮5"_s);
    const QByteArray earlierContent = contentsOf(earlierPath);
    QVERIFY(!earlierContent.isEmpty());

    // A path below a regular file cannot be created, whoever runs the test.
    fixture.generate(u"5"_s);
    const QString impossiblePath = earlierPath + u"/names.TXT"_s;
    fixture.dialogs.saveAnswers = {impossiblePath};
    // The run of five names in between would change the bytes if the failed save had written
    // anything to earlierPath.
    fixture.clickButton(u"按钮5"_s);
    QCOMPARE(fixture.dialogs.messages.size(), 1);
    QVERIFY(fixture.dialogs.messages.constFirst().warning);
    // The single warning must name the path that failed.
    QVERIFY(fixture.dialogs.messages.constFirst().text.contains(impossiblePath));
    QCOMPARE(contentsOf(earlierPath), earlierContent);
}

void CommandsTest::about_followsTheWindowTitle()
{
    MainWindowFixture fixture;
    // Built around programHomepage(), so the expected text follows that value.
    const QString expectedText = u"============= Namrix =============\r\n\r\n"
                                 u"Quenlo工作室设计制作\r\n\r\n"
                                 u"个人主页;"_s +
                                 programHomepage() +
                                 u"\r\n\r\n"
                                 u"联系方式;腾讯QQ暂无\r\n\r\n"
                                 u"论坛账号;暂无\r\n\r\n"
                                 u"特别提示;本软件所生成的名字仅供参考\r\n\r\n"
                                 u"欢迎提出您宝贵的意见和建议,感谢使用\r\n\r\n"
                                 u"============= 欢迎使用 ============="_s;

    // The first message comes from 按钮4 under the default title; the second from the menu item
    // after the title change, so the message title must track the window's current title.
    fixture.clickButton(u"按钮4"_s);
    fixture.window->setWindowTitle(u"正在分析 - [陈伟]"_s);
    fixture.menuItem(u"关于取名程序"_s)->trigger();

    QCOMPARE(fixture.dialogs.messages.size(), 2);
    QCOMPARE(fixture.dialogs.messages.at(0).title, u"QuenloNamrix"_s);
    QCOMPARE(fixture.dialogs.messages.at(1).title, u"正在分析 - [陈伟]"_s);
    // Both messages are informational and carry the same text.
    for (const ScriptedDialogs::Message &message : std::as_const(fixture.dialogs.messages)) {
        QVERIFY(!message.warning);
        QCOMPARE(message.text, expectedText);
    }
}

void CommandsTest::namingTips_showsTheTipsExactly()
{
    MainWindowFixture fixture;
    fixture.clickButton(u"按钮2"_s);
    QCOMPARE(fixture.dialogs.messages.size(), 1);
    const ScriptedDialogs::Message &tips = fixture.dialogs.messages.constFirst();
    QCOMPARE(tips.title, u"取名时应注意的其他问题"_s);
    // The tips mix full-width punctuation with trailing spaces before each CRLF, and all of it
    // must match exactly.
    QCOMPARE(toGb18030(tips.text),
             toGb18030(u"给小宝宝取名时，应注意以下几点： \r\n\r\n"
                       u"名字是否适合于他一生中的每一个时期? \r\n\r\n"
                       u"名字的写法和发音是否清楚明白? \r\n\r\n"
                       u"这个名字同姓以及中间名放在一起时，发音是否正常? \r\n\r\n"
                       u"你对从它可能产生的联想是否感到高兴? \r\n\r\n"
                       u"孩子是否可能因为你起的名字而被取笑? "_s));
}

void CommandsTest::homepage_opensInTheBrowser()
{
    MainWindowFixture fixture;
    UrlRecorder recorder;
    // Both schemes are redirected so the homepage never reaches a real browser, whichever scheme
    // it uses.
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    QDesktopServices::setUrlHandler(u"http"_s, &recorder, "open");
    fixture.clickButton(u"按钮3"_s);
    // Unset before QCOMPARE, which returns early on failure and would otherwise leave the
    // stack-allocated recorder registered after it is destroyed.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    QDesktopServices::unsetUrlHandler(u"http"_s);
    // Exactly one URL, equal to programHomepage().
    QCOMPARE(recorder.opened, QList<QUrl>({QUrl(programHomepage())}));
}

// QTEST_MAIN creates the application object and runs every test slot; the moc include is needed
// because the Q_OBJECT classes live in this .cpp file.
QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"

/*
 * Runs the name analysis end to end against a LoopbackHttpServer. Each test sets the server's
 * answer for /xm/ and starts a run by double-click, by Enter, or through the menu item 分析指定姓名
 * answered by ScriptedDialogs; a ResultWindowScript acts inside the modal result window and
 * records what it showed. The checks cover the request line and its percent-encoded query, the
 * window titles while fetching, while the result is shown and afterwards, and the page kept in
 * AnalysisState. They also cover explanations on failure or cancel, the bounded view of a deeply
 * nested page, the offline description and saving. The last tests call AnalysisView and
 * pageForSaving directly, without a window.
 */
#include "analysispage.h"
#include "analysisview.h"
#include "loopbackhttpserver.h"
#include "mainwindowfixture.h"
#include "resultwindow.h"
#include "safepage.h"
#include "savedpage.h"
#include "textcodec.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A page as the site serves it: chrome around the analysis, which holds the rewrite targets.
QByteArray sitePage(const QString &name)
{
    // The name fills both %1 places, the result cell and the link's query. Tests expect the shown
    // text to keep the result cell, lose the navigation div and the footer, and carry a link
    // caption sitePage never contains, so the page is trimmed and rewritten before it is shown.
    return toGb18030(u"<html><head><title>姓名测试</title></head><body><div>站点导航</div>"
                     u"<table id=\"result\"><tr><td>%1 的分析结果：大吉</td></tr>"
                     u"<tr><td><a href=\"/idcard/id5.php?m=%1\">★看看谁和我同名同姓</a></td></tr>"
                     u"</table><div id=\"footer\">版权所有</div></body></html>"_s.arg(name));
}

// The view's plain text with markup dropped, which is what the content checks search.
QString viewText(QWidget *resultWindow)
{
    return resultWindow->findChild<QTextBrowser *>(u"超文本浏览框1"_s)->toPlainText();
}

} // namespace

// Acts in the result window once it is open (the run waits inside its modal loop meanwhile),
// records what it showed, and leaves it through "返回主菜单" unless told otherwise.
class ResultWindowScript : public QObject
{
    Q_OBJECT
public:
    // One snapshot per showing of a result window, taken at the first turn of the event loop after
    // it is shown.
    struct Seen
    {
        QString title;
        // The main window's title at that moment; tests expect it to equal the result window's
        // title while the result is open.
        QString mainTitle;
        QString text;
        // As the window system shows them.
        QString shownTitle;
        // Both are read from windowHandle() rather than windowTitle(), so a title in which Qt took
        // [*] as its modified mark would show here without it.
        QString shownMainTitle;
    };

    // An application-wide filter sees the Show of a result window created later, inside the run.
    // The destructor removes it, so a script must outlive the trigger that starts the run, as the
    // tests' locals do.
    explicit ResultWindowScript(QWidget *mainWindow) : m_mainWindow(mainWindow)
    {
        qApp->installEventFilter(this);
    }
    ~ResultWindowScript() override { qApp->removeEventFilter(this); }

    // Optional; runs after the snapshot and before leave, while the result window's modal loop is
    // running.
    std::function<void(ResultWindow *)> whileOpen;
    // Must end the result window, since the triggering call returns only once it has closed. Tests
    // replace it with Escape, close() or Enter on a focused button.
    std::function<void(ResultWindow *)> leave = [](ResultWindow *window) {
        QTest::mouseClick(window->findChild<QPushButton *>(u"按钮2"_s), Qt::LeftButton);
    };
    QList<Seen> seen;

protected:
    // The zero timer defers act to the event loop, so it runs once the window has finished
    // showing; with the window as context, the call is dropped if the window is destroyed first.
    // Returning false lets the Show through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<ResultWindow *>(watched);
        if (window && event->type() == QEvent::Show) {
            QTimer::singleShot(0, window, [this, window] { act(window); });
        }
        return false;
    }

private:
    // The snapshot comes first, so changes whileOpen makes to the view, such as the save test's
    // append, are not recorded.
    void act(ResultWindow *window)
    {
        seen.append({window->windowTitle(), m_mainWindow->windowTitle(), viewText(window),
                     window->windowHandle()->title(), m_mainWindow->windowHandle()->title()});
        if (whileOpen)
            whileOpen(window);
        leave(window);
    }

    // Not owned; it is the fixture's window, read for its titles.
    QWidget *m_mainWindow;
};

// init and cleanup run around every test function, once for each data row, so every run starts
// with a fresh server and main window.
class AnalysisRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void doubleClick_runsAnalysisWithTitles();
    void enteredName_isAnalysedAsTyped_data();
    void enteredName_isAnalysedAsTyped();
    void enteredName_cancelled_changesNothing();
    void twoRuns_secondPageReplacesFirst();
    void failedFetch_showsAnExplanation_data();
    void failedFetch_showsAnExplanation();
    void hostilePage_isShownBoundedAndKept();
    void cancelWhileWaiting_abandonsTheWait();
    void resultWindow_closedAnyWay_restoresTitle();
    void enterOnName_analysesItOnce();
    void titles_showTheNameExactly_data();
    void titles_showTheNameExactly();
    void resultWindow_growsWithItsWindowAndTakesTheKeyboard();
    void offline_resultWindowTellsWhatTheProgramKnows_data();
    void offline_resultWindowTellsWhatTheProgramKnows();
    void save_writesThePageShownWithMatchingCharset();
    void save_proposesNameFromTitle_data();
    void save_proposesNameFromTitle();
    void save_failure_isReported();
    void save_linksOnlyToWebAddressesOrWithinThePage();

    void view_opensOnlyWebLinks_data();
    void view_opensOnlyWebLinks();
    void view_loadsNoResource();
    void pageForSaving_declaresTheCharsetOfItsBytes_data();
    void pageForSaving_declaresTheCharsetOfItsBytes();

private:
    // Points the window at the loopback server. baseUrl carries the port chosen by listen, so this
    // must be called after it. The 30-second timeout leaves the never-answering response in the
    // cancel test to end by its button, not by time.
    AnalysisSettings settings() const
    {
        AnalysisSettings result;
        result.siteBase = m_server->baseUrl();
        result.timeout = std::chrono::seconds(30);
        return result;
    }

    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

// listen must succeed before the fixture is built, since settings() reads the server's address; a
// failed QVERIFY leaves init and fails the test.
void AnalysisRunTest::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->listen());
    m_fixture = std::make_unique<MainWindowFixture>(settings());
}

// The window goes first, while the server it may still be connected to exists.
void AnalysisRunTest::cleanup()
{
    m_fixture.reset();
    m_server.reset();
}

// One click selects row 1 and the double-click runs it; the selected row's text is the name
// analysed. The request handler records the main title while the fetch is in flight.
void AnalysisRunTest::doubleClick_runsAnalysisWithTitles()
{
    MainWindowFixture &fixture = *m_fixture;
    fixture.generate(u"3"_s);
    const QString name = fixture.row(1);
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(name)));

    QStringList titlesWhileFetching;
    connect(m_server.get(), &LoopbackHttpServer::requestReceived, this,
            [&] { titlesWhileFetching.append(fixture.window->windowTitle()); });
    ResultWindowScript script(fixture.window.get());

    fixture.leftClickRow(1);
    QTest::mouseDClick(fixture.list()->viewport(), Qt::LeftButton, {}, fixture.rowCentre(1));

    // There is exactly one request, and during it the main title holds the name in brackets. Once
    // the result window closes, the title is back to the plain program title.
    QCOMPARE(titlesWhileFetching, QStringList({u"正在分析 - ["_s + name + u"]"_s}));
    QCOMPARE(script.seen.size(), 1);
    const QString resultTitle = u"QuenloNamrix - 分析结果 - ["_s + name + u"]"_s;
    QCOMPARE(script.seen.constFirst().mainTitle, resultTitle);
    QCOMPARE(script.seen.constFirst().title, resultTitle);
    QVERIFY(script.seen.constFirst().text.contains(name + u" 的分析结果：大吉"_s));
    QVERIFY(script.seen.constFirst().text.contains(u"★谷歌搜索一下这个名字★"_s));
    QVERIFY(!script.seen.constFirst().text.contains(u"站点导航"_s));
    QVERIFY(!script.seen.constFirst().text.contains(u"版权所有"_s));
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);

    // The expected page is built with the same trim and rewrite on the raw bytes, so the stored
    // page is pinned to their output rather than to a literal.
    const Text expectedPage =
        rewriteAnalysisPage(trimAnalysisPage(Text::fromBytes(sitePage(name))));
    QVERIFY(fixture.state.currentAnalysisPage().has_value());
    QCOMPARE(*fixture.state.currentAnalysisPage(), expectedPage);
    // q carries the name's bytes percent-encoded; for 陈伟 that is %B3%C2%CE%B0, as the next test's
    // first row shows.
    QCOMPARE(m_server->requestLines(),
             QList<QByteArray>(
                 {"GET /xm/?q=" + toText(name).toBytes().toPercentEncoding() + "&t=0 HTTP/1.1"}));
}

// The name is sent as typed. Empty gives an empty q, and spaces are kept as %20 rather than
// trimmed. &, # and % are escaped so they cannot end the value or start a fragment.
void AnalysisRunTest::enteredName_isAnalysedAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("query");
    QTest::newRow("a name") << u"陈伟"_s << QByteArray("%B3%C2%CE%B0");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("spaces around") << u" 陈伟 "_s << QByteArray("%20%B3%C2%CE%B0%20");
    QTest::newRow("query characters") << u"a&b#c%"_s << QByteArray("a%26b%23c%25");
}

void AnalysisRunTest::enteredName_isAnalysedAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, query);
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(typed)));
    QStringList titlesWhileFetching;
    connect(m_server.get(), &LoopbackHttpServer::requestReceived, this,
            [&] { titlesWhileFetching.append(fixture.window->windowTitle()); });
    ResultWindowScript script(fixture.window.get());

    // One answer, taken by the single askText the menu item raises; the title and prompt asked are
    // checked below.
    fixture.dialogs.textAnswers = {typed};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QCOMPARE(fixture.dialogs.textRequests.size(), 1);
    QCOMPARE(fixture.dialogs.textRequests.constFirst().title, u"指定姓名分析"_s);
    QCOMPARE(fixture.dialogs.textRequests.constFirst().prompt,
             u"请输入需要分析的姓名\r\n\r\n分析姓名功能需要联网"_s);
    QCOMPARE(m_server->requestLines(),
             QList<QByteArray>({"GET /xm/?q=" + query + "&t=0 HTTP/1.1"}));
    QCOMPARE(titlesWhileFetching, QStringList({u"正在分析 - ["_s + typed + u"]"_s}));
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.constFirst().title, u"QuenloNamrix - 分析结果 - ["_s + typed + u"]"_s);
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);
}

// No text answer is scripted, so askText gives nullopt as a cancel: the title, the stored page and
// the server must all stay untouched.
void AnalysisRunTest::enteredName_cancelled_changesNothing()
{
    MainWindowFixture &fixture = *m_fixture;
    fixture.window->setWindowTitle(u"某个标题"_s);
    fixture.state.setCurrentAnalysisPage(toText(u"<p>上一次</p>"));
    fixture.menuItem(u"分析指定姓名"_s)->trigger();
    QCOMPARE(fixture.dialogs.textRequests.size(), 1);
    QCOMPARE(fixture.window->windowTitle(), u"某个标题"_s);
    QCOMPARE(fixture.state.currentAnalysisPage(), std::optional(toText(u"<p>上一次</p>")));
    QVERIFY(m_server->requestLines().isEmpty());
}

// The name changes each round; the state keeps only the latest page, and each run shows one result
// window.
void AnalysisRunTest::twoRuns_secondPageReplacesFirst()
{
    MainWindowFixture &fixture = *m_fixture;
    ResultWindowScript script(fixture.window.get());
    const QList<QString> names = {u"陈伟"_s, u"林静"_s};
    for (const QString &name : names) {
        m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(name)));
        fixture.dialogs.textAnswers = {name};
        fixture.menuItem(u"分析指定姓名"_s)->trigger();
        const Text expected =
            rewriteAnalysisPage(trimAnalysisPage(Text::fromBytes(sitePage(name))));
        QCOMPARE(fixture.state.currentAnalysisPage(), std::optional(expected));
    }
    QCOMPARE(script.seen.size(), 2);
    QVERIFY(script.seen.at(1).text.contains(u"林静 的分析结果"_s));
}

// Each failure row must show an explanation containing telling. The 404 row serves a real
// analysis, so the status alone must make it fail; the 200 row without a result table fails on its
// content.
void AnalysisRunTest::failedFetch_showsAnExplanation_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("siteUnreachable");
    QTest::addColumn<QString>("telling");
    QTest::newRow("not found") << 404 << sitePage(u"陈伟"_s) << false << u"联网"_s;
    QTest::newRow("server error") << 500 << QByteArray("oops") << false << u"联网"_s;
    QTest::newRow("no analysis in the page")
        << 200 << QByteArray("<html>maintenance</html>") << false << u"联网"_s;
    // Nothing listens there: the connection is refused before any request goes out.
    QTest::newRow("site unreachable") << 200 << sitePage(u"陈伟"_s) << true << u"无法连接"_s;
}

void AnalysisRunTest::failedFetch_showsAnExplanation()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, siteUnreachable);
    QFETCH(QString, telling);
    // For the unreachable row, the fixture is rebuilt pointing at port 9 on the loopback address,
    // and the old window is destroyed by the assignment. The response set below is then never
    // asked for.
    if (siteUnreachable)
        m_fixture = std::make_unique<MainWindowFixture>(MainWindowFixture::unreachableSite());
    MainWindowFixture &fixture = *m_fixture;
    LoopbackHttpServer::Response response = LoopbackHttpServer::page(body);
    response.status = status;
    m_server->setResponse("/xm/", response);
    ResultWindowScript script(fixture.window.get());

    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QCOMPARE(script.seen.size(), 1);
    QVERIFY2(script.seen.constFirst().text.contains(telling),
             qPrintable(script.seen.constFirst().text));
    // A failed run still stores a page, an empty one, so an earlier page does not survive it.
    QCOMPARE(fixture.state.currentAnalysisPage(), std::optional(Text()));
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);
    // Every HTTP failure reaches the server once; the unreachable row sends nothing.
    QCOMPARE(m_server->requestLines().isEmpty(), siteUnreachable);
}

void AnalysisRunTest::hostilePage_isShownBoundedAndKept()
{
    // Nested this deep, the view would take hours to lay the page out, or overflow the stack:
    // the window shows as much as it can lay out quickly, and says the rest was too large.
    MainWindowFixture &fixture = *m_fixture;
    // 3000 unclosed nested tables follow the opening table, and the page ends with the footer div
    // as sitePage's pages do.
    const QByteArray page =
        "<table id=\"r\">" + QByteArray("<table><tr><td>").repeated(3000) + "x<div id=\"footer\">";
    m_server->setResponse("/xm/", LoopbackHttpServer::page(page));
    ResultWindowScript script(fixture.window.get());
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QCOMPARE(script.seen.size(), 1);
    QVERIFY2(script.seen.constFirst().text.contains(pageCutNote()),
             qPrintable(script.seen.constFirst().text));
    // The page itself is kept as fetched; only what the view is given is bounded.
    QCOMPARE(fixture.state.currentAnalysisPage(),
             std::optional(rewriteAnalysisPage(trimAnalysisPage(Text::fromBytes(page)))));
}

// The response is never delivered. When the request arrives, the handler waits for the progress
// dialog analysisProgress to show, records whether it is the active modal widget, and clicks its
// button. The result window then tells of the cancel, and the title is restored.
void AnalysisRunTest::cancelWhileWaiting_abandonsTheWait()
{
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/",
                          LoopbackHttpServer::withDelivery(LoopbackHttpServer::Delivery::Never));
    bool mainWindowBlocked = false;
    connect(m_server.get(), &LoopbackHttpServer::requestReceived, this, [&] {
        auto *progress = fixture.window->findChild<QProgressDialog *>(u"analysisProgress"_s);
        QVERIFY(progress);
        QTRY_VERIFY(progress->isVisible());
        mainWindowBlocked = QApplication::activeModalWidget() == progress;
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    });
    ResultWindowScript script(fixture.window.get());

    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QVERIFY(mainWindowBlocked);
    QCOMPARE(script.seen.size(), 1);
    QVERIFY2(script.seen.constFirst().text.contains(u"取消"_s),
             qPrintable(script.seen.constFirst().text));
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);
}

// Two more ways out of the result window, Escape and close(); the title must be restored after
// each, and each run adds one snapshot.
void AnalysisRunTest::resultWindow_closedAnyWay_restoresTitle()
{
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(u"陈伟"_s)));
    ResultWindowScript script(fixture.window.get());
    script.leave = [](ResultWindow *window) {
        QTest::keyClick(window, Qt::Key_Escape);
    };
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);

    script.leave = [](ResultWindow *window) {
        window->close();
    };
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);
}

// Enter on a selected row runs one analysis. Generating again refills the list with nothing
// selected, so the second Enter must start no run and the snapshot count stays at 1.
void AnalysisRunTest::enterOnName_analysesItOnce()
{
    MainWindowFixture &fixture = *m_fixture;
    fixture.generate(u"3"_s);
    const QString name = fixture.row(2);
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(name)));
    ResultWindowScript script(fixture.window.get());
    fixture.leftClickRow(2);
    QTest::keyClick(fixture.list(), Qt::Key_Return);
    QCOMPARE(script.seen.size(), 1);
    QVERIFY(script.seen.constFirst().text.contains(name + u" 的分析结果"_s));
    QCOMPARE(m_server->requestLines().size(), 1);

    // With nothing selected Enter has no name to analyse.
    fixture.generate(u"3"_s);
    QTest::keyClick(fixture.list(), Qt::Key_Return);
    QCOMPARE(script.seen.size(), 1);
}

// The star alone, names containing [*], and a plain name; the titles must show each unchanged.
void AnalysisRunTest::titles_showTheNameExactly_data()
{
    QTest::addColumn<QString>("typed");
    // Qt reads "[*]" in a title as the place of its "modified" mark.
    QTest::newRow("a star") << u"*"_s;
    QTest::newRow("a mark inside") << u"a[*]b"_s;
    QTest::newRow("two marks") << u"[*][*]"_s;
    QTest::newRow("a plain name") << u"陈伟"_s;
}

void AnalysisRunTest::titles_showTheNameExactly()
{
    QFETCH(QString, typed);
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(typed)));
    QStringList shownWhileFetching;
    connect(m_server.get(), &LoopbackHttpServer::requestReceived, this,
            [&] { shownWhileFetching.append(fixture.window->windowHandle()->title()); });
    ResultWindowScript script(fixture.window.get());
    // Clicking 按钮1 asks for a save path; with none scripted the save is cancelled, but the
    // proposed name is recorded.
    script.whileOpen = [&](ResultWindow *window) {
        QTest::mouseClick(window->findChild<QPushButton *>(u"按钮1"_s), Qt::LeftButton);
    };
    fixture.dialogs.textAnswers = {typed};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    // Titles are read as the window system shows them, so a [*] Qt took as its mark would be
    // missing; the proposed file name keeps it too.
    QCOMPARE(shownWhileFetching, QStringList({u"正在分析 - ["_s + typed + u"]"_s}));
    QCOMPARE(script.seen.size(), 1);
    const QString resultTitle = u"QuenloNamrix - 分析结果 - ["_s + typed + u"]"_s;
    QCOMPARE(script.seen.constFirst().shownTitle, resultTitle);
    QCOMPARE(script.seen.constFirst().shownMainTitle, resultTitle);
    QCOMPARE(fixture.dialogs.saveRequests.size(), 1);
    QCOMPARE(fixture.dialogs.saveRequests.constFirst().proposedName, u"["_s + typed + u"]"_s);
    QCOMPARE(fixture.window->windowHandle()->title(), u"QuenloNamrix"_s);
}

void AnalysisRunTest::resultWindow_growsWithItsWindowAndTakesTheKeyboard()
{
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(u"陈伟"_s)));
    ResultWindowScript script(fixture.window.get());
    script.whileOpen = [&](ResultWindow *window) {
        auto *view = window->findChild<QWidget *>(u"超文本浏览框1"_s);
        auto *save = window->findChild<QPushButton *>(u"按钮1"_s);
        auto *back = window->findChild<QPushButton *>(u"按钮2"_s);
        // As designed at first; the same 12-pixel font as the main window, whatever the desktop's.
        QCOMPARE(view->geometry(), QRect(8, 8, 565, 488));
        QCOMPARE(save->geometry(), QRect(184, 504, 96, 24));
        QCOMPARE(back->geometry(), QRect(304, 504, 96, 24));
        QCOMPARE(QFontInfo(save->font()).pixelSize(), 12);
        // Front to back: 按钮2, 按钮1, the view.
        const QObjectList children = window->children();
        // Later siblings are painted above earlier ones, so this order puts 按钮2 in front and the
        // view at the back.
        QVERIFY(children.indexOf(back) > children.indexOf(save));
        QVERIFY(children.indexOf(save) > children.indexOf(view));

        // The view keeps its margins to the window's edges and grows by what the window gains:
        // from 565 x 488 to 765 x 588, so +200 and +100. Both buttons move down 100 and right 100,
        // half the width gained, so they stay centred: 184 becomes 284.
        window->resize(783, 633);
        QCOMPARE(view->geometry(), QRect(8, 8, 765, 588));
        QCOMPARE(save->geometry(), QRect(284, 604, 96, 24));
        QCOMPARE(back->geometry(), QRect(404, 604, 96, 24));

        // Enter presses the focused button, and only that one.
        save->setFocus();
        // Enter on the focused save button asks for a path once; with none scripted the save is
        // cancelled and the window stays. Enter in the view presses no button, so the count stays
        // at one.
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(fixture.dialogs.saveRequests.size(), 1);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(fixture.dialogs.saveRequests.size(), 1);
        QVERIFY(window->isVisible());
    };
    // Leaves by Enter on the focused 按钮2, so Enter is checked on the back button too.
    script.leave = [](ResultWindow *window) {
        auto *back = window->findChild<QPushButton *>(u"按钮2"_s);
        back->setFocus();
        QTest::keyClick(back, Qt::Key_Return);
    };
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(fixture.window->windowTitle(), u"QuenloNamrix"_s);
}

void AnalysisRunTest::offline_resultWindowTellsWhatTheProgramKnows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // 杨 (楊) 13 and 伟 (偉) 11 strokes: 天格 14 火, 人格 24 火, 地格 12 木.
    QTest::newRow("a single surname, a warning")
        << u"杨伟"_s << QStringList{u"yáng wěi"_s, u"谐音：读起来像「阳痿」"_s, u"三才 火火木"_s}
        << QStringList{};
    // 陈 (陳) 16, 思 9, 彤 7: 天格 17 金, 人格 25 土, 地格 16 土.
    QTest::newRow("a single surname, two given characters")
        << u"陈思彤"_s << QStringList{u"chén sī tóng"_s, u"思考"_s, u"三才 金土土"_s}
        << QStringList{u"谐音"_s, u"近音"_s};
    // 欧 (歐) 15, 阳 (陽) 17 as the left 阝 (阜, 8) + 9, 明 8: 天格 32 木, 人格 25 土, 地格 9 水.
    QTest::newRow("a compound surname")
        << u"欧阳明"_s << QStringList{u"ōu yáng míng"_s, u"三才 木土水"_s}
        << QStringList{u"谐音"_s, u"近音"_s};
    // Letters have no reading, strokes or grids: shown as they are, never a wrong number, and
    // why.
    QTest::newRow("no data") << u"Anna"_s
                             << QStringList{u"Anna"_s, u"「A」不是汉字，算不出五格和三才。"_s}
                             << QStringList{u"木"_s, u"undefined"_s, u"?"_s};
    // What an input method leaves after a name is not described; the site and the titles still
    // have the name as typed. 单 (單) 12, 雨 8, 桐 10: 天格 13 火, 人格 20 水, 地格 18 金.
    QTest::newRow("a full stop after")
        << u"单雨桐。"_s << QStringList{u"shàn yǔ tóng"_s, u"三才 火水金"_s}
        << QStringList{u"「。」"_s};
    QTest::newRow("outside the standard table")
        << u"陈頔"_s << QStringList{u"「頔」不在《通用规范汉字表》内"_s, u"表外"_s, u"一级"_s}
        << QStringList{};
    // Direction and control characters neither take effect nor get a row of their own.
    QTest::newRow("a right-to-left override")
        << u"\u202E陈明"_s << QStringList{u"chén míng"_s, u"三才"_s}
        << QStringList{u"néhc"_s, u"\u202E"_s};
    QTest::newRow("C0 controls and isolates")
        << u"陈\u0001\u2067明\u2069"_s << QStringList{u"chén míng"_s}
        << QStringList{u"\u0001"_s, u"\u2067"_s, u"不是汉字"_s};
    // Far past any real name: one sentence instead of the table.
    QTest::newRow("a name of 32,000 characters")
        << u"陈"_s.repeated(32000) << QStringList{u"这个名字有 32000 个字，太长了"_s}
        << QStringList{u"康熙笔画"_s, u"chén chén"_s};
}

void AnalysisRunTest::offline_resultWindowTellsWhatTheProgramKnows()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    // Nothing listens at the site's address: as offline as a test can be.
    m_fixture = std::make_unique<MainWindowFixture>(MainWindowFixture::unreachableSite());
    MainWindowFixture &fixture = *m_fixture;
    ResultWindowScript script(fixture.window.get());
    fixture.dialogs.textAnswers = {typed};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QCOMPARE(script.seen.size(), 1);
    const QString text = script.seen.constFirst().text;
    // The offline text must still contain 无法连接, as the unreachable row of the failure test does.
    // The loops then require each shown string and forbid each notShown one, printing the text on
    // failure.
    QVERIFY2(text.contains(u"无法连接"_s), qPrintable(text));
    for (const QString &expected : shown)
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in:\n"_s + text));
    for (const QString &unexpected : notShown)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + u" in:\n"_s + text));
    // The title keeps the name exactly as typed.
    QVERIFY(script.seen.constFirst().title.endsWith(u"["_s + typed + u"]"_s));
}

// The saved file must declare gb18030 and no utf-8. It must hold both the fetched result and the
// line appended in the view as GB18030 bytes, decode without error, and raise no message.
void AnalysisRunTest::save_writesThePageShownWithMatchingCharset()
{
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(u"陈伟"_s)));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"[陈伟].htm"_s);
    ResultWindowScript script(fixture.window.get());
    script.whileOpen = [&](ResultWindow *window) {
        // The save takes what the view shows at that moment, not the stored page.
        auto *view = window->findChild<QTextBrowser *>(u"超文本浏览框1"_s);
        view->append(u"用户看到的补充"_s);
        fixture.dialogs.saveAnswers = {path};
        QTest::mouseClick(window->findChild<QPushButton *>(u"按钮1"_s), Qt::LeftButton);
    };
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("<meta charset=\"gb18030\" />"));
    QVERIFY(!bytes.contains("utf-8"));
    QVERIFY(bytes.contains(toGb18030(u"陈伟 的分析结果：大吉"_s)));
    QVERIFY(bytes.contains(toGb18030(u"用户看到的补充"_s)));
    // The decoded text is thrown away; only hasError matters, which is set if any byte sequence is
    // not valid GB18030.
    QStringDecoder decoder("GB18030");
    (void)decoder.decode(bytes);
    QVERIFY(!decoder.hasError());
    QVERIFY(fixture.dialogs.messages.isEmpty());
}

void AnalysisRunTest::save_proposesNameFromTitle_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a name") << u"陈伟"_s;
    QTest::newRow("empty name") << QString();
}

// No save answer is scripted, so the dialog is cancelled and only the request is checked. An empty
// name proposes [].
void AnalysisRunTest::save_proposesNameFromTitle()
{
    QFETCH(QString, name);
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(name)));
    ResultWindowScript script(fixture.window.get());
    script.whileOpen = [](ResultWindow *window) {
        QTest::mouseClick(window->findChild<QPushButton *>(u"按钮1"_s), Qt::LeftButton);
    };
    fixture.dialogs.textAnswers = {name};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QCOMPARE(fixture.dialogs.saveRequests.size(), 1);
    const SaveFileRequest &asked = fixture.dialogs.saveRequests.constFirst();
    QCOMPARE(asked.title, u"分析结果"_s);
    QCOMPARE(asked.proposedName, u"["_s + name + u"]"_s);
    QCOMPARE(asked.filter, u"网页文件(*.htm)"_s);
    QCOMPARE(asked.defaultSuffix, u"htm"_s);
}

void AnalysisRunTest::save_failure_isReported()
{
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse("/xm/", LoopbackHttpServer::page(sitePage(u"陈伟"_s)));
    QTemporaryDir folder;
    // A regular file that is used below as a folder, so writing blocker/page.htm cannot succeed
    // and one warning must be shown.
    QFile blocker(folder.filePath(u"file"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ResultWindowScript script(fixture.window.get());
    script.whileOpen = [&](ResultWindow *window) {
        fixture.dialogs.saveAnswers = {blocker.fileName() + u"/page.htm"_s};
        QTest::mouseClick(window->findChild<QPushButton *>(u"按钮1"_s), Qt::LeftButton);
    };
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QCOMPARE(fixture.dialogs.messages.size(), 1);
    QVERIFY(fixture.dialogs.messages.constFirst().warning);
}

// A browser opening the saved file resolves a relative link against the file, so each of these
// would lead it to a local file or a share: the page shown, and so the page saved, holds each made
// absolute against the site's address.
void AnalysisRunTest::save_linksOnlyToWebAddressesOrWithinThePage()
{
    MainWindowFixture &fixture = *m_fixture;
    m_server->setResponse(
        "/xm/",
        LoopbackHttpServer::page(toGb18030(
            uR"(<table id="r"><tr><td><a href="/etc/passwd">一</a>)"
            uR"(<a href="../../../../root/.bashrc">二</a><a href="\\127.0.0.1\share\x">三</a>)"
            uR"(<a href="//host/x">四</a><a href="x.htm?m=陈">五</a><a href="#end">六</a>)"
            uR"(<a href="file:///etc/passwd">七</a><a name="end">八</a></td></tr></table>)"
            uR"(<div id="footer">)"_s)));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"[陈伟].htm"_s);
    ResultWindowScript script(fixture.window.get());
    script.whileOpen = [&](ResultWindow *window) {
        fixture.dialogs.saveAnswers = {path};
        QTest::mouseClick(window->findChild<QPushButton *>(u"按钮1"_s), Qt::LeftButton);
    };
    fixture.dialogs.textAnswers = {u"陈伟"_s};
    fixture.menuItem(u"分析指定姓名"_s)->trigger();

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file is GB18030, as its meta tag declares.
    const QString page = QStringDecoder("GB18030").decode(saved.readAll());
    QStringList links;
    static const QRegularExpression href(u"href=\"([^\"]*)\""_s);
    for (const QRegularExpressionMatch &match : href.globalMatch(page))
        links.append(match.captured(1));
    const QString site = m_server->baseUrl().toString();
    // Root-relative and parent-relative links resolve against the server, the .. steps stopping at
    // the root. The backslash share and the protocol-relative link become http addresses, and #end
    // stays inside the page. The file: link loses its href while its text 七 stays.
    QCOMPARE(links, QStringList({site + u"/etc/passwd"_s, site + u"/root/.bashrc"_s,
                                 u"http://127.0.0.1/share/x"_s, u"http://host/x"_s,
                                 site + u"/x.htm?m=陈"_s, u"#end"_s}));
    QVERIFY(page.contains(u"七"_s));
}

void AnalysisRunTest::view_opensOnlyWebLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("target");
    QTest::newRow("relative") << u"/xm/?q=abc"_s << QUrl(u"http://site.example/xm/?q=abc"_s);
    QTest::newRow("search") << u"http://www.google.com/search?hl=zh-CN&q=x"_s
                            << QUrl(u"http://www.google.com/search?hl=zh-CN&q=x"_s);
    QTest::newRow("https") << u"https://example.org/"_s << QUrl(u"https://example.org/"_s);
    QTest::newRow("parent-relative")
        << u"../../../../root/.bashrc"_s << QUrl(u"http://site.example/root/.bashrc"_s);
    QTest::newRow("protocol-relative") << u"//host/x"_s << QUrl(u"http://host/x"_s);
    QTest::newRow("file") << u"file:///etc/passwd"_s << QUrl();
    QTest::newRow("script") << u"javascript:alert(1)"_s << QUrl();
    QTest::newRow("mail") << u"mailto:someone@example.org"_s << QUrl();
}

void AnalysisRunTest::view_opensOnlyWebLinks()
{
    QFETCH(QString, link);
    QFETCH(QUrl, target);
    // Built with no parent and never shown; linkTarget is called directly.
    AnalysisView view(QUrl(u"http://site.example"_s), nullptr);
    QCOMPARE(view.linkTarget(QUrl(link)), target);
}

// A real 4 x 4 red PNG is written and referenced by its file URL and by a relative name the search
// path would find; neither lookup may return it.
void AnalysisRunTest::view_loadsNoResource()
{
    QTemporaryDir folder;
    const QString imagePath = folder.filePath(u"picture.png"_s);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(imagePath));
    const QUrl imageUrl = QUrl::fromLocalFile(imagePath);

    AnalysisView view(QUrl(u"http://site.example"_s), nullptr);
    view.setHtml(u"<img src=\"%1\" /><img src=\"picture.png\" />"_s.arg(imageUrl.toString()));
    view.setSearchPaths({folder.path()});
    // The view answers with a transparent pixel at most, never with the file.
    const auto holdsContent = [&image](const QVariant &resource) {
        if (resource.typeId() == QMetaType::QImage)
            return resource.value<QImage>() == image;
        if (resource.typeId() == QMetaType::QPixmap)
            return resource.value<QPixmap>().toImage() == image;
        // Anything other than an image or pixmap counts as content when it has bytes; an invalid
        // variant yields none.
        return !resource.toByteArray().isEmpty();
    };
    QVERIFY(!holdsContent(view.document()->resource(QTextDocument::ImageResource, imageUrl)));
    QVERIFY(!holdsContent(
        view.document()->resource(QTextDocument::ImageResource, QUrl(u"picture.png"_s))));
}

// Qt's utf-8 declaration is replaced where it stands. A page with a head gets one at the head's
// start, and a page with no head gets it in front. In each case the text becomes GB18030 bytes.
void AnalysisRunTest::pageForSaving_declaresTheCharsetOfItsBytes_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("as Qt writes it")
        << u"<html><head><meta name=\"qrichtext\" content=\"1\" /><meta charset=\"utf-8\" />"
           u"</head><body>陈</body></html>"_s
        << QByteArray("<html><head><meta name=\"qrichtext\" content=\"1\" />"
                      "<meta charset=\"gb18030\" /></head><body>\xb3\xc2</body></html>");
    QTest::newRow("no declaration")
        << u"<html><head></head><body>陈</body></html>"_s
        << QByteArray(
               "<html><head><meta charset=\"gb18030\" /></head><body>\xb3\xc2</body></html>");
    QTest::newRow("no head") << u"<p>陈</p>"_s
                             << QByteArray("<meta charset=\"gb18030\" /><p>\xb3\xc2</p>");
}

void AnalysisRunTest::pageForSaving_declaresTheCharsetOfItsBytes()
{
    QFETCH(QString, html);
    QFETCH(QByteArray, expected);
    QCOMPARE(pageForSaving(html).toBytes(), expected);
}

// QTEST_MAIN starts a full application, which the windows need.
QTEST_MAIN(AnalysisRunTest)
#include "tst_analysisrun.moc"

/*
 * Tests AnalysisView and the safe-page writer by running HTML fragments through them and
 * inspecting the QTextDocument that results. Most tests pass a fragment through show(), which
 * writes it with safeAnalysisPage and lays it out at the view's width. They then check the text,
 * how deeply tables nest, the size of each table's grid, and how long unbroken runs get, all
 * against SafePageLimits. Other tests check that images never load from disk and that anchor
 * clicks either scroll or reach ExternalOpens, which stands in for the browser. The last checks
 * that pageForSaving drops script and keeps the text. The frame-tree helpers walk with an explicit
 * stack, so deep nesting cannot exhaust this program's own stack.
 */
#include "analysisview.h"
#include "safepage.h"
#include "savedpage.h"
#include "textcodec.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <sys/stat.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every AnalysisView and every writer call gets this address. The links test expects a link
// relative to the site to resolve against it.
const QUrl site(u"http://www.123cha.com"_s);

// The width of the result window's view.
constexpr int viewWidth = 565;

// A small, well-formed page with one table, spanned cells and a link with a percent-encoded query.
// It should pass through the writer with all its text.
QString ordinaryPage()
{
    return uR"x(<table id="analysis" width="100%" border="1" cellspacing="0" cellpadding="6">)x"
           uR"x(<tr><th colspan="3" bgcolor="#f3e2c7">「陈伟」的姓名分析</th></tr>)x"
           uR"x(<tr><td width="20%">天格</td><td width="15%">17</td><td>刚强之数，意志坚定</td></tr>)x"
           uR"x(<tr><td>人格</td><td>23</td><td>旭日东升之数，名利双收（大吉）</td></tr>)x"
           uR"x(<tr><td>综合评分</td><td colspan="2"><b>92 分</b></td></tr>)x"
           uR"x(<tr><td colspan="3"><font color="#888888">示例页面</font> )x"
           uR"x(<a href="http://www.google.com/search?hl=zh-CN&q=%B3%C2">★谷歌搜索一下这个名字★</a>)x"
           uR"x(</td></tr></table><p align="center">以上分析仅供参考</p>)x"_s;
}

// Lays the view's page out at the view's width, all of it.
void layOut(AnalysisView &view)
{
    // Asking for the size after setting the width is what forces the layout. Block counts and
    // heights read later then describe the page at this width.
    view.document()->setTextWidth(viewWidth);
    (void)view.document()->size();
}

// This path matches what the view gets in use: the fragment goes through toText and
// safeAnalysisPage, then it is laid out.
void show(AnalysisView &view, const QString &fragment)
{
    view.setHtml(safeAnalysisPage(toText(fragment), site));
    layOut(view);
}

// How deep the document's tables lie inside one another.
int tableDepth(QTextFrame *root)
{
    // Each stack entry holds a frame and the number of tables around it. Only QTextTable frames
    // add one, so a plain frame inside a table keeps the table's depth. For example, a table
    // holding a table gives 2, and a page with no table gives 0.
    int deepest = 0;
    std::vector<std::pair<QTextFrame *, int>> frames{{root, 0}};
    while (!frames.empty()) {
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        const int here = depth + (qobject_cast<QTextTable *>(frame) ? 1 : 0);
        deepest = std::max(deepest, here);
        for (QTextFrame *child : frame->childFrames())
            frames.emplace_back(child, here);
    }
    return deepest;
}

// The cells of the grids Qt made of the document's tables, all together: every row of a table as
// wide as the table.
qint64 gridCells(QTextFrame *root)
{
    // Counts rows times columns for each table at any depth, so a spanned cell counts every slot
    // it covers. For example, a table of 3 rows whose widest row spans 5 columns counts 15. The
    // multiply is done in qint64 so huge grids cannot overflow int.
    qint64 cells = 0;
    std::vector<QTextFrame *> frames{root};
    while (!frames.empty()) {
        QTextFrame *const frame = frames.back();
        frames.pop_back();
        if (const auto *table = qobject_cast<QTextTable *>(frame))
            cells += qint64(table->rows()) * table->columns();
        for (QTextFrame *child : frame->childFrames())
            frames.push_back(child);
    }
    return cells;
}

// Whether the document holds an image (its character U+FFFC with an image format).
bool holdsImage(const QTextDocument &document)
{
    // Checks each fragment of each block and stops at the first image format. An empty document
    // gives false.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

} // namespace

// Records the addresses that would open in the user's web browser.
class ExternalOpens : public QObject
{
    Q_OBJECT

public:
    // QDesktopServices then calls the slot named "open" for these schemes instead of starting a
    // browser. The destructor removes the handlers, so they last only as long as this object.
    ExternalOpens()
    {
        for (const QString &scheme : {u"http"_s, u"https"_s, u"file"_s})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~ExternalOpens() override
    {
        for (const QString &scheme : {u"http"_s, u"https"_s, u"file"_s})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Every address the view asked to open, in order, duplicates kept.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

// Each slot ending in _data supplies the rows that QtTest feeds to the slot of the same name
// without that suffix.
class AnalysisViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordinaryPage_showsItsText();
    void hostilePage_isBounded_data();
    void hostilePage_isBounded();
    void spannedTables_countAsQtLaysThemOut_data();
    void spannedTables_countAsQtLaysThemOut();
    void images_loadNoFile_data();
    void images_loadNoFile();
    void links_data();
    void links();
    void savedPage_carriesNoScriptAndAllItsText_data();
    void savedPage_carriesNoScriptAndAllItsText();
};

// A plain QTextDocument reading the same HTML is the reference: the safe page must keep all of its
// text and its single table.
void AnalysisViewTest::ordinaryPage_showsItsText()
{
    QTextDocument original;
    original.setHtml(ordinaryPage());
    AnalysisView view(site, nullptr);

    show(view, ordinaryPage());

    QCOMPARE(view.toPlainText(), original.toPlainText());
    QCOMPARE(tableDepth(view.document()->rootFrame()), 1);
}

void AnalysisViewTest::hostilePage_isBounded_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("maxBlocks");
    QTest::addColumn<bool>("cut");

    // The block allowances are set relative to the writer's default limits. The ten extra blocks
    // leave room for blocks besides the cells, such as the cut note.
    const SafePageLimits limits;
    // Pages that once overflowed the stack or froze the view for minutes, a few MB at most here.
    QTest::newRow("tables spaced")
        << u"< table><tr><td>"_s.repeated(3'000) << limits.maxTableCells + 10 << true;
    // Here the tag name is spelled with a character reference, and it must be bounded like a plain
    // one.
    QTest::newRow("tables behind a reference")
        << u"<t&#97;ble><tr><td>"_s.repeated(3'000) << limits.maxTableCells + 10 << true;
    QTest::newRow("tables in capitals") << u"<TABLE><TR><TD>"_s.repeated(3'000) << 40 << true;
    QTest::newRow("tables with text in each")
        << (u"<table><tr><td>"_s + QString(2'000, u'陈')).repeated(12) << 40 << true;
    QTest::newRow("a flat list") << u"<ul>"_s + u"<li>x"_s.repeated(50'000)
                                 << limits.maxListItems + 10 << true;
    QTest::newRow("rows") << u"<table>"_s + u"<tr><td>x</td></tr>"_s.repeated(200'000)
                          << limits.maxTableCells + 10 << true;
    // 400,000 line breaks must end in at most ten blocks, with the page cut.
    QTest::newRow("short lines") << u"a<br>"_s.repeated(400'000) << 10 << true;
    QTest::newRow("bold inside bold") << u"<b>"_s.repeated(100'000) + u"x"_s << 10 << true;
    QTest::newRow("divisions and closing tags of nothing")
        << u"<div></span>"_s.repeated(100'000) << 200 << true;
    QTest::newRow("one word split by tags") << u"a<b>b</b>"_s.repeated(100'000) << 10 << true;
    QTest::newRow("one Greek word") << QString(1'000'000, u'α') << 10 << true;
    // This is the only row that expects no cut. The 200,000 letters must instead be broken into
    // runs the view can wrap, which the run check enforces.
    QTest::newRow("one word without breaks")
        << u"<nobr>"_s + QString(200'000, u'x') + u"</nobr>"_s << 10 << false;
    // A few thousand cells that Qt once made a grid of millions of, for minutes.
    QTest::newRow("cells spanning columns")
        << u"<table><tr>"_s + u"<td colspan=20>陈"_s.repeated(5'000) << limits.maxTableCells + 10
        << true;
    QTest::newRow("cells spanning rows")
        << u"<table>"_s + u"<tr><td rowspan=100>陈"_s.repeated(5'000) << limits.maxTableCells + 10
        << true;
    QTest::newRow("cells spanning both")
        << u"<table>"_s + u"<tr><td colspan=20 rowspan=100>陈"_s.repeated(5'000)
        << limits.maxTableCells + 10 << true;
    // The first row's cells span 100 rows and each row spans 2,400 columns, so a full grid would
    // exceed 240,000 slots.
    QTest::newRow("rows of cells spanning both")
        << u"<table>"_s + (u"<tr>"_s + u"<td colspan=20 rowspan=100>"_s.repeated(120)).repeated(25)
        << limits.maxTableCells + 10 << true;
}

void AnalysisViewTest::hostilePage_isBounded()
{
    // Each row gives a fragment, a block allowance, and whether the cut note must end the text.
    QFETCH(QString, fragment);
    QFETCH(int, maxBlocks);
    QFETCH(bool, cut);
    const SafePageLimits limits;
    AnalysisView view(site, nullptr);

    // As trimmed from the site's page, the fragment starts with the analysis table.
    show(view, u"<table id=\"r\"><tr><td>"_s + fragment);

    QVERIFY2(view.document()->blockCount() <= maxBlocks,
             qPrintable(QString::number(view.document()->blockCount())));
    QVERIFY(tableDepth(view.document()->rootFrame()) <= limits.maxTableDepth);
    QVERIFY(gridCells(view.document()->rootFrame()) <= limits.maxTableCells);
    const QString text = view.toPlainText();
    // The note must end the text exactly when the row expects a cut, and not otherwise.
    QCOMPARE(text.endsWith(pageCutNote()), cut);
    // No line longer than the view can break in linear time.
    qsizetype run = 0;
    // Whitespace, U+200B and Han characters each offer a line break, so each resets the run. In
    // "ab cd" the run peaks at 2.
    for (const QChar c : text) {
        run = c.isSpace() || c == QChar(0x200B) || c.script() == QChar::Script_Han ? 0 : run + 1;
        QVERIFY(run <= limits.maxUnbrokenRun);
    }
}

void AnalysisViewTest::spannedTables_countAsQtLaysThemOut_data()
{
    QTest::addColumn<QString>("fragment");

    // Each row is a small table whose grid under Qt's span rules differs from a plain count of its
    // cells.
    QTest::newRow("column spans")
        << u"<table><tr><td colspan=3>a<td colspan=2>b<tr><td>c<td colspan=9>d</table>"_s;
    QTest::newRow("row spans")
        << u"<table><tr><td rowspan=3>a<td>b<tr><td>c<td rowspan=2>d<tr><td>e<td>f<td>g</table>"_s;
    QTest::newRow("both spans")
        << u"<table><tr><td colspan=2 rowspan=2>a<td>b<tr><td>c<td colspan=3>d<tr><td>e</table>"_s;
    QTest::newRow("overlapping row spans")
        << u"<table>"_s + (u"<tr>"_s + u"<td colspan=3 rowspan=4>x"_s.repeated(3)).repeated(5) +
               u"</table>"_s;
    // Qt skips a spanned column by the span last placed in it, whatever lies under it.
    QTest::newRow("a wide cell across a row span")
        << u"<table><tr><td>a<td rowspan=5>b<tr><td colspan=3>c<tr><td>d<td>e<td>f</table>"_s;
    QTest::newRow("spans past the last row and the widest row")
        << u"<table><tr><td rowspan=50 colspan=4>a<tr><td>b</table>"_s;
    QTest::newRow("sections and empty rows")
        << u"<table><thead><tr><td colspan=2>h</thead><tbody><tr></tr><tr><td rowspan=2>a<td>b"
           u"<tr><td>c</tbody><tfoot><tr><td>f</tfoot></table>"_s;
    QTest::newRow("tables in tables")
        << u"<table><tr><td><table><tr><td colspan=3>a<tr><td rowspan=2>b</table><td>c<tr>"
           u"<td colspan=2>d</table><table><tr><td>e<td>f</table>"_s;
}

// The writer counts the grid Qt makes of each table exactly: the page as Qt reads it fits a limit
// of that many cells whole, and is cut at one fewer.
void AnalysisViewTest::spannedTables_countAsQtLaysThemOut()
{
    // Qt's own grid count for the fragment becomes the exact limit. At that limit the page must
    // stay whole, with the same grid and text. At one fewer it must be cut.
    QFETCH(QString, fragment);
    QTextDocument asQtReadsIt;
    asQtReadsIt.setHtml(fragment);
    const qint64 cells = gridCells(asQtReadsIt.rootFrame());
    // With zero cells the second limit would be -1, and the test would show nothing.
    QVERIFY(cells > 0);
    SafePageLimits limits;

    limits.maxTableCells = int(cells);
    const QString whole = safePageHtml(fragment, site, limits);
    QVERIFY2(!whole.contains(pageCutNote()), qPrintable(whole));
    QTextDocument shown;
    shown.setHtml(whole);
    QCOMPARE(gridCells(shown.rootFrame()), cells);
    QCOMPARE(shown.toPlainText(), asQtReadsIt.toPlainText());

    // The cut page ends with the note closed by its paragraph, and its grid is smaller than Qt's.
    limits.maxTableCells = int(cells) - 1;
    const QString cut = safePageHtml(fragment, site, limits);
    QVERIFY2(cut.endsWith(pageCutNote() + u"</p>"_s), qPrintable(cut));
    shown.setHtml(cut);
    QVERIFY(gridCells(shown.rootFrame()) < cells);
}

void AnalysisViewTest::images_loadNoFile_data()
{
    // When this is false the HTML goes straight to the view, past the writer, so only the view's
    // own resource loading is tested.
    QTest::addColumn<bool>("throughTheWriter");
    QTest::addColumn<QString>("source"); // %1: the folder the test's files lie in

    // The view itself must load nothing, even when given an image directly.
    QTest::newRow("absolute path") << false << u"%1/tall.png"_s;
    QTest::newRow("relative path") << false << u"tall.png"_s;
    QTest::newRow("file address") << false << u"file://%1/tall.png"_s;
    QTest::newRow("a pipe nobody writes to") << false << u"%1/pipe"_s;
    QTest::newRow("absolute path, written") << true << u"%1/tall.png"_s;
    QTest::newRow("a pipe, written") << true << u"%1/pipe"_s;
}

void AnalysisViewTest::images_loadNoFile()
{
    QFETCH(bool, throughTheWriter);
    QFETCH(QString, source);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // At 400 pixels tall, this image would push the document height well over 100 if it were
    // loaded.
    QImage tall(20, 400, QImage::Format_RGB32);
    tall.fill(Qt::red);
    QVERIFY(tall.save(folder.filePath(u"tall.png"_s)));
    // Opening a FIFO for reading blocks until someone writes: a view that tried would hang here.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(u"pipe"_s)).constData(), 0600), 0);
    // The working folder is moved so that the relative "tall.png" resolves into the temporary
    // folder. It is restored after the view has run.
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // Rows without %1 are used as they are, since arg on a string with no placeholder warns.
    const QString image = source.contains(u"%1"_s) ? source.arg(folder.path()) : source;
    const QString page = u"<p>图<img src=\"%1\" alt=\"标志\">后</p>"_s.arg(image);
    AnalysisView view(site, nullptr);

    if (throughTheWriter) {
        show(view, page);
    } else {
        view.setHtml(page);
        layOut(view);
        // Sizing and painting the view also covers images that would be fetched only when drawn.
        view.resize(viewWidth, 488);
        view.grab(); // paints the image too
    }
    QDir::setCurrent(previousFolder);

    // The file's 400 pixels would make the page that tall.
    QVERIFY2(view.document()->size().height() < 100,
             qPrintable(QString::number(view.document()->size().height())));
    if (throughTheWriter) {
        // The writer replaces the image with its alt text, so the text reads straight through and
        // holds no U+FFFC.
        QCOMPARE(view.toPlainText(), u"图标志后"_s);
        QVERIFY(!holdsImage(*view.document()));
    }
}

void AnalysisViewTest::links_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QUrl>("opened"); // in the user's browser; empty: nothing opens
    QTest::addColumn<bool>("scrolls");

    // Only a link into this page scrolls. An empty link, a script link or a file link opens
    // nothing, and a link relative to the site opens against the site.
    QTest::newRow("to a place of the page") << QUrl(u"#end"_s) << QUrl() << true;
    QTest::newRow("empty") << QUrl() << QUrl() << false;
    QTest::newRow("to the site") << QUrl(u"/xm/?q=%B3%C2&t=0"_s)
                                 << QUrl(u"http://www.123cha.com/xm/?q=%B3%C2&t=0"_s) << false;
    QTest::newRow("to a place of another page")
        << QUrl(u"https://a.cn/b#end"_s) << QUrl(u"https://a.cn/b#end"_s) << false;
    QTest::newRow("a script") << QUrl(u"javascript:alert(1)"_s) << QUrl() << false;
    QTest::newRow("a file") << QUrl(u"file:///etc/passwd"_s) << QUrl() << false;
}

void AnalysisViewTest::links()
{
    QFETCH(QUrl, link);
    QFETCH(QUrl, opened);
    QFETCH(bool, scrolls);
    // Declared before the view, so its handlers stay registered for the whole life of the view.
    ExternalOpens opens;
    AnalysisView view(site, nullptr);
    view.resize(viewWidth, 488);
    view.show();
    // The view must be exposed and the page taller than 488 pixels before the scroll bar has a
    // range to move in.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    show(view, u"<p><a href=\"#end\">到末尾</a></p>"_s + u"<p>行</p>"_s.repeated(200) +
                   u"<p><a name=\"end\">末尾</a></p>"_s);
    QCOMPARE(view.verticalScrollBar()->value(), 0);

    // The signal is emitted as a click would emit it, and then the scroll position and the opened
    // addresses are read.
    Q_EMIT view.anchorClicked(link);

    QCOMPARE(view.verticalScrollBar()->value() > 0, scrolls);
    // Each row expects at most one address to open.
    QCOMPARE(opens.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{opened});
}

void AnalysisViewTest::savedPage_carriesNoScriptAndAllItsText_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("title"); // set on the document as a page's <title> would
    QTest::addColumn<QString>("text");  // all of which the saved page holds

    // A NUL character reference must come out as the replacement character U+FFFD.
    QTest::newRow("a zero character in the page")
        << u"<p>甲&#0;乙</p>"_s << QString() << u"甲\uFFFD乙"_s;
    QTest::newRow("a title that ends itself, in the page")
        << u"<title>&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title><p>正文</p>"_s
        << QString() << u"正文"_s;
    // Qt writes the title back unescaped: the saved page escapes it.
    QTest::newRow("a title that ends itself")
        << u"<p>正文</p>"_s << u"</title><script>alert(1)</script>"_s << u"正文"_s;
    QTest::newRow("a title that ends the head")
        << u"<p>正文</p>"_s << u"</title></head><body><script>alert(1)</script>"_s << u"正文"_s;
    QTest::newRow("a title with a zero character")
        << u"<p>正文</p>"_s << u"标\u0000题"_s << u"正文"_s;
}

void AnalysisViewTest::savedPage_carriesNoScriptAndAllItsText()
{
    QFETCH(QString, fragment);
    QFETCH(QString, title);
    QFETCH(QString, text);
    AnalysisView view(site, nullptr);
    show(view, fragment);
    // Only a null title means the row sets none; an empty string would still be set as the title.
    if (!title.isNull())
        view.document()->setMetaInformation(QTextDocument::DocumentTitle, title);

    const QString saved = toQString(pageForSaving(view.toHtml()));

    QVERIFY2(!saved.contains(u"<script"_s, Qt::CaseInsensitive), qPrintable(saved));
    QVERIFY2(saved.contains(text), qPrintable(saved));
    // The saved page must declare its own encoding and close the html element.
    QVERIFY(saved.contains(u"<meta charset=\"gb18030\" />"_s));
    QVERIFY(saved.trimmed().endsWith(u"</html>"_s));
    // What the title said is still there, as text.
    if (!title.isNull())
        QVERIFY2(saved.contains(title.remove(QChar(u'\0')).toHtmlEscaped()), qPrintable(saved));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT classes are declared
// in this file.
QTEST_MAIN(AnalysisViewTest)

#include "tst_analysisview.moc"

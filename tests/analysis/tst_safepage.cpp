#include "analysistest.h"
#include "safepage.h"
#include "textcodec.h"

using namespace Qt::StringLiterals;

namespace {

const QUrl site(u"http://www.123cha.com"_s);

QString cutNote()
{
    return u"<p>"_s + pageCutNote() + u"</p>"_s;
}

SafePageLimits limitsWith(void (*change)(SafePageLimits &))
{
    SafePageLimits limits;
    change(limits);
    return limits;
}

} // namespace

void AnalysisTest::safePage_writesTheAllowListOnly_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("written");

    QTest::newRow("an analysis table")
        << uR"x(<table id="r" width="100%" border="1" cellspacing="0" cellpadding="6">)x"
           uR"x(<tr><th colspan="2" bgcolor="#f3e2c7">「陈伟」的姓名分析</th></tr>)x"
           uR"x(<tr><td width="20%">天格</td><td valign="top">刚强之数（大吉）</td></tr></table>)x"_s
        << uR"x(<table width="100%" border="1" cellspacing="0" cellpadding="6">)x"
           uR"x(<tr><th colspan="2" bgcolor="#f3e2c7">「陈伟」的姓名分析</th></tr>)x"
           uR"x(<tr><td width="20%">天格</td><td valign="top">刚强之数（大吉）</td></tr></table>)x"_s;
    QTest::newRow("blocks, lists and text styles")
        << u"<div><b>吉</b><strong>强</strong><i>斜</i><em>重</em><u>线</u><span>字</span></div>"
           u"<center>中</center><h3>题</h3><hr><p>段<br>行</p><ul><li>甲<li>乙</ul><ol><li>丙</ol>"_s
        << u"<div><b>吉</b><strong>强</strong><i>斜</i><em>重</em><u>线</u><span>字</span></div>"
           u"<center>中</center><h3>题</h3><hr><p>段<br>行</p><ul><li>甲</li><li>乙</li></ul>"
           u"<ol><li>丙</li></ol>"_s;
    QTest::newRow("scripts, styles, frames, forms and objects go with their content")
        << u"前<script>alert(1)</script><style>p{}</style><title>题</title><iframe>框</iframe>"
           u"<object data=x>物</object><form>表<input value=v></form><svg><text>图</text></svg>"
           u"<math><mi>式</mi></math><template><p>模</p></template><noscript>无</noscript>"
           u"<select><option>选</select><button>钮</button><meta charset=utf-8><link rel=x>后"_s
        << u"前后"_s;
    QTest::newRow("unknown elements give way to their content")
        << u"<nobr>长</nobr><x-name>名</x-name><small>小</small><label>签</label>"_s
        << u"长名小签"_s;
    QTest::newRow("table sections give way to their rows")
        << u"<table><thead><tr><th>头</th></tr></thead><tbody><tr><td>身</td></tr></tbody>"
           u"<tfoot><tr><td>尾</td></tr></tfoot></table>"_s
        << u"<table><tr><th>头</th></tr><tr><td>身</td></tr><tr><td>尾</td></tr></table>"_s;
    QTest::newRow("captions and columns go")
        << u"<table><caption>题</caption><colgroup><col width=9></colgroup><tr><td>格</td></tr>"
           u"</table>"_s
        << u"<table><tr><td>格</td></tr></table>"_s;
    QTest::newRow("images give way to their alt text")
        << uR"x(<img src="/etc/passwd" alt="标志">名<img src="a.png"><img src=x alt="<b>&amp;">)x"_s
        << u"标志名&lt;b&gt;&amp;"_s;
    QTest::newRow("block elements unknown to the view become divisions")
        << u"<blockquote>引</blockquote><section>节</section><pre>预</pre><dl><dt>项<dd>释</dl>"_s
        << u"<div>引</div><div>节</div><div>预</div><div><div>项</div><div>释</div></div>"_s;
    // The parser would close the outer item or heading on reading the inner one back.
    QTest::newRow("a list item inside another with no list between")
        << u"<li>一<section><li>二</section>"_s << u"<li>一<div><div>二</div></div></li>"_s;
    QTest::newRow("a heading right inside a heading")
        << u"<h1>大<nobr><h2>小</h2></nobr></h1>"_s << u"<h1>大<div>小</div></h1>"_s;
    QTest::newRow("attributes clamped, checked or left out")
        << uR"x(<table width=99999 border=100 cellpadding=-4 align=middle bgcolor=RED>)x"
           uR"x(<tr valign=TOP bgcolor=#ABC><td colspan=99999 rowspan=0 width=0 nowrap )x"
           uR"x(bgcolor=ffeedd align=JUSTIFY>甲</td><td width="250%" bgcolor="#12" style="x">乙)x"
           uR"x(</td></tr></table><font color="#FF0000" size="+9" face="Arial">丙</font>)x"
           uR"x(<font size=7 color="url(x)">丁</font>)x"
           uR"x(<p style="color:red" class=c onclick="go()" align=left>戊</p>)x"_s
        << uR"x(<table width="2000" border="8" bgcolor="red"><tr valign="top" bgcolor="#abc">)x"
           uR"x(<td colspan="20" rowspan="1" bgcolor="#ffeedd" align="justify">甲</td>)x"
           uR"x(<td width="100%">乙</td></tr></table><font color="#ff0000">丙</font>)x"
           uR"x(<font size="7">丁</font><p align="left">戊</p>)x"_s;
    QTest::newRow("web and in-page links kept, relative ones made absolute")
        << uR"x(<a href="http://a.cn/x?q=1&amp;t=0">一</a><a href="HTTPS://a.cn">二</a>)x"
           uR"x(<a href="/xm/?q=1">三</a><a href="#top">四</a><a href="">五</a>)x"
           uR"x(<a href="//a.cn/y">六</a><a name="top">七</a><a id="end"></a>)x"_s
        << uR"x(<a href="http://a.cn/x?q=1&amp;t=0">一</a><a href="HTTPS://a.cn">二</a>)x"
           uR"x(<a href="http://www.123cha.com/xm/?q=1">三</a><a href="#top">四</a><a href="">五</a>)x"
           uR"x(<a href="http://a.cn/y">六</a><a name="top">七</a><a name="end"></a>)x"_s;
    QTest::newRow("links of other schemes give way to their text")
        << uR"x(<a href="javascript:alert(1)">一</a><a href="JaVa&#9;ScRipt:x">二</a>)x"
           uR"x(<a href=" data:text/html,x">三</a><a href="vbscript:x">四</a>)x"
           uR"x(<a href="mailto:a@b.cn">五</a><a href="file:///etc/passwd">六</a>)x"
           uR"x(<a name="two words">七</a>)x"_s
        << u"一二三四五六七"_s;
    QTest::newRow("texts and attributes escaped")
        << uR"x(<p>&lt;script&gt;alert("x") &amp; 'y'</p><a href='/x?a="b"&lt;'>链</a>)x"_s
        << uR"x(<p>&lt;script&gt;alert("x") &amp; 'y'</p>)x"
           uR"x(<a href="http://www.123cha.com/x?a=&quot;b&quot;&lt;">链</a>)x"_s;
    // The parser reads control characters as U+FFFD, and a reference to U+0000 too.
    QTest::newRow("control characters left out, tabs and line breaks kept")
        << u"甲\u0001乙\u007F丙\u0085丁\uFEFF戊&#0;己&#x7f;&#x1b;庚\t辛\n壬"_s
        << u"甲\uFFFD乙\uFFFD丙\uFFFD丁戊\uFFFD己庚\t辛\n壬"_s;
    QTest::newRow("comments go") << u"甲<!-- <script>x</script> -->乙"_s << u"甲乙"_s;
    QTest::newRow("empty") << QString() << QString();
}

void AnalysisTest::safePage_writesTheAllowListOnly()
{
    QFETCH(QString, fragment);
    QFETCH(QString, written);

    QCOMPARE(safePageHtml(fragment, site), written);
    QCOMPARE(safeAnalysisPage(toText(fragment), site), written);
    QCOMPARE(safePageHtml(written, site), written);
}

void AnalysisTest::safePage_makesLinksAbsolute_data()
{
    QTest::addColumn<QUrl>("from"); // the site's address
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("written"); // null: the link gives way to its text

    // Each would lead a saved page's reader to a file of their own, or to a share.
    QTest::newRow("root-relative")
        << site << u"/etc/passwd"_s << u"http://www.123cha.com/etc/passwd"_s;
    QTest::newRow("parent-relative")
        << site << u"../../../../root/.bashrc"_s << u"http://www.123cha.com/root/.bashrc"_s;
    QTest::newRow("backslashes") << site << u"\\\\127.0.0.1\\share\\x"_s
                                 << u"http://127.0.0.1/share/x"_s;
    QTest::newRow("protocol-relative") << site << u"//host/x"_s << u"http://host/x"_s;
    QTest::newRow("relative") << site << u"x.php?m=陈伟#end"_s
                              << u"http://www.123cha.com/x.php?m=陈伟#end"_s;
    QTest::newRow("dot segments") << site << u"./a/./b/../c/.."_s << u"http://www.123cha.com/a/"_s;
    QTest::newRow("a query alone") << site << u"?q=1"_s << u"http://www.123cha.com/?q=1"_s;
    QTest::newRow("backslashes in the query stay")
        << site << u"/a\\b?c\\d#e\\f"_s << u"http://www.123cha.com/a/b?c\\d#e\\f"_s;
    // As browsers read them: the site's scheme alone is relative, another's leads to a host.
    QTest::newRow("the site's scheme without slashes")
        << site << u"http:/etc/passwd"_s << u"http://www.123cha.com/etc/passwd"_s;
    QTest::newRow("another scheme without slashes")
        << site << u"HTTPS:evil.cn\\x"_s << u"https://evil.cn/x"_s;
    QTest::newRow("backslashes after the scheme")
        << site << u"http:\\\\evil.cn\\x"_s << u"http://evil.cn/x"_s;
    QTest::newRow("three slashes") << site << u"http:///etc/passwd"_s << u"http://etc/passwd"_s;
    QTest::newRow("no host") << site << u"http://"_s << QString();
    QTest::newRow("no host after two slashes") << site << u"//?x"_s << QString();
    QTest::newRow("absolute, kept as written")
        << site << u"HTTP://a.cn/b/../c?d=陈"_s << u"HTTP://a.cn/b/../c?d=陈"_s;
    QTest::newRow("a file") << site << u"file:///etc/passwd"_s << QString();
    QTest::newRow("a mirror with a path and credentials")
        << QUrl(u"http://user:secret@127.0.0.1:8080/mirror/"_s) << u"x/../y"_s
        << u"http://127.0.0.1:8080/mirror/y"_s;
    QTest::newRow("no web site to resolve against") << QUrl() << u"/etc/passwd"_s << QString();
    QTest::newRow("no web site, absolute") << QUrl() << u"https://a.cn/"_s << u"https://a.cn/"_s;
}

void AnalysisTest::safePage_makesLinksAbsolute()
{
    QFETCH(QUrl, from);
    QFETCH(QString, href);
    QFETCH(QString, written);
    const QString link = u"<a href=\""_s + href + u"\">链</a>"_s;
    const QString expected =
        written.isNull() ? u"链"_s : u"<a href=\""_s + written + u"\">链</a>"_s;

    QCOMPARE(safePageHtml(link, from), expected);
    QCOMPARE(safePageHtml(expected, from), expected);
}

void AnalysisTest::safePage_cutsWhatGoesPastALimit_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<SafePageLimits>("limits");
    QTest::addColumn<QString>("written");

    QTest::newRow("nesting") << u"<div><span><b>深<i>处</i></b></span></div>"_s
                             << limitsWith([](SafePageLimits &limits) { limits.maxDepth = 3; })
                             << u"<div><span><b>深</b></span></div>"_s + cutNote();
    QTest::newRow("tables in tables")
        << u"<table><tr><td>一<table><tr><td>二<table><tr><td>三</td></tr></table>"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableDepth = 2; })
        << u"<table><tr><td>一<table><tr><td>二</td></tr></table></td></tr></table>"_s + cutNote();
    QTest::newRow("elements") << u"<b>一</b><i>二</i><br><u>三</u>"_s
                              << limitsWith([](SafePageLimits &limits) { limits.maxElements = 3; })
                              << u"<b>一</b><i>二</i><br>"_s + cutNote();
    // The cells of the grid Qt lays a table out on count, not the cells written: a row takes as
    // many as the table is wide, and a cell that spans rows pushes the cells below it to the right.
    QTest::newRow("table cells, every row as wide as the table")
        << u"<table><tr><td>一</td><td>二</td></tr><tr><td>三</td></tr></table>后"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 3; })
        << u"<table><tr><td>一</td><td>二</td></tr></table>"_s + cutNote();
    QTest::newRow("column spans narrowed to what is left")
        << u"<table><tr><td colspan=3>一</td><td colspan=3>二</td><td>三</td></tr></table>后"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 4; })
        << uR"(<table><tr><td colspan="3">一</td><td colspan="1">二</td></tr></table>)"_s +
               cutNote();
    QTest::newRow("row spans pushing cells to the right")
        << u"<table><tr><td rowspan=3>一</td></tr><tr><td>二</td></tr><tr><td>三</td></tr></table>"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 5; })
        << uR"(<table><tr><td rowspan="3">一</td></tr><tr><td>二</td></tr></table>)"_s + cutNote();
    QTest::newRow("row spans, within the limit")
        << u"<table><tr><td rowspan=3>一</td></tr><tr><td>二</td></tr><tr><td>三</td></tr></table>"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 6; })
        << uR"(<table><tr><td rowspan="3">一</td></tr><tr><td>二</td></tr><tr><td>三</td></tr>)"
           uR"(</table>)"_s;
    QTest::newRow("both spans")
        << u"<table><tr><td colspan=2 rowspan=2>一</td><td>二</td></tr><tr><td>三</td></tr></table>"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 5; })
        << uR"(<table><tr><td colspan="2" rowspan="2">一</td><td>二</td></tr></table>)"_s +
               cutNote();
    // Each row's cells start past all those above: 6 cells written, a grid of 3 by 12 for Qt.
    const QString spanned = uR"(<td colspan="2" rowspan="9">x</td><td colspan="2" rowspan="9">)"
                            uR"(y</td>)"_s;
    QTest::newRow("overlapping row spans")
        << u"<table>"_s + u"<tr><td colspan=2 rowspan=9>x<td colspan=2 rowspan=9>y"_s.repeated(3)
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 35; })
        << u"<table><tr>"_s + spanned + u"</tr><tr>"_s + spanned +
               uR"(</tr><tr><td colspan="2" rowspan="9">x</td><td colspan="1" rowspan="9">y</td>)"
               uR"(</tr></table>)"_s +
               cutNote();
    QTest::newRow("the grids of all tables together")
        << u"<table><tr><td><table><tr><td colspan=3>内</td></tr></table></td><td>外</td></tr>"
           u"</table>"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxTableCells = 4; })
        << uR"(<table><tr><td><table><tr><td colspan="3">内</td></tr></table></td></tr></table>)"_s +
               cutNote();
    QTest::newRow("list items") << u"<ul><li>一<li>二</ul><ol><li>三</ol>"_s
                                << limitsWith(
                                       [](SafePageLimits &limits) { limits.maxListItems = 2; })
                                << u"<ul><li>一</li><li>二</li></ul><ol></ol>"_s + cutNote();
    // A character weighs 2 outside tables; the first of a script 9 times that.
    QTest::newRow("text") << u"<p>陈伟吉凶参半好的</p>"_s << limitsWith([](SafePageLimits &limits) {
        limits.maxLayoutWeight = 32 + 30;
    }) << u"<p>陈伟吉凶参半好</p>"_s + cutNote();
    QTest::newRow("text of another script weighs more")
        << u"<p>陈a陈a陈a</p>"_s
        << limitsWith([](SafePageLimits &limits) { limits.maxLayoutWeight = 32 + 4 * 18; })
        << u"<p>陈a陈a</p>"_s + cutNote();
    // Each element weighs 16 and each character 1, twice that in a table and doubled again in
    // each table inside it: 32 for the outer table, its row and cell, and for the inner table; 64
    // for its row and cell. A character in the outer cell weighs 2, in the inner 4.
    QTest::newRow("text in nested tables weighs more")
        << u"<table><tr><td>一二<table><tr><td>三四五六七</td></tr></table></td></tr></table>"_s
        << limitsWith([](SafePageLimits &limits) {
               limits.maxLayoutWeight = 4 * 32 + 2 * 64 + 18 + 2 + 4 * 4;
           })
        << u"<table><tr><td>一二<table><tr><td>三四五六</td></tr></table></td></tr></table>"_s +
               cutNote();
    QTest::newRow("start tags beyond the parser's reach")
        << u"<x-a>"_s.repeated(8'001) + u"末"_s << SafePageLimits{} << cutNote();
    QTest::newRow("bytes beyond the parser's reach")
        << u"前<!--"_s + QString(10'000, u'x') + u"-->后"_s
        << limitsWith([](SafePageLimits &limits) {
               limits.maxLayoutWeight = 1'000;
               limits.maxElements = 10;
           })
        << u"前"_s + cutNote();
}

void AnalysisTest::safePage_cutsWhatGoesPastALimit()
{
    QFETCH(QString, fragment);
    QFETCH(SafePageLimits, limits);
    QFETCH(QString, written);

    QCOMPARE(safePageHtml(fragment, site, limits), written);
    // The note counts against no limit, so that the page reads back as it is.
    QCOMPARE(safePageHtml(written, site, limits), written);
}

void AnalysisTest::safePage_breaksLongRuns_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("written");

    const QString zwsp(QChar(0x200B));
    QTest::newRow("Latin") << u"abcdefghij"_s << u"abcd"_s + zwsp + u"efgh"_s + zwsp + u"ij"_s;
    QTest::newRow("across inline elements")
        << u"ab<b>cd</b>ef<i>ghij</i>"_s
        << u"ab<b>cd</b>"_s + zwsp + u"ef<i>gh"_s + zwsp + u"ij</i>"_s;
    QTest::newRow("not across blocks")
        << u"<p>abcd</p><p>efgh</p>"_s << u"<p>abcd</p><p>efgh</p>"_s;
    QTest::newRow("Greek") << u"αβγδεζ"_s << u"αβγδ"_s + zwsp + u"εζ"_s;
    QTest::newRow("no-break spaces run on")
        << u"a\u00A0b\u00A0c"_s << u"a\u00A0b\u00A0"_s + zwsp + u"c"_s;
    QTest::newRow("Chinese punctuation runs on")
        << u"。。。。。"_s << u"。。。。"_s + zwsp + u"。"_s;
    QTest::newRow("never inside a surrogate pair")
        << u"abc\U0001F600\U0001F600"_s << u"abc\U0001F600"_s + zwsp + u"\U0001F600"_s;
    QTest::newRow("spaces break") << u"abcd efgh ijkl"_s << u"abcd efgh ijkl"_s;
    QTest::newRow("ideographs break") << u"陈伟吉凶参半好的"_s << u"陈伟吉凶参半好的"_s;
    QTest::newRow("breaks already there")
        << u"abcd"_s + zwsp + u"efgh"_s << u"abcd"_s + zwsp + u"efgh"_s;
}

void AnalysisTest::safePage_breaksLongRuns()
{
    QFETCH(QString, fragment);
    QFETCH(QString, written);
    SafePageLimits limits;
    limits.maxUnbrokenRun = 4;

    QCOMPARE(safePageHtml(fragment, site, limits), written);
    QCOMPARE(safePageHtml(written, site, limits), written);
}

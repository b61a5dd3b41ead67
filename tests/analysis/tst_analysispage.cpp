/*
 * Tests the two text steps applied to a fetched analysis page: trimAnalysisPage cuts out the
 * analysis and rewriteAnalysisPage replaces a few fixed strings within it. Each row is written as
 * readable text and then encoded to bytes, and results are compared as bytes.
 */
#include "analysistest.h"

#include "analysispage.h"
#include "textcodec.h"

namespace {

// Encodes with the program's own codec, so the rows hold the same encoded bytes that the two
// functions see in use.
QByteArray gbk(QStringView text)
{
    return toText(text).toBytes();
}

} // namespace

// The fragment starts at the first `<table id=` and stops just before the first `<div
// id="footer">` in the page. A missing marker, an end marker that comes first, or markers in
// another case all give an empty result.
void AnalysisTest::trim_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("fragment");

    QTest::newRow("both markers")
        << gbk(uR"(<html><table id="r"><td>陈伟</td></table><div id="footer">版权</div>)")
        << gbk(uR"(<table id="r"><td>陈伟</td></table>)");
    // The start marker still counts when the end marker follows it at once, so the fragment is
    // only the marker itself.
    QTest::newRow("markers are the whole page")
        << gbk(uR"(<table id=<div id="footer">)") << gbk(u"<table id=");
    QTest::newRow("several start markers: from the first")
        << gbk(uR"(头<table id=a>一<table id=b>二<div id="footer">)")
        << gbk(u"<table id=a>一<table id=b>二");
    QTest::newRow("several end markers: up to the first")
        << gbk(uR"(<table id=a>一<div id="footer">二<div id="footer">)") << gbk(u"<table id=a>一");
    QTest::newRow("start marker missing") << gbk(uR"(<table>一<div id="footer">)") << QByteArray();
    QTest::newRow("end marker missing") << gbk(u"<table id=a>一<div id=\"foot\">") << QByteArray();
    QTest::newRow("end before start") << gbk(uR"(<div id="footer"><table id=a>一)") << QByteArray();
    // The end marker used is the first one in the whole page, not the first one after the start,
    // so a later end marker does not save the row.
    QTest::newRow("end before start, another end after")
        << gbk(uR"(<div id="footer"><table id=a>一<div id="footer">)") << QByteArray();
    QTest::newRow("markers in another case")
        << gbk(uR"(<TABLE id=a>一<div id="FOOTER">)") << QByteArray();
    QTest::newRow("empty page") << QByteArray() << QByteArray();
}

void AnalysisTest::trim()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, fragment);

    QCOMPARE(trimAnalysisPage(Text::fromBytes(page)).toBytes(), fragment);
}

// Three fixed strings are replaced wherever they occur as bare substrings: the script address, the
// lookup path, and the lookup caption. The lookup path becomes a search prefix, and the name after
// it is left as it was.
void AnalysisTest::rewrite_data()
{
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<QByteArray>("rewritten");

    QTest::newRow("advertising script")
        << gbk(uR"(<script src="http://images.sohu.com/cs/jsfile/js/cpc.js"></script>)")
        << gbk(uR"(<script src="Quenlo工作室"></script>)");
    QTest::newRow("lookup link keeps the name after it")
        << gbk(uR"(<a href="/idcard/id5.php?m=%B3%C2%CE%B0">)")
        << gbk(uR"(<a href="http://www.google.com/search?hl=zh-CN&q=%B3%C2%CE%B0">)");
    // The match ignores what surrounds it, so the host in front of the path stays and the search
    // address is joined straight onto it.
    QTest::newRow("lookup link inside a longer address")
        << gbk(u"http://www.123cha.com/idcard/id5.php?m=陈伟&x=1")
        << gbk(u"http://www.123cha.comhttp://www.google.com/search?hl=zh-CN&q=陈伟&x=1");
    QTest::newRow("lookup caption")
        << gbk(u"<a>★看看谁和我同名同姓</a>") << gbk(u"<a>★谷歌搜索一下这个名字★</a>");
    QTest::newRow("every target, more than once, among other text")
        << gbk(u"<table id=a>陈伟 http://images.sohu.com/cs/jsfile/js/cpc.js 吉"
               u"<a href=\"/idcard/id5.php?m=陈伟\">★看看谁和我同名同姓</a>"
               u"http://images.sohu.com/cs/jsfile/js/cpc.js/idcard/id5.php?m=★看看谁和我同名同姓")
        << gbk(u"<table id=a>陈伟 Quenlo工作室 吉"
               u"<a "
               u"href=\"http://www.google.com/search?hl=zh-CN&q=陈伟\">★谷歌搜索一下这个名字★</a>"
               u"Quenlo工作室http://www.google.com/search?hl=zh-CN&q=★谷歌搜索一下这个名字★");
    // Adjacent occurrences are each replaced in turn, with nothing lost or doubled between them.
    QTest::newRow("targets side by side")
        << gbk(u"http://images.sohu.com/cs/jsfile/js/cpc.js/idcard/id5.php?m=/idcard/id5.php?m="
               u"★看看谁和我同名同姓★看看谁和我同名同姓http://images.sohu.com/cs/jsfile/js/cpc.js")
        << gbk(u"Quenlo工作室http://www.google.com/search?hl=zh-CN&q="
               u"http://www.google.com/search?hl=zh-CN&q="
               u"★谷歌搜索一下这个名字★★谷歌搜索一下这个名字★Quenlo工作室");
    // Each of these differs from a target by a little: a letter cut off, another parameter name, a
    // shortened caption, another star. So none of them may change.
    const QByteArray nearMisses =
        gbk(u"<table id=a>http://images.sohu.com/cs/jsfile/js/cpc.j /idcard/id5.php?n= "
            u"★看看谁和我同名 ☆看看谁和我同名同姓</table>");
    QTest::newRow("near misses pass unchanged") << nearMisses << nearMisses;
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void AnalysisTest::rewrite()
{
    QFETCH(QByteArray, fragment);
    QFETCH(QByteArray, rewritten);

    QCOMPARE(rewriteAnalysisPage(Text::fromBytes(fragment)).toBytes(), rewritten);
}

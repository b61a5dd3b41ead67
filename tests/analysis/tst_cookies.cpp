#include "analysistest.h"

#include "analysisurl.h"
#include "cookiejar.h"
#include "loopbackhttpserver.h"
#include "textcodec.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

using Sets = QList<std::pair<QUrl, QByteArray>>; // Set-Cookie headers with the page that sent each

const QUrl page(u"http://www.123cha.com/xm/"_s);

Sets numbered(const QUrl &from, int count, const QByteArray &prefix = "c")
{
    Sets sets;
    for (int i = 0; i < count; ++i)
        sets.append({from, prefix + QByteArray::number(i) + "=v; Path=/"});
    return sets;
}

QByteArray numberedHeader(int first, int last)
{
    QByteArrayList cookies;
    for (int i = first; i <= last; ++i)
        cookies.append("c" + QByteArray::number(i) + "=v");
    return cookies.join("; ");
}

// A page that carries the analysis, so that a query of it ends well.
const QByteArray analysisPage = R"(<table id="r"><tr><td>ok</td></tr></table><div id="footer">)";

} // namespace

void AnalysisTest::cookieJar_data()
{
    QTest::addColumn<Sets>("sets");
    QTest::addColumn<QUrl>("asked");
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("kept for the host")
        << Sets{{page, "a=1"}} << QUrl(u"http://www.123cha.com/xm/x"_s) << QByteArray("a=1");
    // Without a Path attribute, the path of the page that set it, up to its last slash.
    QTest::newRow("not for another path of the host")
        << Sets{{page, "a=1"}} << QUrl(u"http://www.123cha.com/x"_s) << QByteArray();
    QTest::newRow("not for a host above it")
        << Sets{{page, "a=1"}} << QUrl(u"http://123cha.com/"_s) << QByteArray();
    QTest::newRow("a domain's reach its other hosts")
        << Sets{{page, "d=1; Domain=123cha.com; Path=/"}} << QUrl(u"http://img.123cha.com/"_s)
        << QByteArray("d=1");
    QTest::newRow("none for a public suffix")
        << Sets{{QUrl(u"http://a.com.cn/"_s), "p=1; Domain=com.cn"}} << QUrl(u"http://b.com.cn/"_s)
        << QByteArray();
    QTest::newRow("none for another site") << Sets{{page, "o=1; Domain=example.org"}}
                                           << QUrl(u"http://example.org/"_s) << QByteArray();
    QTest::newRow("secure ones over https only")
        << Sets{{page, "s=1; Secure"}, {page, "p=1"}} << QUrl(u"http://www.123cha.com/xm/"_s)
        << QByteArray("p=1");
    QTest::newRow("within their path")
        << Sets{{page, "in=1; Path=/xm"}, {page, "out=1; Path=/xmas"}}
        << QUrl(u"http://www.123cha.com/xm/?q=1"_s) << QByteArray("in=1");
    QTest::newRow("a later one of the same name replaces it")
        << Sets{{page, "a=1; Path=/"}, {page, "a=2; Path=/"}} << page << QByteArray("a=2");
    QTest::newRow("an expiry in the past deletes it")
        << Sets{{page, "a=1; Path=/"}, {page, "a=; Expires=Thu, 01 Jan 1970 00:00:00 GMT; Path=/"}}
        << page << QByteArray();

    // Any of them could end the request's header early, or bend it, in a server's reading.
    for (const char control : {'\r', '\n', '\0', '\t', '\x1f', '\x7f'}) {
        const QByteArray name = "control " + QByteArray::number(int(control), 16);
        QTest::newRow(name.constData())
            << Sets{{page, "bad=a" + QByteArray(1, control) + "b; Path=/"},
                    {page, "b" + QByteArray(1, control) + "d=1; Path=/"},
                    {page, "good=1; Path=/"}}
            << page << QByteArray("good=1");
    }

    const QByteArray name = "big=";
    QTest::newRow("4096 bytes of name and value")
        << Sets{{page, name + QByteArray(4096 - name.size() + 1, 'v')}} << page
        << name + QByteArray(4096 - name.size() + 1, 'v');
    QTest::newRow("4097 bytes of name and value")
        << Sets{{page, name + QByteArray(4096 - name.size() + 2, 'v')}} << page << QByteArray();

    QTest::newRow("the domain's oldest give way")
        << numbered(page, 60) << page << numberedHeader(10, 59);
    // 61 hosts of 50 each: the first host's are the oldest, and go.
    Sets everywhere;
    for (int host = 0; host <= 60; ++host)
        everywhere += numbered(QUrl(u"http://h%1.example.org/"_s.arg(host)), 50);
    QTest::newRow("the oldest of all give way")
        << everywhere << QUrl(u"http://h0.example.org/"_s) << QByteArray();
    QTest::newRow("the others stay")
        << everywhere << QUrl(u"http://h1.example.org/"_s) << numberedHeader(0, 49);
}

void AnalysisTest::cookieJar()
{
    QFETCH(Sets, sets);
    QFETCH(QUrl, asked);
    QFETCH(QByteArray, header);

    CookieJar jar;
    for (const auto &[from, setCookie] : sets)
        jar.setCookies(setCookie, from);

    QCOMPARE(jar.cookieHeader(asked), header);
    QVERIFY(jar.size() <= CookieJar::maxCookies);
}

// A site that sets thousands of cookies on every step of a redirect chain costs its own fetch a
// moment and a later one nothing: the jar keeps no more than its bounds, whatever came.
void AnalysisTest::cookies_thousandsOnEveryRedirect()
{
    constexpr int hops = 10;
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    qsizetype headerBytes = 0;
    for (int hop = 0; hop < hops; ++hop) {
        LoopbackHttpServer::Response moved =
            LoopbackHttpServer::redirect("/hop" + QByteArray::number(hop + 1));
        for (int i = 0; headerBytes < 240 * 1024; ++i) {
            const QByteArray cookie =
                "h" + QByteArray::number(hop) + "c" + QByteArray::number(i) + "=v; Path=/";
            moved.headers.append({QByteArray("Set-Cookie"), cookie});
            headerBytes += cookie.size() + 14;
        }
        headerBytes = 0;
        server.setResponse(hop == 0 ? "/xm/" : "/hop" + QByteArray::number(hop), moved);
    }
    server.setResponse("/hop" + QByteArray::number(hops), LoopbackHttpServer::page(analysisPage));
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    QueryRun run(settings);
    QElapsedTimer elapsed;
    elapsed.start();

    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, 30'000);

    // Within the program's own deadline, with time to spare.
    QCOMPARE(run.answer().failure, AnalysisFailure::None);
    QVERIFY2(elapsed.elapsed() < settings.timeout.count() / 2,
             qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(server.requestLines().size(), hops + 1);

    // The same host, its page now answered at once, with what the jar kept.
    server.setResponse("/xm/", LoopbackHttpServer::page(analysisPage));
    elapsed.restart();
    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 2, 30'000);
    QCOMPARE(run.answer(1).failure, AnalysisFailure::None);
    QVERIFY2(elapsed.elapsed() < 1'000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(server.requestLines().size(), hops + 2);
    const QByteArray head = server.requestHeads().constLast();
    const qsizetype start = head.indexOf("\r\nCookie: ");
    QVERIFY(start > 0);
    const QByteArray cookies =
        head.sliced(start + 10, head.indexOf("\r\n", start + 2) - start - 10);
    QCOMPARE(cookies.count("; ") + 1, CookieJar::maxPerDomain);
    // The last hop's newest are the ones kept.
    QVERIFY2(cookies.contains("h9c"), cookies.first(100).constData());
}

// What the fetcher does with a cookie holding a control character, end to end: the server's
// response carries it as it is, and the next request's head never holds it.
void AnalysisTest::cookies_withControlCharactersNeverReachARequest_data()
{
    QTest::addColumn<QByteArray>("setCookie");
    QTest::addColumn<AnalysisFailure>("failure");
    QTest::addColumn<QByteArray>("sent"); // the next request's Cookie header, if any

    QTest::newRow("carriage return") << QByteArray("bad=a\rX-Injected: 1; Path=/")
                                     << AnalysisFailure::None << QByteArray("good=1");
    QTest::newRow("escape") << QByteArray("bad=a\x1b[2Jb; Path=/") << AnalysisFailure::None
                            << QByteArray("good=1");
    QTest::newRow("delete") << QByteArray("bad=a\x7f; Path=/") << AnalysisFailure::None
                            << QByteArray("good=1");
    // libcurl refuses a head with a zero byte as a whole, the good cookie with it.
    QTest::newRow("zero byte") << QByteArray("bad=a\0b; Path=/", 15) << AnalysisFailure::Network
                               << QByteArray();
}

void AnalysisTest::cookies_withControlCharactersNeverReachARequest()
{
    QFETCH(QByteArray, setCookie);
    QFETCH(AnalysisFailure, failure);
    QFETCH(QByteArray, sent);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackHttpServer::Response response = LoopbackHttpServer::page(analysisPage);
    response.headers.append({QByteArray("Set-Cookie"), setCookie});
    response.headers.append({QByteArray("Set-Cookie"), QByteArray("good=1; Path=/")});
    server.setResponse("/xm/", response);
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, 10'000);
    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 2, 10'000);

    QCOMPARE(run.answer().failure, failure);
    const QByteArray head = server.requestHeads().constLast();
    QCOMPARE(head.contains("\r\nCookie: " + sent + "\r\n"), !sent.isEmpty());
    QVERIFY2(!head.contains("bad") && !head.contains("X-Injected"), head.constData());
}

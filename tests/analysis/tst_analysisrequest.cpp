/*
 * Checks how the analysis query address is built from a site base and a name, what request line a
 * full query sends to a loopback server, and how the settings read their site base from an
 * environment variable. requestUrl calls analysisRequestUrl directly. requestLine runs a QueryRun
 * against LoopbackHttpServer and compares the request lines the server recorded.
 * settingsFromEnvironment sets or unsets the variable and then reads
 * AnalysisSettings::fromEnvironment.
 */
#include "analysistest.h"

#include "analysisurl.h"
#include "environmentguard.h"
#include "loopbackhttpserver.h"
#include "textcodec.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the exact line the server should record when the q value is the given already-encoded
// bytes; t is always 0, so an empty name gives "GET /xm/?q=&t=0 HTTP/1.1".
QByteArray expectedRequestLine(const QByteArray &encodedName)
{
    return "GET /xm/?q=" + encodedName + "&t=0 HTTP/1.1";
}

} // namespace

void AnalysisTest::requestUrl_data()
{
    QTest::addColumn<QUrl>("siteBase");
    QTest::addColumn<QByteArray>("address");

    // Every row expects /xm/ with only q and t, so the path, query and fragment of the site base
    // are dropped; the third row keeps port 8080 but loses ?x=1#top.
    QTest::newRow("public site") << QUrl(u"http://www.123cha.com"_s)
                                 << QByteArray("http://www.123cha.com/xm/?q=%B3%C2%CE%B0&t=0");
    QTest::newRow("trailing slash") << QUrl(u"http://www.123cha.com/"_s)
                                    << QByteArray("http://www.123cha.com/xm/?q=%B3%C2%CE%B0&t=0");
    QTest::newRow("port, query and fragment")
        << QUrl(u"http://127.0.0.1:8080/?x=1#top"_s)
        << QByteArray("http://127.0.0.1:8080/xm/?q=%B3%C2%CE%B0&t=0");
}

void AnalysisTest::requestUrl()
{
    QFETCH(QUrl, siteBase);
    QFETCH(QByteArray, address);

    // The name goes through toText before it is encoded, so q carries the percent-encoding of
    // those bytes, not of UTF-8.
    const QUrl url = analysisRequestUrl(siteBase, toText(u"陈伟"));
    QVERIFY(url.isValid());
    QCOMPARE(url.toEncoded(), address);
}

void AnalysisTest::requestLine_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("requestLine");

    QTest::newRow("Chinese name") << toText(u"陈伟").toBytes()
                                  << expectedRequestLine("%B3%C2%CE%B0");
    QTest::newRow("empty name") << QByteArray() << expectedRequestLine("");
    QTest::newRow("space") << toText(u"陈 伟").toBytes() << expectedRequestLine("%B3%C2%20%CE%B0");
    // & and = must be escaped, or "a&t=1" would add a second t parameter to the query.
    QTest::newRow("ampersand") << QByteArray("a&t=1") << expectedRequestLine("a%26t%3D1");
    QTest::newRow("hash") << QByteArray("a#b") << expectedRequestLine("a%23b");
    // A literal percent sign is escaped as well: "100%25" becomes 100%2525, so a name is never
    // taken as already encoded.
    QTest::newRow("percent") << QByteArray("100%25") << expectedRequestLine("100%2525");
    QTest::newRow("unreserved pass as they are")
        << QByteArray("AZaz09-._~") << expectedRequestLine("AZaz09-._~");

    // Qt leaves some delimiters encoded and decodes others; none may change on the way.
    QByteArray everyByte;
    QByteArray everyByteEncoded;
    // For each byte from 1 to 255, letters, digits and -._~ stay as they are and every other byte
    // becomes % plus two uppercase hex digits; for example byte 10 gives "a", is padded to "0a"
    // and becomes %0A.
    for (int byte = 1; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        everyByte += c;
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || QByteArrayView("-._~").contains(c);
        everyByteEncoded +=
            unreserved ? QByteArray(1, c)
                       : '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    }
    QTest::newRow("every byte") << everyByte << expectedRequestLine(everyByteEncoded);
}

void AnalysisTest::requestLine()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, requestLine);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // The page holds a table and a footer div, so the query ends with no failure and only the
    // request line is under test.
    server.setResponse("/xm/", LoopbackHttpServer::page("<table id=a><div id=\"footer\">"));
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    QueryRun run(settings);

    run.query.queryNameAnalysis(Text::fromBytes(name));

    // Exactly one request line is expected, so the query must send no second request.
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, 10'000);
    QCOMPARE(run.answer().failure, AnalysisFailure::None);
    QCOMPARE(server.requestLines(), QList<QByteArray>{requestLine});
}

void AnalysisTest::settingsFromEnvironment_data()
{
    QTest::addColumn<std::optional<QByteArray>>("variable");
    QTest::addColumn<QUrl>("siteBase");

    // An unset variable and an empty one both fall back to the default site base.
    QTest::newRow("unset") << std::optional<QByteArray>() << QUrl(u"http://www.123cha.com"_s);
    QTest::newRow("empty") << std::optional<QByteArray>("") << QUrl(u"http://www.123cha.com"_s);
    QTest::newRow("address") << std::optional<QByteArray>("http://127.0.0.1:8080")
                             << QUrl(u"http://127.0.0.1:8080"_s);
    // A value without a scheme is read as http.
    QTest::newRow("host and port only")
        << std::optional<QByteArray>("127.0.0.1:8080") << QUrl(u"http://127.0.0.1:8080"_s);
}

void AnalysisTest::settingsFromEnvironment()
{
    QFETCH(std::optional<QByteArray>, variable);
    QFETCH(QUrl, siteBase);

    constexpr auto name = "NAMRIX_ANALYSIS_SITE";
    // The guard is created before the variable is changed and lives until the end of the test.
    const EnvironmentGuard guard(name);
    if (variable)
        qputenv(name, *variable);
    else
        qunsetenv(name);

    QCOMPARE(AnalysisSettings::fromEnvironment().siteBase, siteBase);
}

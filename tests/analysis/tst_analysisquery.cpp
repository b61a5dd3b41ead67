/*
 * Runs the name-analysis query end to end against LoopbackHttpServer instances on 127.0.0.1. Each
 * test scripts the responses by request target, points AnalysisSettings::siteBase at a server,
 * starts a query through QueryRun and waits for its finished signal. The main table, answers,
 * checks the failure kind, HTTP status and fragment across many cases: redirects, error statuses,
 * cut connections, caps on head and body, content codings, charsets and zero bytes. The other
 * tests check several things: giving up closes the socket and leaves the process idle, the fetcher
 * may be deleted from its own callback, proxies and cookies are honoured, and cancelling or asking
 * again ends the earlier query as Cancelled. The helpers in the anonymous namespace build pages
 * and responses of exact sizes.
 */
#include "analysistest.h"

#include "analysisurl.h"
#include "compressed.h"
#include "environmentguard.h"
#include "failureexplanation.h"
#include "loopbackhttpserver.h"
#include "textcodec.h"

#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTcpServer>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

using Routes = QHash<QByteArray, LoopbackHttpServer::Response>;
using Delivery = LoopbackHttpServer::Delivery;

// This is the bound on every QTRY wait here. Rows that expect a Timeout give the program a much
// shorter timeout, so they finish within it.
constexpr int answerWaitMs = 10'000;

// The processor time the whole process has used, every thread's included.
std::chrono::milliseconds processorTime()
{
    // Multiplying by 1000 before dividing keeps millisecond resolution. For example, with
    // CLOCKS_PER_SEC of 1,000,000, 2,500,000 ticks give 2500 ms.
    return std::chrono::milliseconds(qint64(std::clock()) * 1000 / CLOCKS_PER_SEC);
}

QByteArray gbk(QStringView text)
{
    return toText(text).toBytes();
}

// This is the fragment that trimming should yield: it opens with the start marker, and pageAround
// adds the footer end marker after it.
const QString analysisTable = uR"(<table id="r"><tr><td>陈伟</td><td>吉</td></tr></table>)"_s;

QString pageAround(const QString &analysis)
{
    return u"<html><head><title>姓名测试</title></head><body>"_s + analysis +
           uR"(<div id="footer">版权所有</div></body></html>)"_s;
}

// The body still holds a complete analysis, so any failure in these rows comes from the status
// alone.
LoopbackHttpServer::Response status(int code)
{
    LoopbackHttpServer::Response response =
        LoopbackHttpServer::page(gbk(pageAround(analysisTable)));
    response.status = code;
    return response;
}

LoopbackHttpServer::Response delivered(LoopbackHttpServer::Response response, Delivery delivery)
{
    response.delivery = delivery;
    return response;
}

// A response written out byte for byte, head and all.
LoopbackHttpServer::Response asWritten(const QByteArray &bytes)
{
    // AsWritten sends no head of the server's own, so the bytes must carry the status line and
    // headers themselves.
    LoopbackHttpServer::Response response;
    response.body = bytes;
    response.delivery = Delivery::AsWritten;
    return response;
}

// `bytes` bytes of header lines, none longer than libcurl takes.
QByteArray paddingLines(qsizetype bytes, qsizetype longestLine = 60'000)
{
    // Each line is "X-Pad: ", up to longestLine filler bytes and CRLF, so the result can pass
    // `bytes` by the framing. For example, 90,000 gives a line of 60,000 and then one of 29,991,
    // which totals 90,009 bytes.
    QByteArray lines;
    while (lines.size() < bytes)
        lines += "X-Pad: " + QByteArray(std::min(bytes - lines.size(), longestLine), 'p') + "\r\n";
    return lines;
}

LoopbackHttpServer::Response coded(const QByteArray &body, const QByteArray &coding)
{
    LoopbackHttpServer::Response response = LoopbackHttpServer::page(body);
    response.headers.append({QByteArrayLiteral("Content-Encoding"), coding});
    return response;
}

// The response padded with headers so that its head takes exactly `bytes` bytes, each line well
// within the length libcurl takes of one (CURL_MAX_HTTP_HEADER, 100 KiB).
LoopbackHttpServer::Response withHeadOf(LoopbackHttpServer::Response response, qsizetype bytes)
{
    // The padding is split across ceil(padding / 64 KiB) lines, and the framing is taken off
    // before the values are shared out. For example, 100,000 bytes of padding gives 2 lines and
    // 99,974 value bytes, so two values of 49,987. Each whole line then stays within 64 KiB. This
    // needs `bytes` to exceed the unpadded head.
    const QByteArray name = "X-Padding";
    constexpr qsizetype longestLine = 64 * 1024;
    // Each line adds its name, ": " and a line break to its value.
    const qsizetype framing = name.size() + 4;
    const qsizetype padding = bytes - LoopbackHttpServer::head(response).size();
    const qsizetype lines = (padding + longestLine - 1) / longestLine;
    qsizetype values = padding - lines * framing;
    for (qsizetype line = lines; line > 0; --line) {
        // Each line takes the floor of an even share of what is left, and any remainder falls to
        // the later lines. The values then add up exactly.
        const qsizetype value = values / line;
        response.headers.append({name, QByteArray(value, 'p')});
        values -= value;
    }
    return response;
}

// A page of exactly `bytes` bytes holding the analysis, padded inside the analysis.
QByteArray pageOfSize(qsizetype bytes)
{
    // The filler is ASCII, so the byte count is exact. Trimming such a page yields everything
    // before `<div id="footer">`. `bytes` must be at least the two markers' length.
    const QByteArray start = gbk(u"<table id=\"r\">");
    const QByteArray end = gbk(uR"(</table><div id="footer">)");
    return start + QByteArray(bytes - start.size() - end.size(), 'x') + end;
}

} // namespace

// Columns: the routes to serve, the program's timeout and body cap, then the expected failure,
// HTTP status, fragment, and the number of responses the server saw cut short.
void AnalysisTest::answers_data()
{
    QTest::addColumn<Routes>("routes");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<qint64>("maxBodyBytes");
    QTest::addColumn<AnalysisFailure>("failure");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<int>("responsesCutShort");

    // Well inside the wait, so that a request left hanging shows up as a Timeout.
    constexpr int patient = answerWaitMs / 2;
    // This is 1 MiB, far above any page in these rows, so the body cap plays no part unless a row
    // sets its own.
    constexpr qint64 roomy = 1024 * 1024;
    const QByteArray gbkPage = gbk(pageAround(analysisTable));
    const QByteArray table = gbk(analysisTable);

    QTest::newRow("GBK page") << Routes{{"/xm/", LoopbackHttpServer::page(gbkPage)}} << patient
                              << roomy << AnalysisFailure::None << 200 << table << 0;
    // The redirect's own body must not leak into the answer.
    LoopbackHttpServer::Response movedAway = LoopbackHttpServer::redirect("/moved?to=here");
    movedAway.body = gbk(pageAround(u"<table id=\"moved\">已迁移"_s));
    // The route key "/moved" matches the target "/moved?to=here" through the server's fallback
    // from the exact target to its path.
    QTest::newRow("redirect followed")
        << Routes{{"/xm/", movedAway}, {"/moved", LoopbackHttpServer::page(gbkPage)}} << patient
        << roomy << AnalysisFailure::None << 200 << table << 0;
    // The redirect target has the path /xm/, so it hits the same route again each time. The last
    // status seen, 302, is reported with a Network failure.
    QTest::newRow("redirect loop")
        << Routes{{"/xm/", LoopbackHttpServer::redirect("/xm/?q=again&t=0")}} << patient << roomy
        << AnalysisFailure::Network << 302 << QByteArray() << 0;
    QTest::newRow("404") << Routes{{"/xm/", status(404)}} << patient << roomy
                         << AnalysisFailure::HttpStatus << 404 << QByteArray() << 0;
    QTest::newRow("500") << Routes{{"/xm/", status(500)}} << patient << roomy
                         << AnalysisFailure::HttpStatus << 500 << QByteArray() << 0;
    // No status line ever arrives, so the status stays 0.
    QTest::newRow("closed before answering")
        << Routes{{"/xm/", LoopbackHttpServer::withDelivery(Delivery::CloseBeforeAnswer)}}
        << patient << roomy << AnalysisFailure::Network << 0 << QByteArray() << 0;
    // The status line was read, so 200 is kept, but the body falls short of its announced length.
    // That is reported as Network, with no fragment.
    QTest::newRow("closed in the middle of the body")
        << Routes{{"/xm/", delivered(LoopbackHttpServer::page(gbkPage), Delivery::CloseMidBody)}}
        << patient << roomy << AnalysisFailure::Network << 200 << QByteArray() << 0;
    // The program waits only 200 ms, far inside answerWaitMs, so it is the program's timeout that
    // ends this row.
    QTest::newRow("never answers")
        << Routes{{"/xm/", LoopbackHttpServer::withDelivery(Delivery::Never)}} << 200 << roomy
        << AnalysisFailure::Timeout << 0 << QByteArray() << 0;

    // The 64 KiB cap used by the size rows below.
    constexpr qint64 cap = 64 * 1024;
    // Only the announced length can tell, as no body follows.
    QTest::newRow("over the cap, announced")
        << Routes{{"/xm/",
                   delivered(LoopbackHttpServer::page(pageOfSize(cap + 1)), Delivery::HeadOnly)}}
        << patient << cap << AnalysisFailure::TooLarge << 0 << QByteArray() << 0;
    // Far more than the system's buffers hold, so the server sees whether the client hung up early.
    LoopbackHttpServer::Response tooLarge = LoopbackHttpServer::page(pageOfSize(32 * 1024 * 1024));
    tooLarge.announceLength = false;
    // The last column, 1, shows that the client closed the connection before the server had
    // written the rest of the 32 MiB.
    QTest::newRow("over the cap, unannounced")
        << Routes{{"/xm/", tooLarge}} << patient << cap << AnalysisFailure::TooLarge << 0
        << QByteArray() << 1;
    // A page of exactly the cap with no length announced is accepted, so the cap is inclusive. The
    // fragment is everything before the footer marker.
    const QByteArray exactlyCap = pageOfSize(cap);
    LoopbackHttpServer::Response atCap = LoopbackHttpServer::page(exactlyCap);
    atCap.announceLength = false;
    QTest::newRow("at the cap") << Routes{{"/xm/", atCap}} << patient << cap
                                << AnalysisFailure::None << 200
                                << exactlyCap.first(exactlyCap.indexOf("<div id=")) << 0;

    // A head takes the status line, the headers and the empty line that ends them.
    QTest::newRow("head at the cap")
        << Routes{{"/xm/",
                   withHeadOf(LoopbackHttpServer::page(gbkPage), NetworkPageFetcher::maxHeadBytes)}}
        << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    // libcurl takes no single line of 100 KiB or more, however far the head is from its bound.
    LoopbackHttpServer::Response longLine = LoopbackHttpServer::page(gbkPage);
    longLine.headers.append({"X-Long", QByteArray(100 * 1024, 'l')});
    // The TooLarge result is expected even though maxHeadBytes is not reached.
    QTest::newRow("a header line past libcurl's bound")
        << Routes{{"/xm/", longLine}} << patient << roomy << AnalysisFailure::TooLarge << 0
        << QByteArray() << 0;
    // One byte past the head cap fails, while the row above at exactly the cap passes, so
    // maxHeadBytes is an inclusive bound.
    QTest::newRow("head past the cap")
        << Routes{{"/xm/", withHeadOf(LoopbackHttpServer::page(gbkPage),
                                      NetworkPageFetcher::maxHeadBytes + 1)}}
        << patient << roomy << AnalysisFailure::TooLarge << 0 << QByteArray() << 0;

    // Written by hand because AsWritten rows send only what the body holds.
    const QByteArray okHead =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(gbkPage.size()) +
        "\r\nConnection: close\r\n\r\n";
    const QByteArray interim = "HTTP/1.1 100 Continue\r\n\r\n";
    // The 100 Continue is skipped, and the 200 that follows it is the answer.
    QTest::newRow("interim response passed over")
        << Routes{{"/xm/", asWritten(interim + okHead + gbkPage)}} << patient << roomy
        << AnalysisFailure::None << 200 << table << 0;
    // The final head is the small okHead, so the expected TooLarge can only come from the three
    // interim heads, each over 90,000 bytes, being counted together.
    QTest::newRow("interim responses count toward the head's cap")
        << Routes{{"/xm/",
                   asWritten(("HTTP/1.1 103 Early Hints\r\n" + paddingLines(90'000) + "\r\n")
                                 .repeated(3) +
                             okHead + gbkPage)}}
        << patient << roomy << AnalysisFailure::TooLarge << 0 << QByteArray() << 0;
    const QByteArray chunkedHead =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    // One chunk: its size in hexadecimal, CRLF, the data, CRLF.
    const QByteArray oneChunk = QByteArray::number(gbkPage.size(), 16) + "\r\n" + gbkPage + "\r\n";
    // The zero-size chunk ends the body, and the X-Sum trailer follows it before the closing empty
    // line.
    QTest::newRow("trailer within the head's cap")
        << Routes{{"/xm/", asWritten(chunkedHead + oneChunk + "0\r\nX-Sum: 1\r\n\r\n")}} << patient
        << roomy << AnalysisFailure::None << 200 << table << 0;
    // The trailer lines total at least maxHeadBytes, in lines of up to 1000 bytes, so trailers
    // count against the same head cap.
    QTest::newRow("trailer past the head's cap")
        << Routes{{"/xm/",
                   asWritten(chunkedHead + oneChunk + "0\r\n" +
                             paddingLines(NetworkPageFetcher::maxHeadBytes, 1000) + "\r\n")}}
        << patient << roomy << AnalysisFailure::TooLarge << 0 << QByteArray() << 0;

    // The page is split into two chunks. The first holds all but the last 10 bytes, with its size
    // in hexadecimal; for a 300-byte page that size is 122. The second holds the last 10 bytes
    // with the size "a". A zero-size chunk ends the body.
    LoopbackHttpServer::Response chunked = LoopbackHttpServer::page(
        QByteArray::number(gbkPage.size() - 10, 16) + "\r\n" + gbkPage.first(gbkPage.size() - 10) +
        "\r\na\r\n" + gbkPage.last(10) + "\r\n0\r\n\r\n");
    // Without this, page() would add a Content-Length next to the chunked encoding.
    chunked.announceLength = false;
    chunked.headers.append({QByteArrayLiteral("Transfer-Encoding"), QByteArrayLiteral("chunked")});
    QTest::newRow("page in chunks") << Routes{{"/xm/", chunked}} << patient << roomy
                                    << AnalysisFailure::None << 200 << table << 0;
    QTest::newRow("gzip page") << Routes{{"/xm/", coded(compressed(gbkPage, Coding::Gzip), "gzip")}}
                               << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    QTest::newRow("deflate page") << Routes{{"/xm/", coded(compressed(gbkPage, Coding::Deflate),
                                                           "deflate")}}
                                  << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    QTest::newRow("brotli page") << Routes{{"/xm/",
                                            coded(compressed(gbkPage, Coding::Brotli), "br")}}
                                 << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    QTest::newRow("zstd page") << Routes{{"/xm/", coded(compressed(gbkPage, Coding::Zstd), "zstd")}}
                               << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    // Its checksum and length gone, as sloppy servers send it; browsers show it all the same.
    QTest::newRow("gzip page without its trailer")
        << Routes{{"/xm/", coded(compressed(gbkPage, Coding::Gzip).chopped(8), "gzip")}} << patient
        << roomy << AnalysisFailure::None << 200 << table << 0;
    // The body is plain while it is labelled gzip: the status 200 is kept, but the answer is
    // Undecodable with no fragment.
    QTest::newRow("gzip that is none")
        << Routes{{"/xm/", coded(gbkPage, "gzip")}} << patient << roomy
        << AnalysisFailure::Undecodable << 200 << QByteArray() << 0;
    QTest::newRow("brotli that is none")
        << Routes{{"/xm/", coded(gbkPage, "br")}} << patient << roomy
        << AnalysisFailure::Undecodable << 200 << QByteArray() << 0;
    QTest::newRow("zstd that is none")
        << Routes{{"/xm/", coded(gbkPage, "zstd")}} << patient << roomy
        << AnalysisFailure::Undecodable << 200 << QByteArray() << 0;
    // A coding outside the ones the rows above show as accepted is Undecodable too, not shown raw.
    QTest::newRow("a coding the request did not offer")
        << Routes{{"/xm/", coded(gbkPage, "compress")}} << patient << roomy
        << AnalysisFailure::Undecodable << 200 << QByteArray() << 0;
    // Redirects leaving HTTP, or leading to no host, are not followed. They fail as Network with
    // the 302 that asked for them.
    QTest::newRow("redirect to a file")
        << Routes{{"/xm/", LoopbackHttpServer::redirect("file:///etc/passwd")}} << patient << roomy
        << AnalysisFailure::Network << 302 << QByteArray() << 0;
    QTest::newRow("redirect to no host")
        << Routes{{"/xm/", LoopbackHttpServer::redirect("http:///x")}} << patient << roomy
        << AnalysisFailure::Network << 302 << QByteArray() << 0;
    // A redirect status without an address is the answer.
    QTest::newRow("redirect to nowhere") << Routes{{"/xm/", status(302)}} << patient << roomy
                                         << AnalysisFailure::HttpStatus << 302 << QByteArray() << 0;

    // The fragment still equals the GBK bytes, so a UTF-8 page is decoded and its fragment
    // returned in the program's own encoding.
    QTest::newRow("UTF-8 page, declared by header")
        << Routes{{"/xm/", LoopbackHttpServer::page(pageAround(analysisTable).toUtf8(),
                                                    "text/html; charset=utf-8")}}
        << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    QTest::newRow("UTF-8 page, declared by meta only")
        << Routes{{"/xm/", LoopbackHttpServer::page(
                               (uR"(<meta http-equiv="Content-Type" content="text/html; )"
                                uR"(charset=utf-8">)"_s +
                                pageAround(analysisTable))
                                   .toUtf8())}}
        << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    QTest::newRow("zero byte after the analysis")
        << Routes{{"/xm/", LoopbackHttpServer::page(
                               gbk(pageAround(analysisTable)).replace("版", QByteArray("\0", 1)))}}
        << patient << roomy << AnalysisFailure::None << 200 << table << 0;
    // A zero byte inside the table, before the end marker, leaves no analysis to be found on a
    // page that otherwise has one.
    QTest::newRow("zero byte inside the analysis")
        << Routes{{"/xm/",
                   LoopbackHttpServer::page(
                       gbk(pageAround(analysisTable)).replace("<tr>", QByteArray("\0", 1)))}}
        << patient << roomy << AnalysisFailure::NoAnalysis << 200 << QByteArray() << 0;
    // There is no start marker, so the page arrives with 200 but gives NoAnalysis.
    QTest::newRow("page without the analysis")
        << Routes{{"/xm/", LoopbackHttpServer::page(gbk(pageAround(u"<p>没有结果</p>"_s)))}}
        << patient << roomy << AnalysisFailure::NoAnalysis << 200 << QByteArray() << 0;
}

void AnalysisTest::answers()
{
    QFETCH(Routes, routes);
    QFETCH(int, timeoutMs);
    QFETCH(qint64, maxBodyBytes);
    QFETCH(AnalysisFailure, failure);
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, fragment);
    QFETCH(int, responsesCutShort);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // Routes are keyed by paths such as "/xm/". The real target carries a query such as
    // "?q=…&t=0", so each route is reached through the path fallback.
    for (auto route = routes.cbegin(); route != routes.cend(); ++route)
        server.setResponse(route.key(), route.value());
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    settings.timeout = std::chrono::milliseconds(timeoutMs);
    settings.maxBodyBytes = maxBodyBytes;
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));

    // Exactly one finished signal is expected for one query.
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, answerWaitMs);
    const AnalysisAnswer answer = run.answer();
    QCOMPARE(answer.failure, failure);
    QCOMPARE(answer.httpStatus, httpStatus);
    QCOMPARE(answer.fragment.toBytes(), fragment);
    // An explanation exists exactly when the query failed.
    QCOMPARE(::explainFailure(answer).isEmpty(), failure == AnalysisFailure::None);
    // Done for good: the connection and the reply are let go and nothing more is reported.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, answerWaitMs);
    // This is read only after every connection has closed, so the server has recorded how each one
    // ended.
    QCOMPARE(server.responsesCutShort(), responsesCutShort);
    QTRY_VERIFY(run.repliesGone());
    // Still 1 once the replies are released: no late second report.
    QCOMPARE(run.finished.count(), 1);
}

void AnalysisTest::givingUp_closesTheConnectionAtOnce_data()
{
    QTest::addColumn<QByteArray>("start"); // what the server sends before bytes without end
    QTest::addColumn<bool>("trickle");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<qint64>("maxBodyBytes");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<AnalysisFailure>("failure");

    // This stops partway through a header value, so the endless bytes that follow make one header
    // line that never ends.
    const QByteArray endlessHeader = "HTTP/1.1 200 OK\r\nX-A: ";
    const QByteArray endlessBody =
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<table id=\"r\">";
    // The program's own, which nothing but the deadline rows may wait for.
    const int deadline = int(AnalysisSettings{}.timeout.count());
    // A cap of 2^40 bytes, which no row reaches, so only the deadline or a cancel can stop these
    // rows, except for the size-cap row.
    constexpr qint64 roomy = qint64(1) << 40;

    // Trickled bytes keep arriving throughout, so the 300 ms deadline must bound the whole fetch,
    // not a silence between reads.
    QTest::newRow("deadline, in the body")
        << endlessBody << true << 300 << roomy << false << AnalysisFailure::Timeout;
    QTest::newRow("deadline, in the head")
        << endlessHeader << true << 300 << roomy << false << AnalysisFailure::Timeout;
    // Untrickled bytes arrive as fast as the client takes them, so the 64 KiB cap is reached
    // quickly, long before the deadline.
    QTest::newRow("size cap") << endlessBody << false << deadline << qint64(64 * 1024) << false
                              << AnalysisFailure::TooLarge;
    // What QNetworkAccessManager never stops reading.
    QTest::newRow("header line without end")
        << endlessHeader << false << deadline << roomy << false << AnalysisFailure::TooLarge;
    // These rows use the program's deadline, so only the cancel can end them in time.
    QTest::newRow("cancel, in the body")
        << endlessBody << true << deadline << roomy << true << AnalysisFailure::Cancelled;
    QTest::newRow("cancel, in the head")
        << endlessHeader << true << deadline << roomy << true << AnalysisFailure::Cancelled;
}

// However the program gives up, it closes the connection then and there: the site sees it closed
// while still sending, and the fetcher holds no connection that could read on.
void AnalysisTest::givingUp_closesTheConnectionAtOnce()
{
    QFETCH(QByteArray, start);
    QFETCH(bool, trickle);
    QFETCH(int, timeoutMs);
    QFETCH(qint64, maxBodyBytes);
    QFETCH(bool, cancel);
    QFETCH(AnalysisFailure, failure);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackHttpServer::Response endless = LoopbackHttpServer::withDelivery(Delivery::Endless);
    endless.body = start;
    endless.trickle = trickle;
    server.setResponse("/xm/", endless);
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    settings.timeout = std::chrono::milliseconds(timeoutMs);
    settings.maxBodyBytes = maxBodyBytes;
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));
    if (cancel) {
        // Waiting until more than 4096 bytes have gone out makes the cancel land in the middle of
        // the transfer, head or body.
        QTRY_VERIFY_WITH_TIMEOUT(server.bytesSent() > 4096, answerWaitMs);
        run.query.cancel();
    }

    // Well before the program's deadline where that is not what ends it.
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, answerWaitMs);
    QCOMPARE(run.answer().failure, failure);
    QTRY_COMPARE(server.openConnections(), 0);
    // An endless response can never be sent in full, so the one response must count as cut short.
    QCOMPARE(server.responsesCutShort(), 1);
    QTRY_VERIFY(run.repliesGone());
    QCOMPARE(run.finished.count(), 1);
    // Nothing goes on reading or polling afterwards: a socket left watched once its transfer has
    // gone would keep the process busy while it sits idle.
    constexpr auto idle = std::chrono::milliseconds(500);
    // Over 500 ms of waiting, the process may use less than 50 ms (idle / 10) of processor time.
    const std::chrono::milliseconds before = processorTime();
    QTest::qWait(int(idle.count()));
    const std::chrono::milliseconds used = processorTime() - before;
    QVERIFY2(used < idle / 10, qPrintable(QString::number(used.count()) + u" ms"_s));
}

// The fetch below is given a cap of 1024 bytes, so the 64 KiB page goes past it while the small
// page stays within it.
void AnalysisTest::fetcher_mayBeDestroyedByItsReceiver_data()
{
    QTest::addColumn<LoopbackHttpServer::Response>("response");
    QTest::addColumn<AnalysisFailure>("failure");

    const LoopbackHttpServer::Response page =
        LoopbackHttpServer::page(gbk(pageAround(analysisTable)));
    LoopbackHttpServer::Response toTheEnd = page;
    toTheEnd.announceLength = false;
    QTest::newRow("ended by its length") << page << AnalysisFailure::None;
    QTest::newRow("ended by the connection") << toTheEnd << AnalysisFailure::None;
    QTest::newRow("past the cap") << LoopbackHttpServer::page(pageOfSize(64 * 1024))
                                  << AnalysisFailure::TooLarge;
}

// The receiver may end the fetcher's life as the fetch ends, from within any of its endings.
void AnalysisTest::fetcher_mayBeDestroyedByItsReceiver()
{
    QFETCH(LoopbackHttpServer::Response, response);
    QFETCH(AnalysisFailure, failure);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setResponse("/xm/", response);
    // Allocated with new because the callback deletes it. `fetched` is captured by reference, so
    // the result outlives the fetcher.
    auto *fetcher = new NetworkPageFetcher;
    std::optional<FetchedPage> fetched;

    fetcher->fetch(analysisRequestUrl(server.baseUrl(), toText(u"陈伟")), 1024,
                   [&](const FetchedPage &page) {
                       fetched = page;
                       delete fetcher;
                   });

    QTRY_VERIFY_WITH_TIMEOUT(fetched.has_value(), answerWaitMs);
    QCOMPARE(fetched->failure, failure);
    // Whatever the fetcher left to the event loop goes now, while the test still watches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AnalysisTest::applicationProxy_isAskedForThePage()
{
    LoopbackHttpServer proxy;
    QVERIFY(proxy.listen());
    // The route key is the absolute URL, because a proxy receives the full address in its request
    // line.
    proxy.setResponse("http://site.invalid/xm/",
                      LoopbackHttpServer::page(gbk(pageAround(analysisTable))));
    const QNetworkProxy previous = QNetworkProxy::applicationProxy();
    // Credentials are set, so the request must carry them as Basic authorization, as checked
    // below.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s,
                                                     quint16(proxy.baseUrl().port()), u"user"_s,
                                                     u"secret"_s));
    // The guard restores the earlier application proxy however the test ends, including an early
    // return from a failed QVERIFY.
    const auto restore = qScopeGuard([&] { QNetworkProxy::setApplicationProxy(previous); });
    AnalysisSettings settings;
    // The .invalid domain never resolves, so a successful answer can only have come through the
    // proxy.
    settings.siteBase = QUrl(u"http://site.invalid"_s);
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));

    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, answerWaitMs);
    QCOMPARE(run.answer().failure, AnalysisFailure::None);
    QCOMPARE(run.answer().fragment.toBytes(), gbk(analysisTable));
    // Only the proxy saw the request, in absolute form, with the name percent-encoded in q and
    // with t=0.
    QCOMPARE(proxy.requestLines(),
             QList<QByteArray>{"GET http://site.invalid/xm/?q=%B3%C2%CE%B0&t=0 HTTP/1.1"});
    const QByteArray head = proxy.requestHeads().constFirst();
    QVERIFY2(head.contains("\r\nHost: site.invalid\r\n"), head.constData());
    QVERIFY2(head.contains("\r\nProxy-Authorization: Basic " +
                           QByteArray("user:secret").toBase64() + "\r\n"),
             head.constData());
}

void AnalysisTest::proxyVariables_areFollowed_data()
{
    QTest::addColumn<bool>("httpProxyVariable");
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<bool>("applicationProxy");
    QTest::addColumn<bool>("throughTheProxy");

    // Columns: whether http_proxy points at the proxy, what no_proxy holds, whether the
    // application proxy is set, and whether the request should reach the proxy.
    QTest::newRow("http_proxy") << true << QByteArray() << false << true;
    // no_proxy naming the site's host sends the request straight to the site.
    QTest::newRow("no_proxy names the host") << true << QByteArray("127.0.0.1") << false << false;
    QTest::newRow("no_proxy names another") << true << QByteArray("example.org") << false << true;
    // The variable then names a port where nothing listens, which would fail the fetch. Qt's
    // proxy settings leave loopback addresses alone, so the site goes by a name only the proxy
    // knows.
    QTest::newRow("the application's proxy first") << false << QByteArray() << true << true;
}

void AnalysisTest::proxyVariables_areFollowed()
{
    QFETCH(bool, httpProxyVariable);
    QFETCH(QByteArray, noProxy);
    QFETCH(bool, applicationProxy);
    QFETCH(bool, throughTheProxy);
    LoopbackHttpServer site;
    QVERIFY(site.listen());
    site.setResponse("/xm/", LoopbackHttpServer::page(gbk(pageAround(analysisTable))));
    LoopbackHttpServer proxy;
    QVERIFY(proxy.listen());
    QUrl siteBase = site.baseUrl();
    if (applicationProxy)
        siteBase.setHost(u"site.invalid"_s);
    // The proxy's route is keyed by the absolute URL that it will see in the request line.
    proxy.setResponse(siteBase.toEncoded() + "/xm/",
                      LoopbackHttpServer::page(gbk(pageAround(analysisTable))));
    // Listening on port 0 picks a free port, and closing it leaves a port where a connection is
    // refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 nothingListens = closed.serverPort();
    closed.close();
    const EnvironmentGuard httpProxy("http_proxy");
    const EnvironmentGuard noProxyGuard("no_proxy");
    // When the variable does not point at the proxy, it points at the dead port. Any use of it
    // would then fail the fetch.
    qputenv("http_proxy", httpProxyVariable
                              ? proxy.baseUrl().toEncoded()
                              : "http://127.0.0.1:" + QByteArray::number(nothingListens));
    if (!noProxy.isEmpty())
        qputenv("no_proxy", noProxy);
    const QNetworkProxy previous = QNetworkProxy::applicationProxy();
    if (applicationProxy)
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s,
                                                         quint16(proxy.baseUrl().port())));
    const auto restore = qScopeGuard([&] { QNetworkProxy::setApplicationProxy(previous); });
    AnalysisSettings settings;
    settings.siteBase = siteBase;
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));

    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, answerWaitMs);
    QCOMPARE(run.answer().failure, AnalysisFailure::None);
    // Exactly one of the two servers sees the request.
    QCOMPARE(proxy.requestLines().size(), throughTheProxy ? 1 : 0);
    QCOMPARE(site.requestLines().size(), throughTheProxy ? 0 : 1);
}

// Two queries make four requests, because each one follows the redirect.
void AnalysisTest::cookies_areKeptForTheSite()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackHttpServer::Response moved = LoopbackHttpServer::redirect("/moved");
    moved.headers.append({QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("visit=1; Path=/")});
    server.setResponse("/xm/", moved);
    server.setResponse("/moved", LoopbackHttpServer::page(gbk(pageAround(analysisTable))));
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, answerWaitMs);
    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 2, answerWaitMs);

    QCOMPARE(run.answer(1).failure, AnalysisFailure::None);
    const QList<QByteArray> heads = server.requestHeads();
    // Only the very first request goes without the cookie. The redirect it sets is already
    // followed with it, and so are both requests of the second query.
    QCOMPARE(heads.size(), 4);
    QVERIFY(!heads[0].contains("Cookie:"));
    for (qsizetype i = 1; i < heads.size(); ++i)
        QVERIFY2(heads[i].contains("\r\nCookie: visit=1\r\n"), heads[i].constData());
}

// The port was listened on and then closed, so nothing answers there and the connection is
// refused.
void AnalysisTest::connectionRefused()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    AnalysisSettings settings;
    // Only the host and port are changed; the rest of siteBase keeps its default from
    // AnalysisSettings.
    settings.siteBase.setHost(u"127.0.0.1"_s);
    settings.siteBase.setPort(closed.serverPort());
    closed.close();
    QueryRun run(settings);

    run.query.queryNameAnalysis(toText(u"陈伟"));

    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, answerWaitMs);
    QCOMPARE(run.answer().failure, AnalysisFailure::Network);
    QVERIFY(!::explainFailure(run.answer()).isEmpty());
    QTRY_VERIFY(run.repliesGone());
    QCOMPARE(run.finished.count(), 1);
}

void AnalysisTest::cancel()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setResponse("/xm/", LoopbackHttpServer::withDelivery(Delivery::Never));
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    QueryRun run(settings);

    // A cancel with no query running reports nothing.
    run.query.cancel();
    QCOMPARE(run.finished.count(), 0);

    run.query.queryNameAnalysis(toText(u"陈伟"));
    QTRY_COMPARE_WITH_TIMEOUT(server.requestLines().size(), 1, answerWaitMs);
    run.query.cancel();

    // The cancel reports at once, without a turn of the event loop, which is why no QTRY is used
    // here.
    QCOMPARE(run.finished.count(), 1);
    QCOMPARE(run.answer().failure, AnalysisFailure::Cancelled);
    QVERIFY(run.answer().fragment.isEmpty());
    // A second cancel after the answer adds no second report.
    run.query.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, answerWaitMs);
    QTRY_VERIFY(run.repliesGone());
    QCOMPARE(run.finished.count(), 1);
}

void AnalysisTest::askingAgainCancelsTheFirst()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // The exact target catches only the first query. "second" falls back to the "/xm/" path route
    // and gets the page.
    server.setResponse("/xm/?q=first&t=0", LoopbackHttpServer::withDelivery(Delivery::Never));
    server.setResponse("/xm/", LoopbackHttpServer::page(gbk(pageAround(analysisTable))));
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    QueryRun run(settings);

    run.query.queryNameAnalysis(Text::fromBytes("first"));
    QTRY_COMPARE_WITH_TIMEOUT(server.requestLines().size(), 1, answerWaitMs);
    run.query.queryNameAnalysis(Text::fromBytes("second"));

    // Starting the second query reports the first as Cancelled at once.
    QCOMPARE(run.finished.count(), 1);
    QCOMPARE(run.answer(0).failure, AnalysisFailure::Cancelled);
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 2, answerWaitMs);
    QCOMPARE(run.answer(1).failure, AnalysisFailure::None);
    QCOMPARE(run.answer(1).fragment.toBytes(), gbk(analysisTable));
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, answerWaitMs);
    QTRY_VERIFY(run.repliesGone());
    QCOMPARE(run.finished.count(), 2);
}

void AnalysisTest::explainFailure_data()
{
    QTest::addColumn<AnalysisFailure>("failure");
    QTest::addColumn<int>("httpStatus");
    // "telling" is a piece of text the explanation must contain; asksForTheNetwork says whether it
    // must also mention the need for a network connection.
    QTest::addColumn<QString>("telling");
    QTest::addColumn<bool>("asksForTheNetwork");

    QTest::newRow("network") << AnalysisFailure::Network << 0 << u"无法连接"_s << true;
    QTest::newRow("timeout") << AnalysisFailure::Timeout << 0 << u"没有回应"_s << true;
    // The user chose to stop: the network is not to blame.
    QTest::newRow("cancelled") << AnalysisFailure::Cancelled << 0 << u"取消"_s << false;
    QTest::newRow("too large") << AnalysisFailure::TooLarge << 0 << u"过大"_s << true;
    QTest::newRow("HTTP status") << AnalysisFailure::HttpStatus << 503 << u"503"_s << true;
    QTest::newRow("no analysis") << AnalysisFailure::NoAnalysis << 200 << u"没有找到分析结果"_s
                                 << true;
    QTest::newRow("undecodable") << AnalysisFailure::Undecodable << 200 << u"无法解压"_s << true;
}

void AnalysisTest::explainFailure()
{
    QFETCH(AnalysisFailure, failure);
    QFETCH(int, httpStatus);
    QFETCH(QString, telling);
    QFETCH(bool, asksForTheNetwork);

    AnalysisAnswer answer;
    answer.failure = failure;
    answer.httpStatus = httpStatus;
    const QString explanation = ::explainFailure(answer);

    QVERIFY2(explanation.contains(telling), qPrintable(explanation));
    QCOMPARE(explanation.contains(u"分析姓名功能需要联网"_s), asksForTheNetwork);
    // The explanation must be plain text, with no markup or entities.
    QVERIFY(!explanation.contains(u'<') && !explanation.contains(u'&'));
    // A default AnalysisAnswer has no failure, so its explanation is empty.
    QVERIFY(::explainFailure(AnalysisAnswer{}).isEmpty());
}

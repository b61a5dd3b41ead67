/*
 * Checks HttpResponseReader against raw response bytes: each row is fed in whole and then a byte
 * at a time, and may end the connection. The test compares the final state, the failure, the
 * status and every body byte that take handed back. The rows cover how the body length is found
 * (announced length, chunks, connection end), which interim answers are skipped, the 128-byte
 * bound on everything before the body, and when the reader fails as malformed or truncated.
 */
#include "analysistest.h"
#include "httpresponsereader.h"

using State = HttpResponseReader::State;
using Failure = HttpResponseReader::Failure;

namespace {

// This bound is kept small so rows can reach it with little padding; every reader in the test is
// built with it.
constexpr qsizetype maxHead = 128;

// Fed whole, or a byte at a time: the answer reads the same however it is cut.
HttpResponseReader read(const QByteArray &response, bool connectionEnds, qsizetype pieceSize,
                        QByteArray &body)
{
    // The response is cut into pieces of pieceSize bytes, the last one possibly shorter, and the
    // body is everything the take calls return, joined in order.
    HttpResponseReader reader(maxHead);
    for (qsizetype at = 0; at < response.size(); at += pieceSize)
        body += reader.take(
            QByteArrayView(response).sliced(at).first(std::min(pieceSize, response.size() - at)));
    // takeEnd is called only when the row says the connection closed; without it, a body that runs
    // to the end of the connection never finishes.
    if (connectionEnds)
        reader.takeEnd();
    return reader;
}

} // namespace

void AnalysisTest::httpResponse_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("connectionEnds");
    QTest::addColumn<State>("state");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // The body stops at the announced 5 bytes, and the following "HTTP/1.1" is left untaken while
    // the state is Done.
    QTest::newRow("announced length, what follows left alone")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloHTTP/1.1") << false
        << State::Done << Failure::None << 200 << QByteArray("hello");
    // A length given in a list or in repeated headers is accepted when every value agrees; the
    // "lengths that differ" row is the failing case.
    QTest::newRow("length repeated alike")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\ncontent-length: 2\r\n\r\nab")
        << false << State::Done << Failure::None << 200 << QByteArray("ab");
    QTest::newRow("to the end of the connection")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\nall of it") << true << State::Done << Failure::None
        << 200 << QByteArray("all of it");
    // Without takeEnd, a body that runs to the connection end stays in Body, with the bytes so far
    // already handed out.
    QTest::newRow("to the end, not there yet")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\nsome") << false << State::Body << Failure::None << 200
        << QByteArray("some");
    // Chunk sizes are hex, so 5 and A give "hello" plus the ten bytes of ", world!!!": fifteen
    // bytes. The extension after ';' is ignored, the trailer is read and "rest" is left alone.
    QTest::newRow("chunks, with an extension and a trailer")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "5;name=value\r\nhello\r\nA\r\n, world!!!\r\n0\r\nX-Sum: 1\r\n\r\nrest")
        << false << State::Done << Failure::None << 200 << QByteArray("hello, world!!!");
    // Transfer coding wins over an announced length, as the length could smuggle a body.
    QTest::newRow("chunks beat an announced length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: Chunked\r\n\r\n"
                      "2\r\nab\r\n0\r\n\r\n")
        << false << State::Done << Failure::None << 200 << QByteArray("ab");
    // Under any transfer coding other than chunked, the bytes are passed on raw until the end,
    // even when they look like chunks.
    QTest::newRow("a transfer coding other than chunks runs to the end")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n1\r\nz") << true
        << State::Done << Failure::None << 200 << QByteArray("1\r\nz");
    // Leading blank lines are skipped, a bare LF ends a line, a line that starts with a space
    // continues the header above it, and a line with no colon is ignored.
    QTest::newRow("bare line feeds, blank lines first, a folded line, a line of no header")
        << QByteArray("\r\n\nHTTP/1.1 200 OK\nX-A: a\n b\nno colon here\nContent-Length: 1\n\nx")
        << false << State::Done << Failure::None << 200 << QByteArray("x");
    // The 100 answer's Content-Length of 9 is not used; the length and the status 404 come from
    // the final answer.
    QTest::newRow("interim answers passed over")
        << QByteArray("HTTP/1.1 100 Continue\r\nContent-Length: 9\r\n\r\n"
                      "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno")
        << false << State::Done << Failure::None << 404 << QByteArray("no");
    // A 204 answer has no body, so the bytes after its head are not taken.
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\nstray") << false
                                << State::Done << Failure::None << 204 << QByteArray();

    // The bound counts every byte before the body, line breaks included.
    const QByteArray statusLine = "HTTP/1.1 200 OK\r\n";
    const QByteArray padding = "X-Pad: ";
    // 128 minus the 17-byte status line, the 7 bytes of "X-Pad: " and the 4 bytes of the two final
    // CRLFs gives 100 fill bytes, which makes the head exactly 128 bytes.
    const qsizetype fill = maxHead - statusLine.size() - padding.size() - 4;
    const QByteArray headAtTheBound = statusLine + padding + QByteArray(fill, 'p') + "\r\n\r\n";
    QTest::newRow("head at the bound") << headAtTheBound + "body" << true << State::Done
                                       << Failure::None << 200 << QByteArray("body");
    // One more byte makes 129 and the reader fails; the status stays 0, so it is not reported from
    // a head that was refused.
    QTest::newRow("head one byte past the bound")
        << statusLine + padding + QByteArray(fill + 1, 'p') + "\r\n\r\nbody" << true
        << State::Failed << Failure::HeadTooLarge << 0 << QByteArray();
    // A header line that never ends fails once it passes the bound, without waiting for the rest
    // of the line.
    QTest::newRow("a header line without end")
        << statusLine + "X-A: " + QByteArray(10 * maxHead, 'a') << false << State::Failed
        << Failure::HeadTooLarge << 0 << QByteArray();
    // Three 25-byte interim heads plus a final head of 128 bytes fail: the bound applies to their
    // sum, not to each head.
    QTest::newRow("interim answers count toward the bound")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3) + headAtTheBound << false
        << State::Failed << Failure::HeadTooLarge << 0 << QByteArray();
    // A trailer after the last chunk counts toward the same bound; the status 200 and the "x"
    // already handed out stay as they were.
    QTest::newRow("a trailer counts toward the bound")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n") +
               "X-T: " + QByteArray(maxHead, 't')
        << false << State::Failed << Failure::HeadTooLarge << 200 << QByteArray("x");

    // A response whose first line is not an HTTP status line is Malformed, even when it ends
    // properly.
    QTest::newRow("not an HTTP answer") << QByteArray("<html>hello</html>\r\n\r\n") << true
                                        << State::Failed << Failure::Malformed << 0 << QByteArray();
    QTest::newRow("a status of four digits")
        << QByteArray("HTTP/1.1 2000 OK\r\n\r\n") << true << State::Failed << Failure::Malformed
        << 0 << QByteArray();
    // Unlike 100, a 101 answer is not passed over; the reader fails on it as Malformed.
    QTest::newRow("switching protocols")
        << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << false << State::Failed
        << Failure::Malformed << 0 << QByteArray();
    QTest::newRow("lengths that differ")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2, 3\r\n\r\nabc") << false
        << State::Failed << Failure::Malformed << 200 << QByteArray();
    // A negative length is rejected, not read as a body without a length.
    QTest::newRow("a length that is no number")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc") << false << State::Failed
        << Failure::Malformed << 200 << QByteArray();
    QTest::newRow("a chunk size that is no number")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << false
        << State::Failed << Failure::Malformed << 200 << QByteArray();
    // A size of sixteen hex digits is rejected as Malformed as soon as its line ends.
    QTest::newRow("a chunk size past any use")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") +
               QByteArray(16, 'f') + "\r\n"
        << false << State::Failed << Failure::Malformed << 200 << QByteArray();
    // A chunk-size line that never ends fails as Malformed, not as HeadTooLarge.
    QTest::newRow("a chunk size line without end")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;") +
               QByteArray(4096, 'e')
        << false << State::Failed << Failure::Malformed << 200 << QByteArray();
    // The one byte within the chunk's size is handed out, and the failure comes when "y" appears
    // where the chunk's CRLF should be.
    QTest::newRow("a chunk longer than its size")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nxy\r\n0\r\n\r\n")
        << false << State::Failed << Failure::Malformed << 200 << QByteArray("x");

    // When the connection ends before the framing is complete, the reader fails as Truncated; any
    // body already read stays with the caller.
    QTest::newRow("ended within the head")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-") << true << State::Failed << Failure::Truncated
        << 0 << QByteArray();
    QTest::newRow("ended before the announced length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc") << true << State::Failed
        << Failure::Truncated << 200 << QByteArray("abc");
    QTest::newRow("ended before the last chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n") << true
        << State::Failed << Failure::Truncated << 200 << QByteArray("abc");
    // An empty response on a closed connection is Truncated, with status 0.
    QTest::newRow("nothing at all")
        << QByteArray() << true << State::Failed << Failure::Truncated << 0 << QByteArray();
}

void AnalysisTest::httpResponse()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, connectionEnds);
    QFETCH(State, state);
    QFETCH(Failure, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    // The whole response is first fed as one piece, at least one byte long, then a byte at a time;
    // both runs must give the same result.
    for (const qsizetype pieceSize : {std::max<qsizetype>(response.size(), 1), qsizetype(1)}) {
        QByteArray taken;
        const HttpResponseReader reader = read(response, connectionEnds, pieceSize, taken);
        QCOMPARE(reader.state(), state);
        QCOMPARE(reader.failure(), failure);
        QCOMPARE(reader.status(), status);
        QCOMPARE(taken, body);
    }
}

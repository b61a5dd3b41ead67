#include "analysistest.h"

#include "loopbackhttpserver.h"
#include "textcodec.h"

#include <QElapsedTimer>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// `zeros` zero bytes as a gzip stream: about a thousandth of their size.
QByteArray gzipOfZeros(qint64 zeros)
{
    z_stream stream{};
    // 31: a gzip header and trailer around the deflated data.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    const QByteArray chunk(1024 * 1024, '\0');
    QByteArray compressed;
    QByteArray out(256 * 1024, Qt::Uninitialized);
    for (qint64 left = zeros; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const qint64 size = std::min<qint64>(left, chunk.size());
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
            stream.avail_in = uInt(size);
            left -= size;
        }
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            status = deflate(&stream, flush);
            compressed.append(out.constData(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return compressed;
}

} // namespace

// A small answer that inflates to far more than any page: the fetcher stops inflating it past the
// cap, and the query must end at once, as an answer that could not be unpacked, not be left to
// time out.
void AnalysisTest::gzipBomb_endsTheQueryAtOnce()
{
    const QByteArray bomb = gzipOfZeros(qint64(1) << 30);
    QVERIFY(!bomb.isEmpty());
    QVERIFY2(bomb.size() < 2 * 1024 * 1024, qPrintable(QString::number(bomb.size())));
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    LoopbackHttpServer::Response response = LoopbackHttpServer::page(bomb);
    response.headers.append({QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("gzip")});
    server.setResponse("/xm/", response);
    AnalysisSettings settings;
    settings.siteBase = server.baseUrl();
    settings.timeout = std::chrono::seconds(20);
    QueryRun run(settings);
    QElapsedTimer elapsed;
    elapsed.start();

    run.query.queryNameAnalysis(toText(u"陈伟"));

    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, 30'000);
    QVERIFY2(elapsed.elapsed() < 10'000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(run.answer().failure, AnalysisFailure::Undecodable);
    QVERIFY(run.answer().fragment.isEmpty());
    QTRY_VERIFY(run.repliesGone());
    QCOMPARE(run.finished.count(), 1);
}

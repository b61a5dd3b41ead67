#include "analysistest.h"

#include "compressed.h"
#include "contentinflater.h"

namespace {

// Text that deflates to literals and matches alike, with a run of one byte at its end.
QByteArray textEndingInARun(qsizetype size, qsizetype run)
{
    QByteArray text;
    text.reserve(size);
    for (quint32 state = 1; text.size() < size - run;) {
        state = state * 1103515245 + 12345;
        text += char('a' + (state >> 16) % 8);
    }
    return text + QByteArray(run, 'z');
}

} // namespace

// Whatever the pieces the body comes in, and with or without the gzip trailer that sloppy
// servers leave off, the page inflates whole: output zlib holds back when its buffer is full is
// asked for before the input runs out.
void AnalysisTest::inflater_givesTheWholeStream_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("windowBits");
    QTest::addColumn<qsizetype>("trailer");

    // zlib fills the first 64 KiB step with all input taken and a byte or three still to give.
    for (const qsizetype past : {1, 3}) {
        const QByteArray run(64 * 1024 + past, 'a');
        const QByteArray name = "a run " + QByteArray::number(past) + " past the step";
        QTest::newRow((name + ", gzip").constData()) << run << 31 << qsizetype(8);
        QTest::newRow((name + ", gzip without its trailer").constData())
            << run << 31 << qsizetype(0);
        QTest::newRow((name + ", deflate").constData()) << run << 15 << qsizetype(4);
    }
    const QByteArray text = textEndingInARun(3 * 64 * 1024 + 50, 300);
    QTest::newRow("text ending in a run, gzip") << text << 31 << qsizetype(8);
    QTest::newRow("text ending in a run, gzip without its trailer") << text << 31 << qsizetype(0);
    QTest::newRow("short text, gzip without its trailer")
        << textEndingInARun(500, 10) << 31 << qsizetype(0);
}

void AnalysisTest::inflater_givesTheWholeStream()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, windowBits);
    QFETCH(qsizetype, trailer);
    QByteArray coded = compressed(plain, windowBits);
    QVERIFY(!coded.isEmpty());
    if (trailer == 0)
        coded.chop(windowBits == 31 ? 8 : 4);

    for (const qsizetype pieceSize : {coded.size(), qsizetype(1000), qsizetype(1)}) {
        ContentInflater inflater;
        QByteArray out;
        for (qsizetype at = 0; at < coded.size(); at += pieceSize)
            QVERIFY(inflater.inflate(
                QByteArrayView(coded).sliced(at, std::min(pieceSize, coded.size() - at)), out,
                plain.size()));
        QCOMPARE(out.size(), plain.size());
        QCOMPARE(out, plain);
    }
}

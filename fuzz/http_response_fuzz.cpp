// Reading the answer to a GET as it arrives, for arbitrary bytes from anything posing as the site:
// the answer reads the same whether it arrives whole or in pieces, its body is never more than
// what came and starts only after a head within its bound, nothing more is taken once it is done
// or has failed, and an answer whose connection has ended is done or has failed.
//
// Input: the size of the pieces the bytes arrive in (one byte, 0 read as 1), whether the
// connection ends after them (one byte: odd, it does), then the bytes (the rest).

#include "fuzzinput.h"
#include "httpresponsereader.h"

#include <QByteArray>

#include <algorithm>

namespace {

constexpr qsizetype maxHeadBytes = 256;

struct Reading
{
    HttpResponseReader reader;
    QByteArray body;
};

Reading read(QByteArrayView bytes, qsizetype pieceSize, bool connectionEnds)
{
    Reading reading{HttpResponseReader(maxHeadBytes), {}};
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        reading.body +=
            reading.reader.take(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
    if (connectionEnds)
        reading.reader.takeEnd();
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const qsizetype pieceSize = std::max<qsizetype>(1, input.takeInteger<std::uint8_t>());
    const bool connectionEnds = input.takeInteger<std::uint8_t>() % 2;
    const std::string_view rest = input.takeRest();
    const QByteArrayView bytes(rest.data(), qsizetype(rest.size()));

    Reading whole = read(bytes, std::max<qsizetype>(1, bytes.size()), connectionEnds);
    const Reading pieces = read(bytes, pieceSize, connectionEnds);
    const HttpResponseReader &reader = whole.reader;
    FUZZ_REQUIRE(reader.state() == pieces.reader.state());
    FUZZ_REQUIRE(reader.failure() == pieces.reader.failure());
    FUZZ_REQUIRE(reader.status() == pieces.reader.status());
    FUZZ_REQUIRE(reader.headRead() == pieces.reader.headRead());
    FUZZ_REQUIRE(whole.body == pieces.body);

    FUZZ_REQUIRE(whole.body.size() <= bytes.size());
    FUZZ_REQUIRE(whole.body.isEmpty() || reader.headRead());
    if (reader.headRead())
        FUZZ_REQUIRE(reader.status() >= 200 && reader.status() <= 999);
    if (reader.failure() == HttpResponseReader::Failure::HeadTooLarge)
        FUZZ_REQUIRE(bytes.size() > maxHeadBytes);
    FUZZ_REQUIRE((reader.state() == HttpResponseReader::State::Failed) ==
                 (reader.failure() != HttpResponseReader::Failure::None));
    if (connectionEnds)
        FUZZ_REQUIRE(reader.state() == HttpResponseReader::State::Done ||
                     reader.state() == HttpResponseReader::State::Failed);
    if (reader.state() == HttpResponseReader::State::Done ||
        reader.state() == HttpResponseReader::State::Failed)
        FUZZ_REQUIRE(whole.reader.take("HTTP/1.1 200 OK\r\n\r\nmore").isEmpty());
    return 0;
}

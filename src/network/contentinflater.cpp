#include "contentinflater.h"

#include <algorithm>

namespace {

// How much is inflated at a time: the output grows by at most this much past its bound.
constexpr qsizetype inflateStep = 64 * 1024;

} // namespace

ContentCoding contentCodingOf(QByteArrayView contentEncoding)
{
    const QByteArray coding = contentEncoding.trimmed().toByteArray().toLower();
    if (coding.isEmpty() || coding == "identity")
        return ContentCoding::Identity;
    if (coding == "gzip" || coding == "x-gzip" || coding == "deflate")
        return ContentCoding::Inflate;
    return ContentCoding::Unknown;
}

ContentInflater::ContentInflater()
{
    // 32 added to the window bits: the stream's own header tells gzip from zlib (deflate).
    m_broken = inflateInit2(&m_stream, MAX_WBITS + 32) != Z_OK;
}

ContentInflater::~ContentInflater()
{
    inflateEnd(&m_stream);
}

bool ContentInflater::inflate(QByteArrayView coded, QByteArray &out, qsizetype maxOut)
{
    m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(coded.data()));
    m_stream.avail_in = uInt(coded.size());
    // zlib may fill the output having taken all the input and still hold output back, which only
    // another call gives: at the end of a stream without its trailer nothing else would ask.
    bool outputFull = false;
    while (!m_broken && !m_finished && (m_stream.avail_in > 0 || outputFull) &&
           out.size() <= maxOut) {
        const qsizetype start = out.size();
        const qsizetype room = std::min(inflateStep, maxOut + 1 - start);
        out.resize(start + room);
        m_stream.next_out = reinterpret_cast<Bytef *>(out.data() + start);
        m_stream.avail_out = uInt(room);
        const int result = ::inflate(&m_stream, Z_NO_FLUSH);
        outputFull = m_stream.avail_out == 0;
        out.resize(start + room - qsizetype(m_stream.avail_out));
        m_finished = result == Z_STREAM_END;
        // Z_BUF_ERROR: there was nothing more to give, which is no fault.
        m_broken = result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR;
    }
    m_stream.next_in = nullptr;
    m_stream.avail_in = 0;
    return !m_broken;
}

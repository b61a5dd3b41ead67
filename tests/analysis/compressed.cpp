/*
 * Produces page bodies in each content coding a test site may send: gzip and zlib-wrapped deflate
 * through zlib, brotli and zstd through their one-shot encoders. Each helper sizes its output by
 * the library's worst-case bound for the input, compresses in a single call, trims the buffer to
 * the bytes written and returns an empty array when the encoder fails, which compressed passes on
 * unchanged.
 */
#include "compressed.h"

#include <brotli/encode.h>
#include <zlib.h>
#include <zstd.h>

namespace {

// 31 window bits wrap the deflated data as gzip, 15 as zlib.
QByteArray deflated(const QByteArray &bytes, int windowBits)
{
    // Zeroing the stream leaves zalloc, zfree and opaque null, so zlib uses its default allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // The buffer is deflateBound's size, so one Z_FINISH call should end the stream; anything
    // short of Z_STREAM_END is thrown away rather than returned half done.
    const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return whole ? out : QByteArray();
}

QByteArray brotli(const QByteArray &bytes)
{
    // size goes in as the buffer's capacity and comes back as the number of bytes written.
    size_t size = BrotliEncoderMaxCompressedSize(size_t(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT,
                               size_t(bytes.size()),
                               reinterpret_cast<const uint8_t *>(bytes.constData()), &size,
                               reinterpret_cast<uint8_t *>(out.data())))
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray zstd(const QByteArray &bytes)
{
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), Qt::Uninitialized);
    const size_t size = ZSTD_compress(out.data(), size_t(out.size()), bytes.constData(),
                                      size_t(bytes.size()), ZSTD_CLEVEL_DEFAULT);
    if (ZSTD_isError(size))
        return {};
    out.resize(qsizetype(size));
    return out;
}

} // namespace

QByteArray compressed(const QByteArray &bytes, Coding coding)
{
    switch (coding) {
    case Coding::Gzip:
        return deflated(bytes, 31);
    case Coding::Deflate:
        return deflated(bytes, 15);
    case Coding::Brotli:
        return brotli(bytes);
    case Coding::Zstd:
        return zstd(bytes);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

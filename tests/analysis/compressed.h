#pragma once

#include <QByteArray>

// The content codings a site may send a page in.
enum class Coding
{
    Gzip,
    Deflate, // zlib's wrapping, which "deflate" names
    Brotli,
    Zstd,
};

// The bytes compressed in that coding; empty when the compressor fails.
[[nodiscard]] QByteArray compressed(const QByteArray &bytes, Coding coding);

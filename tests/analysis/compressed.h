#pragma once

#include <QByteArray>

// The bytes deflated, wrapped as gzip (31 window bits) or as zlib, which "deflate" names (15).
[[nodiscard]] QByteArray compressed(const QByteArray &bytes, int windowBits);

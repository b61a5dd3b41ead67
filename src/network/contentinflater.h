#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <zlib.h>

enum class ContentCoding
{
    Identity, // the body is the page as it is
    Inflate,  // gzip or deflate, which the request offers to take
    Unknown,  // a coding the program cannot undo
};

// The coding named by an answer's Content-Encoding header.
[[nodiscard]] ContentCoding contentCodingOf(QByteArrayView contentEncoding);

// Undoes gzip or deflate coding as the body arrives, piece by piece.
class ContentInflater
{
    Q_DISABLE_COPY_MOVE(ContentInflater)

public:
    ContentInflater();
    ~ContentInflater();

    // Inflates the next coded bytes onto the end of `out`, and stops once `out` holds more than
    // `maxOut` bytes, so that a small answer cannot make it inflate without end. False when the
    // coded bytes are broken.
    // What follows the end of the stream is passed over; a stream cut short, its trailer missing,
    // gives what it holds, as browsers show it.
    bool inflate(QByteArrayView coded, QByteArray &out, qsizetype maxOut);

private:
    z_stream m_stream{};
    bool m_broken = false;
    bool m_finished = false;
};

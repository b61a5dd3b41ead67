#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <utility>

// Reads the answer to one HTTP/1.1 GET as its bytes arrive, in pieces of any size: the status
// line, the header lines and the body, framed by chunked transfer coding, by Content-Length, or by
// the end of the connection. Interim answers (1xx) are passed over. Everything before the body,
// and the trailer of a chunked body, counts toward a bound of its own, so that a head that never
// ends cannot hold the reader: past it the answer is refused.
class HttpResponseReader
{
public:
    enum class State
    {
        Head, // the final answer's head has not ended yet
        Body,
        Done,
        Failed,
    };

    enum class Failure
    {
        None,
        HeadTooLarge,
        Malformed, // not an HTTP answer, or framed in a way that cannot be read
        Truncated, // the connection ended before the answer did
    };

    explicit HttpResponseReader(qsizetype maxHeadBytes) : m_maxHeadBytes(maxHeadBytes) {}

    // Takes the bytes that came next and returns those of the body among them, content-coded as
    // they came. Takes nothing once the answer is done or has failed.
    QByteArray take(QByteArrayView bytes);
    // The connection has ended: the end of a body that runs to it; for anything else, too soon.
    void takeEnd();

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] Failure failure() const { return m_failure; }
    // Whether the final answer's head has been read: its status and headers are known.
    [[nodiscard]] bool headRead() const { return m_headRead; }
    // The final answer's status; 0 before its head has been read.
    [[nodiscard]] int status() const { return m_status; }
    // The values of a header (its name in any case), in the order they came.
    [[nodiscard]] QList<QByteArray> headerValues(QByteArrayView name) const;
    [[nodiscard]] QByteArray headerValue(QByteArrayView name) const
    {
        return headerValues(name).value(0);
    }
    // The body's length as announced by Content-Length; none when it runs in chunks or to the
    // end of the connection.
    [[nodiscard]] std::optional<qint64> announcedLength() const { return m_announcedLength; }

private:
    enum class Framing
    {
        Length,
        Chunked,
        ToTheEnd,
    };
    enum class ChunkPart
    {
        SizeLine,
        Data,
        DataEnd, // the line break after a chunk's data
        Trailer,
    };

    void takeHead(QByteArrayView &bytes);
    void takeHeadLine(QByteArrayView line);
    void endHead();
    void takeBody(QByteArrayView &bytes, QByteArray &body);
    void takeChunked(QByteArrayView &bytes, QByteArray &body);
    void takeChunkSize(QByteArrayView line);
    // Gathers the next line into m_line, counting its bytes toward the head's bound when it is
    // part of a head, else toward maxBytes alone; true once it is whole.
    bool gatherLine(QByteArrayView &bytes, bool inHead, qsizetype maxBytes = 0);
    void fail(Failure failure);

    const qsizetype m_maxHeadBytes;
    State m_state = State::Head;
    Failure m_failure = Failure::None;
    qsizetype m_headBytes = 0;
    QByteArray m_line;    // the line being gathered, with its line break once it is whole
    int m_headStatus = 0; // of the head being read, once its status line has come
    bool m_headRead = false;
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_headers; // names lower-cased
    std::optional<qint64> m_announcedLength;
    Framing m_framing = Framing::ToTheEnd;
    ChunkPart m_chunkPart = ChunkPart::SizeLine;
    qint64 m_left = 0; // of the body or of the chunk
};

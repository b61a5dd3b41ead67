/*
 * Parses an HTTP/1.1 response fed in pieces as they arrive, returning the body bytes each piece
 * yields. take() switches between head and body by m_state. Interim 1xx heads are dropped, and
 * endHead() picks the framing from Transfer-Encoding or Content-Length. The body is then read to
 * the connection's end, for a fixed length, or chunk by chunk; takeEnd() must be called when the
 * connection closes. A failure records its kind and stops all further reading.
 */
#include "httpresponsereader.h"

#include <algorithm>

namespace {

// A chunk's size line holds a few hexadecimal digits and, rarely, an extension; no server needs
// more.
constexpr qsizetype maxChunkSizeLine = 1024;
// Hexadecimal digits of a chunk's size: more would overflow.
constexpr qsizetype maxChunkSizeDigits = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The line without its line break, LF or CR LF.
QByteArrayView withoutBreak(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// "HTTP/1.1 200 OK": the status, or 0 when the line is none.
int statusOf(QByteArrayView line)
{
    // The fixed positions follow "HTTP/1.1 200 OK": version digits at 5 and 7, the status at 9 to
    // 11, then either the line's end or a space before the reason.
    if (line.size() < 12 || !line.startsWith("HTTP/") || !isDigit(line[5]) || line[6] != '.' ||
        !isDigit(line[7]) || line[8] != ' ' || !isDigit(line[9]) || !isDigit(line[10]) ||
        !isDigit(line[11]) || (line.size() > 12 && line[12] != ' '))
        return 0;
    const int status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    // A status under 100, such as in "HTTP/1.1 099", counts as no status line.
    return status >= 100 ? status : 0;
}

// Content-Length: one number, or a list of the same number repeated.
std::optional<qint64> lengthOf(const QList<QByteArray> &values)
{
    std::optional<qint64> length;
    for (const QByteArray &value : values) {
        for (const QByteArray &item : value.split(',')) {
            const QByteArray digits = item.trimmed();
            // At most 18 digits keeps the number inside qint64. "5, 5", or two headers of 5, give
            // 5; "5, 6" or an empty item give none, which endHead() treats as malformed.
            if (digits.isEmpty() || digits.size() > 18 ||
                !std::all_of(digits.begin(), digits.end(), isDigit))
                return std::nullopt;
            const qint64 number = digits.toLongLong();
            if (length && *length != number)
                return std::nullopt;
            length = number;
        }
    }
    return length;
}

// Whether the transfer codings end in chunked, which then frames the body.
bool endsChunked(const QList<QByteArray> &codings)
{
    // Only the last coding of the last value counts: "gzip, chunked" is chunked, "chunked, gzip"
    // is not. endHead() calls this only with a non-empty list.
    const QList<QByteArray> last = codings.constLast().split(',');
    return last.constLast().trimmed().toLower() == "chunked";
}

} // namespace

QByteArray HttpResponseReader::take(QByteArrayView bytes)
{
    QByteArray body;
    // Stops once the response is done or failed, so any bytes past the body's end are left unread.
    while (!bytes.isEmpty() && (m_state == State::Head || m_state == State::Body)) {
        if (m_state == State::Head)
            takeHead(bytes);
        else
            takeBody(bytes, body);
    }
    return body;
}

void HttpResponseReader::takeEnd()
{
    // A closed connection properly ends a body that runs to the end; anywhere else in the head or
    // body it means the response was cut short. After Done or Failed it changes nothing.
    if (m_state == State::Body && m_framing == Framing::ToTheEnd)
        m_state = State::Done;
    else if (m_state == State::Head || m_state == State::Body)
        fail(Failure::Truncated);
}

QList<QByteArray> HttpResponseReader::headerValues(QByteArrayView name) const
{
    const QByteArray lowerName = name.toByteArray().toLower();
    QList<QByteArray> values;
    for (const auto &[headerName, value] : m_headers)
        if (headerName == lowerName)
            values.append(value);
    return values;
}

bool HttpResponseReader::gatherLine(QByteArrayView &bytes, bool inHead, qsizetype maxBytes)
{
    // Takes up to and including the next LF, or all the bytes when there is none, and returns true
    // only once a whole line sits in m_line. Head bytes add up across interim heads and trailers.
    // A body line is bounded alone: DataEnd's bound of 2 passes "\r\n", even split in two, but
    // fails "x\r\n".
    const qsizetype end = bytes.indexOf('\n');
    const QByteArrayView piece = end < 0 ? bytes : bytes.first(end + 1);
    if (inHead) {
        m_headBytes += piece.size();
        if (m_headBytes > m_maxHeadBytes) {
            fail(Failure::HeadTooLarge);
            return false;
        }
    } else if (m_line.size() + piece.size() > maxBytes) {
        fail(Failure::Malformed);
        return false;
    }
    m_line += piece;
    bytes = bytes.sliced(piece.size());
    return end >= 0;
}

void HttpResponseReader::takeHead(QByteArrayView &bytes)
{
    while (m_state == State::Head && gatherLine(bytes, true)) {
        const QByteArray line = std::exchange(m_line, {});
        takeHeadLine(withoutBreak(line));
    }
}

void HttpResponseReader::takeHeadLine(QByteArrayView line)
{
    if (m_headStatus == 0) {
        // Blank lines left over before the status line are passed over, as browsers do.
        if (line.isEmpty())
            return;
        m_headStatus = statusOf(line);
        if (m_headStatus == 0)
            fail(Failure::Malformed);
        return;
    }
    if (line.isEmpty()) {
        endHead();
        return;
    }
    // A line folded onto the one before.
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A folded line before any header is dropped; otherwise it joins the last value after one
        // space.
        if (!m_headers.isEmpty())
            m_headers.last().second += ' ' + line.trimmed().toByteArray();
        return;
    }
    // A line that names no header is passed over, as browsers do.
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = colon < 0 ? QByteArray() : line.first(colon).trimmed().toByteArray();
    if (!name.isEmpty())
        m_headers.append({name.toLower(), line.sliced(colon + 1).trimmed().toByteArray()});
}

void HttpResponseReader::endHead()
{
    // Reset to 0 so that, after an interim head, the next line read is again taken as a status
    // line.
    const int status = std::exchange(m_headStatus, 0);
    if (status < 200) {
        // 101 would switch to another protocol, which a GET never asks for.
        if (status == 101)
            fail(Failure::Malformed);
        m_headers.clear();
        return;
    }
    m_status = status;
    m_headRead = true;
    if (status == 204 || status == 304) {
        m_state = State::Done;
        return;
    }
    const QList<QByteArray> codings = headerValues("transfer-encoding");
    const QList<QByteArray> lengths = headerValues("content-length");
    if (!codings.isEmpty()) {
        m_framing = endsChunked(codings) ? Framing::Chunked : Framing::ToTheEnd;
    } else if (!lengths.isEmpty()) {
        m_announcedLength = lengthOf(lengths);
        if (!m_announcedLength) {
            fail(Failure::Malformed);
            return;
        }
        m_framing = Framing::Length;
        m_left = *m_announcedLength;
        if (m_left == 0) {
            m_state = State::Done;
            return;
        }
    }
    m_state = State::Body;
}

void HttpResponseReader::takeBody(QByteArrayView &bytes, QByteArray &body)
{
    switch (m_framing) {
    case Framing::ToTheEnd:
        body += bytes;
        bytes = {};
        return;
    case Framing::Length: {
        // Takes no more than is left, so bytes after the announced end stay in `bytes`; as the
        // state is then Done, they are never read.
        const qsizetype taken = qsizetype(std::min<qint64>(m_left, bytes.size()));
        body += bytes.first(taken);
        bytes = bytes.sliced(taken);
        m_left -= taken;
        if (m_left == 0)
            m_state = State::Done;
        return;
    }
    case Framing::Chunked:
        takeChunked(bytes, body);
        return;
    }
}

void HttpResponseReader::takeChunked(QByteArrayView &bytes, QByteArray &body)
{
    // Each chunk goes through SizeLine, Data and DataEnd; a chunk of size 0 leads to the trailer,
    // which ends at its blank line.
    while (m_state == State::Body && !bytes.isEmpty()) {
        switch (m_chunkPart) {
        case ChunkPart::SizeLine:
            if (gatherLine(bytes, false, maxChunkSizeLine))
                takeChunkSize(withoutBreak(std::exchange(m_line, {})));
            break;
        case ChunkPart::Data: {
            const qsizetype taken = qsizetype(std::min<qint64>(m_left, bytes.size()));
            body += bytes.first(taken);
            bytes = bytes.sliced(taken);
            m_left -= taken;
            if (m_left == 0)
                m_chunkPart = ChunkPart::DataEnd;
            break;
        }
        case ChunkPart::DataEnd:
            if (gatherLine(bytes, false, 2)) {
                if (!withoutBreak(std::exchange(m_line, {})).isEmpty())
                    fail(Failure::Malformed);
                m_chunkPart = ChunkPart::SizeLine;
            }
            break;
        case ChunkPart::Trailer:
            // Trailer fields are headers that come last: bounded with the head, and not used.
            if (gatherLine(bytes, true) && withoutBreak(std::exchange(m_line, {})).isEmpty())
                m_state = State::Done;
            break;
        }
    }
}

void HttpResponseReader::takeChunkSize(QByteArrayView line)
{
    // The size in hexadecimal, then perhaps an extension after ';', which means nothing here.
    qsizetype digits = 0;
    qint64 size = 0;
    // The count is checked before adding, so a 16th digit fails: 15 digits are at most 16^15 - 1,
    // below 2^60. "1a;x" gives 26 with its extension ignored, while "1a x", or a line with no
    // digits, is malformed.
    for (; digits < line.size() && hexValue(line[digits]) >= 0; ++digits) {
        if (digits == maxChunkSizeDigits) {
            fail(Failure::Malformed);
            return;
        }
        size = size * 16 + hexValue(line[digits]);
    }
    const QByteArrayView rest = line.sliced(digits).trimmed();
    if (digits == 0 || !(rest.isEmpty() || rest.startsWith(';'))) {
        fail(Failure::Malformed);
        return;
    }
    m_left = size;
    m_chunkPart = size == 0 ? ChunkPart::Trailer : ChunkPart::Data;
}

void HttpResponseReader::fail(Failure failure)
{
    m_state = State::Failed;
    m_failure = failure;
    // A partial line is dropped, and the Failed state ends take()'s loop.
    m_line.clear();
}

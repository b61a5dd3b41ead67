#pragma once

#include "curlapi.h"

#include <QByteArray>
#include <QList>

#include <optional>

class QUrl;

// One GET of one address through libcurl, without following redirects, its response bounded as it
// arrives: every byte before the body, interim responses and trailers included, counts toward the
// head's bound, and the body as decoded toward its own. Past either the transfer stops then and
// there. A response other than a success stops once its head is read, as its body is not wanted.
class CurlTransfer
{
    Q_DISABLE_COPY_MOVE(CurlTransfer)

public:
    // Where the transfer stopped of its own before libcurl ended it.
    enum class Cut
    {
        None,
        AfterHead,    // the final head is read and judged: no body is wanted
        HeadTooLarge, // the head went past its bound
        BodyTooLarge, // the decoded body went past its bound
        Bomb,         // ... inflating to far more than its coded size
    };

    struct Limits
    {
        qsizetype maxHeadBytes = 0;
        qint64 maxBodyBytes = 0;
    };

    // `cookies` is the value of the request's Cookie header, empty for none.
    CurlTransfer(const CurlApi &curl, const QUrl &url, const QByteArray &cookies, Limits limits);
    ~CurlTransfer();

    [[nodiscard]] CURL *handle() const { return m_easy; }
    [[nodiscard]] Cut cut() const { return m_cut; }
    // The final response's status; 0 before its head is read.
    [[nodiscard]] int status() const { return m_status; }
    // Of the final response's head, taken from the header lines as libcurl hands them over: its
    // headers API came with 7.83 (Ubuntu 22.04 has 7.81), and its copies end at a zero byte.
    // The first value of each, empty when it has none.
    [[nodiscard]] QByteArray location() const { return m_location; }
    [[nodiscard]] QByteArray contentType() const { return m_contentType; }
    // The values of its Set-Cookie headers, as they came.
    [[nodiscard]] const QList<QByteArray> &setCookies() const { return m_setCookies; }
    // The body's length as announced by Content-Length, when it is.
    [[nodiscard]] std::optional<qint64> announcedLength() const { return m_announcedLength; }
    [[nodiscard]] QByteArray takeBody() { return std::exchange(m_body, {}); }
    // Of the head, and of the body as it came, before its content coding was undone.
    [[nodiscard]] qint64 bytesRead() const;
    // What libcurl says of how the transfer ended.
    [[nodiscard]] QByteArray describe(CURLcode result) const;

private:
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);
    bool takeHeaderLine(QByteArrayView line);
    void endHead();
    bool takeBody(QByteArrayView piece);

    const CurlApi &m_curl;
    CURL *const m_easy;
    curl_slist *m_headers = nullptr; // the request's own
    const Limits m_limits;
    Cut m_cut = Cut::None;
    qint64 m_headBytes = 0;
    bool m_headRead = false;
    int m_status = 0;
    QByteArray m_location;
    QByteArray m_contentType;
    QByteArray m_contentEncoding;
    QList<QByteArray> m_setCookies;
    std::optional<qint64> m_announcedLength;
    bool m_coded = false; // the body comes content-coded, which libcurl undoes
    QByteArray m_body;
    char m_error[CURL_ERROR_SIZE] = {};
};

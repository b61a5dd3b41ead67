#pragma once

#include "pagefetcher.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>

class ContentInflater;
class HttpResponseReader;
class QNetworkCookieJar;
class QTcpSocket;

// Fetches pages with an HTTP/1.1 client of its own, on a socket of the thread it lives in, so
// that ending a fetch closes its connection at once and nothing more is read: QNetworkAccessManager
// reads an answer's head in a thread of its own, a byte at a time, and a head that never ends
// holds that thread, with the connection, for as long as the site keeps sending. Follows the
// application's proxy settings and redirects that are no less safe, keeps the site's cookies for
// the program's lifetime, undoes gzip and deflate coding, and fetches one page at a time.
class NetworkPageFetcher final : public QObject, public PageFetcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkPageFetcher)

public:
    // An answer whose head (its status line and headers) is larger is refused as too large.
    static constexpr qsizetype maxHeadBytes = 256 * 1024;
    // Redirects followed for one fetch, as many as QNetworkAccessManager follows.
    static constexpr int maxRedirects = 50;

    explicit NetworkPageFetcher(QObject *parent = nullptr);
    ~NetworkPageFetcher() override;

    void fetch(const QUrl &url, qint64 maxBodyBytes, Done done) override;
    void abandon() override;

private:
    void request(const QUrl &url);
    // These act on what the answer has come to: false once the fetch has ended, after which the
    // fetcher may be gone, or has moved on to a redirect's address.
    bool takeArrivedBytes();
    bool advance(const QByteArray &coded);
    void takeEnd();
    void onSocketError();
    bool takeHead();
    bool takeBody(const QByteArray &coded);
    void redirect(const QByteArray &location);
    void finish();
    void fail(AnalysisFailure failure, int httpStatus = 0);
    void conclude(const FetchedPage &page);
    void closeConnection();

    QNetworkCookieJar *const m_cookies;
    QTcpSocket *m_socket = nullptr; // of the request under way
    QUrl m_url;                     // of the request under way, redirects followed
    std::unique_ptr<HttpResponseReader> m_response;
    std::unique_ptr<ContentInflater> m_inflater; // when the body is coded
    bool m_headTaken = false;
    QByteArray m_body;       // of the answer under way, decoded, as far as it has come
    qint64 m_codedBytes = 0; // of the body as it came
    qint64 m_maxBodyBytes = 0;
    int m_redirects = 0;
    quint64 m_fetches = 0; // tells a fetch from the ones before it
    Done m_done;
};

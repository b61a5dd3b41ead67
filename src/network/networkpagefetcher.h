#pragma once

#include "cookiejar.h"
#include "curlapi.h"
#include "pagefetcher.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

class CurlMulti;
class CurlTransfer;

// Fetches pages through libcurl's multi interface on the event loop of the thread it lives in, so
// that ending a fetch takes its transfer out then and there: the connection closes and nothing
// more is read. libcurl is loaded with the first fetch. Follows redirects that are no less safe,
// one transfer for each, keeps the sites' cookies for the program's run in a bounded jar, takes
// the application's proxy or else the standard proxy variables, lets libcurl undo any content
// coding it can, verifies certificates, and fetches one page at a time.
class NetworkPageFetcher final : public QObject, public PageFetcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkPageFetcher)

public:
    // A response whose head (status lines and headers, interim responses and trailers included)
    // is larger is refused as too large.
    static constexpr qsizetype maxHeadBytes = 256 * 1024;
    // Redirects followed for one fetch, as many as QNetworkAccessManager follows.
    static constexpr int maxRedirects = 50;

    explicit NetworkPageFetcher(QObject *parent = nullptr);
    ~NetworkPageFetcher() override;

    void fetch(const QUrl &url, qint64 maxBodyBytes, Done done) override;
    void abandon() override;

private:
    void request(const QUrl &url);
    void ended(CURLcode result);
    // The final response's head is read and tells where the fetch goes: false once it has ended
    // or moved on to a redirect's address.
    bool judgeHead();
    void redirect(const QByteArray &location);
    void failLater(AnalysisFailure failure, const char *why);
    void fail(AnalysisFailure failure, int httpStatus, const QByteArray &why);
    void conclude(const FetchedPage &page);
    void dropTransfer();

    const CurlApi *m_curl = nullptr; // once libcurl is loaded
    CurlMulti *m_multi = nullptr;    // made with it
    std::unique_ptr<CurlTransfer> m_transfer;
    CookieJar m_cookies;
    QUrl m_url;          // of the request under way, redirects followed
    QList<QUrl> m_chain; // the addresses redirected from, for the log
    qint64 m_maxBodyBytes = 0;
    quint64 m_fetches = 0; // tells a fetch from the ones before it
    Done m_done;
};

#include "networkpagefetcher.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// How much of an answer the network may hold before the fetcher has taken it: keeps the memory an
// oversized answer costs near the cap, however fast it pours in.
constexpr qint64 readAheadBytes = 256 * 1024;

AnalysisFailure transferFailure(QNetworkReply::NetworkError error, int httpStatus)
{
    // A redirect that could not be followed leaves its 3xx status behind; it is still the
    // network's fault, not an answer from the site.
    if (error == QNetworkReply::TooManyRedirectsError ||
        error == QNetworkReply::InsecureRedirectError)
        return AnalysisFailure::Network;
    if (httpStatus != 0 && (httpStatus < 200 || httpStatus > 299))
        return AnalysisFailure::HttpStatus;
    // What Qt reports when the answer's content coding cannot be undone.
    if (error == QNetworkReply::UnknownContentError)
        return AnalysisFailure::Undecodable;
    return error == QNetworkReply::NoError ? AnalysisFailure::None : AnalysisFailure::Network;
}

FetchedPage tooLarge()
{
    FetchedPage page;
    page.failure = AnalysisFailure::TooLarge;
    return page;
}

} // namespace

NetworkPageFetcher::NetworkPageFetcher(QObject *parent) : QObject(parent) {}

NetworkPageFetcher::~NetworkPageFetcher()
{
    abandon();
}

void NetworkPageFetcher::fetch(const QUrl &url, qint64 maxBodyBytes, Done done)
{
    abandon();
    m_maxBodyBytes = maxBodyBytes;
    m_done = std::move(done);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(readAheadBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this,
            &NetworkPageFetcher::checkAnnouncedSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &NetworkPageFetcher::takeArrivedBytes);
    connect(m_reply, &QNetworkReply::finished, this, &NetworkPageFetcher::onReplyFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &NetworkPageFetcher::onReplyError);
}

void NetworkPageFetcher::abandon()
{
    m_done = nullptr;
    m_body.clear();
    if (QNetworkReply *const reply = m_reply.get()) {
        m_reply.clear();
        // Disconnected first, so that aborting cannot call back into this fetcher. A reply that
        // has reported an error is ending already, and aborting it from within that report
        // would report a second; deleting it is enough.
        reply->disconnect(this);
        if (reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
    }
}

void NetworkPageFetcher::checkAnnouncedSize()
{
    // Refusing on the announced length spares downloading a body that would be thrown away.
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > m_maxBodyBytes)
        conclude(tooLarge());
}

void NetworkPageFetcher::takeArrivedBytes()
{
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBodyBytes)
        conclude(tooLarge());
}

void NetworkPageFetcher::onReplyFinished()
{
    m_body += m_reply->readAll();
    FetchedPage page;
    page.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    page.failure = transferFailure(m_reply->error(), page.httpStatus);
    if (page.failure == AnalysisFailure::None && m_body.size() > m_maxBodyBytes)
        page.failure = AnalysisFailure::TooLarge;
    if (page.failure == AnalysisFailure::None) {
        page.contentType = m_reply->rawHeader("Content-Type");
        page.body = std::move(m_body);
    }
    conclude(page);
}

void NetworkPageFetcher::onReplyError(QNetworkReply::NetworkError error)
{
    // Most errors come before finished(), but an answer that cannot be inflated (a gzip bomb
    // among them) never finishes: without concluding here the query would wait out its time.
    FetchedPage page;
    page.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    page.failure = transferFailure(error, page.httpStatus);
    conclude(page);
}

void NetworkPageFetcher::conclude(const FetchedPage &page)
{
    const Done done = std::move(m_done);
    abandon();
    // Last, as the receiver may start the next fetch or destroy this fetcher.
    if (done)
        done(page);
}

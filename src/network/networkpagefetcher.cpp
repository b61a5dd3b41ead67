#include "networkpagefetcher.h"

#include "curlapi.h"
#include "curlmulti.h"
#include "curltransfer.h"
#include "networklog.h"

using namespace Qt::StringLiterals;

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether a page may be asked for at this address: a web address with a host.
bool isFetchable(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) &&
           !url.host().isEmpty();
}

// libcurl's own bound on a single header line (CURL_MAX_HTTP_HEADER), below the head's: a line
// past it ends the transfer with this code before the line is seen.
bool isOverLongHeader(CURLcode result)
{
    return result == CURLE_OUT_OF_MEMORY;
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
    m_chain.clear();
    if (!m_curl) {
        m_curl = CurlApi::get();
        if (!m_curl) {
            failLater(AnalysisFailure::Network, "libcurl could not be loaded");
            return;
        }
        m_multi = new CurlMulti(
            *m_curl, [this](CURL *, CURLcode result) { ended(result); }, this);
    }
    request(url);
}

void NetworkPageFetcher::abandon()
{
    ++m_fetches;
    m_done = nullptr;
    dropTransfer();
}

void NetworkPageFetcher::request(const QUrl &url)
{
    dropTransfer();
    m_url = url;
    if (!isFetchable(url)) {
        failLater(AnalysisFailure::Network, "not a web address with a host");
        return;
    }
    m_transfer = std::make_unique<CurlTransfer>(*m_curl, url, m_cookies.cookieHeader(url),
                                                CurlTransfer::Limits{maxHeadBytes, m_maxBodyBytes});
    if (!m_multi->add(m_transfer->handle()))
        failLater(AnalysisFailure::Network, "libcurl refused the transfer");
}

void NetworkPageFetcher::failLater(AnalysisFailure failure, const char *why)
{
    // Told from the event loop, as every other ending is.
    QMetaObject::invokeMethod(
        this,
        [this, failure, why, fetch = m_fetches] {
            if (fetch == m_fetches)
                fail(failure, 0, why);
        },
        Qt::QueuedConnection);
}

void NetworkPageFetcher::ended(CURLcode result)
{
    const int status = m_transfer->status();
    switch (m_transfer->cut()) {
    case CurlTransfer::Cut::HeadTooLarge:
        fail(AnalysisFailure::TooLarge, 0, "the head went past its bound");
        return;
    case CurlTransfer::Cut::BodyTooLarge:
        fail(AnalysisFailure::TooLarge, 0, "the body went past its bound");
        return;
    case CurlTransfer::Cut::Bomb:
        fail(AnalysisFailure::Undecodable, status, "the body inflated past reason");
        return;
    case CurlTransfer::Cut::AfterHead:
        judgeHead();
        return;
    case CurlTransfer::Cut::None:
        break;
    }
    if (result == CURLE_OK) {
        if (!judgeHead())
            return;
        FetchedPage page;
        page.httpStatus = status;
        page.contentType = m_transfer->contentType();
        page.body = m_transfer->takeBody();
        conclude(page);
        return;
    }
    const QByteArray why = m_transfer->describe(result);
    // libcurl's decoders write the body on to the program: one that fails, as brotli's does on
    // a body that is none, ends the transfer as a failed write.
    if (result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR)
        fail(AnalysisFailure::Undecodable, status, why);
    else if (isOverLongHeader(result) && status == 0)
        fail(AnalysisFailure::TooLarge, 0, "a header line went past libcurl's bound: " + why);
    else
        fail(AnalysisFailure::Network, status, why);
}

bool NetworkPageFetcher::judgeHead()
{
    const int status = m_transfer->status();
    for (const QByteArray &cookies : m_transfer->setCookies())
        m_cookies.setCookies(cookies, m_url);
    if (const QByteArray location = m_transfer->location();
        isRedirect(status) && !location.isEmpty()) {
        redirect(location);
        return false;
    }
    if (status < 200 || status > 299) {
        fail(AnalysisFailure::HttpStatus, status, "the status is no success");
        return false;
    }
    if (m_transfer->announcedLength().value_or(0) > m_maxBodyBytes) {
        fail(AnalysisFailure::TooLarge, 0, "the announced length is past the body's bound");
        return false;
    }
    return true;
}

void NetworkPageFetcher::redirect(const QByteArray &location)
{
    const int status = m_transfer->status();
    const QUrl target = m_url.resolved(QUrl::fromEncoded(location));
    const bool lessSafe = m_url.scheme() == u"https"_s && target.scheme() == u"http"_s;
    m_chain.append(m_url);
    if (m_chain.size() > maxRedirects) {
        fail(AnalysisFailure::Network, status, "too many redirects");
        return;
    }
    if (!isFetchable(target) || lessSafe) {
        m_url = target;
        fail(AnalysisFailure::Network, status, "a redirect to an address not to be fetched");
        return;
    }
    request(target);
}

void NetworkPageFetcher::fail(AnalysisFailure failure, int httpStatus, const QByteArray &why)
{
    if (lcNetwork().isDebugEnabled()) {
        QStringList chain;
        for (const QUrl &from : std::as_const(m_chain))
            chain.append(from.toString(QUrl::FullyEncoded));
        qCDebug(lcNetwork).nospace().noquote()
            << "fetch failed, " << failure << ": " << why << "; address "
            << m_url.toString(QUrl::FullyEncoded) << ", status "
            << (m_transfer ? m_transfer->status() : httpStatus) << ", "
            << (m_transfer ? m_transfer->bytesRead() : 0) << " bytes read, redirected from ["
            << chain.join(u" -> "_s) << ']';
    }
    FetchedPage page;
    page.failure = failure;
    page.httpStatus = httpStatus;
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

void NetworkPageFetcher::dropTransfer()
{
    if (!m_transfer)
        return;
    // At once, whatever is still to come: nothing more is read, nothing more is sent. A transfer
    // libcurl has ended is out of the multi handle already, which libcurl takes in its stride.
    m_multi->remove(m_transfer->handle());
    m_transfer.reset();
}

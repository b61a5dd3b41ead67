#include "networkpagefetcher.h"

#include "contentinflater.h"
#include "httprequest.h"
#include "httpresponsereader.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslSocket>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

// How much of an answer the socket may hold before the fetcher has taken it: keeps the memory an
// oversized answer costs near the cap, and the time taken at once short, however fast it pours in.
constexpr qint64 readAheadBytes = 256 * 1024;
// An answer that inflates past the cap to more than this many times its coded size is no page
// but a bomb: it is told as an answer that cannot be unpacked, as QNetworkAccessManager tells it.
constexpr qint64 bombRatio = 40;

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

QByteArray cookieHeader(const QList<QNetworkCookie> &cookies)
{
    QByteArray header;
    for (const QNetworkCookie &cookie : cookies) {
        if (!header.isEmpty())
            header += "; ";
        header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }
    return header;
}

} // namespace

NetworkPageFetcher::NetworkPageFetcher(QObject *parent)
    : QObject(parent), m_cookies(new QNetworkCookieJar(this))
{}

NetworkPageFetcher::~NetworkPageFetcher()
{
    abandon();
    // The receiver may destroy the fetcher from within a signal of the socket the fetch ended on:
    // the sockets closed are left to the event loop, not deleted along with their parent.
    for (QTcpSocket *socket : findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
        socket->setParent(nullptr);
}

void NetworkPageFetcher::fetch(const QUrl &url, qint64 maxBodyBytes, Done done)
{
    abandon();
    m_maxBodyBytes = maxBodyBytes;
    m_done = std::move(done);
    m_redirects = 0;
    request(url);
}

void NetworkPageFetcher::abandon()
{
    ++m_fetches;
    m_done = nullptr;
    closeConnection();
    m_response.reset();
    m_inflater.reset();
    m_body.clear();
}

void NetworkPageFetcher::request(const QUrl &url)
{
    closeConnection();
    m_url = url;
    m_response = std::make_unique<HttpResponseReader>(maxHeadBytes);
    m_inflater.reset();
    m_headTaken = false;
    m_body.clear();
    m_codedBytes = 0;
    if (!isFetchable(url)) {
        // Told from the event loop, as every other ending is.
        QMetaObject::invokeMethod(
            this,
            [this, fetch = m_fetches] {
                if (fetch == m_fetches)
                    fail(AnalysisFailure::Network);
            },
            Qt::QueuedConnection);
        return;
    }

    const HttpRoute route = httpRouteFor(url);
    const QByteArray request =
        httpGetRequest(url, route, cookieHeader(m_cookies->cookiesForUrl(url)));
    // TLS only where it is needed, so that plain http loads no TLS library.
    QTcpSocket *const socket = route.encrypted ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    socket->setProxy(route.socketProxy);
    socket->setReadBufferSize(readAheadBytes);
    connect(socket, &QTcpSocket::readyRead, this, &NetworkPageFetcher::takeArrivedBytes);
    connect(socket, &QTcpSocket::disconnected, this, &NetworkPageFetcher::takeEnd);
    connect(socket, &QTcpSocket::errorOccurred, this, &NetworkPageFetcher::onSocketError);
    if (auto *const tls = qobject_cast<QSslSocket *>(socket)) {
        connect(tls, &QSslSocket::encrypted, this, [tls, request] { tls->write(request); });
        tls->connectToHostEncrypted(route.host, route.port);
    } else {
        connect(socket, &QTcpSocket::connected, this,
                [socket, request] { socket->write(request); });
        socket->connectToHost(route.host, route.port);
    }
}

bool NetworkPageFetcher::takeArrivedBytes()
{
    while (m_socket->bytesAvailable() > 0) {
        const QByteArray coded = m_response->take(m_socket->read(readAheadBytes));
        if (!advance(coded))
            return false;
    }
    return true;
}

void NetworkPageFetcher::takeEnd()
{
    // What the socket still holds comes before its end.
    if (takeArrivedBytes()) {
        m_response->takeEnd();
        advance({});
    }
}

void NetworkPageFetcher::onSocketError()
{
    // The site closing the connection ends the answer, which takeEnd() judges.
    if (m_socket && m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        fail(AnalysisFailure::Network, m_response->status());
}

bool NetworkPageFetcher::advance(const QByteArray &coded)
{
    switch (m_response->failure()) {
    case HttpResponseReader::Failure::None:
        break;
    case HttpResponseReader::Failure::HeadTooLarge:
        fail(AnalysisFailure::TooLarge);
        return false;
    case HttpResponseReader::Failure::Malformed:
    case HttpResponseReader::Failure::Truncated:
        fail(AnalysisFailure::Network, m_response->status());
        return false;
    }
    if (m_response->headRead() && !m_headTaken) {
        m_headTaken = true;
        if (!takeHead())
            return false;
    }
    if (!coded.isEmpty() && !takeBody(coded))
        return false;
    if (m_response->state() == HttpResponseReader::State::Done) {
        finish();
        return false;
    }
    return true;
}

bool NetworkPageFetcher::takeHead()
{
    const int status = m_response->status();
    for (const QByteArray &cookies : m_response->headerValues("set-cookie"))
        m_cookies->setCookiesFromUrl(QNetworkCookie::parseCookies(cookies), m_url);
    if (const QByteArray location = m_response->headerValue("location");
        isRedirect(status) && !location.isEmpty()) {
        redirect(location);
        return false;
    }
    if (status < 200 || status > 299) {
        fail(AnalysisFailure::HttpStatus, status);
        return false;
    }
    // Refusing on the announced length spares downloading a body that would be thrown away.
    if (m_response->announcedLength().value_or(0) > m_maxBodyBytes) {
        fail(AnalysisFailure::TooLarge);
        return false;
    }
    switch (contentCodingOf(m_response->headerValue("content-encoding"))) {
    case ContentCoding::Identity:
        break;
    case ContentCoding::Inflate:
        m_inflater = std::make_unique<ContentInflater>();
        break;
    case ContentCoding::Unknown:
        fail(AnalysisFailure::Undecodable, status);
        return false;
    }
    return true;
}

bool NetworkPageFetcher::takeBody(const QByteArray &coded)
{
    m_codedBytes += coded.size();
    if (m_inflater) {
        if (!m_inflater->inflate(coded, m_body, m_maxBodyBytes)) {
            fail(AnalysisFailure::Undecodable, m_response->status());
            return false;
        }
    } else if (m_body.size() + coded.size() <= m_maxBodyBytes) {
        m_body += coded;
    } else {
        fail(AnalysisFailure::TooLarge);
        return false;
    }
    if (m_body.size() > m_maxBodyBytes) {
        if (m_body.size() > bombRatio * m_codedBytes)
            fail(AnalysisFailure::Undecodable, m_response->status());
        else
            fail(AnalysisFailure::TooLarge);
        return false;
    }
    return true;
}

void NetworkPageFetcher::redirect(const QByteArray &location)
{
    const int status = m_response->status();
    const QUrl target = m_url.resolved(QUrl::fromEncoded(location));
    const bool lessSafe = m_url.scheme() == u"https"_s && target.scheme() == u"http"_s;
    if (++m_redirects > maxRedirects || !isFetchable(target) || lessSafe) {
        fail(AnalysisFailure::Network, status);
        return;
    }
    request(target);
}

void NetworkPageFetcher::finish()
{
    FetchedPage page;
    page.httpStatus = m_response->status();
    page.contentType = m_response->headerValue("content-type");
    page.body = std::move(m_body);
    conclude(page);
}

void NetworkPageFetcher::fail(AnalysisFailure failure, int httpStatus)
{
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

void NetworkPageFetcher::closeConnection()
{
    if (QTcpSocket *const socket = std::exchange(m_socket, nullptr)) {
        socket->disconnect(this);
        // At once, whatever is still to come: nothing more is read, nothing more is sent.
        socket->abort();
        // Perhaps from within one of its own signals.
        socket->deleteLater();
    }
}

/*
 * Decides where the connection for a GET goes and writes the request's bytes for that route. It
 * may go direct, through a SOCKS or tunnelling proxy, or to an HTTP proxy that is asked for the
 * whole address. httpRouteFor() walks the application's proxy list in order and stops at the first
 * entry it can use. httpGetRequest() then uses the route's askProxy, encrypted and
 * proxyAuthorization to shape the request line, the Host header and the proxy credentials.
 */
#include "httprequest.h"

#include <QLocale>
#include <QNetworkProxyFactory>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The address as the request line carries it: its path and query, or all of it for a proxy.
QByteArray requestTarget(const QUrl &url, bool whole)
{
    QUrl::FormattingOptions format =
        QUrl::RemoveFragment | QUrl::RemoveUserInfo | QUrl::FullyEncoded;
    if (!whole)
        format |= QUrl::RemoveScheme | QUrl::RemoveAuthority;
    QUrl target = url;
    if (target.path().isEmpty())
        target.setPath(u"/"_s);
    else
        format |= QUrl::NormalizePathSegments;
    return target.toEncoded(format);
}

QByteArray hostHeader(const QUrl &url, bool encrypted)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 host such as "::1" is written "[::1]", so that its colons are not read as the
    // port's.
    if (host.contains(':'))
        host = '[' + host + ']';
    const int port = url.port();
    // The port appears only when it differs from the scheme's default: https on 443 leaves the
    // bare host, while port 8080 gives "host:8080".
    if (port != -1 && port != (encrypted ? 443 : 80))
        host += ':' + QByteArray::number(port);
    return host;
}

// The languages the user reads, as QNetworkAccessManager tells them.
QByteArray acceptLanguage()
{
    // A system locale de_DE gives "de-DE,en,*", en_GB gives "en-GB,*".
    const QString locale = QLocale::system().name().replace(u'_', u'-');
    if (locale == u"C")
        return "en,*";
    if (locale.startsWith(u"en-"))
        return (locale + u",*"_s).toLatin1();
    return (locale + u",en,*"_s).toLatin1();
}

} // namespace

HttpRoute httpRouteFor(const QUrl &url)
{
    HttpRoute route;
    route.encrypted = url.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
    route.host = url.host();
    // An address without a port takes the scheme's default.
    route.port = quint16(url.port(route.encrypted ? 443 : 80));
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    for (const QNetworkProxy &proxy : proxies) {
        switch (proxy.type()) {
        case QNetworkProxy::DefaultProxy:
        case QNetworkProxy::NoProxy:
            return route;
        case QNetworkProxy::Socks5Proxy:
            route.socketProxy = proxy;
            return route;
        case QNetworkProxy::HttpProxy:
            if (route.encrypted) {
                route.socketProxy = proxy;
                return route;
            }
            // Only plain http falls through here. The proxy itself is asked, so the socket
            // connects to its host and port, with Basic credentials when it has a user.
            [[fallthrough]];
        case QNetworkProxy::HttpCachingProxy:
            // A caching proxy cannot tunnel: the next one in the list may.
            if (route.encrypted)
                break;
            route.askProxy = true;
            route.host = proxy.hostName();
            route.port = proxy.port();
            if (!proxy.user().isEmpty())
                route.proxyAuthorization =
                    "Basic " + (proxy.user() + u':' + proxy.password()).toUtf8().toBase64();
            return route;
        case QNetworkProxy::FtpCachingProxy:
            break;
        }
    }
    return route;
}

QByteArray httpGetRequest(const QUrl &url, const HttpRoute &route, const QByteArray &cookies)
{
    QByteArray request = "GET " + requestTarget(url, route.askProxy) + " HTTP/1.1\r\n";
    request += "Host: " + hostHeader(url, route.encrypted) + "\r\n";
    if (!cookies.isEmpty())
        request += "Cookie: " + cookies + "\r\n";
    if (!route.proxyAuthorization.isEmpty())
        request += "Proxy-Authorization: " + route.proxyAuthorization + "\r\n";
    request += "Accept-Encoding: gzip, deflate\r\n"
               "Accept-Language: " +
               acceptLanguage() +
               "\r\n"
               "User-Agent: Mozilla/5.0\r\n"
               "Connection: close\r\n\r\n";
    return request;
}

#include "curlproxy.h"

#include <QNetworkProxyFactory>
#include <QUrl>

namespace {

CurlProxy curlProxy(const char *scheme, const QNetworkProxy &proxy)
{
    QUrl address;
    address.setScheme(QString::fromLatin1(scheme));
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    return {address.toEncoded(), proxy.user().toUtf8(), proxy.password().toUtf8()};
}

} // namespace

std::optional<CurlProxy> applicationProxyFor(const QUrl &url)
{
    const bool encrypted = url.scheme() == u"https";
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    for (const QNetworkProxy &proxy : proxies) {
        switch (proxy.type()) {
        case QNetworkProxy::DefaultProxy:
        case QNetworkProxy::NoProxy:
            return std::nullopt;
        case QNetworkProxy::Socks5Proxy:
            // The proxy looks the host up, as Qt's SOCKS sockets let it.
            return curlProxy("socks5h", proxy);
        case QNetworkProxy::HttpProxy:
            // An https page goes through a tunnel the proxy opens, which libcurl asks for itself.
            return curlProxy("http", proxy);
        case QNetworkProxy::HttpCachingProxy:
            // A caching proxy cannot tunnel: the next one in the list may.
            if (!encrypted)
                return curlProxy("http", proxy);
            break;
        case QNetworkProxy::FtpCachingProxy:
            break;
        }
    }
    return std::nullopt;
}

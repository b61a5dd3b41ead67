#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>

class QUrl;

// Where the connection for a GET goes, following the application's proxy settings as
// QNetworkAccessManager does: an http address through an HTTP proxy is asked of the proxy itself;
// any other goes through the socket, which a SOCKS proxy carries or an HTTP proxy tunnels.
struct HttpRoute
{
    QString host; // what the socket connects to
    quint16 port = 0;
    QNetworkProxy socketProxy{QNetworkProxy::NoProxy};
    bool encrypted = false;        // https: TLS with the site itself, through the tunnel if any
    bool askProxy = false;         // the request goes to an HTTP proxy, with the whole address
    QByteArray proxyAuthorization; // for a proxy that has a user
};

// The route to an http or https address.
[[nodiscard]] HttpRoute httpRouteFor(const QUrl &url);

// The bytes of a GET of the address, on a connection that closes after the answer.
[[nodiscard]] QByteArray httpGetRequest(const QUrl &url, const HttpRoute &route,
                                        const QByteArray &cookies);

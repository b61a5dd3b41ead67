#pragma once

#include <QByteArray>

#include <optional>

class QUrl;

// A proxy as libcurl takes it.
struct CurlProxy
{
    QByteArray address; // "http://host:port" or "socks5h://host:port"
    QByteArray user;    // empty when the proxy asks for none
    QByteArray password;
};

// The proxy the application's settings name for a GET of `url` (QNetworkProxy's application
// proxy, or its proxy factory), as QNetworkAccessManager would take it: none when they name none,
// which leaves libcurl to follow http_proxy, https_proxy and no_proxy.
[[nodiscard]] std::optional<CurlProxy> applicationProxyFor(const QUrl &url);

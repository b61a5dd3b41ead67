#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QUrl;

// Where a link of the site's page leads, made absolute against the site's address as a browser
// resolves it: an http or https address with a host, or none when the link leads anywhere else
// or the site's address is no web address. Browsers read a backslash before the query as a slash,
// pass over extra slashes after the scheme, and read "http:x" on an http page as relative; QUrl
// does none of these, so the link is taken apart here. An absolute address comes out as written,
// and so does what a relative one holds: only its place is filled in.
[[nodiscard]] std::optional<QString> absoluteWebLink(QStringView link, const QUrl &site);

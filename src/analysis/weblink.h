#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QUrl;

// Where a link of the site's page leads, made absolute against the site's address by
// QUrl::resolved(): an http or https address with a host and without credentials, or none when
// the link leads anywhere else or the site's address is no web address. Browsers read a backslash
// before the query as a slash, pass over extra slashes after the scheme, and read "http:x" on an
// http page as relative; QUrl does none of these, so the link is put in the form QUrl reads alike
// first. An absolute address comes out as written, and a relative one's query and fragment too.
[[nodiscard]] std::optional<QString> absoluteWebLink(QStringView link, const QUrl &site);

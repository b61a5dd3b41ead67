#include "weblink.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool isWebScheme(QStringView scheme)
{
    return scheme == u"http" || scheme == u"https";
}

QStringView withoutLeadingSlashes(QStringView path)
{
    while (path.startsWith(u'/'))
        path = path.sliced(1);
    return path;
}

// A web address with a host, which is all a page may link to beyond itself.
bool isWebAddress(const QUrl &url)
{
    return isWebScheme(url.scheme()) && !url.host().isEmpty();
}

} // namespace

std::optional<QString> absoluteWebLink(QStringView link, const QUrl &site)
{
    // What comes from the query on is kept as written; only before it is a backslash a slash.
    qsizetype end = 0;
    while (end < link.size() && link[end] != u'?' && link[end] != u'#')
        ++end;
    const QStringView written = link.first(end);
    const QStringView queryAndFragment = link.sliced(end);
    const QString beforeQuery = written.toString().replace(u'\\', u'/');
    const QString scheme = QUrl(beforeQuery).scheme();
    if (!scheme.isEmpty() && !isWebScheme(scheme))
        return std::nullopt;
    const QStringView rest =
        QStringView(beforeQuery).sliced(scheme.isEmpty() ? 0 : scheme.size() + 1);

    QString reference;
    if (!scheme.isEmpty() && (rest.startsWith(u"//") || scheme != site.scheme())) {
        // An address already whole, which browsers and Qt read alike, comes out as written.
        const QUrl whole(link.toString());
        if (rest.startsWith(u"//") && !rest.startsWith(u"///") && !written.contains(u'\\') &&
            isWebAddress(whole) && whole.userInfo().isEmpty())
            return link.toString();
        // Past a scheme other than the site's, any number of slashes lead to a host, as two or
        // more do past the site's own.
        reference = scheme + u"://"_s + withoutLeadingSlashes(rest).toString();
    } else if (scheme.isEmpty() && rest.startsWith(u"//")) {
        reference = u"//"_s + withoutLeadingSlashes(rest).toString();
    } else {
        // The site's own scheme without slashes is a relative address, as browsers read it.
        reference = rest.toString();
    }

    // A link of a query alone keeps the site's path and takes the place of its query.
    QUrl place = site.resolved(QUrl(reference))
                     .adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!isWebAddress(place))
        return std::nullopt;
    if (place.path().isEmpty())
        place.setPath(u"/"_s);
    return place.toString() + queryAndFragment.toString();
}

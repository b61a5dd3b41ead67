#include "weblink.h"

#include <QUrl>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSchemeCharacter(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

// Where the scheme's colon stands; -1 when the link names no scheme.
qsizetype schemeColon(QStringView link)
{
    if (link.isEmpty() || !isAsciiLetter(link[0]))
        return -1;
    qsizetype i = 1;
    while (i < link.size() && isSchemeCharacter(link[i]))
        ++i;
    return i < link.size() && link[i] == u':' ? i : -1;
}

bool isWebScheme(QStringView scheme)
{
    return scheme == u"http" || scheme == u"https";
}

// A link split where its query or fragment starts: only before it is a backslash a slash.
struct Parts
{
    QString beforeQuery; // backslashes made slashes
    QStringView queryAndFragment;
};

Parts partsOf(QStringView link)
{
    qsizetype end = 0;
    while (end < link.size() && link[end] != u'?' && link[end] != u'#')
        ++end;
    return {link.first(end).toString().replace(u'\\', u'/'), link.sliced(end)};
}

QStringView withoutLeadingSlashes(QStringView path)
{
    while (path.startsWith(u'/'))
        path = path.sliced(1);
    return path;
}

// RFC 3986's removal of "." and ".." segments from an absolute path.
QString withoutDotSegments(QStringView path)
{
    std::vector<QStringView> segments;
    bool endsInSlash = false;
    const QList<QStringView> parts = path.sliced(1).split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part == u"." || part == u"..") {
            if (part == u".." && !segments.empty())
                segments.pop_back();
            endsInSlash = last;
            continue;
        }
        segments.push_back(part);
    }
    QString written = u"/"_s;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            written += u'/';
        written += segments[i];
    }
    if (endsInSlash && !segments.empty())
        written += u'/';
    return written;
}

// "host/path" after "scheme://", taken apart: none when it names no host.
std::optional<QString> networkAddress(const QString &scheme, QStringView hostAndPath,
                                      QStringView queryAndFragment)
{
    const qsizetype slash = hostAndPath.indexOf(u'/');
    const QStringView authority = slash < 0 ? hostAndPath : hostAndPath.first(slash);
    const QStringView hostAndPort = authority.sliced(authority.lastIndexOf(u'@') + 1);
    const QStringView host =
        hostAndPort.startsWith(u'[')
            ? hostAndPort.first(hostAndPort.indexOf(u']') + 1)
            : hostAndPort.first(hostAndPort.indexOf(u':') < 0 ? hostAndPort.size()
                                                              : hostAndPort.indexOf(u':'));
    if (host.isEmpty() || host == u"[]")
        return std::nullopt;
    const QString path = slash < 0 ? u"/"_s : withoutDotSegments(hostAndPath.sliced(slash));
    QString address = scheme + u"://"_s;
    address += authority;
    address += path;
    address += queryAndFragment;
    return address;
}

} // namespace

std::optional<QString> absoluteWebLink(QStringView link, const QUrl &site)
{
    const qsizetype colon = schemeColon(link);
    const QString scheme = colon < 0 ? QString() : link.first(colon).toString().toLower();
    if (colon >= 0 && !isWebScheme(scheme))
        return std::nullopt;
    const QStringView rest = colon < 0 ? link : link.sliced(colon + 1);
    const Parts parts = partsOf(rest);

    // An address already whole, which browsers and Qt read alike, comes out exactly as written.
    const QStringView writtenBeforeQuery = rest.first(parts.beforeQuery.size());
    if (colon >= 0 && writtenBeforeQuery.startsWith(u"//") &&
        !writtenBeforeQuery.startsWith(u"///") && !writtenBeforeQuery.contains(u'\\') &&
        networkAddress(scheme, writtenBeforeQuery.sliced(2), parts.queryAndFragment))
        return link.toString();

    // Past a scheme other than the site's, any number of slashes lead to a host, as two or more
    // do past the site's own or none.
    const QString siteScheme = site.scheme();
    if (colon >= 0 && (scheme != siteScheme || parts.beforeQuery.startsWith(u"//")))
        return networkAddress(scheme, withoutLeadingSlashes(parts.beforeQuery),
                              parts.queryAndFragment);
    if (!isWebScheme(siteScheme) || site.host().isEmpty())
        return std::nullopt;
    if (parts.beforeQuery.startsWith(u"//"))
        return networkAddress(siteScheme, withoutLeadingSlashes(parts.beforeQuery),
                              parts.queryAndFragment);
    // The site's own credentials, if its address holds any, stay out of the page.
    const QString authority = site.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded);
    const QString sitePath = site.path(QUrl::FullyEncoded);
    QString path;
    QString query;
    if (parts.beforeQuery.startsWith(u'/')) {
        path = withoutDotSegments(parts.beforeQuery);
    } else if (parts.beforeQuery.isEmpty()) {
        path = sitePath.isEmpty() ? u"/"_s : sitePath;
        if (!parts.queryAndFragment.startsWith(u'?') && site.hasQuery())
            query = u'?' + site.query(QUrl::FullyEncoded);
    } else {
        const QString directory = sitePath.first(sitePath.lastIndexOf(u'/') + 1);
        path = withoutDotSegments((directory.isEmpty() ? u"/"_s : directory) + parts.beforeQuery);
    }
    QString address = siteScheme + u"://"_s + authority + path + query;
    address += parts.queryAndFragment;
    return address;
}

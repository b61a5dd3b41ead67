#include "cookiejar.h"

#include "asciiclasses.h"

#include <QDateTime>
#include <QNetworkCookieJar>
#include <QUrl>

#include <algorithm>

// Qt's own judgement of whether a site may set a cookie: for its own host or a domain above it,
// never for a public suffix such as "com.cn".
class CookieRules final : public QNetworkCookieJar
{
    Q_DISABLE_COPY_MOVE(CookieRules)

public:
    CookieRules() = default;
    using QNetworkCookieJar::validateCookie;
};

namespace {

bool holdsControlCharacter(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return isAsciiControl(c); });
}

// RFC 6265's path-match: the cookie's path is the request's, or a whole segment prefix of it.
bool pathMatches(const QString &cookiePath, const QString &requestPath)
{
    if (!requestPath.startsWith(cookiePath))
        return false;
    return requestPath.size() == cookiePath.size() || cookiePath.endsWith(u'/') ||
           requestPath[cookiePath.size()] == u'/';
}

bool hasExpired(const QNetworkCookie &cookie, const QDateTime &now)
{
    return !cookie.isSessionCookie() && cookie.expirationDate() <= now;
}

} // namespace

CookieJar::CookieJar() : m_rules(std::make_unique<const CookieRules>()) {}

CookieJar::~CookieJar() = default;

void CookieJar::setCookies(QByteArrayView setCookie, const QUrl &url)
{
    // Qt's parser would read a line feed as the start of another cookie, and keep the rest as it
    // is: a header holding any control but a tab, which only attributes may use, is dropped whole.
    if (std::any_of(setCookie.begin(), setCookie.end(),
                    [](char c) { return c != '\t' && isAsciiControl(c); }))
        return;
    const QList<QNetworkCookie> cookies = QNetworkCookie::parseCookies(setCookie.toByteArray());
    for (QNetworkCookie cookie : cookies) {
        if (cookie.name().size() + cookie.value().size() > maxCookieBytes ||
            holdsControlCharacter(cookie.name()) || holdsControlCharacter(cookie.value()))
            continue;
        cookie.normalize(url);
        if (m_rules->validateCookie(cookie, url))
            insert(cookie);
    }
}

void CookieJar::insert(const QNetworkCookie &cookie)
{
    const QString domain = cookie.domain();
    std::vector<Stored> &stored = m_byDomain[domain];
    const auto same = std::find_if(stored.begin(), stored.end(), [&](const Stored &kept) {
        return kept.cookie.hasSameIdentifier(cookie);
    });
    if (same != stored.end())
        erase(stored, same);
    // An expiry in the past is how a site deletes a cookie.
    if (hasExpired(cookie, QDateTime::currentDateTimeUtc())) {
        if (stored.empty())
            m_byDomain.remove(domain);
        return;
    }
    const quint64 age = m_nextAge++;
    stored.push_back({cookie, age});
    m_domainByAge.emplace(age, domain);
    ++m_count;
    // Kept in the order they came, so the domain's oldest is its first.
    if (qsizetype(stored.size()) > maxPerDomain)
        erase(stored, stored.begin());
    if (m_count > maxCookies) {
        // Of another domain: this one has just had its newest added.
        const auto [oldestAge, oldestDomain] = *m_domainByAge.begin();
        const auto inDomain = m_byDomain.find(oldestDomain);
        erase(*inDomain, std::find_if(inDomain->begin(), inDomain->end(),
                                      [&](const Stored &kept) { return kept.age == oldestAge; }));
        if (inDomain->empty())
            m_byDomain.erase(inDomain);
    }
}

void CookieJar::erase(std::vector<Stored> &stored, std::vector<Stored>::iterator at)
{
    m_domainByAge.erase(at->age);
    stored.erase(at);
    --m_count;
}

QByteArray CookieJar::cookieHeader(const QUrl &url) const
{
    const QString host = url.host();
    const QString path = url.path().isEmpty() ? QStringLiteral("/") : url.path();
    const bool secure = url.scheme() == u"https";
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The host's own cookies, then those of each domain above it, ".www.a.cn", ".a.cn", ".cn".
    QStringList domains{host};
    for (qsizetype start = 0; start >= 0 && start < host.size();) {
        domains.append(u'.' + host.sliced(start));
        const qsizetype dot = host.indexOf(u'.', start);
        start = dot < 0 ? -1 : dot + 1;
    }
    QByteArray header;
    for (const QString &domain : std::as_const(domains)) {
        const auto stored = m_byDomain.constFind(domain);
        if (stored == m_byDomain.cend())
            continue;
        for (const Stored &kept : *stored) {
            const QNetworkCookie &cookie = kept.cookie;
            if ((cookie.isSecure() && !secure) || hasExpired(cookie, now) ||
                !pathMatches(cookie.path(), path))
                continue;
            if (!header.isEmpty())
                header += "; ";
            header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
        }
    }
    return header;
}

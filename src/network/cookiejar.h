#pragma once

#include <QByteArray>
#include <QHash>
#include <QNetworkCookie>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class CookieRules;
class QUrl;

// The cookies sites set during this run of the program, in memory only, bounded as browsers bound
// them: so many for each domain and in all, the oldest giving way, and none larger than a browser
// keeps. A site that sends thousands costs a few steps for each and leaves no more than the bound
// behind, so that neither its own fetch nor a later one slows down.
class CookieJar
{
    Q_DISABLE_COPY_MOVE(CookieJar)

public:
    static constexpr qsizetype maxPerDomain = 50;
    static constexpr qsizetype maxCookies = 3000;
    // Of a cookie's name and value together.
    static constexpr qsizetype maxCookieBytes = 4096;

    CookieJar();
    ~CookieJar();

    // Takes the cookies of one Set-Cookie header of a response from `url`. A cookie for another
    // site, for a public suffix, too large, or whose name or value holds a control character,
    // which could end a request's header early, is passed over.
    void setCookies(QByteArrayView setCookie, const QUrl &url);
    // The value of a Cookie header for a request to `url`; empty when no cookie goes there.
    [[nodiscard]] QByteArray cookieHeader(const QUrl &url) const;
    [[nodiscard]] qsizetype size() const { return m_count; }

private:
    struct Stored
    {
        QNetworkCookie cookie;
        quint64 age = 0; // smaller is older
    };

    void insert(const QNetworkCookie &cookie);
    void erase(std::vector<Stored> &stored, std::vector<Stored>::iterator at);

    const std::unique_ptr<const CookieRules> m_rules;
    // By the domain a cookie belongs to: the host for one without a Domain attribute, else the
    // domain with a leading dot, as QNetworkCookie::normalize() writes them.
    QHash<QString, std::vector<Stored>> m_byDomain;
    std::map<quint64, QString> m_domainByAge;
    quint64 m_nextAge = 0;
    qsizetype m_count = 0;
};

#include "curltransfer.h"

#include "curlproxy.h"

#include <QLocale>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// An answer that inflates past the cap to more than this many times its coded size is no page
// but a bomb: it is told as an answer that cannot be unpacked, as QNetworkAccessManager tells it.
constexpr qint64 bombRatio = 40;

// The languages the user reads, as QNetworkAccessManager tells them.
QByteArray acceptLanguage()
{
    const QString locale = QLocale::system().name().replace(u'_', u'-');
    if (locale == u"C")
        return "en,*";
    if (locale.startsWith(u"en-"))
        return (locale + u",*"_s).toLatin1();
    return (locale + u",en,*"_s).toLatin1();
}

bool isBlankLine(QByteArrayView line)
{
    return line == "\r\n" || line == "\n";
}

// The value of a header line that names `name` (given in lower case), without the line break.
std::optional<QByteArrayView> valueIfNamed(QByteArrayView line, QByteArrayView name)
{
    if (line.size() <= name.size() || line[name.size()] != ':' ||
        line.first(name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return line.sliced(name.size() + 1).trimmed();
}

// Keeps the value of the first line that names `name`.
void takeFirst(QByteArray &value, QByteArrayView line, QByteArrayView name)
{
    if (value.isNull())
        if (const std::optional<QByteArrayView> named = valueIfNamed(line, name))
            value = named->isEmpty() ? QByteArray("") : named->toByteArray();
}

} // namespace

CurlTransfer::CurlTransfer(const CurlApi &curl, const QUrl &url, const QByteArray &cookies,
                           Limits limits)
    : m_curl(curl), m_easy(curl.easyInit()), m_limits(limits)
{
    const auto set = [this](CURLoption option, auto value) {
        return m_curl.easySetopt(m_easy, option, value);
    };
    // The fragment is the page's own, and credentials in a redirect's address are not sent on.
    const QByteArray address =
        url.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo | QUrl::FullyEncoded);
    set(CURLOPT_URL, address.constData());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    set(CURLOPT_PROTOCOLS_STR, "http,https");
#endif
    // Redirects are the fetcher's to judge, one transfer for each.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    // A connection for each request, closed with it: none is left open between analyses.
    set(CURLOPT_FORBID_REUSE, 1L);
    // libcurl offers every coding it can undo (gzip, deflate, br and zstd in Debian's build).
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The program's threads take no signals from libcurl.
    set(CURLOPT_NOSIGNAL, 1L);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    // Taking the transfer out must not wait for a host name lookup to finish.
    set(CURLOPT_QUICK_EXIT, 1L);
#endif
    set(CURLOPT_USERAGENT, "Mozilla/5.0");
    m_headers = m_curl.slistAppend(m_headers, ("Accept-Language: " + acceptLanguage()).constData());
    set(CURLOPT_HTTPHEADER, m_headers);
    if (!cookies.isEmpty())
        set(CURLOPT_COOKIE, cookies.constData());
    if (const std::optional<CurlProxy> proxy = applicationProxyFor(url)) {
        set(CURLOPT_PROXY, proxy->address.constData());
        if (!proxy->user.isEmpty()) {
            set(CURLOPT_PROXYUSERNAME, proxy->user.constData());
            set(CURLOPT_PROXYPASSWORD, proxy->password.constData());
        }
    }
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_ERRORBUFFER, m_error);
}

CurlTransfer::~CurlTransfer()
{
    m_curl.easyCleanup(m_easy);
    m_curl.slistFreeAll(m_headers);
}

qint64 CurlTransfer::bytesRead() const
{
    curl_off_t body = 0;
    m_curl.easyGetinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &body);
    return m_headBytes + body;
}

QByteArray CurlTransfer::describe(CURLcode result) const
{
    const QByteArray error(m_error);
    return error.isEmpty() ? QByteArray(m_curl.easyStrerror(result)) : error;
}

size_t CurlTransfer::onHeader(char *data, size_t size, size_t count, void *self)
{
    const qsizetype bytes = qsizetype(size * count);
    // A size other than the one given stops the transfer.
    return static_cast<CurlTransfer *>(self)->takeHeaderLine(QByteArrayView(data, bytes))
               ? size * count
               : 0;
}

size_t CurlTransfer::onBody(char *data, size_t size, size_t count, void *self)
{
    const qsizetype bytes = qsizetype(size * count);
    return static_cast<CurlTransfer *>(self)->takeBody(QByteArrayView(data, bytes)) ? size * count
                                                                                    : 0;
}

bool CurlTransfer::takeHeaderLine(QByteArrayView line)
{
    m_headBytes += line.size();
    if (m_headBytes > m_limits.maxHeadBytes) {
        m_cut = Cut::HeadTooLarge;
        return false;
    }
    // Lines after the final head are trailers, counted and passed over.
    if (m_headRead)
        return true;
    long status = 0;
    m_curl.easyGetinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // An interim (1xx) head is passed over.
    if (status < 200)
        return true;
    if (const std::optional<QByteArrayView> cookie = valueIfNamed(line, "set-cookie"))
        m_setCookies.append(cookie->toByteArray());
    takeFirst(m_location, line, "location");
    takeFirst(m_contentType, line, "content-type");
    takeFirst(m_contentEncoding, line, "content-encoding");
    if (!isBlankLine(line))
        return true;
    m_status = int(status);
    endHead();
    return m_cut == Cut::None;
}

void CurlTransfer::endHead()
{
    m_headRead = true;
    const QByteArray coding = m_contentEncoding.toLower();
    m_coded = !coding.isEmpty() && coding != "identity";
    curl_off_t length = -1;
    m_curl.easyGetinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0)
        m_announcedLength = qint64(length);
    // Refusing on the announced length spares downloading a body that would be thrown away.
    if (m_status > 299 || m_announcedLength.value_or(0) > m_limits.maxBodyBytes)
        m_cut = Cut::AfterHead;
}

bool CurlTransfer::takeBody(QByteArrayView piece)
{
    if (m_body.size() + piece.size() <= m_limits.maxBodyBytes) {
        m_body += piece;
        return true;
    }
    curl_off_t coded = 0;
    m_curl.easyGetinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &coded);
    const qint64 decoded = m_body.size() + piece.size();
    m_cut =
        m_coded && decoded > bombRatio * std::max<qint64>(coded, 1) ? Cut::Bomb : Cut::BodyTooLarge;
    m_body.clear();
    return false;
}

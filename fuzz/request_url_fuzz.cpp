// The analysis request's address, for arbitrary names and site bases. Whatever a user types as the
// name must reach the site as exactly that one query value, and the site's address must not move.
//
// Input: the site base as typed into NAMRIX_ANALYSIS_SITE (one length byte, then its bytes; none
// means the public site), then the name (the rest, up to its first zero byte).

#include "analysisurl.h"
#include "fuzzinput.h"
#include "text.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace {

// How the site reads a query value: as a form field, where '+' also stands for a space.
QByteArray formDecoded(QByteArray value)
{
    return QByteArray::fromPercentEncoding(value.replace('+', ' '));
}

bool isPlainQueryByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '%';
}

QByteArray pathWithoutTrailingSlashes(const QUrl &url)
{
    QByteArray path = url.path(QUrl::FullyEncoded).toUtf8();
    while (path.endsWith('/'))
        path.chop(1);
    return path;
}

void checkUrl(const QUrl &base, const Text &name, const QUrl &url)
{
    FUZZ_REQUIRE(url.isValid());
    FUZZ_REQUIRE(url.scheme() == base.scheme());
    FUZZ_REQUIRE(url.authority(QUrl::FullyEncoded) == base.authority(QUrl::FullyEncoded));
    FUZZ_REQUIRE(url.path(QUrl::FullyEncoded).toUtf8() ==
                 pathWithoutTrailingSlashes(base) + "/xm/");
    FUZZ_REQUIRE(!url.hasFragment());

    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    const QList<QByteArray> fields = query.split('&');
    FUZZ_REQUIRE(fields.size() == 2);
    FUZZ_REQUIRE(fields[0].startsWith("q="));
    FUZZ_REQUIRE(fields[1] == "t=0");
    const QByteArray value = fields[0].sliced(2);
    for (const char c : value)
        FUZZ_REQUIRE(isPlainQueryByte(c));
    FUZZ_REQUIRE(formDecoded(value) == name.toBytes());

    // What goes out on the wire is the encoded form; read back, it is the same address.
    FUZZ_REQUIRE(QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode) == url);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string_view typedBase = input.takeShortPart();
    const std::string_view rest = input.takeRest();
    const Text name = Text::fromBytes(QByteArrayView(rest.data(), qsizetype(rest.size())));

    const QUrl base =
        typedBase.empty()
            ? QUrl(QStringLiteral("http://www.123cha.com"))
            : QUrl::fromUserInput(QString::fromUtf8(typedBase.data(), qsizetype(typedBase.size())));
    const QUrl url = analysisRequestUrl(base, name);
    // A base that names no web site cannot be asked anything; the request then fails as a network
    // error, which only has to be reached without harm.
    const bool webSite =
        base.isValid() && !base.host().isEmpty() &&
        (base.scheme() == QStringLiteral("http") || base.scheme() == QStringLiteral("https"));
    if (webSite)
        checkUrl(base, name, url);
    return 0;
}

// The cookie jar on arbitrary Set-Cookie headers from anything posing as a site: whatever they
// hold, no control character reaches a Cookie header, where it could end the request's header
// early or add one, and the jar keeps within its bounds.
//
// Input: Set-Cookie headers one after another, each a byte choosing the page that sent it, then
// its value (one length byte, then its bytes).

#include "cookiejar.h"
#include "fuzzinput.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// Pages of one site, a site above it, and one beside them, over http and https.
const std::array<QUrl, 5> &pages()
{
    static const std::array<QUrl, 5> urls{
        QUrl(QStringLiteral("http://www.123cha.com/xm/?q=1")),
        QUrl(QStringLiteral("https://www.123cha.com/")),
        QUrl(QStringLiteral("http://123cha.com/a/b")),
        QUrl(QStringLiteral("http://mirror.example.org/xm/")),
        QUrl(QStringLiteral("http://127.0.0.1:8080/")),
    };
    return urls;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    CookieJar jar;
    for (std::string_view rest = input.takeRest(); !rest.empty();) {
        FuzzInput header(reinterpret_cast<const std::uint8_t *>(rest.data()), rest.size());
        const QUrl &from = pages()[header.takeInteger<std::uint8_t>() % pages().size()];
        const std::string_view value = header.takeShortPart();
        jar.setCookies(QByteArrayView(value.data(), qsizetype(value.size())), from);
        rest = header.takeRest();
        FUZZ_REQUIRE(jar.size() <= CookieJar::maxCookies);
    }
    for (const QUrl &page : pages()) {
        const QByteArray cookies = jar.cookieHeader(page);
        FUZZ_REQUIRE(std::none_of(cookies.begin(), cookies.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        }));
    }
    return 0;
}

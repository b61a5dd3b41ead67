// Reading an answer from the analysis site: finding the charset it declares and decoding its body,
// for arbitrary bodies and Content-Type headers. Any site, or anything posing as one, can send
// these bytes, and any charset name the toolkit knows may be asked for.
//
// Input: the Content-Type header (one length byte, then its bytes), then the body (the rest).

#include "answercharset.h"
#include "answerdecoding.h"
#include "fuzzinput.h"
#include "text.h"
#include "textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace {

// How far down the page a <meta> declaration is looked for.
constexpr qsizetype metaScanBytes = 8 * 1024;

void requireWellFormed(const Text &text)
{
    FUZZ_REQUIRE(!text.toBytes().contains('\0'));
}

void checkDeclaredCharset(const QByteArray &body, const QByteArray &header,
                          const QByteArray &charset)
{
    FUZZ_REQUIRE(charset == charset.toLower());
    const QByteArray fromHeader = declaredCharset({}, header);
    if (!fromHeader.isEmpty())
        FUZZ_REQUIRE(charset == fromHeader); // the header wins over the page
    else
        FUZZ_REQUIRE(charset ==
                     declaredCharset(body.first(std::min(body.size(), metaScanBytes)), {}));
}

void checkDecoding(const QByteArray &body, const QByteArray &charset, const Text &page)
{
    requireWellFormed(page);
    if (charset.isEmpty() || charset == "gbk" || charset == "gb2312" || charset == "gb18030") {
        FUZZ_REQUIRE(page == Text::fromBytes(body));
        return;
    }
    if (charset == "utf-8" && !body.contains('\0')) {
        // A UTF-8 page reads as the same characters once it is a Text.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString characters = utf8.decode(body);
        if (!utf8.hasError())
            FUZZ_REQUIRE(toQString(page) == characters);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string_view header = input.takeShortPart();
    const std::string_view body = input.takeRest();
    const QByteArray headerBytes(header.data(), qsizetype(header.size()));
    const QByteArray bodyBytes(body.data(), qsizetype(body.size()));

    const QByteArray charset = declaredCharset(bodyBytes, headerBytes);
    checkDeclaredCharset(bodyBytes, headerBytes, charset);
    checkDecoding(bodyBytes, charset, decodeAnswer(bodyBytes, headerBytes));
    return 0;
}

/*
 * Turns an answer's body into a Text. Bytes stay unchanged when no charset is declared, when it is
 * a GBK-family label, or when QStringDecoder cannot handle it. Any other charset is decoded to a
 * QString and converted with toText().
 */
#include "answerdecoding.h"

#include "answercharset.h"
#include "textcodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Labels browsers read as GBK or GB18030, whose bytes a Text holds as they are.
bool isGbkFamily(QByteArrayView charset)
{
    // Matched exactly, so a label must come lower-cased and unquoted, as declaredCharset() gives
    // it.
    static constexpr std::array<QByteArrayView, 14> labels{
        "gbk",     "gb2312",  "gb18030",    "x-gbk",    "cp936",           "windows-936", "ms936",
        "chinese", "gb_2312", "gb_2312-80", "csgb2312", "csiso58gb231280", "iso-ir-58",   "euc-cn"};
    return std::find(labels.begin(), labels.end(), charset) != labels.end();
}

} // namespace

Text decodeAnswer(const QByteArray &body, const QByteArray &contentTypeHeader)
{
    const QByteArray charset = declaredCharset(body, contentTypeHeader);
    if (charset.isEmpty() || isGbkFamily(charset))
        return Text::fromBytes(body);
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return Text::fromBytes(body);
    const QString page = decoder.decode(body);
    return toText(page);
}

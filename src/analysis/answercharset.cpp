/*
 * Finds the charset an answer declares: the Content-Type header's charset parameter is tried
 * first, and only when it yields nothing is the start of the body scanned. The scan lower-cases
 * the first 8 KiB and finds each "<meta" followed by space, '/' or the end. It reads that tag's
 * attributes as views into the lower-cased copy and takes the first tag that names a charset. Both
 * routes end in unquoted(), so surrounding quotes and space never reach the caller.
 */
#include "answercharset.h"

#include "htmlspace.h"

#include <QList>

#include <algorithm>

namespace {

// A declaration belongs at the top of the page; this much leaves room for a long head.
constexpr qsizetype metaScanBytes = 8 * 1024;

// Strips one pair of matching quotes, then the space that stood inside them: both " \"gbk\" " and
// "' gbk '" give "gbk", while a lone or mismatched quote is left in place.
QByteArrayView unquoted(QByteArrayView value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.trimmed();
}

// The charset parameter of a media type such as "text/html; charset=gbk", lower-cased.
QByteArray charsetParameter(QByteArrayView mediaType)
{
    const QList<QByteArray> pieces = mediaType.toByteArray().split(';');
    // Index 0 is the media type itself, so parameters start at 1; a piece without '=' is skipped,
    // and the first charset wins. For "text/html; charset=GBK", piece 1 is " charset=GBK" with '='
    // at 8, giving "gbk".
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const qsizetype equals = pieces[i].indexOf('=');
        if (equals < 0)
            continue;
        const QByteArrayView name = QByteArrayView(pieces[i]).first(equals).trimmed();
        if (name.compare("charset", Qt::CaseInsensitive) == 0)
            return unquoted(QByteArrayView(pieces[i]).sliced(equals + 1)).toByteArray().toLower();
    }
    return {};
}

struct Attribute
{
    QByteArrayView name;
    QByteArrayView value;
};

// The attributes of the tag whose name ends at `position`, read up to its closing '>'.
QList<Attribute> tagAttributes(QByteArrayView html, qsizetype position)
{
    QList<Attribute> attributes;
    const auto atEnd = [&] {
        return position >= html.size() || html[position] == '>';
    };
    const auto skipSpace = [&] {
        while (position < html.size() && (isHtmlSpace(html[position]) || html[position] == '/'))
            ++position;
    };
    const auto readUntil = [&](auto stop) {
        const qsizetype begin = position;
        while (position < html.size() && !stop(html[position]))
            ++position;
        return html.sliced(begin, position - begin);
    };
    // Slashes are skipped like space between attributes, and an attribute with no '=' keeps an
    // empty value.
    for (skipSpace(); !atEnd(); skipSpace()) {
        Attribute attribute;
        attribute.name = readUntil([](char c) { return isHtmlSpace(c) || c == '=' || c == '>'; });
        while (position < html.size() && isHtmlSpace(html[position]))
            ++position;
        if (position < html.size() && html[position] == '=') {
            ++position;
            while (position < html.size() && isHtmlSpace(html[position]))
                ++position;
            const char quote = position < html.size() ? html[position] : '\0';
            if (quote == '"' || quote == '\'') {
                ++position;
                attribute.value = readUntil([quote](char c) { return c == quote; });
                // Steps over the closing quote. When the quote is missing, the value runs to the
                // end and position passes it, which atEnd() treats as the tag's end.
                ++position;
            } else {
                attribute.value = readUntil([](char c) { return isHtmlSpace(c) || c == '>'; });
            }
        }
        attributes.append(attribute);
    }
    return attributes;
}

QByteArray charsetOfMetaTag(const QList<Attribute> &attributes)
{
    QByteArrayView httpEquiv;
    QByteArrayView content;
    // A charset attribute wins at once. Otherwise the last http-equiv and the last content are
    // remembered, and they count only together.
    for (const Attribute &attribute : attributes) {
        if (attribute.name == "charset")
            return unquoted(attribute.value).toByteArray();
        if (attribute.name == "http-equiv")
            httpEquiv = attribute.value.trimmed();
        else if (attribute.name == "content")
            content = attribute.value;
    }
    return httpEquiv == "content-type" ? charsetParameter(content) : QByteArray();
}

QByteArray charsetFromMetaTags(QByteArrayView body)
{
    // Tag and attribute names are case-insensitive, and so are charset names.
    const QByteArray head =
        body.first(std::min(body.size(), metaScanBytes)).toByteArray().toLower();
    constexpr QByteArrayView tagStart = "<meta";
    for (qsizetype at = head.indexOf(tagStart); at >= 0; at = head.indexOf(tagStart, at + 1)) {
        const qsizetype nameEnd = at + tagStart.size();
        if (nameEnd < head.size() && !isHtmlSpace(head[nameEnd]) && head[nameEnd] != '/')
            continue; // "<metadata>" and the like
        QByteArray charset = charsetOfMetaTag(tagAttributes(head, nameEnd));
        if (!charset.isEmpty())
            return charset;
    }
    return {};
}

} // namespace

QByteArray declaredCharset(QByteArrayView body, QByteArrayView contentTypeHeader)
{
    QByteArray charset = charsetParameter(contentTypeHeader);
    return charset.isEmpty() ? charsetFromMetaTags(body) : charset;
}

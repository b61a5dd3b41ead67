#include "savedpage.h"

#include "textcodec.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString gb18030Declaration = u"<meta charset=\"gb18030\" />"_s;

// Escapes the text of the head's <title>. The body Qt writes escapes every text and attribute,
// so the head ends at the last "</head>", and the title, which Qt writes right after the head's
// first tags, runs from the first "<title>" to the last "</title>" before it: whatever the title
// holds, "</title>" included, stays inside.
void escapeTitle(QString &page)
{
    static const QString open = u"<title>"_s;
    static const QString close = u"</title>"_s;
    const qsizetype headEnd = page.lastIndexOf(u"</head>"_s, -1, Qt::CaseInsensitive);
    if (headEnd < 0)
        return;
    const qsizetype start = page.indexOf(open, 0, Qt::CaseInsensitive);
    const qsizetype end = page.lastIndexOf(close, headEnd, Qt::CaseInsensitive);
    if (start < 0 || end < start + open.size())
        return;
    const qsizetype textStart = start + open.size();
    page.replace(textStart, end - textStart,
                 page.sliced(textStart, end - textStart).toHtmlEscaped());
}

} // namespace

Text pageForSaving(const QString &html)
{
    QString page = html;
    page.remove(QChar(u'\0'));
    escapeTitle(page);
    // Qt declares the document it hands back as UTF-8; the file holds GB18030.
    static const QRegularExpression declaredCharset(
        u"<meta\\s+charset\\s*=\\s*\"?[^\"\\s/>]*\"?\\s*/?>"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch declaration = declaredCharset.match(page);
    if (declaration.hasMatch()) {
        page.replace(declaration.capturedStart(), declaration.capturedLength(), gb18030Declaration);
    } else if (const qsizetype head = page.indexOf(u"<head>"_s, 0, Qt::CaseInsensitive);
               head >= 0) {
        page.insert(head + 6, gb18030Declaration);
    } else {
        page.prepend(gb18030Declaration);
    }
    return toText(page);
}

#include "savedpage.h"

#include "textcodec.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString gb18030Declaration = u"<meta charset=\"gb18030\" />"_s;

} // namespace

Text pageForSaving(const QString &html)
{
    // Qt declares the document it hands back as UTF-8; the file holds GB18030.
    static const QRegularExpression declaredCharset(
        u"<meta\\s+charset\\s*=\\s*\"?[^\"\\s/>]*\"?\\s*/?>"_s,
        QRegularExpression::CaseInsensitiveOption);
    QString page = html;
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

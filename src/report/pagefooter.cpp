/*
 * Builds each printed page's footer text from its number and the page count, in a 9-point report
 * font.
 */
#include "pagefooter.h"

#include "reportstyle.h"

using namespace Qt::StringLiterals;

QString pageFooter(int page, int pageCount)
{
    return u"第 %1 页，共 %2 页"_s.arg(page).arg(pageCount);
}

QFont pageFooterFont(const QString &family)
{
    QFont font = reportFont(family);
    font.setPointSizeF(9);
    return font;
}

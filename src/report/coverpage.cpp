#include "coverpage.h"

#include "plaintext.h"
#include "reportstyle.h"

using namespace Qt::StringLiterals;

namespace {

QString dateText(const QDate &date)
{
    return u"%1年%2月%3日"_s.arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace

void writeCoverPage(QTextCursor &cursor, const QList<ReportName> &names,
                    const ReportOptions &options)
{
    cursor.setBlockFormat(centredBlock(60));
    cursor.setBlockCharFormat(titleFormat());
    cursor.insertText(options.title, titleFormat());
    if (options.date.isValid()) {
        cursor.insertBlock(centredBlock(10), quietFormat());
        cursor.insertText(dateText(options.date), quietFormat());
    }
    if (names.isEmpty())
        return;
    cursor.insertBlock(centredBlock(24), bodyFormat());
    cursor.insertText(u"共 %1 个名字，每个名字在后面各占一页"_s.arg(names.size()), bodyFormat());
    cursor.insertBlock(ruleBlock(), bodyFormat());

    // One line a name, so that a shortlist of thirty fits on the cover; a 寓意 too long for its
    // line wraps rather than being cut.
    for (const ReportName &name : names) {
        cursor.insertBlock(entryBlock(), entryNameFormat());
        cursor.insertText(name.name, entryNameFormat());
        if (!name.reading.isEmpty())
            cursor.insertText(u"\t"_s + name.reading, entryReadingFormat());
        if (!name.meaning.isEmpty())
            insertPlainText(cursor, u"\t"_s + name.meaning, bodyFormat());
    }
}

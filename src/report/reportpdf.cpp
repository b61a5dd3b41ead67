#include "reportpdf.h"

#include "pagefooter.h"
#include "pdftextlayer.h"
#include "reportdocument.h"
#include "reportprinting.h"
#include "reportstyle.h"
#include "sharedglyphs.h"
#include "textfile.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// Why the disk refused is of no help to a family choosing names; where to try instead is.
QString failure(const QString &path)
{
    return u"无法把报告保存到“%1”，请换一个位置再试。"_s.arg(QDir::toNativeSeparators(path));
}

// Everything the pages show, their numbers included.
QString shownText(const QTextDocument &document, int pageCount)
{
    QString text = document.toPlainText();
    for (int page = 1; page <= pageCount; ++page)
        text += pageFooter(page, pageCount);
    return text;
}

// The faces it is shown in: the report's, regular and bold.
QList<QFont> reportFaces(const QString &family)
{
    QFont bold = reportFont(family);
    bold.setWeight(QFont::Bold);
    return {reportFont(family), bold};
}

} // namespace

std::optional<QString> writeNameReportPdf(const QList<ReportName> &names,
                                          const ReportOptions &options, const QString &path)
{
    const std::unique_ptr<QTextDocument> document = nameReportDocument(names, options);
    // Made in memory, then saved through the program's atomic save: QPdfWriter writing to the
    // file itself would leave half a report behind when it fails midway.
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return failure(path);
    std::optional<int> pageCount;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(nameReportPageLayout());
        writer.setTitle(options.title);
        writer.setCreator(u"Namrix"_s);
        pageCount = printReportDocument(*document, options, writer);
    }
    if (!pageCount)
        return failure(path);
    const QByteArray pdf =
        withGlyphsRenamed(buffer.data(), lowerCodePointsOfGlyphs(reportFaces(options.fontFamily),
                                                                 shownText(*document, *pageCount)));
    if (replaceFile(path, pdf))
        return failure(path);
    return std::nullopt;
}

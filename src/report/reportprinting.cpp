#include "reportprinting.h"

#include "pagefooter.h"
#include "pagination.h"
#include "reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLineF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>

namespace {

void drawPage(QPainter &painter, const ReportPage &page, const QSizeF &size)
{
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    painter.translate(0, -page.top);
    // Text in the document's colours; what has none, and the rules, in the paper's, whatever the
    // desktop's colour scheme.
    painter.setPen(QPen(Qt::darkGray, 0));
    for (const qreal y : page.rules)
        painter.drawLine(QLineF(0, y, size.width(), y));
    painter.setPen(Qt::black);
    for (const PageLine &line : page.lines)
        line.line.draw(&painter, line.origin);
    painter.restore();
}

} // namespace

QPageLayout nameReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 12),
                       QPageLayout::Millimeter);
}

bool printNameReport(const QList<ReportName> &names, const ReportOptions &options,
                     QPagedPaintDevice &device)
{
    const std::unique_ptr<QTextDocument> document = nameReportDocument(names, options);
    return printReportDocument(*document, options, device).has_value();
}

std::optional<int> printReportDocument(QTextDocument &document, const ReportOptions &options,
                                       QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;

    // Laid out with the device's own font metrics, so that lines break where they are drawn, as
    // one column as wide as the device's printable area (its origin is the area's corner): the
    // page's margins are the device's. The foot of the area is kept for the page number.
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setTextWidth(device.width());
    const QFont footer = pageFooterFont(options.fontFamily);
    const QFontMetricsF footerMetrics(footer, &device);
    const QSizeF page(device.width(), device.height() - 2.5 * footerMetrics.height());
    const QList<ReportPage> pages = paginate(document, page.height());
    const QRectF footerArea(0, device.height() - footerMetrics.height(), device.width(),
                            footerMetrics.height());

    painter.setFont(footer);
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (index > 0)
            device.newPage();
        drawPage(painter, pages[index], page);
        painter.setPen(Qt::darkGray);
        painter.drawText(footerArea, Qt::AlignHCenter | Qt::AlignBottom,
                         pageFooter(int(index) + 1, int(pages.size())));
    }
    // The device goes with the painter; the document must not keep measuring with it.
    document.documentLayout()->setPaintDevice(nullptr);
    if (!painter.end())
        return std::nullopt;
    return int(pages.size());
}

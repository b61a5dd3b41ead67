#include "pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

namespace {

constexpr int keepWithNextProperty = QTextFormat::UserProperty + 1;

// Where the block's paragraph sits. Asking for its box also lays the document out to the block's
// end: the layout works lazily, only as far as it has been asked for.
QPointF originOf(const QTextDocument &document, const QTextBlock &block)
{
    return document.documentLayout()->blockBoundingRect(block).topLeft();
}

// The bottom of the first line of the block after `block`, or `lineBottom` when nothing follows:
// what must fit on the page for the end of a block kept with the next to stay on it.
qreal bottomOfWhatFollows(const QTextDocument &document, const QTextBlock &block, qreal lineBottom)
{
    const QTextBlock next = block.next();
    if (!next.isValid())
        return lineBottom;
    const QPointF origin = originOf(document, next);
    if (next.layout()->lineCount() == 0)
        return lineBottom;
    const QTextLine first = next.layout()->lineAt(0);
    return origin.y() + first.y() + first.height();
}

} // namespace

QList<ReportPage> paginate(const QTextDocument &document, qreal pageHeight)
{
    QList<ReportPage> pages{ReportPage{}};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = originOf(document, block);
        const QTextLayout *layout = block.layout();
        const QTextBlockFormat format = block.blockFormat();
        const bool breakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        const bool keptWithNext = format.boolProperty(keepWithNextProperty);
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const qreal top = origin.y() + line.y();
            const qreal bottom = top + line.height();
            const bool last = index == layout->lineCount() - 1;
            const qreal needed =
                keptWithNext && last ? bottomOfWhatFollows(document, block, bottom) : bottom;
            const bool pageUsed = !pages.last().lines.isEmpty();
            if (pageUsed && ((breakBefore && index == 0) || needed - pages.last().top > pageHeight))
                pages.append(ReportPage{top, {}, {}});
            pages.last().lines.append({line, origin});
            if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                pages.last().rules.append(top + line.height() / 2);
        }
    }
    return pages;
}

void keepWithNext(QTextBlockFormat &format)
{
    format.setProperty(keepWithNextProperty, true);
}

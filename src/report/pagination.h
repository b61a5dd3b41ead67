#pragma once

#include <QList>
#include <QPointF>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLine>

// The report cuts its pages itself. Qt's own paging draws a paragraph whole on every page it
// touches and leaves the clipping to the device, and a PDF keeps what is clipped in its text
// layer, so a paragraph running onto the next page would be found and copied twice. Here every
// line is drawn on its own page only.

struct PageLine
{
    QTextLine line;
    QPointF origin; // its paragraph's place in the document
};

struct ReportPage
{
    qreal top = 0; // where the page starts in the document
    QList<PageLine> lines;
    QList<qreal> rules; // where a rule crosses the page, in the document
};

// The document, laid out as one column, cut into pages of `pageHeight`: a line is never split
// between two, a block with a page break before it starts a new page, and a block kept with the
// next (a heading) goes to the next page when the next block's first line does. Only the blocks of
// the root frame are placed (the report has no tables or frames); a page holds at least one line.
[[nodiscard]] QList<ReportPage> paginate(const QTextDocument &document, qreal pageHeight);

// Keeps the block's last line on the page of the line after it: a heading with its section.
void keepWithNext(QTextBlockFormat &format);

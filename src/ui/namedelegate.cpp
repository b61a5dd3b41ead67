#include "namedelegate.h"

#include "namelistmodel.h"
#include "namereading.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// On the list's white ground: 5:1 for the reading, and a red that reads as a warning.
const QColor readingColour(112, 112, 112);
const QColor warningColour(200, 30, 30);
constexpr int gap = 8;

// A small badge: "谐音" white on red for a name that sounds like a teasing word; "近音", only
// outlined in the reading's colour, for one that does so in other tones, which a parent may
// want to know but which is no alarm.
void paintMark(QPainter &painter, const QRect &row, int x, const QFont &font, bool exact,
               const QColor &quiet)
{
    const QString mark = exact ? u"谐音"_s : u"近音"_s;
    const QFontMetrics metrics(font);
    const QRect badge(x, row.top() + 2, metrics.horizontalAdvance(mark) + 8, row.height() - 4);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (exact) {
        painter.fillPath(outline, warningColour);
        painter.setPen(Qt::white);
    } else {
        painter.setPen(quiet);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    painter.drawText(badge, Qt::AlignCenter, mark);
}

} // namespace

NameDelegate::NameDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void NameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

    const auto reading = index.data(NameListModel::ReadingRole).value<NameReading>();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    const int nameRight = text.left() + item.fontMetrics.horizontalAdvance(item.text) +
                          style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, view);
    QRect rest(nameRight + gap, text.top(), text.right() - nameRight - gap, text.height());
    if (rest.width() <= 0)
        return;

    painter->save();
    const bool selected = item.state & QStyle::State_Selected;
    painter->setFont(item.font);
    const QColor quiet = selected ? item.palette.color(QPalette::HighlightedText) : readingColour;
    painter->setPen(quiet);
    const QString shown = item.fontMetrics.elidedText(reading.text, Qt::ElideRight, rest.width());
    painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (!reading.warnings.isEmpty()) {
        const int x = rest.left() + item.fontMetrics.horizontalAdvance(shown) + gap;
        if (x < rest.right())
            paintMark(*painter, rest, x, item.font, hasExactHomophone(reading.warnings), quiet);
    }
    painter->restore();
}

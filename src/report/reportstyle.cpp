/*
 * Builds the character and block formats the report's pages use. Each text format comes from one
 * helper that sets its size, its weight and a black foreground, which the quiet and accent formats
 * then recolour. Block formats carry margins, alignment, tab stops, a page break or a rule.
 * Headings are marked through keepWithNext so that pagination keeps them with their section.
 */
#include "reportstyle.h"

#include "pagination.h"

#include <QBrush>
#include <QColor>
#include <QTextLength>

namespace {

// Dark enough to print clearly on a grey-scale printer, still told apart from black on a colour
// one.
const QColor quietColour{0x55, 0x55, 0x55};
// Shared by headings and by the name's characters in its source line, and both of those are also
// set bold.
const QColor accentColour{0x9b, 0x1c, 0x1c};

// Each format carries an explicit black foreground, which the quieter or accented formats below
// then overwrite.
QTextCharFormat sized(double points, QFont::Weight weight = QFont::Normal)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(weight);
    format.setForeground(QBrush(Qt::black));
    return format;
}

} // namespace

QFont reportFont(const QString &family)
{
    QFont font(family);
    // The same 11.5 points as bodyFormat, so text without a size of its own matches the body.
    font.setPointSizeF(11.5);
    return font;
}

QTextCharFormat titleFormat()
{
    return sized(30, QFont::Bold);
}

QTextCharFormat nameFormat()
{
    return sized(40, QFont::Bold);
}

QTextCharFormat readingFormat()
{
    QTextCharFormat format = sized(16);
    format.setForeground(QBrush(quietColour));
    return format;
}

QTextCharFormat headingFormat()
{
    QTextCharFormat format = sized(13.5, QFont::Bold);
    format.setForeground(QBrush(accentColour));
    return format;
}

QTextCharFormat bodyFormat()
{
    return sized(11.5);
}

QTextCharFormat quietFormat()
{
    QTextCharFormat format = sized(10);
    format.setForeground(QBrush(quietColour));
    return format;
}

QTextCharFormat emphasisFormat()
{
    // Bold and coloured both: the colour is lost on a grey-scale printer, the weight is not.
    QTextCharFormat format = sized(11.5, QFont::Bold);
    format.setForeground(QBrush(accentColour));
    return format;
}

QTextCharFormat entryNameFormat()
{
    return sized(13, QFont::Bold);
}

QTextCharFormat entryReadingFormat()
{
    QTextCharFormat format = sized(11.5);
    format.setForeground(QBrush(quietColour));
    return format;
}

QTextBlockFormat pageStartBlock(Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // This is the flag paginate honours by starting a new page at this block.
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

QTextBlockFormat centredBlock(double topMargin)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setTopMargin(topMargin);
    return format;
}

QTextBlockFormat headingBlock()
{
    QTextBlockFormat format;
    format.setTopMargin(14);
    format.setBottomMargin(3);
    // The heading moves to the next page along with its section's first line instead of standing
    // alone at a page's foot.
    keepWithNext(format);
    return format;
}

QTextBlockFormat bodyBlock()
{
    QTextBlockFormat format;
    format.setBottomMargin(4);
    return format;
}

QTextBlockFormat entryBlock()
{
    QTextBlockFormat format;
    format.setTopMargin(5);
    // Room for a four-character name in bold, then for the pinyin of three characters.
    format.setTabPositions(
        {QTextOption::Tab(100, QTextOption::LeftTab), QTextOption::Tab(230, QTextOption::LeftTab)});
    return format;
}

QTextBlockFormat ruleBlock()
{
    QTextBlockFormat format;
    format.setTopMargin(6);
    format.setBottomMargin(4);
    // A trailing ruler spanning 100 percent of the width draws the rule after the block's text.
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                       QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

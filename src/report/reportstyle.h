#pragma once

#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

// The look of the report, in one place. Font sizes are in points, so that the printed page is the
// same whatever screen the program runs on; the family comes from the document's default font.
// Spacing above and below blocks is in Qt's device-independent pixels, which the layout scales to
// the printer; it leaves left margins unscaled, so the report indents nothing.

// The document's font: body text of a size a grandparent reads without glasses.
[[nodiscard]] QFont reportFont(const QString &family);

[[nodiscard]] QTextCharFormat titleFormat();        // the cover's title
[[nodiscard]] QTextCharFormat nameFormat();         // the name atop its page
[[nodiscard]] QTextCharFormat readingFormat();      // its pinyin beneath
[[nodiscard]] QTextCharFormat headingFormat();      // 寓意, 出处, 五格 …
[[nodiscard]] QTextCharFormat bodyFormat();         // what the sections say
[[nodiscard]] QTextCharFormat quietFormat();        // the date, the caveat under the five grids
[[nodiscard]] QTextCharFormat emphasisFormat();     // the name's characters in its source line
[[nodiscard]] QTextCharFormat entryNameFormat();    // a name in the cover's list
[[nodiscard]] QTextCharFormat entryReadingFormat(); // its pinyin beside it

// A block that starts a new page when printed.
[[nodiscard]] QTextBlockFormat pageStartBlock(Qt::Alignment alignment);
[[nodiscard]] QTextBlockFormat centredBlock(double topMargin);
// A heading set off from the section before it, printed on the page its section starts on.
[[nodiscard]] QTextBlockFormat headingBlock();
[[nodiscard]] QTextBlockFormat bodyBlock();
// A name in the cover's list, set off from the one before it, its pinyin and 寓意 at tab stops
// in columns beside it.
[[nodiscard]] QTextBlockFormat entryBlock();
// A thin rule across the page, under the name or the cover's heading.
[[nodiscard]] QTextBlockFormat ruleBlock();

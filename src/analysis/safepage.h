#pragma once

#include "text.h"

#include <QString>
#include <QStringView>

class QUrl;

// How much of a page the analysis view is given, so that laying it out stays well under a second
// whatever the site sends. Qt's text layout takes about twice as long for every level of tables
// around its content, numbers a list's items in quadratic time, and takes time quadratic in the
// length of a line it cannot break; real analysis pages stay far below each of these.
struct SafePageLimits
{
    int maxDepth = 100;      // elements written inside one another
    int maxTableDepth = 8;   // tables inside one another
    int maxElements = 6'000; // elements written in all
    // Cells of the grids Qt lays the tables out on, all tables together: every row as wide as the
    // table's widest, spans included, so that cells spanning rows and columns count for the grid
    // they make, not for one.
    int maxTableCells = 3'000;
    int maxListItems = 1'000; // in all lists together
    // What laying the page out costs, in about a microsecond each: every character weighs 1, or 9
    // where its script differs from the one before (Qt shapes every such stretch on its own), every
    // element 16 and a character of its attributes 1; all doubled for every table around them
    // beyond the first, and outside tables as in one.
    qint64 maxLayoutWeight = 500'000;
    // Characters in a row that offer no line break before a zero-width space is put between them.
    int maxUnbrokenRun = 256;
};

// An analysis page rewritten to hold only what the analysis view may show: the fragment is parsed
// as HTML and written anew from an allow-list of elements and attributes (tables, paragraphs,
// lists, headings, text styles, fonts' colours and sizes, and links within the page or to web
// addresses, made absolute against `site`, the address of the site the page came from, so that a
// saved page leads nowhere else either). Everything else goes with its content (scripts, styles,
// forms, objects, frames...) or gives way to its content (unknown elements); an image gives way to
// its alt text, so nothing is ever loaded. Texts and attributes are escaped, control characters
// left out. What goes past a limit is cut there, and a note says that the rest was too large to
// show; so does a table whose cells' spans were narrowed to keep it within the limit. Writing the
// result again gives it unchanged.
[[nodiscard]] QString safeAnalysisPage(const Text &page, const QUrl &site,
                                       const SafePageLimits &limits = {});
[[nodiscard]] QString safePageHtml(QStringView html, const QUrl &site,
                                   const SafePageLimits &limits = {});

// The note that ends a page cut short.
[[nodiscard]] QString pageCutNote();

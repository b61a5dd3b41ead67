#pragma once

#include "text.h"

// Whether a page is built so that an HTML view can lay it out in reasonable time. Qt's text
// layout takes about twice as long for every further level of nested tables, grows with the
// nesting of block elements, and with the square of an unbroken run of Latin characters; a page
// from the network can stall the program for hours, or overflow the stack, through any of them.
// Real analysis pages stay far below these limits.
struct PageShapeLimits
{
    int maxTableDepth = 12;
    int maxBlockDepth = 200;
    qsizetype maxUnbrokenRun = 16 * 1024; // bytes of ASCII text without a space
};

[[nodiscard]] bool canShowSafely(const Text &page, const PageShapeLimits &limits = {});

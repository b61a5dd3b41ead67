#pragma once

#include "text.h"

// The stretch of an analysis page that holds the analysis: from the first "<table id=" up to, not
// including, the first <div id="footer"> (both exact and case-sensitive). Empty when either
// marker is missing or the footer comes first.
[[nodiscard]] Text trimAnalysisPage(const Text &page);

// The trimmed page made fit to show inside the program: the site's advertising script gives way
// to the studio's name, and its "who shares my name" lookup to a web search for the name.
// Byte-exact replacements, each applied over the result of the one before.
[[nodiscard]] Text rewriteAnalysisPage(const Text &page);

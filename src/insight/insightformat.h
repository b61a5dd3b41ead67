#pragma once

#include "nameinsight.h"

#include <QString>

// The insight of a name as the windows show it, so that they only place the text. "?" stands
// for what is not known.

// Plain text on several lines, for a tooltip or an accessible description: the reading, a
// "读音近似「阳痿」" line per word the name sounds like, a "字义 思：思考" line per given-name
// character that has a meaning, the Kangxi stroke counts, the five grids ("天格 17（金，吉）")
// and 三才.
[[nodiscard]] QString insightText(const NameInsight &insight);

// An HTML fragment for a QTextBrowser: the reading and the warnings, one table of a row per
// character (字, 拼音, 康熙笔画, 字义) and a row per grid (格, 数, 五行, 吉凶), then 三才. Every
// text is escaped.
[[nodiscard]] QString insightHtml(const NameInsight &insight);

#pragma once

#include "nameinsight.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The insight of a name as the windows show it, so that they only place the text. What cannot
// be known is said in a short sentence of why, never a bare "?".

// Plain text on several lines, for a tooltip or an accessible description: the reading, a
// "谐音：读起来像「阳痿」" line per word the name sounds like and a "近音：……" line per word it
// nearly sounds like, a line per character that registration may not accept, a "字义 思：思考"
// line per given-name character that has a meaning, the strokes ("笔画 思 9，彤 7；康熙笔画（用于
// 五格）陈 16，思 9，彤 7": the given name as written today, then the Kangxi counts 五格 takes),
// the five grids with their numbers and verdicts alone ("天格 17（金，吉）") and 三才, or why
// there are none, and last fiveGridsCaveat(). A name too long to describe gets one sentence
// saying so.
[[nodiscard]] QString insightText(const NameInsight &insight);

// An HTML fragment for a QTextBrowser: the reading, the warnings and the strokes line as
// insightText() has them, one table of a row per character (字, 拼音, 康熙笔画, 规范字表, 字义)
// and a row per grid (格, 数, 五行, 吉凶 with the number's description), then 三才, or why there
// are no grids, and last fiveGridsCaveat(). A name too long to describe gets one sentence saying
// so. Every text is escaped, and long runs of letters may break.
[[nodiscard]] QString insightHtml(const NameInsight &insight);

// The one line that goes wherever 五格 is shown: it is a folk reckoning, counted differently by
// different books, and is not to be taken as more.
[[nodiscard]] const QString &fiveGridsCaveat();

// The warnings of a name, a line each: the words it sounds like (谐音) or nearly sounds like
// (近音), then the characters registration may not accept.
[[nodiscard]] QStringList warningLines(const NameInsight &insight);
// Why a name has no five grids, in one sentence.
[[nodiscard]] QString noGridsReason(const NameInsight &insight);

// The name as a tooltip's first line shows it: without control and bidirectional control
// characters, which would reorder it or stand as boxes, and cut short with "…" past
// describedNameLength characters.
[[nodiscard]] QString nameAsDescribed(QStringView name);
// A name's tooltip and accessible description: the name as described, then its insight text.
// `surnameLength` is the length of its surname.
[[nodiscard]] QString nameDetails(QStringView name, qsizetype surnameLength);

#pragma once

#include "reportname.h"

// Names as the window words them for the report.

// 林清扬, from 诗经, with its line, meanings, strokes, grids and 三才.
[[nodiscard]] ReportName nameFromTheClassics();
// 陈思彤, with no source, a sound warning and a family's note of two lines.
[[nodiscard]] ReportName nameWithNote(const QString &note);
// 张子墨, offered unread: no meanings, no grids (its strokes not known), nothing else.
[[nodiscard]] ReportName unreadName();

#pragma once

#include "reportname.h"
#include "shortlistentry.h"

#include <QList>

// What the report says of each kept name, worded as the workbench words it: reading, 寓意 (or the
// unreviewed mark), source line, each character's meaning and strokes, the five grids with what
// they are said to mean, 三才, the warnings and the family's note.
[[nodiscard]] QList<ReportName> reportNames(const QList<ShortlistEntry> &entries);

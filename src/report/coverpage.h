#pragma once

#include "reportname.h"
#include "reportoptions.h"

#include <QList>
#include <QTextCursor>

// The report's first page, written at the cursor: the title, the date, and every name with its
// reading and 寓意, so that a family sees at a glance what the pages after it hold.
void writeCoverPage(QTextCursor &cursor, const QList<ReportName> &names,
                    const ReportOptions &options);

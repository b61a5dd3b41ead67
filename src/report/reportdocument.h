#pragma once

#include "reportname.h"
#include "reportoptions.h"

#include <QList>
#include <QTextDocument>

#include <memory>

// The report on the names as a document: a cover listing them, then a page for each, in the
// order given. Its page size is left to whoever prints it (printNameReport).
[[nodiscard]] std::unique_ptr<QTextDocument> nameReportDocument(const QList<ReportName> &names,
                                                                const ReportOptions &options);

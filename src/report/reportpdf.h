#pragma once

#include "reportname.h"
#include "reportoptions.h"

#include <QList>
#include <QString>

#include <optional>

// Writes the report as a PDF file at `path`, on A4 (nameReportPageLayout), its text real text
// that can be searched and copied. The file appears whole or not at all: an earlier file there is
// replaced only once the new one is complete. Gives one sentence for the family when it could not
// be written, nothing when it was.
[[nodiscard]] std::optional<QString> writeNameReportPdf(const QList<ReportName> &names,
                                                        const ReportOptions &options,
                                                        const QString &path);

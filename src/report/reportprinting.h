#pragma once

#include "reportname.h"
#include "reportoptions.h"

#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <optional>

// The page the report is made for: A4 portrait with margins any printer can print within. The
// window gives it to the printer as the starting choice; the family may choose another paper.
[[nodiscard]] QPageLayout nameReportPageLayout();

// Prints the report (nameReportDocument) on the device's pages as they are set, each numbered at
// its foot. The same for a PDF writer and a printer, so that paper and file look alike. Gives
// false when the device could not be painted on, having printed nothing.
[[nodiscard]] bool printNameReport(const QList<ReportName> &names, const ReportOptions &options,
                                   QPagedPaintDevice &device);

// The same with the document nameReportDocument made already (the pages are cut from the blocks
// of its root frame alone: tables or frames would be left out); it is laid out anew for the
// device. Gives the number of pages printed, nothing when the device could not be painted on.
[[nodiscard]] std::optional<int> printReportDocument(QTextDocument &document,
                                                     const ReportOptions &options,
                                                     QPagedPaintDevice &device);

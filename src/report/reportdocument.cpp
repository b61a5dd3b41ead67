#include "reportdocument.h"

#include "coverpage.h"
#include "namepage.h"
#include "reportstyle.h"

#include <QTextCursor>

std::unique_ptr<QTextDocument> nameReportDocument(const QList<ReportName> &names,
                                                  const ReportOptions &options)
{
    auto document = std::make_unique<QTextDocument>();
    // Written once and never edited: an undo history would only cost time and memory.
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(reportFont(options.fontFamily));
    document->setMetaInformation(QTextDocument::DocumentTitle, options.title);
    QTextCursor cursor(document.get());
    writeCoverPage(cursor, names, options);
    for (const ReportName &name : names)
        writeNamePage(cursor, name);
    return document;
}

/*
 * Reads a PDF back by running poppler's pdftotext and pdfinfo as child processes, giving the text
 * of each page and the declared page count. Each tool goes through run, whose error string is
 * empty on success. The first failure stops the read and comes back as the PdfReading error, with
 * no pages and a count of 0.
 */
#include "pdfreading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Result of one tool: when error is empty, output holds the tool's standard output.
struct ToolRun
{
    QString error;
    QString output;
};

// The set-up installs poppler-utils, so a missing tool is a fault of the machine to be reported,
// never a reason to pass quietly.
ToolRun run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {tool + u" is not installed: scripts/setup.sh installs it (poppler-utils)"_s, {}};
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. A timeout, a crash or a non-zero exit becomes an error carrying the
    // tool's standard error.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {tool + u" failed: "_s + QString::fromUtf8(process.readAllStandardError()), {}};
    }
    return {{}, QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

PdfReading readPdf(const QString &path)
{
    // -layout keeps the page layout, and "-" sends the text to standard output rather than to a
    // file.
    const ToolRun text = run(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!text.error.isEmpty())
        return {text.error, {}, 0};
    const ToolRun info = run(u"pdfinfo"_s, {path});
    if (!info.error.isEmpty())
        return {info.error, {}, 0};
    const QRegularExpressionMatch pages =
        QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
            .match(info.output);
    if (!pages.hasMatch())
        return {u"pdfinfo gave no page count:\n"_s + info.output, {}, 0};

    // pdftotext ends every page with a form feed.
    QStringList texts = text.output.split(u'\f');
    // The final form feed leaves an empty piece after it; dropping that piece leaves one entry per
    // page.
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty())
        texts.removeLast();
    return {{}, texts, pages.captured(1).toInt()};
}

QString withoutSpaces(const QString &text)
{
    QString squeezed;
    // QChar::isSpace also covers line breaks and form feeds, so all of them are removed.
    for (const QChar c : text) {
        if (!c.isSpace())
            squeezed.append(c);
    }
    return squeezed;
}

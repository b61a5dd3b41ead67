#pragma once

#include <QString>
#include <QStringList>

// A PDF as poppler's tools read it back: the text a reader could search and copy, page by page,
// and the number of pages its catalogue declares.
struct PdfReading
{
    QString error; // why the file could not be read back; empty when it was
    QStringList pages;
    int pageCount = 0;
};

[[nodiscard]] PdfReading readPdf(const QString &path);

// The text with every space and line break taken out: a line that wraps on the page, or a space
// the layout puts between runs of different weight, is then still found whole.
[[nodiscard]] QString withoutSpaces(const QString &text);

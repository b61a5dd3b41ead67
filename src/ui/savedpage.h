#pragma once

#include "text.h"

#include <QString>

// The HTML of a shown page (QTextDocument::toHtml()) as the bytes of a web page file: GB18030,
// with a charset declaration that says so, so that a browser reads the file as it was written.
// Qt writes the document's title into the page as it is, unescaped: here it is escaped, so that a
// title cannot end itself and bring markup, or script, into the file. Zero characters, which would
// cut the file short, are left out.
[[nodiscard]] Text pageForSaving(const QString &html);

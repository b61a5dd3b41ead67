#pragma once

#include "text.h"

#include <QString>

// The HTML of a shown page as the bytes of a web page file: GB18030, with a charset declaration
// that says so, so that a browser reads the file as it was written.
[[nodiscard]] Text pageForSaving(const QString &html);

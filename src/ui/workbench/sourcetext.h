#pragma once

#include "shortlistentry.h"

#include <QString>

// Where a name from the classics comes from, as the tables show it: the place, and the line with
// the name's characters in 〔〕.
[[nodiscard]] QString sourcePlaceAndLine(const ShortlistSource &source);

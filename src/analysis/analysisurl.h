#pragma once

#include "text.h"

#include <QUrl>

// The address of one name's analysis page: the site base, then "/xm/?q=<name>&t=0".
// The site reads the name as GBK, so the name's own bytes are sent, and every byte but the
// unreserved ASCII ones (A-Z a-z 0-9 - . _ ~) is percent-encoded: a name holding "&", "#", "%" or
// a space stays one query value. The address is built from its encoded form so that Qt keeps it
// byte for byte.
[[nodiscard]] QUrl analysisRequestUrl(const QUrl &siteBase, const Text &name);

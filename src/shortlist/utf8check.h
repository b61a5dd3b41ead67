#pragma once

#include <QByteArrayView>

// Whether `bytes` is UTF-8 as the standard allows it: no overlong forms, no surrogates, nothing
// past U+10FFFF, nothing cut off.
[[nodiscard]] bool isWellFormedUtf8(QByteArrayView bytes);

#pragma once

#include "text.h"

#include <QByteArray>

// The page an answer holds, as a Text. The site writes GBK, so the body's bytes are taken as they
// are, unless the answer declares another charset (see declaredCharset()) that the toolkit knows:
// then the page is decoded with it and re-encoded, so that a UTF-8 page still reads right.
// An unknown charset is taken for GBK. The Text ends where the page holds a zero byte (or U+0000).
[[nodiscard]] Text decodeAnswer(const QByteArray &body, const QByteArray &contentTypeHeader);

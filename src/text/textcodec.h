#pragma once

#include "text.h"

#include <QString>
#include <QStringView>

// Where Texts meet Qt: the toolkit speaks UTF-16, the program's Texts are GB18030 bytes
// (a superset of GBK that is byte-identical to it for every GBK character, so nothing a user
// types is lost on the way).

[[nodiscard]] QString toQString(const Text &text);
// The bytes of a Text, e.g. an entry of a TextList.
[[nodiscard]] QString toQString(QByteArrayView textBytes);
// A QString holding U+0000 keeps only what stands before it, as a Text cannot hold a zero byte.
[[nodiscard]] Text toText(QStringView string);

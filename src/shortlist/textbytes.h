#pragma once

#include <QByteArrayView>

// Whether `bytes` hold a zero byte or another control character that no text file holds: any
// below 0x20 but tab, carriage return and line feed, and DEL.
[[nodiscard]] bool hasControlBytes(QByteArrayView bytes);

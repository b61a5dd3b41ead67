/*
 * Scans the bytes once and stops at the first control byte; an empty view gives false.
 */
#include "textbytes.h"

#include <algorithm>

bool hasControlBytes(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        // Unsigned, so bytes from 0x80 up, the parts of multibyte characters, are never taken for
        // controls.
        const auto unit = static_cast<unsigned char>(byte);
        return (unit < 0x20 && unit != '\t' && unit != '\r' && unit != '\n') || unit == 0x7F;
    });
}

/*
 * Walks the bytes one encoded character at a time. The lead byte fixes the length and the smallest
 * code point that length may carry. The continuation bytes are checked and folded into the code
 * point, which is range-checked before the walk steps past it.
 */
#include "utf8check.h"

bool isWellFormedUtf8(QByteArrayView bytes)
{
    const auto *at = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = at + bytes.size();
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        char32_t lowest = 0;
        // 0xC0 and 0xC1 are left out because any two-byte form they begin is overlong.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
            lowest = 0x10000;
        } else {
            return false;
        }
        // Checked before any continuation byte is read, so a character cut off at the end fails
        // instead of reading past it.
        if (end - at < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (at[i] & 0x3F);
        }
        // E.g. E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 gives 0xD800, a
        // surrogate; F4 90 80 80 gives 0x110000, past the limit.
        if (codePoint < lowest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint < 0xE000))
            return false;
        at += length;
    }
    return true;
}

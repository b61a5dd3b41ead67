#pragma once

#include <QChar>

// ASCII's classes of characters, for bytes and UTF-16 code units alike. The web's formats (HTML's
// numbers and colours, URL schemes, HTTP's header fields) define theirs on ASCII alone, whatever
// the locale, where QChar's own classes take in all of Unicode.

[[nodiscard]] constexpr bool isAsciiDigit(char32_t c)
{
    return c >= u'0' && c <= u'9';
}

[[nodiscard]] constexpr bool isAsciiLetter(char32_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The value of a hexadecimal digit, in either case; -1 for anything else.
[[nodiscard]] constexpr int hexDigitValue(char32_t c)
{
    if (isAsciiDigit(c))
        return int(c - u'0');
    if (c >= u'a' && c <= u'f')
        return int(c - u'a') + 10;
    if (c >= u'A' && c <= u'F')
        return int(c - u'A') + 10;
    return -1;
}

[[nodiscard]] constexpr bool isAsciiHexDigit(char32_t c)
{
    return hexDigitValue(c) >= 0;
}

// C0's controls and DEL, the characters that end or bend a line of a header field.
[[nodiscard]] constexpr bool isAsciiControl(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

// The same for a UTF-16 code unit. A byte converts as it is: one with its high bit set, negative as
// a char, becomes a large code point and belongs to none of them.
[[nodiscard]] constexpr bool isAsciiDigit(QChar c)
{
    return isAsciiDigit(char32_t(c.unicode()));
}
[[nodiscard]] constexpr bool isAsciiLetter(QChar c)
{
    return isAsciiLetter(char32_t(c.unicode()));
}
[[nodiscard]] constexpr bool isAsciiHexDigit(QChar c)
{
    return isAsciiHexDigit(char32_t(c.unicode()));
}

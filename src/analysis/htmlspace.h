#pragma once

// HTML's white space: space, tab, line feed, form feed and carriage return. For reading tags and
// attributes, whether as bytes or as characters.
[[nodiscard]] constexpr bool isHtmlSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\f' || c == U'\r';
}

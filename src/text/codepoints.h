#pragma once

#include <QStringView>

// Walking UTF-16 text by code point, so that a character outside the Basic Multilingual Plane (a
// rare surname character, an emoji) counts, stops and is judged as one. A lone surrogate, which
// pasted or damaged text may hold, stands as itself.

// The UTF-16 units of the code point at `at`: 2 for a surrogate pair, 1 otherwise, 0 past the end.
[[nodiscard]] constexpr qsizetype codePointLengthAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

// Calls visit(unit, codePoint) for each code point of `text` in turn, `unit` being where it stands
// in `text`; stops where visit returns false.
template<typename Visit> void forEachCodePoint(QStringView text, Visit visit)
{
    for (qsizetype at = 0; at < text.size();) {
        const QStringView unit = text.sliced(at, codePointLengthAt(text, at));
        at += unit.size();
        if (!visit(unit, unit.size() == 2 ? QChar::surrogateToUcs4(unit[0], unit[1])
                                          : char32_t{unit[0].unicode()}))
            return;
    }
}

[[nodiscard]] inline qsizetype codePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += codePointLengthAt(text, at))
        ++count;
    return count;
}

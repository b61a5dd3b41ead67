#pragma once

#include <QList>
#include <QStringView>

// Han characters as the workbench takes them from what a parent types: the unified ideographs and
// their extensions and compatibility forms, not the punctuation or the radicals that share their
// script.
[[nodiscard]] bool isHanCharacter(char32_t character);

// The code points of a string, a surrogate pair as one; a lone surrogate stands for itself.
[[nodiscard]] QList<char32_t> codePointsOf(QStringView text);

// A code point as a string of one or two UTF-16 units.
[[nodiscard]] QString characterText(char32_t character);

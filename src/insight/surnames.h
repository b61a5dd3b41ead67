#pragma once

#include "characterdata.h"

#include <QStringView>

#include <span>

// How surnames read, from data/surnames.txt: compound surnames (欧阳 ōu yáng, 尉迟 yù chí) and
// the single characters whose surname reading is not their everyday one or not their only one
// (单 shàn, 曾 zēng, 区 ōu).

// The reading of a compound surname, one syllable per character; empty when the two characters
// are not a compound surname of the table.
[[nodiscard]] std::span<const SyllableId> compoundSurnameReading(char32_t first, char32_t second);
// The one syllable of a single-character surname of the table; empty for any other character,
// which reads as it ordinarily does.
[[nodiscard]] std::span<const SyllableId> singleSurnameReading(char32_t character);

// How many characters the surname of a typed name has: 2 when the name starts with a compound
// surname of the table and has a given name after it, else 1; 0 for a name without characters.
// Characters are Unicode code points; white space is not one.
[[nodiscard]] qsizetype detectSurnameLength(QStringView name);

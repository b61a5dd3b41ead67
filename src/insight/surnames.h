#pragma once

#include "characterdata.h"

#include <array>
#include <optional>
#include <span>

// Surnames as data/surnames.txt has them: compound surnames (欧阳 ōu yáng, 尉迟 yù chí), the
// single characters whose surname reading is not their everyday one or not their only one
// (单 shàn, 曾 zēng, 区 ōu), and the surnames written in a form of their own (于, not 於). Plain
// table lookups, cheap enough for every name of a long list.

// The reading of a compound surname, one syllable per character; empty when the two characters
// are not a compound surname of the table.
[[nodiscard]] std::span<const SyllableId> compoundSurnameReading(char32_t first, char32_t second);
// The one syllable of a single-character surname of the table; empty for any other character,
// which reads as it ordinarily does.
[[nodiscard]] std::span<const SyllableId> singleSurnameReading(char32_t character);

// The Kangxi strokes of a single-character surname, counted in the surname's own form where
// that is not the character's usual traditional form: 于 3 (not 於 8), 范 11 (not 範 15), 钟 as
// 鍾 17 (not 鐘 20), 种 9, 郁 13, 干 3, 后 6, 党 10. For any other character, kangxiStrokes().
[[nodiscard]] int surnameKangxiStrokes(char32_t character);
// The Kangxi strokes of each character of a compound surname of the table, in its own form:
// 钟离 17 19, 澹台 17 14 (臺), 万俟 3 9. None when the two are not a compound surname of the
// table.
[[nodiscard]] std::optional<std::array<int, 2>> compoundSurnameKangxiStrokes(char32_t first,
                                                                             char32_t second);

#pragma once

#include "characterdata.h"

#include <array>
#include <optional>
#include <span>

// Surnames as data/surnames.txt has them: compound surnames (欧阳 ōu yáng, 尉迟 yù chí), the
// single characters whose surname reading is not their everyday one or not their only one
// (单 shàn, 曾 zēng, 区 ōu), and the surnames written in a form of their own (于, not 於). Plain
// table lookups, cheap enough for every name of a long list.

// A character of a surname of the table: its one syllable and its Kangxi strokes, counted in the
// surname's own form where that is not the character's usual traditional form: 于 3 (not 於 8),
// 范 11 (not 範 15), 种 9 (not 種 14), 干 3, 后 6, 党 10.
struct SurnameCharacter
{
    std::span<const SyllableId> reading; // one syllable, in the table
    int kangxiStrokes = 0;
};

// A single-character surname of the table; none for any other character, which reads and counts
// as it ordinarily does.
[[nodiscard]] std::optional<SurnameCharacter> singleSurname(char32_t character);
// The two characters of a compound surname of the table (钟离 17 19, 澹台 17 14 as 臺, 万俟 3 9);
// none when the two are not one.
[[nodiscard]] std::optional<std::array<SurnameCharacter, 2>> compoundSurname(char32_t first,
                                                                             char32_t second);

#pragma once

#include <cstdint>

// The characters a name from the classics may hold: those of the reviewed list
// (src/insight/data/namecharacters.txt) and those of the two name pools but the few the books use
// as function words (之 以 有 可 若), each with the gender it suits. Their meanings are the insight
// library's gloss().

enum class SuitedGender : std::uint8_t
{
    Women,  // 女
    Men,    // 男
    Either, // 中
};

// Whether a name from the classics may hold the character.
[[nodiscard]] bool isClassicNameCharacter(char32_t character);

// The gender the character suits as a given name: from the reviewed list, or for a pool
// character from its reviewed gender (src/insight/data/glosses.txt). Either for a character a name
// from the classics cannot hold.
[[nodiscard]] SuitedGender suitedGender(char32_t character);


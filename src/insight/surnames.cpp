/*
 * Looks up surname characters in the surname tables by binary search and wraps each hit as a
 * SurnameCharacter whose reading span has one syllable, taken from the table entry. For
 * lower_bound to find entries, the single table must be sorted by character and the compound table
 * by first, then second, code point.
 */
#include "surnames.h"

#include "insighttables.h"

#include <algorithm>

namespace {

const InsightTables::CompoundSurname *findCompound(char32_t first, char32_t second)
{
    const auto surnames = InsightTables::compoundSurnames;
    // The projection turns each entry into a pair, which is compared lexicographically with the
    // searched pair.
    const auto found = std::ranges::lower_bound(surnames, std::pair(first, second), {},
                                                [](const InsightTables::CompoundSurname &surname) {
                                                    return std::pair(surname.first, surname.second);
                                                });
    // lower_bound gives the first entry not less than the key, which may be a different pair, so
    // equality is checked before returning it.
    if (found == surnames.end() || found->first != first || found->second != second)
        return nullptr;
    return &*found;
}

const InsightTables::SingleSurname *findSingle(char32_t character)
{
    const auto surnames = InsightTables::singleSurnames;
    const auto found =
        std::ranges::lower_bound(surnames, character, {}, &InsightTables::SingleSurname::character);
    if (found == surnames.end() || found->character != character)
        return nullptr;
    return &*found;
}

} // namespace

std::optional<SurnameCharacter> singleSurname(char32_t character)
{
    const InsightTables::SingleSurname *surname = findSingle(character);
    if (!surname)
        return std::nullopt;
    return SurnameCharacter{{&surname->syllable, 1}, surname->strokes};
}

std::optional<std::array<SurnameCharacter, 2>> compoundSurname(char32_t first, char32_t second)
{
    const InsightTables::CompoundSurname *surname = findCompound(first, second);
    if (!surname)
        return std::nullopt;
    return std::array<SurnameCharacter, 2>{
        SurnameCharacter{{&surname->syllables[0], 1}, surname->strokes[0]},
        SurnameCharacter{{&surname->syllables[1], 1}, surname->strokes[1]}};
}

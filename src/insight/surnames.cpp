#include "surnames.h"

#include "insighttables.h"

#include <algorithm>

namespace {

const InsightTables::CompoundSurname *findCompound(char32_t first, char32_t second)
{
    const auto surnames = InsightTables::compoundSurnames;
    const auto found = std::ranges::lower_bound(surnames, std::pair(first, second), {},
                                                [](const InsightTables::CompoundSurname &surname) {
                                                    return std::pair(surname.first, surname.second);
                                                });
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

std::span<const SyllableId> compoundSurnameReading(char32_t first, char32_t second)
{
    const InsightTables::CompoundSurname *surname = findCompound(first, second);
    if (!surname)
        return {};
    return surname->syllables;
}

std::span<const SyllableId> singleSurnameReading(char32_t character)
{
    const InsightTables::SingleSurname *surname = findSingle(character);
    if (!surname)
        return {};
    return {&surname->syllable, 1};
}

int surnameKangxiStrokes(char32_t character)
{
    const InsightTables::SingleSurname *surname = findSingle(character);
    return surname ? surname->strokes : kangxiStrokes(character);
}

std::optional<std::array<int, 2>> compoundSurnameKangxiStrokes(char32_t first, char32_t second)
{
    const InsightTables::CompoundSurname *surname = findCompound(first, second);
    if (!surname)
        return std::nullopt;
    return std::array<int, 2>{surname->strokes[0], surname->strokes[1]};
}

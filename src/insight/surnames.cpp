#include "surnames.h"

#include "insighttables.h"

#include "namecharacters.h"

#include <algorithm>

std::span<const SyllableId> compoundSurnameReading(char32_t first, char32_t second)
{
    const auto surnames = InsightTables::compoundSurnames;
    const auto found = std::ranges::lower_bound(surnames, std::pair(first, second), {},
                                                [](const InsightTables::CompoundSurname &surname) {
                                                    return std::pair(surname.first, surname.second);
                                                });
    if (found == surnames.end() || found->first != first || found->second != second)
        return {};
    return found->syllables;
}

std::span<const SyllableId> singleSurnameReading(char32_t character)
{
    const auto surnames = InsightTables::singleSurnames;
    const auto found =
        std::ranges::lower_bound(surnames, character, {}, &InsightTables::SingleSurname::character);
    if (found == surnames.end() || found->character != character)
        return {};
    return {&found->syllable, 1};
}

qsizetype detectSurnameLength(QStringView name)
{
    const NameCharacters characters = nameCharacters(name, 0);
    if (characters.isEmpty())
        return 0;
    if (characters.size() > 2 &&
        !compoundSurnameReading(characters[0].codePoint, characters[1].codePoint).empty())
        return 2;
    return 1;
}

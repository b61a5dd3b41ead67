/*
 * Looks characters up by binary search in the table of name characters, which must be sorted by
 * character, answering whether one belongs and which gender it suits.
 */
#include "classiccharacters.h"

#include "classicstables.h"

#include <algorithm>

namespace {

const ClassicsTables::NameCharacter *entryOf(char32_t character)
{
    const auto characters = ClassicsTables::nameCharacters;
    const auto found = std::ranges::lower_bound(characters, character, {},
                                                &ClassicsTables::NameCharacter::character);
    return found != characters.end() && found->character == character ? &*found : nullptr;
}

} // namespace

bool isClassicNameCharacter(char32_t character)
{
    return entryOf(character) != nullptr;
}

SuitedGender suitedGender(char32_t character)
{
    const auto *entry = entryOf(character);
    // A character missing from the table suits either gender.
    return entry ? static_cast<SuitedGender>(entry->gender) : SuitedGender::Either;
}

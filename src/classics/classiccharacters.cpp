#include "classiccharacters.h"

#include "characterdata.h"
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
    return entry ? static_cast<SuitedGender>(entry->gender) : SuitedGender::Either;
}

QStringView classicGloss(char32_t character)
{
    const auto *entry = entryOf(character);
    if (!entry)
        return {};
    // A pool character's meaning is the one the rest of the program shows for it.
    return entry->meaning.length != 0 ? ClassicsTables::poolText(entry->meaning) : gloss(character);
}

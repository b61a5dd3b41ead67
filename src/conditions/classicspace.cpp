#include "classicspace.h"

#include "characterdata.h"
#include "classiccharacters.h"

namespace {

bool suits(GenderChoice gender, char32_t character)
{
    switch (suitedGender(character)) {
    case SuitedGender::Women:
        return gender != GenderChoice::Boy;
    case SuitedGender::Men:
        return gender != GenderChoice::Girl;
    case SuitedGender::Either:
        return true;
    }
    return true;
}

} // namespace

ClassicCandidates classicCandidates(const NameConditions &conditions)
{
    const QList<char32_t> excluded = excludedCharacters(conditions);
    const char32_t generation = generationCharacter(conditions);
    const auto fits = [&](const ClassicName &name) {
        for (int i = 0; i < name.length; ++i) {
            const char32_t c = name.characters[std::size_t(i)];
            const bool generationHere = generation != 0 && i == conditions.generationPlace;
            if (generationHere && c != generation)
                return false;
            // The family's 字辈 is its choice, whatever gender the books suit it to.
            if (!generationHere && !suits(conditions.gender, c))
                return false;
            if (excluded.contains(c) || (conditions.onlyStandard && standardLevel(c) == 0))
                return false;
        }
        return true;
    };

    ClassicCandidates candidates;
    std::vector<GivenName> given;
    for (const ClassicName &name : classicNames(conditions.books, conditions.givenLength)) {
        if (!fits(name))
            continue;
        given.push_back({name.characters, name.length, std::uint32_t(candidates.names.size())});
        candidates.names.push_back(name);
    }
    candidates.space = CandidateSpace(std::move(given));
    return candidates;
}

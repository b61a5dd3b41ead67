#include "classicspace.h"

#include "characterdata.h"
#include "classiccharacters.h"
#include "reviewedclassics.h"

#include <QSet>

namespace {

bool suits(GenderChoice gender, SuitedGender suited)
{
    switch (suited) {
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
        const bool reviewed = name.reviewed >= 0;
        // A reviewed name suits the gender it was read for, as a whole.
        if (reviewed && !suits(conditions.gender, reviewedGender(name)))
            return false;
        for (int i = 0; i < name.length; ++i) {
            const char32_t c = name.characters[std::size_t(i)];
            const bool generationHere = generation != 0 && i == conditions.generationPlace;
            if (generationHere && c != generation)
                return false;
            // The family's 字辈 is its choice, whatever gender the books suit it to.
            if (!reviewed && !generationHere && !suits(conditions.gender, suitedGender(c)))
                return false;
            if (excluded.contains(c) || (conditions.onlyStandard && standardLevel(c) == 0))
                return false;
        }
        return true;
    };

    ClassicCandidates candidates;
    std::vector<GivenName> given;
    const auto offer = [&](const ClassicName &name) {
        given.push_back({name.characters, name.length, std::uint32_t(candidates.names.size())});
        candidates.names.push_back(name);
    };
    QSet<QString> reviewed;
    for (const ClassicName &name : reviewedClassicNames(conditions.books, conditions.givenLength)) {
        reviewed.insert(QString::fromUcs4(name.characters.data(), name.length));
        if (fits(name))
            offer(name);
    }
    // The names nobody has read come only when the parent asks for them, and never in place of a
    // reviewed name with the same characters.
    if (conditions.includeUnreviewed) {
        for (const ClassicName &name : classicNames(conditions.books, conditions.givenLength)) {
            if (fits(name) &&
                !reviewed.contains(QString::fromUcs4(name.characters.data(), name.length)))
                offer(name);
        }
    }
    candidates.space = CandidateSpace(std::move(given));
    return candidates;
}

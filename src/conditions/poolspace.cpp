#include "poolspace.h"

#include "characterdata.h"
#include "hancharacters.h"
#include "namepools.h"
#include "textcodec.h"

namespace {

void appendDistinct(QList<char32_t> &characters, const Text &pool)
{
    const QList<Text> entries = pool.split(poolSeparator());
    for (const Text &entry : entries) {
        const QList<char32_t> codePoints = codePointsOf(toQString(entry));
        for (const char32_t c : codePoints)
            if (!characters.contains(c))
                characters.append(c);
    }
}

} // namespace

QList<char32_t> poolCharacters(GenderChoice gender)
{
    QList<char32_t> characters;
    if (gender != GenderChoice::Boy)
        appendDistinct(characters, femalePool());
    if (gender != GenderChoice::Girl)
        appendDistinct(characters, malePool());
    return characters;
}

QList<QList<char32_t>> placesFor(const NameConditions &conditions,
                                 const QList<char32_t> &candidates)
{
    const QList<char32_t> excluded = excludedCharacters(conditions);
    QList<char32_t> allowed = candidates;
    allowed.removeIf([&](char32_t c) {
        return excluded.contains(c) || (conditions.onlyStandard && standardLevel(c) == 0);
    });
    const char32_t generation = generationCharacter(conditions);
    QList<QList<char32_t>> places;
    for (int place = 0; place < conditions.givenLength; ++place) {
        if (generation != 0 && place == conditions.generationPlace)
            places.append(QList<char32_t>{generation});
        else
            places.append(allowed);
    }
    return places;
}

CandidateSpace poolSpace(const NameConditions &conditions)
{
    return CandidateSpace(placesFor(conditions, poolCharacters(conditions.gender)));
}

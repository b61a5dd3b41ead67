/*
 * Turns the name pools and the conditions on single characters into candidate given names.
 * poolCharacters() gathers the distinct pool characters for a gender, placesFor() narrows them
 * place by place, and poolSpace() takes every combination of those places. poolCandidates() lists
 * first the reviewed names that keep the same conditions, giving each an origin that indexes the
 * parallel meanings list, and adds unreviewed combinations only when the parent asks for them.
 */
#include "poolspace.h"

#include "characterdata.h"
#include "hancharacters.h"
#include "namepools.h"
#include "poolnames.h"
#include "textcodec.h"

#include <QSet>

namespace {

void appendDistinct(QList<char32_t> &characters, const Text &pool)
{
    // Each entry is split into code points, and only characters not yet collected are appended, so
    // the first pool to hold a character fixes its place.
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
    // Only the free places are filtered; the 字辈 goes in as given, even when excluded or
    // nonstandard, a conflict generationProblem() reports instead.
    allowed.removeIf([&](char32_t c) {
        return excluded.contains(c) || (conditions.onlyStandard && standardLevel(c) == 0);
    });
    const char32_t generation = generationCharacter(conditions);
    QList<QList<char32_t>> places;
    // With givenLength 2 and 字辈 明 at place 0, the result is {明} followed by the allowed list.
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

namespace {

bool suits(GenderChoice gender, PoolNameGender suited)
{
    switch (suited) {
    case PoolNameGender::Women:
        return gender != GenderChoice::Boy;
    case PoolNameGender::Men:
        return gender != GenderChoice::Girl;
    case PoolNameGender::Either:
        return true;
    }
    // Reached only for a value outside the enum, which is then treated as suiting every gender.
    return true;
}

// A name as one number, to look up among thousands without building strings: code points take
// 21 bits each.
quint64 keyOf(const GivenName &name)
{
    // The length takes the low two bits and each character 21 bits above it: a two-character name
    // fills bits 2 to 22 and 23 to 43, so distinct one- or two-character names give distinct keys.
    quint64 key = quint64(name.length);
    for (int i = 0; i < name.length; ++i)
        key |= quint64(name.characters[std::size_t(i)]) << (2 + 21 * i);
    return key;
}

} // namespace

PoolCandidates poolCandidates(const NameConditions &conditions)
{
    PoolCandidates candidates;
    const QList<QList<char32_t>> places = placesFor(conditions, poolCharacters(conditions.gender));
    // Reviewed names hold at most two characters, so longer names come only from the full product,
    // with meanings left empty.
    if (conditions.givenLength > 2) {
        if (conditions.includeUnreviewed)
            candidates.space = CandidateSpace(places);
        return candidates;
    }
    const QList<char32_t> excluded = excludedCharacters(conditions);
    const char32_t generation = generationCharacter(conditions);
    std::vector<GivenName> names;
    QSet<quint64> reviewed;
    for (const PoolName &name : reviewedPoolNames(conditions.givenLength)) {
        GivenName given{{name.characters[0], name.characters[1], 0}, name.length, 0};
        // The key is recorded before the gender and character checks, so a reviewed name these
        // conditions reject is not offered again below as an unreviewed combination.
        reviewed.insert(keyOf(given));
        if (!suits(conditions.gender, name.gender))
            continue;
        bool fits = true;
        for (int i = 0; i < name.length; ++i) {
            const char32_t c = name.characters[std::size_t(i)];
            const bool generationHere = generation != 0 && i == conditions.generationPlace;
            if ((generationHere && c != generation) || excluded.contains(c) ||
                (conditions.onlyStandard && standardLevel(c) == 0))
                fits = false;
        }
        if (!fits)
            continue;
        // origin is the name's index in names and the index its meaning gets in meanings, so the
        // two lists must grow together.
        given.origin = std::uint32_t(names.size());
        names.push_back(given);
        candidates.meanings.append(name.meaning);
    }
    // The combinations nobody has read only when asked for, and never in place of a reviewed name.
    if (conditions.includeUnreviewed) {
        const CandidateSpace every(places);
        names.reserve(names.size() + std::size_t(every.size()));
        candidates.meanings.reserve(qsizetype(names.capacity()));
        for (qint64 i = 0; i < every.size(); ++i) {
            GivenName given = every.at(i);
            if (reviewed.contains(keyOf(given)))
                continue;
            given.origin = std::uint32_t(names.size());
            names.push_back(given);
            // An empty meaning keeps meanings aligned with origin for the unreviewed names.
            candidates.meanings.append(QString());
        }
    }
    candidates.space = CandidateSpace(std::move(names));
    return candidates;
}

#pragma once

#include "candidatespace.h"
#include "nameconditions.h"

#include <QList>
#include <QStringList>

// The distinct characters of the name pools a gender draws from, in pool order: the female pool,
// the male pool, or for either the female pool and then what the male pool adds.
[[nodiscard]] QList<char32_t> poolCharacters(GenderChoice gender);

// The characters a place of the given name may hold once the conditions on single characters are
// applied: the 字辈 character in its place; elsewhere the candidates less the excluded characters
// and, when only standard characters are wanted, those outside the 通用规范汉字表.
[[nodiscard]] QList<QList<char32_t>> placesFor(const NameConditions &conditions,
                                               const QList<char32_t> &candidates);

// Every combination of pool characters under the conditions on single characters.
[[nodiscard]] CandidateSpace poolSpace(const NameConditions &conditions);

// The given names the workbench offers from the pools: the reviewed names (poolnames.h) that suit
// the gender asked for and keep the conditions on single characters, and where the parent asks for
// them, the combinations nobody has read. Three-character names come only so.
struct PoolCandidates
{
    CandidateSpace space;
    // A listed name's 寓意 by its origin; empty for a name nobody has read. Empty as a whole for a
    // space of every combination, which holds only names nobody has read.
    QStringList meanings;
};
[[nodiscard]] PoolCandidates poolCandidates(const NameConditions &conditions);

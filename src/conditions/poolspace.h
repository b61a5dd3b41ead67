#pragma once

#include "candidatespace.h"
#include "nameconditions.h"

#include <QList>

// The distinct characters of the name pools a gender draws from, in pool order: the female pool,
// the male pool, or for either the female pool and then what the male pool adds.
[[nodiscard]] QList<char32_t> poolCharacters(GenderChoice gender);

// The characters a place of the given name may hold once the conditions on single characters are
// applied: the 字辈 character in its place; elsewhere the candidates less the excluded characters
// and, when only standard characters are wanted, those outside the 通用规范汉字表.
[[nodiscard]] QList<QList<char32_t>> placesFor(const NameConditions &conditions,
                                               const QList<char32_t> &candidates);

// The given names the pools give under the conditions.
[[nodiscard]] CandidateSpace poolSpace(const NameConditions &conditions);

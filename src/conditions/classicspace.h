#pragma once

#include "candidatespace.h"
#include "classicnames.h"
#include "nameconditions.h"

#include <vector>

// The given names the chosen classics give under the conditions on single characters: each
// character suits the gender asked for (a name for either may hold any), none is excluded, and the
// 字辈 character stands in its place. A candidate's origin is its place in `names`, whose source
// sourceOf() gives.
struct ClassicCandidates
{
    CandidateSpace space;
    std::vector<ClassicName> names;
};

[[nodiscard]] ClassicCandidates classicCandidates(const NameConditions &conditions);

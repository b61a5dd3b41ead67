#pragma once

#include "candidatespace.h"
#include "classicnames.h"
#include "nameconditions.h"

#include <vector>

// The given names the chosen classics give under the conditions on single characters: the names of
// the reviewed collection that suit the gender asked for, and where the parent asks for them, the
// names nobody has read whose every character suits it (a name for either may hold any). None
// holds an excluded character, and the 字辈 character stands in its place. A candidate's origin is
// its place in `names`, whose source sourceOf() gives and whose 寓意 meaningOf() gives.
struct ClassicCandidates
{
    CandidateSpace space;
    std::vector<ClassicName> names;
};

[[nodiscard]] ClassicCandidates classicCandidates(const NameConditions &conditions);

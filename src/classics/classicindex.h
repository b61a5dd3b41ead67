#pragma once

#include "classicclauses.h"

#include <array>
#include <cstdint>
#include <vector>

// The clauses of the four books with their characters fit for a name, built from the tables on
// first use: a few milliseconds, paid by the first draw from the classics rather than by the
// program's start-up. Character ids index ClassicsTables::nameCharacters.
struct ClassicClause
{
    std::uint32_t line = 0; // into ClassicsTables::lines
    std::uint32_t firstMember = 0;
    std::uint8_t memberCount = 0;
};

struct ClassicIndex
{
    std::vector<ClassicClause> clauses; // only clauses with a member, in book and text order
    std::vector<ClauseMember> members;
    // The clauses of book b are [bookClauseStart[b], bookClauseStart[b + 1]).
    std::array<std::uint32_t, 5> bookClauseStart{};

    [[nodiscard]] std::span<const ClauseMember> membersOf(const ClassicClause &clause) const
    {
        return std::span(members).subspan(clause.firstMember, clause.memberCount);
    }
};

// The index, built on the first call.
[[nodiscard]] const ClassicIndex &classicIndex();
// A new index, as the first call builds it: what a first draw pays, for the benchmarks.
[[nodiscard]] ClassicIndex buildClassicIndex();

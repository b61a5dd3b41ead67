#pragma once

#include "candidatespace.h"
#include "givenname.h"

#include <QList>

#include <atomic>
#include <cstdint>

class NameCheck;

// How far a search has come, read by the window while the search runs on a thread of its own,
// and the window's wish to stop it.
struct SearchProgress
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};
};

struct NameCount
{
    qint64 count = 0;
    bool estimated = false; // from a sample of the candidates, not all of them

    friend bool operator==(const NameCount &, const NameCount &) = default;
};

struct SearchOutcome
{
    QList<GivenName> drawn;
    NameCount count;
    bool cancelled = false;
};

// Spaces up to this many candidates are counted name by name; larger ones (three free characters
// from both pools: some 28 million) from a sample.
inline constexpr qint64 exactCountLimit = 400'000;
inline constexpr qint64 estimateSampleSize = 40'000;

// How many candidates of the space the check accepts.
[[nodiscard]] NameCount countNames(const CandidateSpace &space, const NameCheck &check,
                                   SearchProgress &progress, std::uint64_t seed = 1);

// Up to `wanted` accepted names, drawn at random without repeats: every accepted name is as
// likely as any other. Fewer only when fewer are accepted, or in a very large space where few
// candidates pass.
[[nodiscard]] QList<GivenName> drawNames(const CandidateSpace &space, const NameCheck &check,
                                         int wanted, std::uint64_t seed, SearchProgress &progress);

// The count and the draw together, as the workbench asks for them: a space counted name by name
// also gives the names to draw from, so it is walked once.
[[nodiscard]] SearchOutcome searchNames(const CandidateSpace &space, const NameCheck &check,
                                        int wanted, std::uint64_t seed, SearchProgress &progress);

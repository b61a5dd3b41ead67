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

// A random draw tries at most this many candidates for each name wanted before it gives up.
inline constexpr qint64 drawTriesPerName = 1000;

// How many candidates of the space the check accepts, and up to `wanted` of them drawn at random
// without repeats: every accepted name is as likely as any other. A space counted name by name
// gives the names to draw from, so it is walked once; so is a space the draw would try whole.
// Larger spaces are counted from a sample and drawn from by trying candidates at random, which
// gives fewer names only when few pass.
[[nodiscard]] SearchOutcome searchNames(const CandidateSpace &space, const NameCheck &check,
                                        int wanted, std::uint64_t seed, SearchProgress &progress);

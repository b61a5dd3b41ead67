#include "namesearch.h"

#include "conditionslog.h"
#include "namecheck.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Engine = std::mt19937_64;

// Progress is published every this many candidates: often enough for a smooth bar, seldom enough
// to cost nothing.
constexpr qint64 progressStep = 4096;

// Candidate numbers in random order without repeats, for spaces too large to shuffle whole.
class DistinctNumbers
{
public:
    DistinctNumbers(qint64 size, Engine &engine) : m_pick(0, size - 1), m_engine(engine) {}

    qint64 next()
    {
        for (;;) {
            const qint64 number = m_pick(m_engine);
            if (!m_seen.contains(number)) {
                m_seen.insert(number);
                return number;
            }
        }
    }

private:
    std::uniform_int_distribution<qint64> m_pick;
    Engine &m_engine;
    QSet<qint64> m_seen;
};

// Every accepted candidate of the space, in its order; none when cancelled.
std::optional<QList<qint64>> acceptedNumbers(const CandidateSpace &space, const NameCheck &check,
                                             SearchProgress &progress)
{
    QList<qint64> accepted;
    progress.total = space.size();
    for (qint64 number = 0; number < space.size(); ++number) {
        if (number % progressStep == 0) {
            progress.done = number;
            if (progress.cancelled)
                return std::nullopt;
        }
        if (check.accepts(space.at(number)))
            accepted.append(number);
    }
    progress.done = space.size();
    return accepted;
}

QList<GivenName> pickFrom(const CandidateSpace &space, QList<qint64> numbers, int wanted,
                          Engine &engine)
{
    // The first `wanted` places of a Fisher–Yates shuffle: a uniform choice without repeats.
    const qsizetype taken = std::min<qsizetype>(wanted, numbers.size());
    for (qsizetype i = 0; i < taken; ++i) {
        std::uniform_int_distribution<qsizetype> pick(i, numbers.size() - 1);
        std::swap(numbers[i], numbers[pick(engine)]);
    }
    QList<GivenName> names;
    names.reserve(taken);
    for (qsizetype i = 0; i < taken; ++i)
        names.append(space.at(numbers[i]));
    return names;
}

NameCount estimate(const CandidateSpace &space, const NameCheck &check, SearchProgress &progress,
                   Engine &engine, bool *cancelled)
{
    progress.total = estimateSampleSize;
    DistinctNumbers numbers(space.size(), engine);
    qint64 accepted = 0;
    for (qint64 tried = 0; tried < estimateSampleSize; ++tried) {
        if (tried % progressStep == 0) {
            progress.done = tried;
            if (progress.cancelled) {
                *cancelled = true;
                return {};
            }
        }
        accepted += check.accepts(space.at(numbers.next())) ? 1 : 0;
    }
    progress.done = estimateSampleSize;
    const double share = double(accepted) / double(estimateSampleSize);
    return {qint64(std::llround(share * double(space.size()))), true};
}

// Up to `wanted` accepted names of a space larger than the tries the draw may make. Candidates
// are tried in random order until enough pass; a candidate tried once is not tried again, so the
// names drawn are distinct and each accepted one equally likely.
QList<GivenName> drawAtRandom(const CandidateSpace &space, const NameCheck &check, int wanted,
                              qint64 tries, Engine &engine, SearchProgress &progress)
{
    progress.done = 0;
    progress.total = wanted;
    DistinctNumbers numbers(space.size(), engine);
    QList<GivenName> names;
    for (qint64 tried = 0; tried < tries && names.size() < wanted; ++tried) {
        if (tried % progressStep == 0 && progress.cancelled)
            return names;
        const GivenName candidate = space.at(numbers.next());
        if (check.accepts(candidate)) {
            names.append(candidate);
            progress.done = names.size();
        }
    }
    return names;
}

SearchOutcome search(const CandidateSpace &space, const NameCheck &check, int wanted,
                     std::uint64_t seed, SearchProgress &progress)
{
    SearchOutcome outcome;
    Engine engine(seed);
    const qint64 tries =
        std::max<qint64>(exactCountLimit, qint64(std::max(wanted, 0)) * drawTriesPerName);
    if (space.size() <= tries) {
        std::optional<QList<qint64>> accepted = acceptedNumbers(space, check, progress);
        if (!accepted) {
            outcome.cancelled = true;
            return outcome;
        }
        outcome.count = {accepted->size(), false};
        outcome.drawn = pickFrom(space, std::move(*accepted), wanted, engine);
        return outcome;
    }
    outcome.count = estimate(space, check, progress, engine, &outcome.cancelled);
    if (outcome.cancelled)
        return outcome;
    if (wanted > 0)
        outcome.drawn = drawAtRandom(space, check, wanted, tries, engine, progress);
    outcome.cancelled = progress.cancelled;
    return outcome;
}

} // namespace

SearchOutcome searchNames(const CandidateSpace &space, const NameCheck &check, int wanted,
                          std::uint64_t seed, SearchProgress &progress)
{
    const SearchOutcome outcome = search(space, check, wanted, seed, progress);
    qCDebug(lcConditions) << "of" << space.size() << "candidates" << outcome.count.count
                          << (outcome.count.estimated ? "or so" : "") << "meet the conditions;"
                          << outcome.drawn.size() << "drawn"
                          << (outcome.cancelled ? "before the search was cancelled" : "");
    return outcome;
}

/*
 * Builds the flat index of the four books' clauses that hold name characters. buildClassicIndex
 * maps each name character to its id, cuts every line of each book into clauses with
 * forEachClause, and appends each kept clause's record and its members to two shared vectors,
 * noting where each book's clauses begin. classicIndex keeps the first build in a function-local
 * static and hands out that one copy.
 */
#include "classicindex.h"

#include "classicslog.h"
#include "classicstables.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

// True when any UTF-16 unit of the clause is a stop character; one such unit drops the whole
// clause.
bool isStopped(QStringView clause)
{
    return std::ranges::any_of(clause, [](QChar character) {
        return ClassicsTables::clauseStops.find(character.unicode()) != std::u16string_view::npos;
    });
}

} // namespace

ClassicIndex buildClassicIndex()
{
    using namespace ClassicsTables;
    // Every name character is in the Basic Multilingual Plane; a flat map of it is 128 KiB for
    // the time of the build, faster than a search per character of the books.
    constexpr std::uint16_t none = std::numeric_limits<std::uint16_t>::max();
    std::vector<std::uint16_t> idOf(0x10000, none);
    for (std::size_t id = 0; id < nameCharacters.size(); ++id)
        idOf[nameCharacters[id].character] = static_cast<std::uint16_t>(id);
    // A code point past the map (outside the Basic Multilingual Plane) or one the list lacks gives
    // -1, which forEachClause reads as not a member.
    const auto characterId = [&idOf](char32_t character) {
        return character < idOf.size() && idOf[character] != none ? int{idOf[character]} : -1;
    };

    ClassicIndex index;
    index.clauses.reserve(lines.size() * 2);
    index.members.reserve(lines.size() * 8);
    // Stops one short of the array's size because the last entry marks the end of the last book
    // and is set after the loop.
    for (std::size_t book = 0; book < index.bookClauseStart.size() - 1; ++book) {
        index.bookClauseStart[book] = static_cast<std::uint32_t>(index.clauses.size());
        for (std::uint32_t line = bookLineStart[book]; line < bookLineStart[book + 1]; ++line) {
            forEachClause(
                poolText({lines[line].start, lines[line].length}), characterId, particles,
                [&](std::span<const ClauseMember> members, QStringView clause) {
                    // A clause of grief or denial gives no name unread (无思远人).
                    if (members.empty() || isStopped(clause))
                        return;
                    // firstMember is the members' count before the insert below, so membersOf
                    // finds this clause's members at that offset.
                    index.clauses.push_back({line, static_cast<std::uint32_t>(index.members.size()),
                                             static_cast<std::uint8_t>(members.size())});
                    index.members.insert(index.members.end(), members.begin(), members.end());
                });
        }
    }
    index.bookClauseStart.back() = static_cast<std::uint32_t>(index.clauses.size());
    index.clauses.shrink_to_fit();
    index.members.shrink_to_fit();
    return index;
}

const ClassicIndex &classicIndex()
{
    static const ClassicIndex index = [] {
        QElapsedTimer building;
        building.start();
        ClassicIndex built = buildClassicIndex();
        qCDebug(lcClassics) << "index of" << built.clauses.size() << "clauses built in"
                            << building.elapsed() << "ms";
        return built;
    }();
    return index;
}

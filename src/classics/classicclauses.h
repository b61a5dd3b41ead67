#pragma once

#include <QChar>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// How a line of a poem gives names.
//
// A clause is the text between two punctuation marks: a run of letters (Han characters, the
// iteration mark 々). The characters of a name come from one clause, in their order there, each
// next to the one before or parted from it only by particles (卜云其吉 gives 云吉), and only
// characters fit for a name count. A character stands twice in a name only where the text doubles
// it (蓁蓁, 依依): equal characters must be next to each other both in the name and in the line.

inline constexpr int maxClassicNameLength = 3;

// A character of a clause that is fit for a name: its id (equal ids are equal characters), its
// place in the line, in UTF-16 units, and whether the next member of the clause follows it with
// nothing but particles between.
struct ClauseMember
{
    std::uint16_t character = 0;
    std::uint8_t position = 0;
    bool joinsNext = false;
};

// Calls visit(members, clause) for each clause of `line` in order, members being the clause's
// characters for which characterId(code point) gives an id of 0 or more, and clause its text.
// The other letters are not members but keep their place, so that the members on either side
// are not next to each other; only the characters of `particles` may stand between two members
// that join. Places are bytes: a line gives names only from its first 256 UTF-16 units.
template<typename CharacterId, typename Visit>
void forEachClause(QStringView line, CharacterId &&characterId, std::u16string_view particles,
                   Visit &&visit)
{
    constexpr qsizetype lastPlace = 255;
    QVarLengthArray<ClauseMember, 32> members;
    qsizetype clauseStart = -1;
    bool onlyParticlesSinceMember = false;
    for (qsizetype at = 0; at <= line.size(); ++at) {
        char32_t character = 0;
        if (at < line.size()) {
            character = line[at].unicode();
            if (QChar::isHighSurrogate(character) && at + 1 < line.size() &&
                line[at + 1].isLowSurrogate())
                character = QChar::surrogateToUcs4(line[at], line[at + 1]);
        }
        if (at == line.size() || !QChar::isLetter(character)) {
            if (clauseStart >= 0)
                visit(std::span<const ClauseMember>(members.data(), members.size()),
                      line.sliced(clauseStart, at - clauseStart));
            members.clear();
            clauseStart = -1;
            continue;
        }
        if (clauseStart < 0)
            clauseStart = at;
        const int id = at <= lastPlace ? characterId(character) : -1;
        if (id >= 0) {
            if (!members.isEmpty())
                members.back().joinsNext = onlyParticlesSinceMember;
            members.append({static_cast<std::uint16_t>(id), static_cast<std::uint8_t>(at), false});
            onlyParticlesSinceMember = true;
        } else if (character > 0xFFFF || particles.find(char16_t(character)) == particles.npos) {
            onlyParticlesSinceMember = false;
        }
        if (QChar::requiresSurrogates(character))
            ++at;
    }
}

// Indexes into a clause's members, in increasing order; the first `length` count.
using ClausePick = std::array<std::uint8_t, maxClassicNameLength>;

// Calls visit(pick, adjacent) for each run of `length` (1 to 3) members of a clause, each joining
// the next, equal characters only where the text doubles them, in the order of their places;
// `adjacent` tells whether the picked characters stand next to each other in the line.
template<typename Visit>
void forEachPick(std::span<const ClauseMember> members, int length, Visit &&visit)
{
    const auto next = [&](std::size_t a) {
        return members[a + 1].position == members[a].position + 1;
    };
    const std::size_t count = members.size();
    const auto size = static_cast<std::size_t>(length);
    for (std::size_t first = 0; first + size <= count; ++first) {
        ClausePick pick{};
        bool joined = true;
        bool adjacent = true;
        for (std::size_t i = 0; i < size; ++i) {
            pick[i] = static_cast<std::uint8_t>(first + i);
            if (i + 1 == size)
                break;
            const std::size_t at = first + i;
            joined = joined && members[at].joinsNext &&
                     (members[at].character != members[at + 1].character || next(at));
            adjacent = adjacent && next(at);
        }
        // The first and the last equal only when the middle one is the same too (青青青, not 云山云).
        if (size == 3 && members[first].character == members[first + 2].character &&
            members[first].character != members[first + 1].character)
            joined = false;
        if (joined)
            visit(pick, adjacent);
    }
}

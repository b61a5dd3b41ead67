#pragma once

#include <QChar>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// How a line of a poem gives names.
//
// A clause is the text between two punctuation marks: a run of letters (Han characters, the
// iteration mark 々). The characters of a name come from one clause, in their order there but
// not necessarily next to each other, and only characters fit for a name count. A character
// stands twice in a name only where the text doubles it (蓁蓁, 依依): equal characters must be
// next to each other both in the name and in the line.

inline constexpr int maxClassicNameLength = 3;

// A character of a clause that is fit for a name: its id (equal ids are equal characters) and
// its place in the line, in UTF-16 units.
struct ClauseMember
{
    std::uint16_t character = 0;
    std::uint8_t position = 0;
};

// Calls visit(members) for each clause of `line` in order, members being the clause's characters
// for which characterId(code point) gives an id of 0 or more. The other letters are not members
// but keep their place, so that the members on either side are not next to each other. Places
// are bytes: a line gives names only from its first 256 UTF-16 units.
template<typename CharacterId, typename Visit>
void forEachClause(QStringView line, CharacterId &&characterId, Visit &&visit)
{
    constexpr qsizetype lastPlace = 255;
    QVarLengthArray<ClauseMember, 32> members;
    bool inClause = false;
    for (qsizetype at = 0; at <= line.size(); ++at) {
        char32_t character = 0;
        if (at < line.size()) {
            character = line[at].unicode();
            if (QChar::isHighSurrogate(character) && at + 1 < line.size() &&
                line[at + 1].isLowSurrogate())
                character = QChar::surrogateToUcs4(line[at], line[at + 1]);
        }
        if (at == line.size() || !QChar::isLetter(character)) {
            if (inClause)
                visit(std::span<const ClauseMember>(members.data(), members.size()));
            members.clear();
            inClause = false;
            continue;
        }
        inClause = true;
        const int id = at <= lastPlace ? characterId(character) : -1;
        if (id >= 0)
            members.append({static_cast<std::uint16_t>(id), static_cast<std::uint8_t>(at)});
        if (QChar::requiresSurrogates(character))
            ++at;
    }
}

// Indexes into a clause's members, in increasing order; the first `length` count.
using ClausePick = std::array<std::uint8_t, maxClassicNameLength>;

// Calls visit(pick, adjacent) for each way to take `length` (1 to 3) members of a clause in
// order, equal characters only where the text doubles them, in the order of their places;
// `adjacent` tells whether the picked characters stand next to each other in the line.
template<typename Visit>
void forEachPick(std::span<const ClauseMember> members, int length, Visit &&visit)
{
    const auto next = [&](std::size_t a, std::size_t b) {
        return members[b].position == members[a].position + 1;
    };
    // b follows a in the name: equal characters must be next to each other in the line too.
    const auto mayFollow = [&](std::size_t a, std::size_t b) {
        return members[a].character != members[b].character || next(a, b);
    };
    const std::size_t count = members.size();
    ClausePick pick{};
    for (std::size_t i = 0; i < count; ++i) {
        pick[0] = static_cast<std::uint8_t>(i);
        if (length == 1) {
            visit(pick, true);
            continue;
        }
        for (std::size_t j = i + 1; j < count; ++j) {
            if (!mayFollow(i, j))
                continue;
            pick[1] = static_cast<std::uint8_t>(j);
            if (length == 2) {
                visit(pick, next(i, j));
                continue;
            }
            for (std::size_t k = j + 1; k < count; ++k) {
                // The first and the last equal only when the middle one is the same too.
                if (!mayFollow(j, k) || (members[i].character == members[k].character &&
                                         members[i].character != members[j].character))
                    continue;
                pick[2] = static_cast<std::uint8_t>(k);
                visit(pick, next(i, j) && next(j, k));
            }
        }
    }
}

#include "classicnames.h"

#include "classicindex.h"
#include "classicstables.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace {

// The names the chosen books give whose picks are (or are not) next to each other in the line,
// in the order of their places, leaving out those already in `met`.
void collectNames(const ClassicIndex &index, ClassicBooks books, int length, bool adjacent,
                  std::unordered_set<std::uint64_t> &met, std::vector<ClassicName> &names)
{
    const auto characters = ClassicsTables::nameCharacters;
    for (const ClassicBook book : allClassicBooks) {
        if (!books.contains(book))
            continue;
        const auto b = static_cast<std::size_t>(book);
        for (std::uint32_t clause = index.bookClauseStart[b]; clause < index.bookClauseStart[b + 1];
             ++clause) {
            const auto members = index.membersOf(index.clauses[clause]);
            if (members.size() < static_cast<std::size_t>(length))
                continue;
            forEachPick(members, length, [&](const ClausePick &pick, bool pickAdjacent) {
                if (pickAdjacent != adjacent)
                    return;
                std::uint64_t key = 0;
                for (int i = 0; i < length; ++i)
                    key |= std::uint64_t{members[pick[i]].character + 1U} << (16 * i);
                if (!met.insert(key).second)
                    return;
                ClassicName name;
                name.length = length;
                name.line = index.clauses[clause].line;
                for (int i = 0; i < length; ++i) {
                    const ClauseMember member = members[pick[i]];
                    name.characters[i] = characters[member.character].character;
                    name.positions[i] = member.position;
                }
                names.push_back(name);
            });
        }
    }
}

} // namespace

std::vector<ClassicName> classicNames(ClassicBooks books, int length)
{
    if (length < 1 || length > maxClassicNameLength)
        return {};
    const ClassicIndex &index = classicIndex();
    // Names met so far, by their character ids packed into a key.
    std::unordered_set<std::uint64_t> met;
    // Names with a place where their characters stand together first, so that such a place wins
    // over any place where they stand apart; the rest after. Each pass meets places in order.
    std::vector<ClassicName> together;
    collectNames(index, books, length, true, met, together);
    if (length == 1)
        return together;
    std::vector<ClassicName> apart;
    collectNames(index, books, length, false, met, apart);

    std::vector<ClassicName> names;
    names.reserve(together.size() + apart.size());
    const auto place = [](const ClassicName &name) {
        return std::pair(name.line, name.positions);
    };
    std::ranges::merge(together, apart, std::back_inserter(names), {}, place, place);
    return names;
}

#pragma once

#include "classicbook.h"

#include <array>
#include <cstdint>
#include <vector>

// One distinct given name a book gives, with the one place it is said to come from.
struct ClassicName
{
    std::array<char32_t, 3> characters{};
    int length = 0; // 1 to 3
    // The line it comes from: an index into the tables of this build, so a name that is kept
    // beyond the run keeps its source as text (sourceOf) rather than this.
    std::uint32_t line = 0;
    std::array<std::uint8_t, 3> positions{}; // the characters' places in the line
    // Its entry in the reviewed collection (reviewedclassics.h), or -1 for a name the rules of
    // classicclauses.h give that nobody has read in its line.
    std::int32_t reviewed = -1;

    friend bool operator==(const ClassicName &, const ClassicName &) = default;
};

// Every distinct given name of `length` (1 to 3) characters the chosen books give by rule alone,
// unread, each once; none for another length. Names follow the rules of classicclauses.h, come
// from no clause of grief or denial, and every character is one of the name characters
// (classiccharacters.h).
//
// A name found in several places keeps one: the first place where its characters stand next to
// each other in the line, or where there is none, the first place of all; first in the order
// 诗经, 楚辞, 唐诗三百首, 宋词三百首 among the chosen books, and within a book in text order. So
// 月光 comes from 李白《静夜思》, where the two stand together, rather than from 诗经, where they
// stand apart; with 诗经 alone, from 《诗经·齐风·鸡鸣》.
//
// The names are in the order of their places: by book, then text. The first call pays for
// building the clause index (classicindex.h).
[[nodiscard]] std::vector<ClassicName> classicNames(ClassicBooks books, int length);

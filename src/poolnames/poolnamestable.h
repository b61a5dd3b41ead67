#pragma once

#include <array>
#include <cstdint>
#include <span>

// The compiled-in table of namrix_poolnames, written at build time by generate_poolnames.py from
// src/poolnames/data/poolnames.txt into the build folder. Only the library's own .cpp files and
// its tests read it.
namespace PoolNamesTable {

struct Entry
{
    std::array<char16_t, 2> characters{}; // the second 0 for a one-character name
    std::uint8_t length = 0;
    std::uint8_t gender = 0; // 0 女, 1 男, 2 中
    std::uint32_t meaningStart = 0; // into meaningText
    std::uint8_t meaningLength = 0;
};
// Sorted by the name's characters.
extern const std::span<const Entry> entries;
extern const char16_t meaningText[];

} // namespace PoolNamesTable

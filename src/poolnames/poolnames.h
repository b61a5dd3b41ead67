#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// The reviewed names of the character pools: pairs of pool characters a person has read and kept,
// and the pool characters that stand well alone, each with the gender it suits as a whole and its
// 寓意 (src/poolnames/data/poolnames.txt says how they were read). The main window's generator
// does not use them; the workbench offers them for its source 字库.

enum class PoolNameGender : std::uint8_t
{
    Women,  // 女
    Men,    // 男
    Either, // 中
};

struct PoolName
{
    std::array<char32_t, 2> characters{};
    int length = 0; // 1 or 2
    PoolNameGender gender = PoolNameGender::Either;
    QString meaning;
};

// The reviewed names of `length` characters (1 or 2; none of another), in the order of their
// characters.
[[nodiscard]] std::vector<PoolName> reviewedPoolNames(int length);

// The 寓意 of the given name as the list has it; empty where it has none.
[[nodiscard]] QString poolNameMeaning(QStringView givenName);

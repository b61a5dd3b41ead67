#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The five grids (五格) of a name, reckoned from Kangxi stroke counts, with the 81-number verdicts
// of data/numbers81.txt and the five elements of their last digits.

enum class Element
{
    Wood,
    Fire,
    Earth,
    Metal,
    Water
};
enum class Verdict
{
    Good,
    Mixed,
    Bad
}; // 吉, 半吉, 凶

[[nodiscard]] QStringView elementName(Element element); // 木 火 土 金 水
[[nodiscard]] QStringView verdictName(Verdict verdict); // 吉 半吉 凶

// The element of a number by its last digit: 1, 2 木; 3, 4 火; 5, 6 土; 7, 8 金; 9, 0 水.
[[nodiscard]] Element elementOf(int number);
// The place of a number among the 81: itself up to 81; above, it is taken less 80 until it is 81
// or below (82 is 2, 161 is 81, 162 is 2), as the 81 numbers hold a whole cycle with 81 the
// return to 1. Numbers below 1 have no place: 0.
[[nodiscard]] int numberOf81(int number);

struct Grid
{
    int number = 0;
    Element element = Element::Wood;
    Verdict verdict = Verdict::Good;
    QString description; // of the number, from the 81-number table
};

// A grid of the given number, its verdict and description from its place among the 81.
[[nodiscard]] Grid gridOf(int number);

struct FiveGrids
{
    Grid heaven; // 天格
    Grid person; // 人格
    Grid earth;  // 地格
    Grid outer;  // 外格
    Grid total;  // 总格
};

// The five grids of a surname of one or two characters and a given name of one to three, from
// their stroke counts:
// - 天格: a single surname + 1; a compound surname, both its characters.
// - 人格: the last surname character + the first given-name character.
// - 地格: the given-name characters; a single given name + 1.
// - 总格: all the characters.
// - 外格: 总格 − 人格, + 1 for a single surname and + 1 for a single given name (so 2 for a
//   single surname and a single given name; the first surname character + 1 for a compound
//   surname and a single given name).
// Any other shape, or any count of 0 (unknown), gives no grids rather than a wrong number.
[[nodiscard]] std::optional<FiveGrids> fiveGrids(std::span<const int> surnameStrokes,
                                                 std::span<const int> givenStrokes);

// 三才: the elements of 天格, 人格 and 地格 in that order, e.g. "金金土".
[[nodiscard]] QString threeTalents(const FiveGrids &grids);

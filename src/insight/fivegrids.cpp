/*
 * Works out the five grids of a name from stroke counts and turns each number into a Grid.
 * `fiveGrids` first checks the shape of the name and rejects any stroke count of zero or below. It
 * then adds up the grid numbers, and `gridOf` fills each grid from two sources. The element comes
 * from the last digit via `elementOf`. The verdict and description come from the 81-number table
 * at the place `numberOf81` gives. `threeTalents` reads back only the elements of the first three
 * grids.
 */
#include "fivegrids.h"

#include "insighttables.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

QStringView elementName(Element element)
{
    switch (element) {
    case Element::Wood:
        return u"木";
    case Element::Fire:
        return u"火";
    case Element::Earth:
        return u"土";
    case Element::Metal:
        return u"金";
    case Element::Water:
        return u"水";
    }
    return {};
}

QStringView verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Good:
        return u"吉";
    case Verdict::Mixed:
        return u"半吉";
    case Verdict::Bad:
        return u"凶";
    }
    return {};
}

Element elementOf(int number)
{
    static constexpr Element byLastDigit[10] = {
        Element::Water, Element::Wood,  Element::Wood,  Element::Fire,  Element::Fire,
        Element::Earth, Element::Earth, Element::Metal, Element::Metal, Element::Water};
    // `std::abs` lets a negative number use the same digit table instead of a negative index.
    return byLastDigit[std::abs(number) % 10];
}

int numberOf81(int number)
{
    // Below 1 there is no place, and 0 marks this for `gridOf`.
    if (number < 1)
        return 0;
    if (number <= 81)
        return number;
    // Less 80 as often as it takes to come to 81 or below.
    return (number - 2) % 80 + 2;
}

Grid gridOf(int number)
{
    Grid grid;
    grid.number = number;
    grid.element = elementOf(number);
    // A place of 0 returns early, so the verdict and description keep their member defaults.
    const int place = numberOf81(number);
    if (place == 0)
        return grid;
    // The table holds entries for 1 to 81, so place 81 reads index 80.
    const InsightTables::NumberVerdict &entry = InsightTables::numberVerdicts[place - 1];
    // The table's verdict codes 0, 1 and 2 line up with the enum order Good, Mixed, Bad.
    grid.verdict = static_cast<Verdict>(entry.verdict);
    grid.description = InsightTables::tableString(InsightTables::poolText(entry.description));
    return grid;
}

std::optional<FiveGrids> fiveGrids(std::span<const int> surnameStrokes,
                                   std::span<const int> givenStrokes)
{
    const std::size_t surnameCount = surnameStrokes.size();
    const std::size_t givenCount = givenStrokes.size();
    // The check for one or two surname characters and one to three given characters comes first,
    // so `back()` and `front()` below always have an element.
    if (surnameCount < 1 || surnameCount > 2 || givenCount < 1 || givenCount > 3)
        return std::nullopt;
    const auto unknown = [](int strokes) {
        return strokes <= 0;
    };
    if (std::ranges::any_of(surnameStrokes, unknown) || std::ranges::any_of(givenStrokes, unknown))
        return std::nullopt;

    const bool singleSurname = surnameCount == 1;
    const bool singleGiven = givenCount == 1;
    const int surnameSum = std::accumulate(surnameStrokes.begin(), surnameStrokes.end(), 0);
    const int givenSum = std::accumulate(givenStrokes.begin(), givenStrokes.end(), 0);

    // For 陈 16 with 思 9 and 彤 7, heaven is 16 + 1 = 17, person is 16 + 9 = 25, earth is 9 + 7 =
    // 16, total is 32, and outer is 32 − 25 + 1 = 8.
    const int heaven = surnameSum + (singleSurname ? 1 : 0);
    const int person = surnameStrokes.back() + givenStrokes.front();
    const int earth = givenSum + (singleGiven ? 1 : 0);
    const int total = surnameSum + givenSum;
    const int outer = total - person + (singleSurname ? 1 : 0) + (singleGiven ? 1 : 0);
    return FiveGrids{gridOf(heaven), gridOf(person), gridOf(earth), gridOf(outer), gridOf(total)};
}

QString threeTalents(const FiveGrids &grids)
{
    QString elements;
    for (const Grid *grid : {&grids.heaven, &grids.person, &grids.earth})
        elements.append(elementName(grid->element));
    return elements;
}

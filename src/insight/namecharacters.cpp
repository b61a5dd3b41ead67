/*
 * Splits a typed name into code points, drops white space and the controls isControlInName()
 * lists, and gives each remaining character its readings and Kangxi strokes from the general
 * character data. The surname's entries are then replaced from the surname tables: a first pair
 * that is a compound of the table takes both of its entries, and otherwise each surname character
 * found as a single surname takes its own. detectSurnameLength() skips exactly what
 * nameCharacters() skips, so the count it returns indexes the same characters.
 */
#include "namecharacters.h"

#include "surnames.h"

#include <QChar>

#include <algorithm>
#include <array>

bool isControlInName(char32_t codePoint)
{
    // C0 controls, DEL and the C1 range.
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F))
        return true;
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           codePoint == 0x2028 || codePoint == 0x2029 ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

bool isLeftOutOfNames(char32_t codePoint)
{
    // Names are mostly Han characters: they leave at the first test.
    return (codePoint < 0x3000 && isControlInName(codePoint)) || QChar::isSpace(codePoint);
}

NameCharacters nameCharacters(QStringView name, qsizetype surnameLength)
{
    NameCharacters characters;
    // A lone surrogate stands for itself, as any other character without data.
    forEachCodePoint(name, [&](QStringView text, char32_t codePoint) {
        if (isLeftOutOfNames(codePoint))
            return true;
        // Tested before the append, and skipped characters are never appended, so with
        // surnameLength 2 the name "欧 阳娜" still marks 欧 and 阳 as the surname.
        const bool inSurname = characters.size() < surnameLength;
        characters.append(
            {text, codePoint, shownReadings(codePoint), kangxiStrokes(codePoint), inSurname});
        return true;
    });

    // surnameLength may exceed the characters kept or be zero or negative; the min keeps indexes
    // in range, and a count of zero or less leaves both the compound test and the loop below doing
    // nothing.
    const qsizetype surnameCount = std::min(surnameLength, characters.size());
    if (surnameCount == 2) {
        if (const auto compound =
                compoundSurname(characters[0].codePoint, characters[1].codePoint)) {
            for (std::size_t i = 0; i < compound->size(); ++i) {
                characters[qsizetype(i)].readings = (*compound)[i].reading;
                characters[qsizetype(i)].kangxiStrokes = (*compound)[i].kangxiStrokes;
            }
            // The compound's entries stand for both characters, so the single-surname pass is
            // skipped.
            return characters;
        }
    }
    for (qsizetype i = 0; i < surnameCount; ++i) {
        NameCharacter &character = characters[i];
        if (const auto single = singleSurname(character.codePoint)) {
            character.readings = single->reading;
            character.kangxiStrokes = single->kangxiStrokes;
        }
    }
    return characters;
}

qsizetype detectSurnameLength(QStringView name)
{
    // The first three characters decide (a compound surname needs a given name after it), so a
    // long text costs no more than a name.
    std::array<char32_t, 3> first{};
    std::size_t count = 0;
    forEachCodePoint(name, [&](QStringView, char32_t codePoint) {
        if (isLeftOutOfNames(codePoint))
            return true;
        // Returning false after the third kept character stops the walk, so first is never written
        // past its end.
        first[count++] = codePoint;
        return count < first.size();
    });
    if (count == 0)
        return 0;
    // Two characters alone give 1 even when they form a compound, since a third character must
    // follow.
    if (count == first.size() && compoundSurname(first[0], first[1]))
        return 2;
    return 1;
}

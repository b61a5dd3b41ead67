#include "namecharacters.h"

#include "surnames.h"

#include <QChar>

#include <algorithm>

bool isControlInName(char32_t codePoint)
{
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
        const bool inSurname = characters.size() < surnameLength;
        characters.append(
            {text, codePoint, shownReadings(codePoint), kangxiStrokes(codePoint), inSurname});
        return true;
    });

    const qsizetype surnameCount = std::min(surnameLength, characters.size());
    if (surnameCount == 2) {
        NameCharacter &first = characters[0];
        NameCharacter &second = characters[1];
        const auto compound = compoundSurnameReading(first.codePoint, second.codePoint);
        if (!compound.empty()) {
            first.readings = compound.first(1);
            second.readings = compound.last(1);
            const auto strokes = compoundSurnameKangxiStrokes(first.codePoint, second.codePoint);
            first.kangxiStrokes = (*strokes)[0];
            second.kangxiStrokes = (*strokes)[1];
            return characters;
        }
    }
    for (qsizetype i = 0; i < surnameCount; ++i) {
        NameCharacter &character = characters[i];
        const auto single = singleSurnameReading(character.codePoint);
        if (!single.empty()) {
            character.readings = single;
            character.kangxiStrokes = surnameKangxiStrokes(character.codePoint);
        }
    }
    return characters;
}

qsizetype detectSurnameLength(QStringView name)
{
    const NameCharacters characters = nameCharacters(name, 0);
    if (characters.isEmpty())
        return 0;
    if (characters.size() > 2 &&
        !compoundSurnameReading(characters[0].codePoint, characters[1].codePoint).empty())
        return 2;
    return 1;
}

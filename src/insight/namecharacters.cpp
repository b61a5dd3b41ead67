#include "namecharacters.h"

#include "surnames.h"

#include <algorithm>

NameCharacters nameCharacters(QStringView name, qsizetype surnameLength)
{
    NameCharacters characters;
    for (qsizetype at = 0; at < name.size();) {
        // A lone surrogate stands for itself, as any other character without data.
        const bool pair =
            at + 1 < name.size() && name[at].isHighSurrogate() && name[at + 1].isLowSurrogate();
        const QStringView text = name.sliced(at, pair ? 2 : 1);
        at += text.size();
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text[0], text[1]) : char32_t{text[0].unicode()};
        if (QChar::isSpace(codePoint))
            continue;
        const bool inSurname = characters.size() < surnameLength;
        characters.append({text, codePoint, shownReadings(codePoint), inSurname});
    }

    const qsizetype surnameCount = std::min(surnameLength, characters.size());
    if (surnameCount == 2) {
        const auto compound =
            compoundSurnameReading(characters[0].codePoint, characters[1].codePoint);
        if (!compound.empty()) {
            characters[0].readings = compound.first(1);
            characters[1].readings = compound.last(1);
            return characters;
        }
    }
    for (qsizetype i = 0; i < surnameCount; ++i) {
        const auto single = singleSurnameReading(characters[i].codePoint);
        if (!single.empty())
            characters[i].readings = single;
    }
    return characters;
}

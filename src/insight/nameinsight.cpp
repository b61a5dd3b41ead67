#include "nameinsight.h"

#include "insighttables.h"
#include "surnames.h"

NameInsight analyseName(QStringView name, qsizetype surnameLength)
{
    const NameCharacters characters = nameCharacters(name, surnameLength);
    NameInsight insight;
    insight.reading = readName(characters);
    insight.surnameLength = std::min(std::max(surnameLength, qsizetype{0}), characters.size());
    insight.characters.reserve(characters.size());
    QVarLengthArray<int, 8> strokes;
    for (const NameCharacter &character : characters) {
        CharacterInsight &entry = insight.characters.emplace_back();
        entry.character = character.text.toString();
        entry.readings.reserve(qsizetype(character.readings.size()));
        for (const SyllableId reading : character.readings)
            entry.readings.append(InsightTables::tableString(syllableText(reading)));
        entry.kangxiStrokes = kangxiStrokes(character.codePoint);
        if (!character.inSurname)
            entry.gloss = InsightTables::tableString(gloss(character.codePoint));
        entry.inSurname = character.inSurname;
        strokes.append(entry.kangxiStrokes);
    }
    const std::span<const int> all(strokes.data(), std::size_t(strokes.size()));
    const auto surnameCount = std::size_t(insight.surnameLength);
    insight.grids = fiveGrids(all.first(surnameCount), all.subspan(surnameCount));
    return insight;
}

NameInsight analyseName(QStringView name)
{
    return analyseName(name, detectSurnameLength(name));
}

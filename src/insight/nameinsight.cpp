/*
 * Builds the full description of a name: nameCharacters() splits it, readName() gives its sound,
 * and each character gains its current and Kangxi strokes, gloss, script, standard level and
 * standard form. The Kangxi counts, split at the surname, then go to fiveGrids(). A name over
 * describedNameLength characters comes back with only tooLongLength set. givenNameStrokes() adds
 * up the current strokes of the given name, and nameForInsight() trims what an input method leaves
 * around a typed name.
 */
#include "nameinsight.h"

#include "insightlog.h"
#include "insighttables.h"

#include <QChar>

namespace {

bool isTrimmed(char32_t codePoint)
{
    // Punctuation is trimmed only at the edges by nameForInsight(); inside a name nameCharacters()
    // keeps it.
    return isLeftOutOfNames(codePoint) || QChar::isPunct(codePoint);
}

} // namespace

NameInsight analyseName(QStringView name, qsizetype surnameLength)
{
    const NameCharacters characters = nameCharacters(name, surnameLength);
    NameInsight insight;
    if (characters.size() > describedNameLength) {
        qCDebug(lcInsight) << "a name of" << characters.size()
                           << "characters gets one sentence, not a description";
        // Every other field stays at its default, so callers must test tooLongLength before
        // reading the rest.
        insight.tooLongLength = characters.size();
        return insight;
    }
    insight.reading = readName(characters);
    // Clamped so the split of strokes below stays inside the span: a surnameLength of 5 for a
    // three-character name gives 3 and an empty given name, and a negative one gives 0.
    insight.surnameLength = std::min(std::max(surnameLength, qsizetype{0}), characters.size());
    insight.characters.reserve(characters.size());
    QVarLengthArray<int, 8> strokes;
    for (const NameCharacter &character : characters) {
        CharacterInsight &entry = insight.characters.emplace_back();
        entry.character = character.text.toString();
        entry.readings.reserve(qsizetype(character.readings.size()));
        for (const SyllableId reading : character.readings)
            entry.readings.append(InsightTables::tableString(syllableText(reading)));
        entry.strokes = standardStrokes(character.codePoint);
        entry.kangxiStrokes = character.kangxiStrokes;
        if (!character.inSurname)
            entry.gloss = InsightTables::tableString(gloss(character.codePoint));
        entry.inSurname = character.inSurname;
        entry.isHan = QChar::script(character.codePoint) == QChar::Script_Han;
        entry.standardLevel = standardLevel(character.codePoint);
        if (const char32_t standard = standardFormOf(character.codePoint))
            entry.standardForm = QString::fromUcs4(&standard, 1);
        // Kangxi counts, 0 included for unknown ones, in character order; fiveGrids() receives
        // them split at the surname.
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

int givenNameStrokes(const NameInsight &insight)
{
    int total = 0;
    for (qsizetype i = insight.surnameLength; i < insight.characters.size(); ++i) {
        const int strokes = insight.characters[i].strokes;
        // One unknown count makes the result 0 rather than a partial sum; with no given name the
        // loop never runs and 0 is returned.
        if (strokes <= 0)
            return 0;
        total += strokes;
    }
    return total;
}

QStringView nameForInsight(QStringView typed)
{
    qsizetype begin = 0;
    // Walks forward one code point at a time; text.size() is 2 for a surrogate pair, so begin
    // advances in UTF-16 units.
    forEachCodePoint(typed, [&](QStringView text, char32_t codePoint) {
        if (!isTrimmed(codePoint))
            return false;
        begin += text.size();
        return true;
    });
    qsizetype end = typed.size();
    // Walks backward; a low surrogate is read as a pair only when its high half lies at or after
    // begin, otherwise the unit is tested alone.
    while (end > begin) {
        const bool pair =
            end - 2 >= begin && typed[end - 1].isLowSurrogate() && typed[end - 2].isHighSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(typed[end - 2], typed[end - 1])
                                        : char32_t{typed[end - 1].unicode()};
        if (!isTrimmed(codePoint))
            break;
        end -= pair ? 2 : 1;
    }
    return typed.sliced(begin, end - begin);
}

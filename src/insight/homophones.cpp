#include "homophones.h"

#include "insighttables.h"

#include <algorithm>

namespace {

// The distinct toneless syllables of a character's shown readings (a handful at most): 华
// huá/huà is looked up once.
struct TonelessReadings
{
    static constexpr int capacity = 8;
    TonelessId syllables[capacity] = {};
    int count = 0;
};

TonelessReadings tonelessReadings(const NameCharacter &character)
{
    TonelessReadings result;
    for (const SyllableId reading : character.readings) {
        const TonelessId syllable = tonelessOf(reading);
        const auto end = result.syllables + result.count;
        if (std::find(result.syllables, end, syllable) == end &&
            result.count < TonelessReadings::capacity)
            result.syllables[result.count++] = syllable;
    }
    return result;
}

// The homophone key of a run: its toneless syllables packed, the first in the lowest bits.
std::uint32_t keyOf(TonelessId first, TonelessId second, TonelessId third = 0)
{
    constexpr int bits = InsightTables::tonelessKeyBits;
    return std::uint32_t{first} | std::uint32_t{second} << bits | std::uint32_t{third} << 2 * bits;
}

// Whether the characters of the run are exactly those of the word.
bool isTheWordItself(const NameCharacter *run, qsizetype length, QStringView word)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const QStringView text = run[i].text;
        if (word.size() - at < text.size() || word.sliced(at, text.size()) != text)
            return false;
        at += text.size();
    }
    return at == word.size();
}

void addMatches(std::uint32_t key, const NameCharacter *run, qsizetype length,
                QList<HomophoneWarning> &warnings)
{
    // Classic algorithms: clang cannot iterate the subrange of std::ranges::equal_range over
    // libstdc++ 12.
    struct ByKey
    {
        bool operator()(const InsightTables::Homophone &entry, std::uint32_t wanted) const
        {
            return entry.key < wanted;
        }
        bool operator()(std::uint32_t wanted, const InsightTables::Homophone &entry) const
        {
            return wanted < entry.key;
        }
    };
    const auto [begin, end] = std::equal_range(InsightTables::homophones.begin(),
                                               InsightTables::homophones.end(), key, ByKey{});
    for (const InsightTables::Homophone &match : std::span(begin, end)) {
        const QStringView word = InsightTables::poolText(match.word);
        if (isTheWordItself(run, length, word))
            continue;
        const bool known = std::ranges::any_of(
            warnings, [word](const HomophoneWarning &warning) { return warning.word == word; });
        if (known)
            continue;
        warnings.append({InsightTables::tableString(word),
                         InsightTables::tableString(InsightTables::poolText(match.reading)),
                         InsightTables::tableString(InsightTables::poolText(match.category))});
    }
}

} // namespace

QList<HomophoneWarning> findHomophones(const NameCharacters &characters)
{
    QList<HomophoneWarning> warnings;
    const qsizetype count = characters.size();
    QVarLengthArray<TonelessReadings, 8> readings;
    for (const NameCharacter &character : characters)
        readings.append(tonelessReadings(character));

    // Every run of two and three characters, under every combination of shown readings; a
    // character without a reading has none, so no run through it matches.
    for (qsizetype start = 0; start + 1 < count; ++start) {
        const NameCharacter *run = &characters[start];
        const TonelessReadings &first = readings[start];
        const TonelessReadings &second = readings[start + 1];
        const TonelessReadings *third = start + 2 < count ? &readings[start + 2] : nullptr;
        for (int a = 0; a < first.count; ++a) {
            for (int b = 0; b < second.count; ++b) {
                addMatches(keyOf(first.syllables[a], second.syllables[b]), run, 2, warnings);
                for (int c = 0; third && c < third->count; ++c) {
                    addMatches(keyOf(first.syllables[a], second.syllables[b], third->syllables[c]),
                               run, 3, warnings);
                }
            }
        }
    }
    return warnings;
}

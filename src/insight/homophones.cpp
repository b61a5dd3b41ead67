#include "homophones.h"

#include "insighttables.h"

#include <algorithm>

namespace {

// The distinct toneless syllables of a character's shown readings (a handful at most), each with
// the tones it is shown with: 华 huá/huà is looked up once, and matches words in either tone.
struct TonelessReadings
{
    static constexpr int capacity = 8;
    TonelessId syllables[capacity] = {};
    std::uint8_t tones[capacity] = {}; // bit t set: shown in tone t (0 the neutral tone)
    int count = 0;
};

TonelessReadings tonelessReadings(const NameCharacter &character)
{
    TonelessReadings result;
    for (const SyllableId reading : character.readings) {
        const TonelessId syllable = tonelessOf(reading);
        const auto end = result.syllables + result.count;
        const auto found = std::find(result.syllables, end, syllable);
        const auto tone = std::uint8_t(1U << toneOf(reading));
        if (found != end)
            result.tones[found - result.syllables] |= tone;
        else if (result.count < TonelessReadings::capacity) {
            result.syllables[result.count] = syllable;
            result.tones[result.count++] = tone;
        }
    }
    return result;
}

// The homophone key of a run: its toneless syllables packed, the first in the lowest bits.
std::uint32_t keyOf(TonelessId first, TonelessId second, TonelessId third = 0)
{
    constexpr int bits = InsightTables::tonelessKeyBits;
    return std::uint32_t{first} | std::uint32_t{second} << bits | std::uint32_t{third} << 2 * bits;
}

// Whether a run whose characters show `tones` (one mask per character) says the word with its
// tones; a neutral tone in the word is said in any tone.
bool tonesMatch(std::uint16_t wordTones, const std::uint8_t *tones, qsizetype length)
{
    constexpr int bits = InsightTables::toneBits;
    for (qsizetype i = 0; i < length; ++i) {
        const int tone = (wordTones >> (bits * i)) & ((1 << bits) - 1);
        if (tone != 0 && !(tones[i] & (1U << tone)))
            return false;
    }
    return true;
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

void addMatches(std::uint32_t key, const NameCharacter *run, const std::uint8_t *tones,
                qsizetype length, QList<HomophoneWarning> &warnings)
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
        HomophoneTier tier = HomophoneTier::Near;
        const bool written = isTheWordItself(run, length, word);
        if (match.writtenOnly && !written)
            continue;
        if (written) {
            if (match.ordinaryName)
                continue;
            tier = HomophoneTier::Exact;
        } else if (tonesMatch(match.tones, tones, length)) {
            tier = HomophoneTier::Exact;
        }
        using InsightTables::HomophoneReach;
        const bool sameTonesOnly = match.reach == HomophoneReach::ExactOnly ||
                                   match.reach == HomophoneReach::SameTonesNote;
        if (sameTonesOnly && tier == HomophoneTier::Near)
            continue;
        if (match.reach == HomophoneReach::NearOnly || match.reach == HomophoneReach::SameTonesNote)
            tier = HomophoneTier::Near;
        const auto known = std::ranges::find_if(
            warnings, [word](const HomophoneWarning &warning) { return warning.word == word; });
        if (known != warnings.end()) {
            if (tier == HomophoneTier::Exact)
                known->tier = tier;
            continue;
        }
        warnings.append({InsightTables::tableString(word),
                         InsightTables::tableString(InsightTables::poolText(match.reading)),
                         InsightTables::tableString(InsightTables::poolText(match.category)),
                         tier});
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
                std::uint8_t tones[3] = {first.tones[a], second.tones[b], 0};
                addMatches(keyOf(first.syllables[a], second.syllables[b]), run, tones, 2, warnings);
                for (int c = 0; third && c < third->count; ++c) {
                    tones[2] = third->tones[c];
                    addMatches(keyOf(first.syllables[a], second.syllables[b], third->syllables[c]),
                               run, tones, 3, warnings);
                }
            }
        }
    }
    return warnings;
}

bool hasExactHomophone(const QList<HomophoneWarning> &warnings)
{
    return std::ranges::any_of(warnings, [](const HomophoneWarning &warning) {
        return warning.tier == HomophoneTier::Exact;
    });
}

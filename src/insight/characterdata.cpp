/*
 * Answers each question about a character by indexing tables compiled in: character lookups go
 * through a two-level table of blocks, syllable lookups index arrays by id, and variant forms and
 * glosses are binary-searched in sorted arrays. Out-of-range characters and ids give 0 or an empty
 * view rather than failing.
 */
#include "characterdata.h"

#include "insighttables.h"

#include <algorithm>

namespace {

// The table entry of a character: block, then slot.
template<typename Entry>
Entry entryOf(const Entry (*blocks)[InsightTables::blockSize], char32_t character)
{
    // Code points beyond the tables give a value-initialised entry, which is 0 for the numeric
    // tables.
    if (character >= InsightTables::codePointLimit)
        return Entry{};
    // The high bits select a block through blockIndex and the low blockBits bits select the slot
    // within that block.
    const std::uint16_t block = InsightTables::blockIndex[character >> InsightTables::blockBits];
    return blocks[block][character & (InsightTables::blockSize - 1)];
}

std::span<const SyllableId> readingList(std::uint16_t offset)
{
    const std::uint16_t *list = InsightTables::readingLists + offset;
    // The list at offset stores its length first and the syllable ids after it.
    return {list + 1, list[0]};
}

} // namespace

QStringView syllableText(SyllableId syllable)
{
    if (syllable >= InsightTables::tonedSyllableCount)
        return {};
    return InsightTables::poolText(InsightTables::tonedSyllables[syllable]);
}

int toneOf(SyllableId syllable)
{
    if (syllable >= InsightTables::tonedSyllableCount)
        return 0;
    return InsightTables::toneOfToned[syllable];
}

TonelessId tonelessOf(SyllableId syllable)
{
    if (syllable >= InsightTables::tonedSyllableCount)
        return 0;
    return InsightTables::tonelessOfToned[syllable];
}

QStringView tonelessText(TonelessId syllable)
{
    if (syllable >= InsightTables::tonelessSyllableCount)
        return {};
    return InsightTables::poolText(InsightTables::tonelessSyllables[syllable]);
}

std::span<const SyllableId> allReadings(char32_t character)
{
    return readingList(entryOf(InsightTables::allReadingBlocks, character));
}

std::span<const SyllableId> shownReadings(char32_t character)
{
    return readingList(entryOf(InsightTables::shownReadingBlocks, character));
}

int kangxiStrokes(char32_t character)
{
    constexpr int mask = (1 << InsightTables::strokeBits) - 1;
    // One entry packs two values: the Kangxi count in its low strokeBits bits and the standard
    // level above them, which standardLevel() reads from the same table.
    return entryOf(InsightTables::strokeBlocks, character) & mask;
}

int standardStrokes(char32_t character)
{
    return entryOf(InsightTables::standardStrokeBlocks, character);
}

int standardLevel(char32_t character)
{
    return entryOf(InsightTables::strokeBlocks, character) >> InsightTables::strokeBits;
}

char32_t standardFormOf(char32_t character)
{
    const auto forms = InsightTables::standardForms;
    const auto found =
        std::ranges::lower_bound(forms, character, {}, &InsightTables::StandardForm::variant);
    if (found == forms.end() || found->variant != character)
        return 0;
    return found->standard;
}

QStringView gloss(char32_t character)
{
    const auto glosses = InsightTables::glosses;
    const auto found =
        std::ranges::lower_bound(glosses, character, {}, &InsightTables::Gloss::character);
    if (found == glosses.end() || found->character != character)
        return {};
    return InsightTables::poolText(found->text);
}

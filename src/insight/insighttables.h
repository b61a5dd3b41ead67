#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>

// The compiled-in tables of namrix_insight, written at build time by generate_chardata.py from
// Unihan and data/*.txt into the build folder (insighttables.cpp). Only the library's own .cpp
// files read them; everything else goes through characterdata.h and the files beside it.
//
// Text lives in one UTF-16 pool; a TextRef is a slice of it.
namespace InsightTables {

struct TextRef
{
    std::uint32_t start = 0;
    std::uint16_t length = 0;
};

// Syllables are numbered from 1; 0 is no syllable. Toned ("lǜ") and toneless ("lv") ones are
// numbered apart, and every toned syllable names its toneless one.
extern const TextRef tonedSyllables[];
extern const std::uint16_t tonelessOfToned[];
extern const TextRef tonelessSyllables[];
extern const std::uint8_t toneOfToned[]; // 1 to 4, 0 the neutral tone
extern const std::size_t tonedSyllableCount;
extern const std::size_t tonelessSyllableCount;
// A homophone key packs the toneless syllables of a word, the first in the lowest bits.
inline constexpr int tonelessKeyBits = 10;

// Reading lists: at a list's offset its length, then its toned syllables. Offset 0 is the empty
// list.
extern const std::uint16_t readingLists[];

// Per character, a two-level table: blockIndex[code point >> blockBits] names the block, whose
// entry [code point & (blockSize - 1)] holds the character's data; block 0 is all empty.
inline constexpr char32_t codePointLimit = 0x40000;
inline constexpr int blockBits = 8;
inline constexpr std::size_t blockSize = std::size_t{1} << blockBits;
extern const std::uint16_t blockIndex[];
extern const std::uint16_t allReadingBlocks[][blockSize];   // every reading, customary first
extern const std::uint16_t shownReadingBlocks[][blockSize]; // the readings a name shows
// Kangxi strokes (0 unknown) in the low strokeBits, the level in 通用规范汉字表 (0 outside it)
// above them.
extern const std::uint8_t strokeBlocks[][blockSize];
inline constexpr int strokeBits = 6;
// Strokes as the character is written today in the mainland (0 unknown): up to 84, a byte of
// their own.
extern const std::uint8_t standardStrokeBlocks[][blockSize];

// A character outside 通用规范汉字表 and the table's character it is a form of (陳, 陈).
struct StandardForm
{
    char32_t variant = 0;
    char32_t standard = 0;
};
extern const std::span<const StandardForm> standardForms; // sorted by variant

// A surname's Kangxi strokes are those of its own form (于 3, not 於 8).
struct SingleSurname
{
    char32_t character = 0;
    std::uint16_t syllable = 0;
    std::uint8_t strokes = 0;
};
struct CompoundSurname
{
    char32_t first = 0;
    char32_t second = 0;
    std::uint16_t syllables[2] = {};
    std::uint8_t strokes[2] = {};
};
// Both sorted by character(s).
extern const std::span<const SingleSurname> singleSurnames;
extern const std::span<const CompoundSurname> compoundSurnames;

struct Gloss
{
    char32_t character = 0;
    TextRef text;
};
extern const std::span<const Gloss> glosses; // sorted by character

// Which runs a homophone warns and how: by default a run in the word's tones is red and one in
// other tones a note; a word may be kept to less where more would mark ordinary names for a weak
// tease (data/homophones.txt says which and why).
enum class HomophoneReach : std::uint8_t
{
    BothTiers,
    ExactOnly,     // a run in other tones is not warned
    NearOnly,      // never more than the note, however close the run
    SameTonesNote, // only a run in the word's tones, and only the note
};

// A homophone's tones pack like its key, toneBits each, the first in the lowest bits.
inline constexpr int toneBits = 3;
struct Homophone
{
    std::uint32_t key = 0;
    TextRef word;
    TextRef reading; // with tone marks, as the data file has it
    TextRef category;
    std::uint16_t tones = 0;
    bool ordinaryName = false; // written with its own characters, also an ordinary name
    HomophoneReach reach = HomophoneReach::BothTiers;
    // Keyed by the readings the word's own characters show, not by how it is said (秦桧 shows
    // qín guì): matches only a run written with the word itself.
    bool writtenOnly = false;
};
extern const std::span<const Homophone> homophones; // sorted by key

struct NumberVerdict
{
    std::uint8_t verdict = 0; // 0 吉, 1 半吉, 2 凶
    TextRef description;
};
extern const NumberVerdict numberVerdicts[81]; // for 1 to 81

extern const char16_t textPool[];

inline QStringView poolText(TextRef text)
{
    return QStringView(textPool + text.start, text.length);
}

// A QString over text of the tables, which live as long as the program: shared, not copied.
inline QString tableString(QStringView text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), text.size());
}

} // namespace InsightTables

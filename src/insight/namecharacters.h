#pragma once

#include "characterdata.h"
#include "codepoints.h"

#include <QStringView>
#include <QVarLengthArray>

#include <span>

// One character of a name, as the rest of the library reads it.
struct NameCharacter
{
    QStringView text; // the character in the caller's string
    char32_t codePoint = 0;
    std::span<const SyllableId> readings; // the readings shown for it here; empty when none
    int kangxiStrokes = 0;                // in the surname's own form for a surname; 0 unknown
    bool inSurname = false;
};

// Most names have two to four characters; longer typed ones go to the heap.
using NameCharacters = QVarLengthArray<NameCharacter, 8>;

// Longer names, in characters as nameCharacters() counts them, are neither read nor described:
// no real name comes near it, and a reading or a table of thousands of characters would only
// bury what the program says.
inline constexpr qsizetype describedNameLength = 100;

// Whether a code point is a control character (U+0000 to U+001F, U+007F to U+009F), a line or
// paragraph separator (U+2028, U+2029) or a bidirectional control (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069): in what the program writes about a name these would break
// its lines, stand as boxes, or reverse and reorder it.
[[nodiscard]] bool isControlInName(char32_t codePoint);
// Whether a code point is left out of a name as the library reads it: white space and
// isControlInName().
[[nodiscard]] bool isLeftOutOfNames(char32_t codePoint);

// The characters of a full name whose surname is its first `surnameLength` characters (code
// points; what isLeftOutOfNames() leaves out counts as none). A two-character surname of the
// table reads and counts as the table says; so does a single-character surname of it (单 shàn,
// 于 3 strokes). Any other character shows its shownReadings() and kangxiStrokes(). A
// surnameLength beyond the name makes the whole name the surname.
[[nodiscard]] NameCharacters nameCharacters(QStringView name, qsizetype surnameLength);

// How many characters the surname of a typed name has: 2 when the name starts with a compound
// surname of the table and has a given name after it, else 1; 0 for a name without characters.
[[nodiscard]] qsizetype detectSurnameLength(QStringView name);

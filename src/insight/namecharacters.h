#pragma once

#include "characterdata.h"

#include <QStringView>
#include <QVarLengthArray>

#include <span>

// One character of a name, as the rest of the library reads it.
struct NameCharacter
{
    QStringView text; // the character in the caller's string
    char32_t codePoint = 0;
    std::span<const SyllableId> readings; // the readings shown for it here; empty when none
    bool inSurname = false;
};

// Most names have two to four characters; longer typed ones go to the heap.
using NameCharacters = QVarLengthArray<NameCharacter, 8>;

// The characters of a full name whose surname is its first `surnameLength` characters (code
// points; white space is left out and counts as none). A two-character surname of the table
// reads as the table says; so does a single-character surname of it (单 shàn). Any other
// character shows its shownReadings(). A surnameLength beyond the name makes the whole name the
// surname.
[[nodiscard]] NameCharacters nameCharacters(QStringView name, qsizetype surnameLength);

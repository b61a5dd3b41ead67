#pragma once

#include "givenname.h"
#include "namecharacters.h"
#include "nameconditions.h"

#include <QString>

// The conditions that need the whole name (the surname with a given name): teasing sounds, 五格,
// tones, and the given name's repeated characters and strokes. What the surname contributes is
// worked out once, so that a count can check every two-character name of a surname in a fraction
// of a second.
class NameCheck
{
public:
    explicit NameCheck(const NameConditions &conditions);

    [[nodiscard]] bool accepts(const GivenName &given) const;

private:
    [[nodiscard]] bool hasRepeats(const GivenName &given) const;
    [[nodiscard]] bool hasTooManyStrokes(const GivenName &given) const;
    [[nodiscard]] bool hasSameTones(const NameCharacters &characters) const;
    [[nodiscard]] bool hasBadGrids(const NameCharacters &characters) const;
    [[nodiscard]] bool soundsWrong(const NameCharacters &characters) const;

    NameConditions m_conditions;
    QString m_surname;               // the characters the surname's entries point into
    NameCharacters m_surnameEntries; // read as a surname
    QVarLengthArray<int, 2> m_surnameStrokes;
};

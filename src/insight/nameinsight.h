#pragma once

#include "fivegrids.h"
#include "namereading.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What the library can tell of one character of a name.
struct CharacterInsight
{
    QString character;
    QStringList readings;  // the readings shown for it, tone-marked; empty when none is known
    int kangxiStrokes = 0; // 0 when unknown
    QString gloss;         // the meaning of a given-name pool character; empty otherwise
    bool inSurname = false;
};

// Everything the library tells of a full name, offline.
struct NameInsight
{
    NameReading reading;
    QList<CharacterInsight> characters; // white space left out
    qsizetype surnameLength = 0;        // characters of the surname
    std::optional<FiveGrids> grids;     // none for a shape 五格 does not cover or a count unknown
};

// The insight into a full name whose surname has `surnameLength` characters.
[[nodiscard]] NameInsight analyseName(QStringView name, qsizetype surnameLength);
// The same for a typed name, its surname found by detectSurnameLength().
[[nodiscard]] NameInsight analyseName(QStringView name);

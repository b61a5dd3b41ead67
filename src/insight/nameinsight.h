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
    int strokes = 0;       // as written today (standardStrokes()); 0 when unknown
    int kangxiStrokes = 0; // 0 when unknown; a surname's in its own form
    QString gloss;         // the meaning of a given-name character, where gloss() has one
    bool inSurname = false;
    bool isHan = false;    // a Han character (汉字) at all
    int standardLevel = 0; // its level in 通用规范汉字表, 0 outside it
    QString standardForm;  // outside the table, the table's character it is a form of (陳: 陈)
};

// Everything the library tells of a full name, offline.
struct NameInsight
{
    NameReading reading;
    QList<CharacterInsight> characters; // white space and controls left out
    qsizetype surnameLength = 0;        // characters of the surname
    std::optional<FiveGrids> grids;     // none for a shape 五格 does not cover or a count unknown
    // More than describedNameLength characters: how many, and nothing else is filled in.
    qsizetype tooLongLength = 0;
};

// The insight into a full name whose surname has `surnameLength` characters.
[[nodiscard]] NameInsight analyseName(QStringView name, qsizetype surnameLength);
// The same for a typed name, its surname found by detectSurnameLength().
[[nodiscard]] NameInsight analyseName(QStringView name);

// The strokes of the given name as written today, all its characters together (思彤 16); 0 when
// there is no given name or a character's count is unknown, rather than a total too small.
[[nodiscard]] int givenNameStrokes(const NameInsight &insight);

// A typed name as the program describes it: without the punctuation, spaces and controls an
// input method easily leaves before or after it ("单雨桐。" is described as 单雨桐). The name
// itself, as sent to the site and shown in titles, stays as typed.
[[nodiscard]] QStringView nameForInsight(QStringView typed);

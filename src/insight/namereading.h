#pragma once

#include "homophones.h"

#include <QList>
#include <QString>
#include <QStringView>

// How a name sounds: what a list row paints after a name. Cheap enough for every row of a long
// list.
struct NameReading
{
    // The pinyin of each character with tone marks, characters separated by a space and the
    // name readings of a polyphonic pool character by "/": "chén lè/yuè". A character without a
    // reading stands as it is ("Anna" stays "Anna").
    QString text;
    QList<HomophoneWarning> warnings;
};

// The reading of a full name whose surname has `surnameLength` characters (as the generator or
// detectSurnameLength() says); nothing for a name of more than describedNameLength characters.
[[nodiscard]] NameReading readName(QStringView name, qsizetype surnameLength);
// The same for characters already split.
[[nodiscard]] NameReading readName(const NameCharacters &characters);

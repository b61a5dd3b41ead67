#pragma once

#include "classicbook.h"
#include "classicnames.h"

#include <QList>
#include <QString>

// Where a name from the classics comes from.
struct ClassicSource
{
    ClassicBook book = ClassicBook::Shijing;
    QString bookName; // 诗经
    QString title;    // 硕人, 湘夫人, 静夜思, 水调歌头 (the 词牌 for 宋词)
    QString author;   // empty for 诗经
    QString place; // 《诗经·卫风·硕人》, 屈原《九歌·湘夫人》, 李白《静夜思》, 苏轼《水调歌头》
    // The sentence of the poem that holds the name's clause, with its closing 。？！ (a paragraph
    // of the book without one is shown as it stands).
    QString line;
    QList<int> marks; // the name's characters' places in `line`, in UTF-16 units

    friend bool operator==(const ClassicSource &, const ClassicSource &) = default;
};

// The source of a name classicNames() gave in this run; all empty for a clause not in the tables.
[[nodiscard]] ClassicSource sourceOf(const ClassicName &name);

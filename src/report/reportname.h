#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the report says of one name, as plain records: the window words every line from its own
// insight into the name, so that the report holds no knowledge of names and shows what the
// window shows.

struct ReportCharacter
{
    QString character;
    QString reading;
    QString meaning;
    int strokes = 0;       // in the standard form; 0 when not known
    int kangxiStrokes = 0; // the count the five grids use; 0 when not known
    // The surname's characters count towards the five grids, but their meaning is no part of what
    // the family chooses, so the report lists only their Kangxi strokes.
    bool surname = false;
};

struct ReportName
{
    QString name;     // 陈思彤
    QString reading;  // chén sī tóng
    QString meaning;  // 寓意, or 未审阅 for a name nobody has read, or empty
    QString place;    // 《诗经·卫风·硕人》, empty when none
    QString line;     // the source line, plain text, empty when none
    QList<int> marks; // the places of the name's characters in `line`, in code points
    QList<ReportCharacter> characters; // the surname's first, then the given name's
    QStringList grids;    // "天格 17（金，吉）", "总格 34（火，凶）破家之数…"
    QString threeTalents; // 三才, may be empty
    QStringList warnings; // sound warnings and registration notes
    QString note;         // the family's note, may hold line breaks
};

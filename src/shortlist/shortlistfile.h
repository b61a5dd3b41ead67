#pragma once

#include "shortlistentry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The shortlist file: UTF-8 JSON a person can read, one name per line.
//
//   {
//     "format": "namrix-shortlist",
//     "version": 1,
//     "names": [
//       {"name": "陈思彤", "surnameLength": 1, "note": "", "added": "2026-12-13T14:51:00.000Z"},
//       {"name": "陈清婉", "surnameLength": 1, "note": "外婆选的\n第二个", "added": "…",
//        "source": {"place": "《诗经·卫风·硕人》", "line": "晴窗细雨，清歌婉转", "marks": [5, 7]}}
//     ]
//   }
//
// "added" is ISO 8601 in UTC (another offset is read too); "note" may be left out (empty), and so
// may "source" and each of its fields, and "unreviewed" (true only for a name offered unread).
// Fields this version does not know are ignored and not written back: a later version that adds a
// field an older program must not drop raises "version", and an older program keeps a file of a
// higher version aside rather than read it. The JSON is read by QJsonDocument (of two members of
// one name the later counts). Any other deviation (not JSON, another "format", a field of the wrong type, an entry
// isValidShortlistEntry() refuses, a name twice, a file over maxShortlistFileSize) makes the whole
// file damaged: a file the program did not write itself is kept whole rather than half read.

inline constexpr int shortlistFileVersion = 1;
// 10,000 names with notes take about 1.5 MB; a file many times that size was not written by the
// program.
inline constexpr qsizetype maxShortlistFileSize = 16 * 1024 * 1024;

struct ShortlistFileContent
{
    enum class Status
    {
        Read,    // entries holds the file's names in its order
        Damaged, // not a shortlist file this program can read
        Newer,   // a shortlist file of a later version
    };
    Status status = Status::Damaged;
    QList<ShortlistEntry> entries;
};

[[nodiscard]] ShortlistFileContent parseShortlistFile(QByteArrayView bytes);
// Entries must be valid and their names distinct, as the store keeps them.
[[nodiscard]] QByteArray serializeShortlistFile(const QList<ShortlistEntry> &entries);

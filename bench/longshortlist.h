#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

// The long shortlist the shortlist benchmarks read, save and show.

inline constexpr qsizetype shortlistSize = 10'000;

// A long shortlist as a parent could gather it: three-character names, a note on every fifth, a
// line of verse on every tenth.
[[nodiscard]] QList<ShortlistEntry> longShortlist();

// The shortlist file of longShortlist(), in a folder of its own.
struct ShortlistOnDisk
{
    ShortlistOnDisk();

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("shortlist.json"));
};

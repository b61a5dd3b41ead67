#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QString>

// The changes a store has made but not yet written. They are kept as changes rather than as the
// list they lead to, so that each write can replay them onto whatever is on disk at that moment:
// what another running copy wrote in between stays.
struct ShortlistEdit
{
    enum class Kind
    {
        Add,     // entry, unless a name of that name is there already
        Remove,  // the name entry.name
        SetNote, // entry.note on the name entry.name; a name no longer there stays away
    };
    Kind kind = Kind::Add;
    ShortlistEntry entry;

    [[nodiscard]] static ShortlistEdit add(ShortlistEntry entry);
    [[nodiscard]] static ShortlistEdit remove(const QString &name);
    [[nodiscard]] static ShortlistEdit setNote(const QString &name, const QString &note);
};

// `entries` with the edits applied in order; new names go to the end.
[[nodiscard]] QList<ShortlistEntry> applyShortlistEdits(QList<ShortlistEntry> entries,
                                                        const QList<ShortlistEdit> &edits);

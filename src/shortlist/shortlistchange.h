#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QStringList>

// How the list a store shows changed, by name, so that a table can update the rows concerned
// instead of starting over. A name removed and added again within one change (another copy
// removed it and added it anew) counts as updated.
struct ShortlistChange
{
    QStringList removed;           // names no longer there
    QList<ShortlistEntry> added;   // new names, in list order
    QList<ShortlistEntry> updated; // names still there whose entry changed (a note, mostly)

    [[nodiscard]] bool isEmpty() const
    {
        return removed.isEmpty() && added.isEmpty() && updated.isEmpty();
    }
};

[[nodiscard]] ShortlistChange shortlistChange(const QList<ShortlistEntry> &before,
                                              const QList<ShortlistEntry> &after);

#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QString>

#include <variant>

// The changes a store has made but not yet written. They are kept as changes rather than as the
// list they lead to, so that each write can replay them onto whatever is on disk at that moment:
// what another running copy wrote in between stays.
struct ShortlistAdd
{
    ShortlistEntry entry; // added unless a name of that name is already there
};
struct ShortlistRemove
{
    QString name;
};
struct ShortlistSetNote
{
    QString name; // a name no longer there stays away
    QString note;
};
using ShortlistEdit = std::variant<ShortlistAdd, ShortlistRemove, ShortlistSetNote>;

// `entries` with the edits applied in order; new names go to the end.
[[nodiscard]] QList<ShortlistEntry> applyShortlistEdits(QList<ShortlistEntry> entries,
                                                        const QList<ShortlistEdit> &edits);

#include "shortlistchange.h"

#include <QHash>

ShortlistChange shortlistChange(const QList<ShortlistEntry> &before,
                                const QList<ShortlistEntry> &after)
{
    ShortlistChange change;
    // A list read for the first time, or emptied: all added or all removed, without a look-up.
    if (before.isEmpty()) {
        change.added = after;
        return change;
    }
    if (after.isEmpty()) {
        change.removed.reserve(before.size());
        for (const ShortlistEntry &entry : before)
            change.removed.append(entry.name);
        return change;
    }
    // Mostly one entry changed, or a few were added at the end: the lists agree name by name up
    // to there, and only the rest needs looking up.
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before[same].name == after[same].name) {
        if (!(before[same] == after[same]))
            change.updated.append(after[same]);
        ++same;
    }
    QHash<QStringView, const ShortlistEntry *> earlier;
    earlier.reserve(before.size() - same);
    for (qsizetype i = same; i < before.size(); ++i)
        earlier.insert(before[i].name, &before[i]);
    for (qsizetype i = same; i < after.size(); ++i) {
        const ShortlistEntry &entry = after[i];
        const auto found = earlier.constFind(entry.name);
        if (found == earlier.cend()) {
            change.added.append(entry);
            continue;
        }
        if (!(**found == entry))
            change.updated.append(entry);
        earlier.erase(found);
    }
    // What is left was not found after, in the order it stood before.
    for (qsizetype i = same; i < before.size(); ++i)
        if (earlier.contains(before[i].name))
            change.removed.append(before[i].name);
    return change;
}

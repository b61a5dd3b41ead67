#include "shortlistchange.h"

#include <QHash>

ShortlistChange shortlistChange(const QList<ShortlistEntry> &before,
                                const QList<ShortlistEntry> &after)
{
    ShortlistChange change;
    QHash<QStringView, const ShortlistEntry *> earlier;
    earlier.reserve(before.size());
    for (const ShortlistEntry &entry : before)
        earlier.insert(entry.name, &entry);
    for (const ShortlistEntry &entry : after) {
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
    for (const ShortlistEntry &entry : before)
        if (earlier.contains(entry.name))
            change.removed.append(entry.name);
    return change;
}

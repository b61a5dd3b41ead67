#include "shortlistedits.h"

#include <QHash>

namespace {

template<typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

} // namespace

QList<ShortlistEntry> applyShortlistEdits(QList<ShortlistEntry> entries,
                                          const QList<ShortlistEdit> &edits)
{
    if (edits.isEmpty())
        return entries;
    QHash<QString, qsizetype> index;
    index.reserve(entries.size() + edits.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        index.insert(entries[i].name, i);
    QList<bool> removed(entries.size(), false);
    bool anyRemoved = false;

    for (const ShortlistEdit &edit : edits) {
        std::visit(Overloaded{
                       [&](const ShortlistAdd &add) {
                           if (index.contains(add.entry.name))
                               return;
                           index.insert(add.entry.name, entries.size());
                           entries.append(add.entry);
                           removed.append(false);
                       },
                       [&](const ShortlistRemove &remove) {
                           const auto found = index.constFind(remove.name);
                           if (found == index.cend())
                               return;
                           removed[*found] = true;
                           anyRemoved = true;
                           index.erase(found);
                       },
                       [&](const ShortlistSetNote &setNote) {
                           const auto found = index.constFind(setNote.name);
                           if (found != index.cend())
                               entries[*found].note = setNote.note;
                       },
                   },
                   edit);
    }

    if (anyRemoved) {
        qsizetype kept = 0;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (removed[i])
                continue;
            if (kept != i)
                entries[kept] = std::move(entries[i]);
            ++kept;
        }
        entries.resize(kept);
    }
    return entries;
}

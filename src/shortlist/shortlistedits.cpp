/*
 * Builds edits and replays them onto a list in one pass. A hash from name to position finds each
 * entry, and removals are only flagged during the pass. A single compaction at the end drops the
 * flagged entries and keeps the order of the rest.
 */
#include "shortlistedits.h"

#include <QHash>

ShortlistEdit ShortlistEdit::add(ShortlistEntry entry)
{
    return {Kind::Add, std::move(entry)};
}

ShortlistEdit ShortlistEdit::remove(const QString &name)
{
    ShortlistEdit edit{Kind::Remove, {}};
    edit.entry.name = name;
    return edit;
}

ShortlistEdit ShortlistEdit::setNote(const QString &name, const QString &note)
{
    ShortlistEdit edit{Kind::SetNote, {}};
    edit.entry.name = name;
    edit.entry.note = note;
    return edit;
}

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
        const QString &name = edit.entry.name;
        const auto found = index.constFind(name);
        switch (edit.kind) {
        case ShortlistEdit::Kind::Add:
            // An Add of a name already present, or added earlier in the same edits, is dropped, so
            // the existing entry keeps its note and time.
            if (found != index.cend())
                break;
            index.insert(name, entries.size());
            entries.append(edit.entry);
            removed.append(false);
            break;
        case ShortlistEdit::Kind::Remove:
            if (found == index.cend())
                break;
            removed[*found] = true;
            anyRemoved = true;
            // Erasing the name from the index makes a later SetNote on it do nothing and a later
            // Add append it anew. For example, with [A, B], removing A and then adding A gives [B,
            // A].
            index.erase(found);
            break;
        case ShortlistEdit::Kind::SetNote:
            if (found != index.cend())
                entries[*found].note = edit.entry.note;
            break;
        }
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

/*
 * Builds the fixed entries the shortlist tests start from, and turns lists of entries, or what a
 * fresh ShortlistStore loads from a file, into plain string lists that QCOMPARE can print side by
 * side.
 */
#include "shortlisttesting.h"

#include "shortliststore.h"

using namespace Qt::StringLiterals;

ShortlistEntry entryNamed(const QString &name, const QString &note)
{
    // Surname length 1 and no source. The time carries 250 ms, which a CSV round trip drops (see
    // toTheSecond in the export tests).
    return {name, 1, note, QDateTime(QDate(2026, 6, 1), QTime(8, 30, 15, 250), Qt::UTC),
            std::nullopt};
}

ShortlistEntry fromTheClassics()
{
    ShortlistEntry entry = entryNamed(u"陈清婉"_s, u"外婆选的"_s);
    entry.source = ShortlistSource{u"《诗经·卫风·硕人》"_s, u"晴窗细雨，清歌婉转"_s, {5, 7}};
    return entry;
}

QStringList namesOf(const QList<ShortlistEntry> &entries)
{
    QStringList names;
    for (const ShortlistEntry &entry : entries)
        names.append(entry.name);
    return names;
}

QStringList namesAndNotesOf(const QList<ShortlistEntry> &entries)
{
    QStringList shown;
    for (const ShortlistEntry &entry : entries)
        shown.append(entry.note.isEmpty() ? entry.name : entry.name + u':' + entry.note);
    return shown;
}

QStringList namesAndNotesOnDisk(const QString &path)
{
    ShortlistStore store(path);
    if (const std::optional<QString> sentence = store.load())
        return {u"<"_s + *sentence + u">"_s};
    return namesAndNotesOf(store.entries());
}

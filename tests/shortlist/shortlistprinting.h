/*
 * Gives QTest toString overloads for shortlist entries, entry lists, CSV rows and optional
 * sentences, so a failing QCOMPARE prints readable values. Each overload builds its text with
 * shownEntry or a join and hands it to QTest::toString, which allocates the char array that QTest
 * later frees.
 */
#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

// Lets QCOMPARE show what differs: entries, lists of them, CSV rows and the sentences the
// functions under test may or may not give.

inline QString shownEntry(const ShortlistEntry &entry)
{
    // The note is quoted and the time kept to milliseconds, so entries that differ only there
    // still print differently.
    QString shown = u"{%1 surname %2 note \"%3\" added %4"_qs.arg(entry.name)
                        .arg(entry.surnameLength)
                        .arg(entry.note, entry.added.toString(Qt::ISODateWithMs));
    // The source part is left out entirely when an entry has none.
    if (entry.source) {
        QStringList marks;
        for (const qsizetype mark : entry.source->marks)
            marks.append(QString::number(mark));
        shown += u" source %1 \"%2\" [%3]"_qs.arg(entry.source->place, entry.source->line,
                                                  marks.join(u','));
    }
    return shown + u'}';
}

inline char *toString(const ShortlistEntry &entry)
{
    return QTest::toString(shownEntry(entry));
}

inline char *toString(const QList<ShortlistEntry> &entries)
{
    QStringList shown;
    for (const ShortlistEntry &entry : entries)
        shown.append(shownEntry(entry));
    return QTest::toString(u"("_qs + shown.join(u",\n ") + u')');
}

inline char *toString(const QList<QStringList> &rows)
{
    QStringList shown;
    for (const QStringList &row : rows)
        shown.append(u'[' + row.join(u'|') + u']');
    return QTest::toString(shown.join(u' '));
}

inline char *toString(const std::optional<QString> &sentence)
{
    // An empty optional prints <nothing>, which tells it apart from an empty sentence, printed as
    // empty text.
    return sentence ? QTest::toString(*sentence) : qstrdup("<nothing>");
}

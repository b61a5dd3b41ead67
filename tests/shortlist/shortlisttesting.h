#pragma once

#include "filetesting.h"
#include "shortlistentry.h"
#include "shortlistprinting.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Small fixtures the shortlist tests share.

// An entry of a fixed time, so that files written from it are the same every run.
[[nodiscard]] ShortlistEntry entryNamed(const QString &name, const QString &note = {});
// A name from the classics with its line and a note.
[[nodiscard]] ShortlistEntry fromTheClassics();
[[nodiscard]] QStringList namesOf(const QList<ShortlistEntry> &entries);
// "name" for an entry without a note, "name:note" for one with.
[[nodiscard]] QStringList namesAndNotesOf(const QList<ShortlistEntry> &entries);
// What a store that opens the file now shows, as namesAndNotesOf().
[[nodiscard]] QStringList namesAndNotesOnDisk(const QString &path);

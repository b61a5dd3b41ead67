#pragma once

#include "shortlistentry.h"
#include "shortlistimport.h"
#include "text.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The names file the main window saves: every name followed by two spaces, all on one line, in
// GBK (GB18030, which writes every GBK character as GBK does), nothing else.

[[nodiscard]] Text namesFileText(const QList<ShortlistEntry> &entries);
// Writes the file atomically; gives the sentence to tell when it could not be written.
[[nodiscard]] std::optional<QString> exportNamesFile(const QString &path,
                                                     const QList<ShortlistEntry> &entries);

// Reads names separated by runs of white space (the two spaces, or line breaks), a name given twice
// taken once, each added `now`. Refuses a file that is not GBK text: a zero byte or another control
// character, a UTF-8 byte-order mark, well-formed UTF-8 with characters of three bytes (as Chinese
// is in UTF-8), bytes GB18030 has no character for or reads as private-use characters (a Big5
// file), or a word no name can be; and a file of more than maxImportNames names. `progress`, when
// given, is told how far the reading has come and can stop it.
[[nodiscard]] ShortlistImport readNamesFile(QByteArrayView bytes,
                                            const SurnameLengthOf &surnameLengthOf,
                                            const QDateTime &now,
                                            ImportProgress *progress = nullptr);
[[nodiscard]] ShortlistImport importNamesFile(const QString &path,
                                              const SurnameLengthOf &surnameLengthOf,
                                              ImportProgress *progress = nullptr);

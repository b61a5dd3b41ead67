#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// What reading a file to import gave: the names in it, or the one sentence that says why the file
// was refused, and then nothing from it is taken.
struct ShortlistImport
{
    QList<ShortlistEntry> entries;
    std::optional<QString> failure;
};

// How many characters of a name are its surname, for names read from a file that does not say.
using SurnameLengthOf = std::function<qsizetype(QStringView name)>;

// Files larger than this are not lists of names a parent keeps.
inline constexpr qsizetype maxImportFileSize = 16 * 1024 * 1024;

// The file at `path` read for import: the bytes, or the sentence that refuses it (missing,
// unreadable, over maxImportFileSize).
struct ImportFileBytes
{
    QByteArray bytes;
    std::optional<QString> failure;
};
[[nodiscard]] ImportFileBytes readImportFile(const QString &path);

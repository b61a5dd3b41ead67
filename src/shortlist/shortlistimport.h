#pragma once

#include "shortlistentry.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <atomic>
#include <functional>
#include <optional>

// What reading a file to import gave: the names in it, or the one sentence that says why the file
// was refused, and then nothing from it is taken; or nothing at all, when it was cancelled.
struct ShortlistImport
{
    QList<ShortlistEntry> entries;
    std::optional<QString> failure;
    bool cancelled = false;
};

// Shared by an import running on a thread of its own and the window that waits for it: how far
// the reader has come through the file's text, and whether it is to stop.
struct ImportProgress
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};
};

// How many characters of a name are its surname, for names read from a file that does not say.
using SurnameLengthOf = std::function<qsizetype(QStringView name)>;

// Files larger than this are not lists of names a parent keeps.
inline constexpr qsizetype maxImportFileSize = 16 * 1024 * 1024;
// The most names one import takes. A family keeps tens of names, a few thousand when it gathers
// every idea of every relative; a file of more is a list of generated names, not a shortlist,
// and is refused rather than cut at some arbitrary name.
inline constexpr qsizetype maxImportNames = 5'000;

// The file at `path` read for import: the bytes, or the sentence that refuses it (missing,
// unreadable, over maxImportFileSize).
struct ImportFileBytes
{
    QByteArray bytes;
    std::optional<QString> failure;
};
[[nodiscard]] ImportFileBytes readImportFile(const QString &path);

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The file operations of the shortlist store, each safe against a crash or a second running copy
// on its own; the store decides when to call them, under its lock.

struct ShortlistDiskRead
{
    enum class Status
    {
        Missing,      // no file there
        Read,         // bytes holds the whole file
        TooLarge,     // over the bound the reader was given; not read
        NoPermission, // there, but this user may not read it
        Unreadable,   // there, but not a file that can be read (a folder, a device, an I/O error)
    };
    Status status = Status::Missing;
    QByteArray bytes;
};

// The file at `path`, read only when it is a regular file of at most `maxSize` bytes.
[[nodiscard]] ShortlistDiskRead readFileBounded(const QString &path, qsizetype maxSize);

// Moves the file at `path` to a new name beside it that says when it was found damaged
// (shortlist.json → shortlist.damaged-20261213-225100.json, then -2, -3 … for the same second),
// never over an existing file. Gives the new path, or nothing when it could not be moved.
[[nodiscard]] std::optional<QString> moveFileAside(const QString &path, const QDateTime &now);

enum class WriteFailure
{
    NoPermission, // the folder or the file may not be written, or the file system is read-only
    DiskFull,
    Other,
};

// Replaces the file at `path` with `bytes`: written to a temporary file, flushed to the disk and
// renamed over the target, the folder flushed too, so that the file is either the old one or the
// new one, whatever happens. The folder must exist.
[[nodiscard]] std::optional<WriteFailure> writeFileAtomically(const QString &path,
                                                              const QByteArray &bytes);

// The folder itself, or the nearest one above it that exists.
[[nodiscard]] QString nearestExistingFolder(QString folder);

// Why writing about `bytesNeeded` bytes to `path` may have failed, as far as can be told after the
// fact.
[[nodiscard]] WriteFailure writeFailureAt(const QString &path, qsizetype bytesNeeded);

/*
 * Does the shortlist store's file work on a POSIX system: bounded reads, atomic replacement,
 * moving a damaged file aside, and guessing why a write failed. writeFileAtomically passes the
 * bytes to replaceFile, then flushes the folder through syncFolder. After a failure it calls
 * writeFailureAt instead, which uses nearestExistingFolder when the target's folder is gone. The
 * functions share no state.
 */
#include "shortlistdisk.h"

#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A rename is only lasting once the folder that holds the name is on the disk too.
void syncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail unless the path is a folder. If the folder cannot be opened,
    // the flush is skipped without a report, because the rename has already happened.
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

QString nearestExistingFolder(QString folder)
{
    // Climbs one parent at a time. At the root the parent equals the folder itself, which ends the
    // loop. If only /home/a exists, /home/a/b/c gives /home/a.
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

ShortlistDiskRead readFileBounded(const QString &path, qsizetype maxSize)
{
    using Status = ShortlistDiskRead::Status;
    const QFileInfo info(path);
    if (!info.exists())
        return {Status::Missing, {}};
    // A folder, a pipe or a device at the path is not the list; reading a pipe would not end.
    if (!info.isFile())
        return {Status::Unreadable, {}};
    if (info.size() > maxSize)
        return {Status::TooLarge, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo after(path);
        if (!after.exists())
            return {Status::Missing, {}};
        return {after.isReadable() ? Status::Unreadable : Status::NoPermission, {}};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {Status::Unreadable, {}};
    // The file may have grown between the size check and the read.
    if (bytes.size() > maxSize)
        return {Status::TooLarge, {}};
    return {Status::Read, std::move(bytes)};
}

std::optional<QString> moveFileAside(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    const QString stamp = now.toLocalTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    // For shortlist.json, the first attempt tries shortlist.damaged-20261213-225100.json, the
    // second adds -2 before the suffix, and after 1000 names in use it gives up.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString counter = attempt == 1 ? QString() : u"-"_s + QString::number(attempt);
        const QString target = info.dir().filePath(info.completeBaseName() + u".damaged-"_s +
                                                   stamp + counter + suffix);
        // QFile::rename never replaces an existing file.
        if (QFileInfo::exists(target))
            continue;
        if (QFile::rename(path, target))
            return target;
        // If the rename failed and the target is still absent, the failure is not a clash of
        // names, so further names would not help. If a file appeared at the target in between, the
        // loop moves on to the next counter.
        if (!QFileInfo::exists(target))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WriteFailure> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (replaceFile(path, bytes))
        return writeFailureAt(path, bytes.size());
    syncFolder(QFileInfo(path).absolutePath());
    return std::nullopt;
}

WriteFailure writeFailureAt(const QString &path, qsizetype bytesNeeded)
{
    const QFileInfo file(path);
    const QString folder = nearestExistingFolder(file.absolutePath());
    const QFileInfo folderInfo(folder);
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly())
        return WriteFailure::NoPermission;
    if (folderInfo.isDir() && !folderInfo.isWritable())
        return WriteFailure::NoPermission;
    if (file.exists() && !file.isWritable())
        return WriteFailure::NoPermission;
    // Room for the file and the lock beside it, in whole blocks.
    constexpr qsizetype slack = 64 * 1024;
    // For example, 10,000 bytes need at least 75,536 bytes free; below that the failure counts as
    // a full disk.
    if (storage.isValid() && storage.bytesAvailable() < bytesNeeded + slack)
        return WriteFailure::DiskFull;
    return WriteFailure::Other;
}

/*
 * Reads, writes and lists files for the saving tests. readBytes gives a marker instead of failing
 * on a path it cannot open, writeBytes reports success only when every byte was written, and
 * entriesBelow returns every entry under a folder as relative paths, sorted.
 */
#include "filetesting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesBelow(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

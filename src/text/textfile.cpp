#include "textfile.h"

#include <QSaveFile>

std::optional<QString> replaceFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the disk has no room for fails here: a buffered QSaveFile (Qt
    // 6.4) writes its buffer in commit(), misses the failure and puts the cut-off file in place.
    // commit() flushes the temporary file to the disk before it renames it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> saveTextFile(const QString &path, const Text &content)
{
    return replaceFile(path, content.toBytes());
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files as the tests of saving look at them.

// The file's bytes, or "<unreadable>".
[[nodiscard]] QByteArray readBytes(const QString &path);
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes);
// Everything below `root`, so that a file left behind (a temporary file, a lock) shows up.
[[nodiscard]] QStringList entriesBelow(const QString &root);

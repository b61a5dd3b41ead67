#pragma once

#include "text.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Replaces the file at `path` with `bytes`. The write goes to a temporary file that is flushed to
// the disk and renamed over the target only once complete, so a failed save leaves an earlier
// file as it was. Gives the reason when the save failed, nothing when it succeeded.
[[nodiscard]] std::optional<QString> replaceFile(const QString &path, QByteArrayView bytes);

// The same with the Text's bytes, nothing added.
[[nodiscard]] std::optional<QString> saveTextFile(const QString &path, const Text &content);

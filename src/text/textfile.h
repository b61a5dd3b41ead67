#pragma once

#include "text.h"

#include <QString>

#include <optional>

// Replaces the file at `path` with the Text's bytes, nothing added. The write goes to a temporary
// file that is renamed over the target only once complete, so a failed save leaves an earlier
// file as it was. Gives the reason when the save failed, nothing when it succeeded.
[[nodiscard]] std::optional<QString> saveTextFile(const QString &path, const Text &content);

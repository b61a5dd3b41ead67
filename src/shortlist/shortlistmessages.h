#pragma once

#include "shortlistdisk.h"

#include <QString>

// What a parent is told, one plain sentence each. Paths are shown as the system writes them.

// Found when the workbench opened: the file kept aside, the workbench starting empty.
[[nodiscard]] QString damagedFileMovedMessage(const QString &newPath);
[[nodiscard]] QString newerFileMovedMessage(const QString &newPath);
// Found while the workbench was open: the file kept aside, the names it showed written anew.
[[nodiscard]] QString damagedFileReplacedMessage(const QString &newPath);
// The store refuses changes: the file cannot be read, or is damaged and cannot be moved aside.
[[nodiscard]] QString fileNotReadableMessage(const QString &path, bool forLackOfPermission);
[[nodiscard]] QString damagedFileStuckMessage(const QString &path);
// A change that is kept in the window but not yet on disk.
[[nodiscard]] QString writeFailedMessage(WriteFailure failure, const QString &path);
[[nodiscard]] QString lockBusyMessage();

// Export and import.
[[nodiscard]] QString exportFailedMessage(const QString &path);
[[nodiscard]] QString importUnreadableMessage(const QString &path);
[[nodiscard]] QString importTooLargeMessage();
[[nodiscard]] QString importNotTextMessage();
[[nodiscard]] QString importNotUtf8Message();
[[nodiscard]] QString importMalformedCsvMessage();
[[nodiscard]] QString importNoNameColumnMessage();
// `row` counts from 1, the header row included, as a spreadsheet program numbers rows.
[[nodiscard]] QString importBadCellMessage(qsizetype row, const QString &column);
[[nodiscard]] QString importNotGbkMessage();
[[nodiscard]] QString importBadNameMessage(const QString &word);
[[nodiscard]] QString importNoNamesMessage();

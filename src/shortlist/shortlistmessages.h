#pragma once

#include "shortlistdisk.h"

#include <QString>

// What a parent is told, one plain sentence each. Paths are shown as the system writes them.

// Found when the workbench opened: the file kept aside, the workbench starting empty.
[[nodiscard]] QString damagedFileMovedMessage(const QString &newPath);
// Found while the workbench was open: the file kept aside, the names it showed written anew.
[[nodiscard]] QString damagedFileReplacedMessage(const QString &newPath);
// The store refuses changes: the file cannot be read, or is damaged and cannot be moved aside.
[[nodiscard]] QString fileNotReadableMessage(const QString &path, bool forLackOfPermission);
[[nodiscard]] QString damagedFileStuckMessage(const QString &path);
// A file of a later version of the program, left as it is.
[[nodiscard]] QString newerFileKeptMessage(const QString &path);
// A change that is kept in the window but not yet on disk.
[[nodiscard]] QString writeFailedMessage(WriteFailure failure, const QString &path);
// Another copy has held the lock for seconds; the change waits for it.
[[nodiscard]] QString lockBusyMessage();
// A change refused because the file would outgrow maxShortlistFileSize.
[[nodiscard]] QString shortlistFullMessage();
// Changes kept from before that no longer fit beside what another copy added.
[[nodiscard]] QString shortlistFullPendingMessage();

// Export and import.
[[nodiscard]] QString exportFailedMessage(const QString &path);
[[nodiscard]] QString importUnreadableMessage(const QString &path);
[[nodiscard]] QString importTooLargeMessage();
[[nodiscard]] QString importNotTextMessage();
[[nodiscard]] QString importNotUtf8Message();
[[nodiscard]] QString importBadUtf16Message();
[[nodiscard]] QString importTooManyNamesMessage();
// A names file whose text holds private-use characters: another encoding read as GBK.
[[nodiscard]] QString importPrivateUseMessage();
[[nodiscard]] QString importMalformedCsvMessage();
[[nodiscard]] QString importNoNameColumnMessage();
// `row` counts from 1, the header row included, as a spreadsheet program numbers rows.
[[nodiscard]] QString importBadCellMessage(qsizetype row, const QString &column);
[[nodiscard]] QString importNotGbkMessage();
[[nodiscard]] QString importBadNameMessage(const QString &word);
[[nodiscard]] QString importNoNamesMessage();

/*
 * Reads a file chosen for import within maxImportFileSize and gives its bytes or one refusal
 * sentence: too large has its own sentence, every other read failure shares the unreadable one.
 */
#include "shortlistimport.h"

#include "shortlistdisk.h"
#include "shortlistmessages.h"

ImportFileBytes readImportFile(const QString &path)
{
    ShortlistDiskRead read = readFileBounded(path, maxImportFileSize);
    switch (read.status) {
    case ShortlistDiskRead::Status::Read:
        return {std::move(read.bytes), std::nullopt};
    case ShortlistDiskRead::Status::TooLarge:
        return {{}, importTooLargeMessage()};
    case ShortlistDiskRead::Status::Missing:
    case ShortlistDiskRead::Status::NoPermission:
    case ShortlistDiskRead::Status::Unreadable:
        break;
    }
    return {{}, importUnreadableMessage(path)};
}

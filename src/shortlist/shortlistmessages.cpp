#include "shortlistmessages.h"

#include "shortlistimport.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString damagedFileMovedMessage(const QString &newPath)
{
    return u"候选名单文件已损坏，已原样移到 %1，工作台从空名单开始。"_s.arg(shown(newPath));
}

QString newerFileMovedMessage(const QString &newPath)
{
    return u"候选名单文件由更新版本的程序写成，已原样移到 %1，工作台从空名单开始。"_s.arg(
        shown(newPath));
}

QString damagedFileReplacedMessage(const QString &newPath)
{
    return u"候选名单文件被改坏了，已原样移到 %1，工作台里的名单已重新保存。"_s.arg(shown(newPath));
}

QString fileNotReadableMessage(const QString &path, bool forLackOfPermission)
{
    return (forLackOfPermission ? u"没有权限读取候选名单文件 %1，候选名单暂时不能修改。"_s
                                : u"无法读取候选名单文件 %1，候选名单暂时不能修改。"_s)
        .arg(shown(path));
}

QString damagedFileStuckMessage(const QString &path)
{
    return u"候选名单文件 %1 已损坏，又无法移到一旁，候选名单暂时不能修改。"_s.arg(shown(path));
}

QString writeFailedMessage(WriteFailure failure, const QString &path)
{
    switch (failure) {
    case WriteFailure::NoPermission:
        return u"无法写入 %1（没有权限或磁盘只读），候选名单的更改还没有保存，可以稍后重试。"_s.arg(
            shown(path));
    case WriteFailure::DiskFull:
        return u"磁盘已满，候选名单的更改还没有保存，腾出空间后可以重试。"_s;
    case WriteFailure::Other:
        break;
    }
    return u"无法保存候选名单文件 %1，更改还没有保存，可以稍后重试。"_s.arg(shown(path));
}

QString lockBusyMessage()
{
    return u"候选名单正由另一个窗口保存，这次的更改还没有保存，可以稍后重试。"_s;
}

QString exportFailedMessage(const QString &path)
{
    return u"无法写入 %1，没有导出。"_s.arg(shown(path));
}

QString importUnreadableMessage(const QString &path)
{
    return u"无法读取 %1，没有导入任何名字。"_s.arg(shown(path));
}

QString importTooLargeMessage()
{
    return u"文件超过 %1 MB，不是候选名单，没有导入任何名字。"_s.arg(maxImportFileSize /
                                                                     (1024 * 1024));
}

QString importNotTextMessage()
{
    return u"文件不是文本文件，没有导入任何名字。"_s;
}

QString importNotUtf8Message()
{
    return u"文件不是 UTF-8 编码的 CSV 文件，没有导入任何名字。"_s;
}

QString importMalformedCsvMessage()
{
    return u"文件不是格式正确的 CSV 文件，没有导入任何名字。"_s;
}

QString importNoNameColumnMessage()
{
    return u"文件第一行没有“姓名”一栏，没有导入任何名字。"_s;
}

QString importBadCellMessage(qsizetype row, const QString &column)
{
    return u"文件第 %1 行的“%2”无法识别，没有导入任何名字。"_s.arg(row).arg(column);
}

QString importNotGbkMessage()
{
    return u"文件不是 GBK 编码的名字文件，没有导入任何名字。"_s;
}

QString importBadNameMessage(const QString &word)
{
    // A word as long as the whole file would not fit a message.
    constexpr qsizetype shownLength = 20;
    qsizetype length = std::min(word.size(), shownLength);
    if (length < word.size() && word[length - 1].isHighSurrogate())
        --length;
    const QString shownWord = length < word.size() ? word.first(length) + u"…"_s : word;
    return u"文件里的“%1”不是一个名字，没有导入任何名字。"_s.arg(shownWord);
}

QString importNoNamesMessage()
{
    return u"文件里没有名字，没有导入任何名字。"_s;
}

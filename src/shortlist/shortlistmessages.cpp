/*
 * Builds the sentences a parent is shown about the shortlist file, its writes, export and import.
 * Each is a fixed Chinese sentence, with any path shown in native separators and any size or count
 * limit filled in from the shared constants, so the text stays in step with the bounds the code
 * enforces.
 */
#include "shortlistmessages.h"

#include "shortlistfile.h"
#include "shortlistimport.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Converts forward slashes to the platform's separators, so that a Windows path reads as the
// system writes it.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString damagedFileMovedMessage(const QString &newPath)
{
    return u"候选名单文件已损坏，已原样移到 %1，工作台从空名单开始。"_s.arg(shown(newPath));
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

QString newerFileKeptMessage(const QString &path)
{
    return u"候选名单文件 %1 "
           u"是更新版本的程序写的，这个版本读不了，文件原样留着，请用新版本的程序打开，"
           u"在那之前候选名单不能修改。"_s.arg(shown(path));
}

QString writeFailedMessage(WriteFailure failure, const QString &path)
{
    // Only NoPermission and DiskFull have sentences of their own; Other, and any other value,
    // falls through to the general sentence after the switch.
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
    return u"候选名单正由另一个窗口保存，这次的更改还没有保存，等那边保存完会自动存上。"_s;
}

QString shortlistFullMessage()
{
    // Integer division gives whole megabytes: 16 * 1024 * 1024 bytes shows as 16.
    return u"候选名单文件最大 %1 MB，这次的更改会超过它，所以没有做，可以先删掉一些名字或备注。"_s
        .arg(maxShortlistFileSize / (1024 * 1024));
}

QString shortlistFullPendingMessage()
{
    return u"加上另一个窗口刚存的名字，候选名单会超过 %1 MB，更改还没有保存，删掉一些名字或备注后可以重试。"_s
        .arg(maxShortlistFileSize / (1024 * 1024));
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

QString importBadUtf16Message()
{
    return u"文件是 UTF-16 编码，但里面有读不出的字，没有导入任何名字。"_s;
}

QString importTooManyNamesMessage()
{
    // The English locale groups digits with a comma, so 5000 shows as 5,000 whatever the system
    // locale is.
    return u"文件里的名字超过 %1 个，不像是一份候选名单，没有导入任何名字。"_s.arg(
        QLocale(QLocale::English).toString(maxImportNames));
}

QString importPrivateUseMessage()
{
    return u"文件里有 GBK 编码没有的字，可能是繁体 Big5 等其他编码的文件，没有导入任何名字。"_s;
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
    // Cuts at 20 UTF-16 units, and drops the last kept unit when it is a high surrogate, so that a
    // character outside the BMP is not split: a 25-unit word whose 20th unit opens a surrogate
    // pair keeps 19 units.
    qsizetype length = std::min(word.size(), shownLength);
    if (length < word.size() && word[length - 1].isHighSurrogate())
        --length;
    // A word of 20 units or fewer is shown whole, without the ellipsis.
    const QString shownWord = length < word.size() ? word.first(length) + u"…"_s : word;
    return u"文件里的“%1”不是一个名字，没有导入任何名字。"_s.arg(shownWord);
}

QString importNoNamesMessage()
{
    return u"文件里没有名字，没有导入任何名字。"_s;
}

/*
 * Builds a fixed shortlist of shortlistSize three-character names and writes its serialized file
 * into a temporary folder for the shortlist benchmarks. Each entry depends only on its index, so
 * every run reads and saves the same data.
 */
#include "longshortlist.h"

#include "shortlistfile.h"

#include <QFile>

using namespace Qt::StringLiterals;

QList<ShortlistEntry> longShortlist()
{
    const QString surnames = u"陈李王张刘杨赵黄周吴徐孙胡朱高林何郭马罗梁宋"_s;
    const QString given = u"思彤清婉子涵梓萱欣怡雨桐一诺语嫣浩宇俊杰明轩"_s;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    QList<ShortlistEntry> entries;
    entries.reserve(shortlistSize);
    for (qsizetype i = 0; i < shortlistSize; ++i) {
        const qsizetype first = i % given.size();
        const qsizetype second = (i / given.size()) % given.size();
        // The index counts in base 22, the length of the given pool. For example, i = 500 gives
        // given[16], given[0] and surnames[1], which is 李浩思. The 10,000 names reach surname index
        // 20 of 22.
        const qsizetype surname = i / (given.size() * given.size());
        ShortlistEntry entry{QString(surnames[surname]) + given[first] + given[second],
                             1,
                             {},
                             start.addSecs(i * 37),
                             std::nullopt};
        if (i % 5 == 0)
            entry.note = u"奶奶喜欢，读起来响亮，第 %1 个"_s.arg(i);
        if (i % 10 == 0)
            entry.source = ShortlistSource{
                u"《诗经·卫风·硕人》"_s, u"晴窗细雨，清歌婉转，花开满庭，月照高楼"_s, {5, 7}};
        entries.append(std::move(entry));
    }
    return entries;
}

ShortlistOnDisk::ShortlistOnDisk()
{
    QFile file(path);
    const QByteArray bytes = serializeShortlistFile(longShortlist());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the shortlist to %s", qPrintable(path));
}

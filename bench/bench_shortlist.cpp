#include "shortlistfile.h"
#include "shortliststore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype shortlistSize = 10'000;

// A long shortlist as a parent could gather it: three-character names, a note on every fifth, a
// line of verse on every tenth.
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

// The shortlist file of longShortlist(), in a folder of its own.
struct ShortlistOnDisk
{
    QTemporaryDir folder;
    QString path = folder.filePath(u"shortlist.json"_s);

    ShortlistOnDisk()
    {
        QFile file(path);
        const QByteArray bytes = serializeShortlistFile(longShortlist());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the shortlist to %s", qPrintable(path));
    }
};

// The window opening its shortlist: the file read, checked and held, and watched.
void BM_ShortlistLoad(benchmark::State &state)
{
    const ShortlistOnDisk disk;
    for (auto _ : state) {
        ShortlistStore store(disk.path);
        if (store.load() || store.entries().size() != shortlistSize)
            state.SkipWithError("the shortlist was not read whole");
        benchmark::DoNotOptimize(store.entries().constData());
    }
    state.counters["bytes"] = double(QFile(disk.path).size());
}
BENCHMARK(BM_ShortlistLoad)->Unit(benchmark::kMillisecond);

// One change saved: under the lock, the file checked for changes of other copies, the list
// written to a temporary file, flushed to the disk and renamed, and the window told.
void BM_ShortlistSave(benchmark::State &state)
{
    const ShortlistOnDisk disk;
    ShortlistStore store(disk.path);
    if (store.load())
        state.SkipWithError("the shortlist was not read");
    const QString name = store.entries()[shortlistSize / 2].name;
    qsizetype changes = 0;
    for (auto _ : state) {
        if (!store.setNote(name, u"备注 %1"_s.arg(++changes)) || store.hasUnsavedChanges())
            state.SkipWithError("the change was not saved");
    }
}
BENCHMARK(BM_ShortlistSave)->Unit(benchmark::kMillisecond);

} // namespace

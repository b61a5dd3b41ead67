#include "longshortlist.h"
#include "shortliststore.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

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

#include "classicindex.h"
#include "classicnames.h"

#include <benchmark/benchmark.h>

namespace {

// Every distinct name of one length the four books give: what the workbench filters with its
// conditions when the source is the classics. The counter is how many there are.
void BM_ClassicNames(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<ClassicName> names = classicNames(ClassicBooks::all(), length);
        count = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["names"] = static_cast<double>(count);
}
BENCHMARK(BM_ClassicNames)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The same for one book at a time (0 诗经, 1 楚辞, 2 唐诗三百首, 3 宋词三百首), for the counts.
void BM_ClassicNamesOfBook(benchmark::State &state)
{
    const auto book = static_cast<ClassicBook>(state.range(0));
    const int length = static_cast<int>(state.range(1));
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<ClassicName> names = classicNames({book}, length);
        count = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["names"] = static_cast<double>(count);
}
BENCHMARK(BM_ClassicNamesOfBook)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// What the first draw from the classics pays on top of BM_ClassicNames: the clause index built
// from the compiled-in tables. Nothing else is loaded, at start-up or later.
void BM_ClassicsFirstUse(benchmark::State &state)
{
    std::size_t members = 0;
    for (auto _ : state) {
        const ClassicIndex index = buildClassicIndex();
        members = index.members.size();
        benchmark::DoNotOptimize(index.members.data());
    }
    state.counters["characters"] = static_cast<double>(members);
}
BENCHMARK(BM_ClassicsFirstUse)->Unit(benchmark::kMillisecond);

} // namespace

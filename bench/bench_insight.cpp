#include "namegenerator.h"
#include "nameinsight.h"
#include "namereading.h"
#include "textcodec.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype nameCount = 100'000;

// Generated names as a list shows them: surname 陈 and two given-name characters, half of them
// from each pool, converted to Unicode once, as the windows hold them.
const QList<QString> &generatedNames()
{
    static const QList<QString> names = [] {
        NameRandomEngine engine(20240601);
        QList<QString> result;
        result.reserve(nameCount);
        for (const QString &gender : {u"女"_s, u"男"_s}) {
            const TextList generated =
                generateNames(toText(u"陈"), toText(QString::number(nameCount / 2)), toText(u"2"),
                              toText(gender), engine);
            for (qsizetype i = 0; i < generated.size(); ++i)
                result.append(toQString(generated.bytesAt(i)));
        }
        return result;
    }();
    return names;
}

// The reading and the homophone check of every name: what painting the list rows needs.
void BM_NameReading(benchmark::State &state)
{
    const QList<QString> &names = generatedNames();
    qsizetype red = 0;
    qsizetype noted = 0;
    for (auto _ : state) {
        red = 0;
        noted = 0;
        for (const QString &name : names) {
            const NameReading reading = readName(name, 1);
            benchmark::DoNotOptimize(reading.text.constData());
            const bool exact = hasExactHomophone(reading.warnings);
            red += exact ? 1 : 0;
            noted += !exact && !reading.warnings.isEmpty() ? 1 : 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
    state.counters["red"] = double(red);
    state.counters["noted"] = double(noted);
}
BENCHMARK(BM_NameReading)->Unit(benchmark::kMillisecond);

// Reading, homophones, strokes, grids and meanings of every name.
void BM_NameInsight(benchmark::State &state)
{
    const QList<QString> &names = generatedNames();
    qsizetype withGrids = 0;
    for (auto _ : state) {
        withGrids = 0;
        for (const QString &name : names) {
            const NameInsight insight = analyseName(name, 1);
            benchmark::DoNotOptimize(insight.characters.constData());
            withGrids += insight.grids ? 1 : 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
    state.counters["with grids"] = double(withGrids);
}
BENCHMARK(BM_NameInsight)->Unit(benchmark::kMillisecond);

} // namespace

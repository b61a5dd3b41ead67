#include "analysisview.h"
#include "insightformat.h"
#include "nameinsight.h"
#include "qtuserdialogs.h"
#include "resultwindow.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a parent waits for when the site gives no analysis: the program describes the typed name
// (its readings, warnings, counts and grids), and the result window opens with the explanation
// and that description, lays it out and paints it.
void BM_OfflineSection(benchmark::State &state, const QString &typed)
{
    QWidget mainWindow;
    QtUserDialogs dialogs;
    int blocks = 0;
    for (auto _ : state) {
        const NameInsight insight = analyseName(nameForInsight(typed));
        const MissingAnalysis missing{u"无法连接到姓名分析网站，请检查网络连接后再试。"_s,
                                      insightHtml(insight)};
        auto window =
            std::make_unique<ResultWindow>(mainWindow, u"QuenloNamrix"_s, std::nullopt, missing,
                                           dialogs, QUrl(u"http://www.123cha.com"_s));
        window->show();
        window->repaint();
        const QTextDocument *shown = window->findChild<const AnalysisView *>()->document();
        benchmark::DoNotOptimize(shown->size());
        state.PauseTiming();
        blocks = shown->blockCount();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = blocks;
    state.counters["characters"] = double(typed.size());
}

// A name of `length` characters, as long as the program still describes one character by
// character, of pool characters and surnames that carry every kind of line.
QString longName(qsizetype length, const QString &pattern)
{
    QString name;
    while (name.size() < length)
        name += pattern;
    return name.left(length);
}

} // namespace

BENCHMARK_CAPTURE(BM_OfflineSection, ordinary, u"陈思彤"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OfflineSection, warned_and_unregistrable, u"杨伟頔"_s)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OfflineSection, at_the_bound, longName(describedNameLength, u"陳乐頔伟A"_s))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OfflineSection, letters_at_the_bound, QString(describedNameLength, u'a'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OfflineSection, characters_32000, QString(32000, u'陈'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OfflineSection, surname_32767, QString(32767, u'陈') + u"明"_s)
    ->Unit(benchmark::kMillisecond);

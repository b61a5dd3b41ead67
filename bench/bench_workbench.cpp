#include "analysisstate.h"
#include "classicspace.h"
#include "longshortlist.h"
#include "mainwindow.h"
#include "namecheck.h"
#include "nameconditions.h"
#include "namesearch.h"
#include "nodialogs.h"
#include "poolspace.h"
#include "shortlistmodel.h"
#include "workbenchlauncher.h"
#include "workbenchwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Every switch on, some characters left out: the most a check asks of each name.
NameConditions everyCondition(int givenLength)
{
    NameConditions conditions;
    conditions.surname = u"陈"_s;
    conditions.gender = GenderChoice::Either;
    conditions.givenLength = givenLength;
    conditions.excluded = u"伟 刚 强 军"_s;
    conditions.avoidHomophones = true;
    conditions.avoidNearHomophones = true;
    conditions.avoidBadGrids = true;
    conditions.avoidSameTones = true;
    conditions.avoidRepeats = true;
    conditions.onlyStandard = true;
    return conditions;
}

// 1,000 names drawn from three-character names with a 字辈 in the middle (some 90,000 candidates,
// all unread: three-character names come only with 也列出未经审阅的组合), every condition on, as the
// workbench draws them: every candidate checked, then the names chosen.
void BM_WorkbenchDraw(benchmark::State &state)
{
    NameConditions conditions = everyCondition(3);
    conditions.generation = u"家"_s;
    conditions.generationPlace = 1;
    conditions.includeUnreviewed = true;
    const CandidateSpace space = poolCandidates(conditions).space;
    const NameCheck check(conditions);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        SearchProgress progress;
        const QList<GivenName> drawn = searchNames(space, check, 1000, seed++, progress).drawn;
        if (drawn.size() != 1000)
            state.SkipWithError("fewer than 1,000 names drawn");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WorkbenchDraw)->Unit(benchmark::kMillisecond);

// The exact count of every two-character name of both pools for a surname, every condition on:
// the reviewed names and, asked for, every combination nobody has read, gathered anew as the
// workbench gathers them for each search.
void BM_WorkbenchCount(benchmark::State &state)
{
    NameConditions conditions = everyCondition(2);
    conditions.includeUnreviewed = true;
    const NameCheck check(conditions);
    NameCount count;
    qint64 size = 0;
    for (auto _ : state) {
        const CandidateSpace space = poolCandidates(conditions).space;
        size = space.size();
        SearchProgress progress;
        count = searchNames(space, check, 0, 1, progress).count;
    }
    state.SetItemsProcessed(state.iterations() * size);
    state.counters["candidates"] = double(size);
    state.counters["accepted"] = double(count.count);
}
BENCHMARK(BM_WorkbenchCount)->Unit(benchmark::kMillisecond);

// Every two-character name of all four classics for a surname counted with every condition on:
// the candidates gathered from the books, then each checked as a whole name.
void BM_ClassicsCount(benchmark::State &state)
{
    NameConditions conditions = everyCondition(2);
    conditions.books = ClassicBooks::all();
    NameCount count;
    qint64 candidates = 0;
    for (auto _ : state) {
        const ClassicCandidates classics = classicCandidates(conditions);
        SearchProgress progress;
        count = searchNames(classics.space, NameCheck(conditions), 0, 1, progress).count;
        candidates = classics.space.size();
    }
    state.counters["candidates"] = double(candidates);
    state.counters["accepted"] = double(count.count);
}
BENCHMARK(BM_ClassicsCount)->Unit(benchmark::kMillisecond);

// 100 names drawn from all four classics with every condition on, the candidates gathered anew.
void BM_ClassicsDraw(benchmark::State &state)
{
    NameConditions conditions = everyCondition(2);
    conditions.books = ClassicBooks::all();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const ClassicCandidates classics = classicCandidates(conditions);
        SearchProgress progress;
        const QList<GivenName> drawn =
            searchNames(classics.space, NameCheck(conditions), 100, seed++, progress).drawn;
        if (drawn.size() != 100)
            state.SkipWithError("fewer than 100 names drawn");
    }
}
BENCHMARK(BM_ClassicsDraw)->Unit(benchmark::kMillisecond);

// A figure of the process's memory, in bytes, from /proc/self/smaps_rollup: "Rss" or "Anonymous".
double memoryBytes(const QByteArray &figure)
{
    QFile rollup(u"/proc/self/smaps_rollup"_s);
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return 0;
}

// The main window and the workbench's launcher, wired as the program wires them, the shortlist
// kept at `shortlistPath`.
struct ProgramWindows
{
    explicit ProgramWindows(const QString &shortlistPath)
        : workbench(state, dialogs, settings, shortlistPath,
                    QFileInfo(shortlistPath).dir().filePath(u"workbench.ini"_s)),
          window(state, dialogs, settings, workbench)
    {
        workbench.attachTo(window);
    }

    AnalysisState state;
    NoDialogs dialogs;
    const AnalysisSettings settings = AnalysisSettings::fromEnvironment();
    WorkbenchLauncher workbench;
    MainWindow window;
};

// From the workbench's key to its first paint, in a main window shown as the program shows it.
// The first run of the process pays for what opening loads once (the table views, the fonts of
// the new controls); its resident memory before and after is reported.
void BM_WorkbenchOpen(benchmark::State &state)
{
    // Once per process: later runs find what the first opening loaded.
    static double firstOpenBytes = -1;
    static double firstOpenAnonymous = -1;
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir data;
        auto windows = std::make_unique<ProgramWindows>(data.filePath(u"shortlist.json"_s));
        windows->window.show();
        windows->window.repaint();
        const double before = memoryBytes("Rss");
        const double anonymousBefore = memoryBytes("Anonymous");
        state.ResumeTiming();

        windows->window.openWorkbench();
        windows->workbench.window()->repaint();

        state.PauseTiming();
        if (firstOpenBytes < 0) {
            firstOpenBytes = memoryBytes("Rss") - before;
            firstOpenAnonymous = memoryBytes("Anonymous") - anonymousBefore;
        }
        windows.reset();
        state.ResumeTiming();
    }
    // Resident memory the first opening adds, and of it the program's own (not pages of the
    // libraries' code and data files, which other programs share).
    state.counters["first open, MB"] = firstOpenBytes / (1024 * 1024);
    state.counters["of it anonymous, MB"] = firstOpenAnonymous / (1024 * 1024);
}
BENCHMARK(BM_WorkbenchOpen)->Unit(benchmark::kMillisecond);

// A shortlist of 10,000 names shown: from the workbench's key, through reading the file, to the
// first paint of the window with the list in its table.
void BM_ShortlistShow(benchmark::State &state)
{
    const ShortlistOnDisk disk;
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<ProgramWindows>(disk.path);
        windows->window.show();
        windows->window.repaint();
        state.ResumeTiming();

        windows->window.openWorkbench();
        windows->workbench.window()->repaint();

        state.PauseTiming();
        const auto *shortlist =
            windows->workbench.window()->findChild<QTableView *>(u"shortlist"_s);
        if (shortlist->model()->rowCount() != shortlistSize)
            state.SkipWithError("the shortlist was not shown whole");
        windows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShortlistShow)->Unit(benchmark::kMillisecond);

// The shown list of 10,000 names sorted by a column that follows from the names, the first time:
// every name described, then sorted.
void BM_ShortlistSort(benchmark::State &state, int column)
{
    const ShortlistOnDisk disk;
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<ProgramWindows>(disk.path);
        windows->window.openWorkbench();
        auto *shortlist = windows->workbench.window()->findChild<QTableView *>(u"shortlist"_s);
        state.ResumeTiming();

        shortlist->sortByColumn(column, Qt::AscendingOrder);
        windows->workbench.window()->repaint();

        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_ShortlistSort, reading, ShortlistModel::Reading)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShortlistSort, totalGrid, ShortlistModel::TotalGrid)
    ->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Times name generation on its own and a full Generate click in the main window, each for 1,000,
 * 100,000 and 1,000,000 names. BM_GenerateNames calls generateNames with surname 陈, length 2 and
 * gender 男, passing the count as text. BM_GenerateClick builds the windows once, writes the count
 * into the window's count box, and clicks the generate button on every iteration.
 */
#include "analysisstate.h"
#include "mainwindow.h"
#include "namegenerator.h"
#include "namestextbox.h"
#include "nodialogs.h"
#include "textcodec.h"
#include "workbenchlauncher.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void BM_GenerateNames(benchmark::State &state)
{
    const Text surname = toText(u"陈");
    const Text count = toText(QString::number(state.range(0)));
    const Text length = toText(u"2");
    const Text gender = toText(u"男");
    for (auto _ : state) {
        TextList names = generateNames(surname, count, length, gender);
        benchmark::DoNotOptimize(names);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateNames)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_GenerateClick(benchmark::State &state)
{
    AnalysisState analysisState;
    NoDialogs dialogs;
    // The shortlist and workbench settings paths point into this temporary directory, which is
    // removed when the benchmark function returns.
    const QTemporaryDir data;
    const AnalysisSettings settings = AnalysisSettings::fromEnvironment();
    WorkbenchLauncher workbench(analysisState, dialogs, settings,
                                data.filePath(u"shortlist.json"_s),
                                data.filePath(u"workbench.ini"_s));
    MainWindow window(analysisState, dialogs, settings, workbench);
    workbench.attachTo(window);
    window.show();
    window.findChild<QLineEdit *>(u"编辑框3"_s)->setText(QString::number(state.range(0)));
    auto *generateButton = window.findChild<QPushButton *>(u"按钮1"_s);
    auto *list = window.findChild<QListView *>(u"列表框1"_s);
    auto *namesText = window.findChild<NamesTextBox *>(u"编辑框2"_s);
    for (auto _ : state) {
        generateButton->click();
        // A click that leaves the row count different from the requested count, or the names text
        // empty, marks the run as an error instead of timing an incomplete click.
        if (list->model()->rowCount() != state.range(0) || namesText->content().isEmpty())
            state.SkipWithError("the click did not fill the list and the names text");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateClick)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

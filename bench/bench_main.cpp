#include "processsetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The window benchmarks need a QApplication; they run headless unless told otherwise.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same process set-up as the program, so that the window benchmarks measure what a user
    // gets.
    prepareProcess();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "shortlisttests.h"
#include "testcopies.h"

#include <QCoreApplication>
#include <QTest>

#include <cstring>

int main(int argc, char **argv)
{
    // A copy a test started does its part and ends, before anything starts a thread.
    if (const std::optional<int> exitCode = runAsCopy(argc, argv))
        return *exitCode;

    // Files for spreadsheets hold local times; the tests expect China Standard Time, as on a
    // parent's computer, whatever the machine they run on says.
    qputenv("TZ", "CST-8");
    QCoreApplication application(argc, argv);
    // `shortlist_test ShortlistStoreTest [QTest arguments]` runs that class alone.
    const char *only = argc > 1 && std::strncmp(argv[1], "Shortlist", 9) == 0 ? argv[1] : nullptr;
    if (only) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failures = 0;
    for (const auto make : {makeShortlistFileTest, makeShortlistStoreTest, makeShortlistSharingTest,
                            makeShortlistExportTest, makeShortlistFailuresTest}) {
        const std::unique_ptr<QObject> test = make();
        if (!only || std::strcmp(test->metaObject()->className(), only) == 0)
            failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

/*
 * Runs each area's test object in turn under one application and exits with 1 if any test failed,
 * otherwise 0.
 */
#include "insighttests.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int failures = 0;
    for (const auto make :
         {makeNameReadingTest, makeKangxiStrokesTest, makeStandardStrokesTest, makeFiveGridsTest,
          makeNameInsightTest, makeInsightDataTest, makeSurnameEchoTest}) {
        const std::unique_ptr<QObject> test = make();
        // qExec returns that object's failure count, and every object receives the same
        // command-line arguments.
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

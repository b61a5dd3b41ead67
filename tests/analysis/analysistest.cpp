#include "analysistest.h"

void AnalysisTest::initTestCase()
{
    // libcurl follows these: a test's request must reach the loopback server it set up, never a
    // proxy of the machine's.
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                             "no_proxy", "NO_PROXY"})
        qunsetenv(name);
}

char *toString(AnalysisFailure failure)
{
    QString name;
    QDebug(&name).nospace() << failure;
    return qstrdup(name.toLatin1().constData());
}

QTEST_GUILESS_MAIN(AnalysisTest)

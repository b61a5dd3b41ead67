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
    const char *name = "?";
    switch (failure) {
    case AnalysisFailure::None:
        name = "None";
        break;
    case AnalysisFailure::Network:
        name = "Network";
        break;
    case AnalysisFailure::Timeout:
        name = "Timeout";
        break;
    case AnalysisFailure::Cancelled:
        name = "Cancelled";
        break;
    case AnalysisFailure::TooLarge:
        name = "TooLarge";
        break;
    case AnalysisFailure::HttpStatus:
        name = "HttpStatus";
        break;
    case AnalysisFailure::NoAnalysis:
        name = "NoAnalysis";
        break;
    case AnalysisFailure::Undecodable:
        name = "Undecodable";
        break;
    }
    return qstrdup(name);
}

QTEST_GUILESS_MAIN(AnalysisTest)

#pragma once

#include "analysisquery.h"
#include "networkpagefetcher.h"

#include <QObject>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

// Fetching a name's analysis and cutting it down: the page functions, the answer's decoding, the
// request the site receives, and how a query ends whatever the server does.
class AnalysisTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void trim_data();
    void trim();
    void rewrite_data();
    void rewrite();
    void safePage_writesTheAllowListOnly_data();
    void safePage_writesTheAllowListOnly();
    void safePage_makesLinksAbsolute_data();
    void safePage_makesLinksAbsolute();
    void safePage_cutsWhatGoesPastALimit_data();
    void safePage_cutsWhatGoesPastALimit();
    void safePage_breaksLongRuns_data();
    void safePage_breaksLongRuns();

    void declaredCharset_data();
    void declaredCharset();
    void decodeAnswer_data();
    void decodeAnswer();

    void requestUrl_data();
    void requestUrl();
    void requestLine_data();
    void requestLine();
    void settingsFromEnvironment_data();
    void settingsFromEnvironment();

    void answers_data();
    void answers();
    void givingUp_closesTheConnectionAtOnce_data();
    void givingUp_closesTheConnectionAtOnce();
    void fetcher_mayBeDestroyedByItsReceiver_data();
    void fetcher_mayBeDestroyedByItsReceiver();
    void applicationProxy_isAskedForThePage();
    void proxyVariables_areFollowed_data();
    void proxyVariables_areFollowed();
    void cookies_areKeptForTheSite();
    void cookieJar_data();
    void cookieJar();
    void cookies_thousandsOnEveryRedirect();
    void cookies_withControlCharactersNeverReachARequest_data();
    void cookies_withControlCharactersNeverReachARequest();
    void connectionRefused();
    void gzipBomb_endsTheQueryAtOnce();
    void cancel();
    void askingAgainCancelsTheFirst();
    void explainFailure_data();
    void explainFailure();
};

// One query with its own fetcher, with what it reports recorded.
class QueryRun
{
    Q_DISABLE_COPY_MOVE(QueryRun)

public:
    explicit QueryRun(const AnalysisSettings &settings) : query(fetcher, settings) {}

    [[nodiscard]] AnalysisAnswer answer(qsizetype index = 0) const
    {
        return qvariant_cast<AnalysisAnswer>(finished.at(index).at(0));
    }
    // True once the fetcher watches no socket any more: libcurl has let go of every connection
    // the query used.
    [[nodiscard]] bool repliesGone() const
    {
        return fetcher.findChildren<QSocketNotifier *>().isEmpty();
    }

    NetworkPageFetcher fetcher;
    NameAnalysisQuery query;
    QSignalSpy finished{&query, &NameAnalysisQuery::finished};
};

char *toString(AnalysisFailure failure);

#pragma once

#include "analysisfailure.h"
#include "analysispage.h"
#include "text.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class PageFetcher;

// How the program reaches the name-analysis site.
struct AnalysisSettings
{
    QUrl siteBase{QStringLiteral("http://www.123cha.com")}; // scheme and host, no path
    std::chrono::milliseconds timeout{20'000};              // the whole request, redirects included
    qint64 maxBodyBytes = qint64(8) * 1024 * 1024;          // a larger answer is refused
    QString networkModule; // the file of the module that fetches pages (see loadPageFetcher())

    // The public site, or the address in NAMRIX_ANALYSIS_SITE when that is set, and the network
    // module installed with the program.
    [[nodiscard]] static AnalysisSettings fromEnvironment();
};

struct AnalysisAnswer
{
    // The trimmed page, not yet rewritten (see rewriteAnalysisPage()); empty on failure.
    Text fragment;
    AnalysisFailure failure = AnalysisFailure::None;
    int httpStatus = 0; // the site's last status, 0 when none came

    [[nodiscard]] static AnalysisAnswer failed(AnalysisFailure failure)
    {
        AnalysisAnswer answer;
        answer.failure = failure;
        return answer;
    }
};

// One name's analysis page fetched from the site and trimmed: asynchronous, so the caller decides
// how to wait. The query keeps the time limit; the fetcher, the transfer and its size limit. Emits
// finished() exactly once per queryNameAnalysis(): later, from the event loop, or from cancel().
// One request at a time: asking again first ends the request under way as Cancelled. Destroying the
// query abandons its request without a signal.
class NameAnalysisQuery : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameAnalysisQuery)

public:
    // The fetcher must outlive the query, and serve no one else while the query lives.
    NameAnalysisQuery(PageFetcher &fetcher, AnalysisSettings settings, QObject *parent = nullptr);
    ~NameAnalysisQuery() override;

    void queryNameAnalysis(const Text &name);
    // Abandons the request under way; finished() follows with AnalysisFailure::Cancelled before
    // cancel() returns. Does nothing when no request is under way.
    void cancel();

Q_SIGNALS:
    void finished(const AnalysisAnswer &answer);

private:
    void conclude(const AnalysisAnswer &answer);

    PageFetcher &m_fetcher;
    const AnalysisSettings m_settings;
    // Runs exactly while a request is under way, so it also tells whether one is.
    QTimer *const m_deadline = new QTimer(this);
};

// A short Chinese explanation of a failure, for the user: plain text, empty for None.
[[nodiscard]] QString explainFailure(const AnalysisAnswer &answer);

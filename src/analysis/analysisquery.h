#pragma once

#include "analysisfailure.h"
#include "analysissettings.h"
#include "text.h"

#include <QObject>
#include <QTimer>

class PageFetcher;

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

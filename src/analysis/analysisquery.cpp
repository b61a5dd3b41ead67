#include "analysisquery.h"

#include "analysislog.h"
#include "analysispage.h"
#include "analysisurl.h"
#include "answerdecoding.h"
#include "pagefetcher.h"

namespace {

AnalysisAnswer answerFromPage(const FetchedPage &page)
{
    AnalysisAnswer answer;
    answer.httpStatus = page.httpStatus;
    answer.failure = page.failure;
    if (answer.failure != AnalysisFailure::None)
        return answer;
    answer.fragment = trimAnalysisPage(decodeAnswer(page.body, page.contentType));
    if (answer.fragment.isEmpty())
        answer.failure = AnalysisFailure::NoAnalysis;
    return answer;
}

} // namespace

NameAnalysisQuery::NameAnalysisQuery(PageFetcher &fetcher, AnalysisSettings settings,
                                     QObject *parent)
    : QObject(parent), m_fetcher(fetcher), m_settings(std::move(settings))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this,
            [this] { conclude(AnalysisAnswer::failed(AnalysisFailure::Timeout)); });
}

NameAnalysisQuery::~NameAnalysisQuery()
{
    if (m_deadline->isActive())
        m_fetcher.abandon();
}

void NameAnalysisQuery::queryNameAnalysis(const Text &name)
{
    cancel();
    // Inactivity limits alone would let a server that trickles bytes hold the request forever.
    m_deadline->start(m_settings.timeout);
    m_fetcher.fetch(analysisRequestUrl(m_settings.siteBase, name), m_settings.maxBodyBytes,
                    [this](const FetchedPage &page) { conclude(answerFromPage(page)); });
}

void NameAnalysisQuery::cancel()
{
    if (m_deadline->isActive())
        conclude(AnalysisAnswer::failed(AnalysisFailure::Cancelled));
}

void NameAnalysisQuery::conclude(const AnalysisAnswer &answer)
{
    qCDebug(lcAnalysis) << "analysis ended: failure" << answer.failure << "status"
                        << answer.httpStatus << "analysis of" << answer.fragment.size() << "bytes";
    m_deadline->stop();
    // Ends the transfer when the query ends first; once the fetcher has answered, it has none.
    m_fetcher.abandon();
    // Last, as a receiver may start the next query or delete this one.
    Q_EMIT finished(answer);
}

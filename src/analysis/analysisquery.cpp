#include "analysisquery.h"

#include "analysisurl.h"
#include "answerdecoding.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// How much of an answer the network may hold before this query has taken it: keeps the memory an
// oversized answer costs near the cap, however fast it pours in.
constexpr qint64 readAheadBytes = 256 * 1024;

AnalysisFailure transferFailure(QNetworkReply::NetworkError error, int httpStatus)
{
    // A redirect that could not be followed leaves its 3xx status behind; it is still the
    // network's fault, not an answer from the site.
    if (error == QNetworkReply::TooManyRedirectsError ||
        error == QNetworkReply::InsecureRedirectError)
        return AnalysisFailure::Network;
    if (httpStatus != 0 && (httpStatus < 200 || httpStatus > 299))
        return AnalysisFailure::HttpStatus;
    return error == QNetworkReply::NoError ? AnalysisFailure::None : AnalysisFailure::Network;
}

AnalysisAnswer answerFromReply(const QNetworkReply &reply, const QByteArray &body,
                               qint64 maxBodyBytes)
{
    AnalysisAnswer answer;
    answer.httpStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.failure = transferFailure(reply.error(), answer.httpStatus);
    if (answer.failure != AnalysisFailure::None)
        return answer;
    if (body.size() > maxBodyBytes) {
        answer.failure = AnalysisFailure::TooLarge;
        return answer;
    }
    answer.fragment = trimAnalysisPage(decodeAnswer(body, reply.rawHeader("Content-Type")));
    if (answer.fragment.isEmpty())
        answer.failure = AnalysisFailure::NoAnalysis;
    return answer;
}

AnalysisAnswer failed(AnalysisFailure failure)
{
    AnalysisAnswer answer;
    answer.failure = failure;
    return answer;
}

} // namespace

NameAnalysisQuery::NameAnalysisQuery(QNetworkAccessManager *network, AnalysisSettings settings,
                                     QObject *parent)
    : QObject(parent), m_network(network), m_settings(std::move(settings))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this,
            [this] { conclude(failed(AnalysisFailure::Timeout)); });
}

NameAnalysisQuery::~NameAnalysisQuery()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void NameAnalysisQuery::queryNameAnalysis(const Text &name)
{
    cancel();
    QNetworkRequest request(analysisRequestUrl(m_settings.siteBase, name));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(readAheadBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &NameAnalysisQuery::checkAnnouncedSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &NameAnalysisQuery::takeArrivedBytes);
    connect(m_reply, &QNetworkReply::finished, this, &NameAnalysisQuery::onReplyFinished);
    // Inactivity limits alone would let a server that trickles bytes hold the request forever.
    m_deadline->start(m_settings.timeout);
}

void NameAnalysisQuery::cancel()
{
    if (m_deadline->isActive())
        conclude(failed(AnalysisFailure::Cancelled));
}

void NameAnalysisQuery::checkAnnouncedSize()
{
    // Refusing on the announced length spares downloading a body that would be thrown away.
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > m_settings.maxBodyBytes)
        conclude(failed(AnalysisFailure::TooLarge));
}

void NameAnalysisQuery::takeArrivedBytes()
{
    m_body += m_reply->readAll();
    if (m_body.size() > m_settings.maxBodyBytes)
        conclude(failed(AnalysisFailure::TooLarge));
}

void NameAnalysisQuery::onReplyFinished()
{
    m_body += m_reply->readAll();
    conclude(answerFromReply(*m_reply, m_body, m_settings.maxBodyBytes));
}

void NameAnalysisQuery::conclude(const AnalysisAnswer &answer)
{
    m_deadline->stop();
    m_body.clear();
    if (QNetworkReply *const reply = m_reply.get()) {
        m_reply.clear();
        // Disconnected first, so that aborting cannot call back into this query.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Last, as a receiver may start the next query or delete this one.
    Q_EMIT finished(answer);
}

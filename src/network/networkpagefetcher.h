#pragma once

#include "pagefetcher.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

// Fetches pages with QNetworkAccessManager's defaults: its proxy settings, its cookie jar for the
// program's lifetime, and at most one request at a time.
class NetworkPageFetcher final : public QObject, public PageFetcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkPageFetcher)

public:
    explicit NetworkPageFetcher(QObject *parent = nullptr);
    ~NetworkPageFetcher() override;

    void fetch(const QUrl &url, qint64 maxBodyBytes, Done done) override;
    void abandon() override;

private:
    void checkAnnouncedSize();
    void takeArrivedBytes();
    void onReplyFinished();
    void onReplyError(QNetworkReply::NetworkError error);
    void conclude(const FetchedPage &page);

    QNetworkAccessManager *const m_network = new QNetworkAccessManager(this);
    QPointer<QNetworkReply> m_reply; // the request under way; the manager may delete it first
    QByteArray m_body;               // of the answer under way, as far as it has come
    qint64 m_maxBodyBytes = 0;
    Done m_done;
};

#pragma once

#include "curlapi.h"

#include <QHash>
#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;

// Drives libcurl's multi interface on the event loop of the thread it lives in: a socket notifier
// for each socket libcurl asks to have watched, and a timer for the timeouts it asks for. Nothing
// blocks, and a transfer taken out stops then and there.
class CurlMulti final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurlMulti)

public:
    // Told of a transfer libcurl has ended, once it is out of the multi handle. It may destroy the
    // multi handle's owner.
    using Ended = std::function<void(CURL *easy, CURLcode result)>;

    CurlMulti(const CurlApi &curl, Ended ended, QObject *parent);
    ~CurlMulti() override;

    // Starts the transfer from the event loop; false when libcurl refuses it.
    [[nodiscard]] bool add(CURL *easy);
    // Takes the transfer out at once, without telling of its end: a connection it was using is
    // closed, and nothing more is read.
    void remove(CURL *easy);

private:
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    static int onSocket(CURL *easy, curl_socket_t socket, int what, void *self, void *socketData);
    static int onTimer(CURLM *multi, long timeoutMs, void *self);
    void watch(curl_socket_t socket, int what);
    void unwatch(curl_socket_t socket);
    void act(curl_socket_t socket, int events);
    void takeEnded();

    const CurlApi &m_curl;
    const Ended m_ended;
    CURLM *const m_multi;
    QTimer *const m_timer;
    QHash<curl_socket_t, Watch> m_watches;
};

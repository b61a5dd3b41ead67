#include "curlmulti.h"

#include "networklog.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <limits>

CurlMulti::CurlMulti(const CurlApi &curl, Ended ended, QObject *parent)
    : QObject(parent), m_curl(curl), m_ended(std::move(ended)), m_multi(curl.multiInit()),
      m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    m_curl.multiSetopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
    m_curl.multiSetopt(m_multi, CURLMOPT_SOCKETDATA, this);
    m_curl.multiSetopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
    m_curl.multiSetopt(m_multi, CURLMOPT_TIMERDATA, this);
}

CurlMulti::~CurlMulti()
{
    // Closes what libcurl still holds; its last calls to unwatch sockets come in here.
    m_curl.multiCleanup(m_multi);
    for (const Watch &watch : std::as_const(m_watches)) {
        delete watch.read;
        delete watch.write;
    }
}

bool CurlMulti::add(CURL *easy)
{
    // libcurl asks for a timeout of none at once, from which the transfer starts.
    const CURLMcode result = m_curl.multiAddHandle(m_multi, easy);
    if (result != CURLM_OK)
        qCDebug(lcNetwork) << "libcurl refused a transfer:" << int(result);
    return result == CURLM_OK;
}

void CurlMulti::remove(CURL *easy)
{
    m_curl.multiRemoveHandle(m_multi, easy);
}

int CurlMulti::onSocket(CURL *, curl_socket_t socket, int what, void *self, void *)
{
    auto *const multi = static_cast<CurlMulti *>(self);
    if (what == CURL_POLL_REMOVE)
        multi->unwatch(socket);
    else
        multi->watch(socket, what);
    return 0;
}

int CurlMulti::onTimer(CURLM *, long timeoutMs, void *self)
{
    auto *const multi = static_cast<CurlMulti *>(self);
    // Acting from within libcurl's own call is not allowed: the timer fires from the event loop,
    // at once for a timeout of none.
    if (timeoutMs < 0)
        multi->m_timer->stop();
    else
        multi->m_timer->start(int(std::min<long>(timeoutMs, std::numeric_limits<int>::max())));
    return 0;
}

void CurlMulti::watch(curl_socket_t socket, int what)
{
    Watch &watch = m_watches[socket];
    const auto notifier = [this, socket](QSocketNotifier *&slot, QSocketNotifier::Type type,
                                         int events) {
        if (!slot) {
            slot = new QSocketNotifier(qintptr(socket), type, this);
            connect(slot, &QSocketNotifier::activated, this,
                    [this, socket, events] { act(socket, events); });
        }
        return slot;
    };
    const bool read = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool write = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (read || watch.read)
        notifier(watch.read, QSocketNotifier::Read, CURL_CSELECT_IN)->setEnabled(read);
    if (write || watch.write)
        notifier(watch.write, QSocketNotifier::Write, CURL_CSELECT_OUT)->setEnabled(write);
}

void CurlMulti::unwatch(curl_socket_t socket)
{
    const Watch watch = m_watches.take(socket);
    // Perhaps from within one of their own signals; disabled now, so that a socket opened later
    // under the same number is not taken for this one.
    for (QSocketNotifier *notifier : {watch.read, watch.write}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->disconnect(this);
            notifier->deleteLater();
        }
    }
}

void CurlMulti::act(curl_socket_t socket, int events)
{
    int running = 0;
    if (const CURLMcode result = m_curl.multiSocketAction(m_multi, socket, events, &running);
        result != CURLM_OK)
        qCDebug(lcNetwork) << "libcurl could not act on a socket:" << int(result);
    takeEnded();
}

void CurlMulti::takeEnded()
{
    const QPointer<CurlMulti> alive(this);
    int left = 0;
    while (CURLMsg *message = m_curl.multiInfoRead(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message is gone once its transfer is out.
        CURL *const easy = message->easy_handle;
        const CURLcode result = message->data.result;
        m_curl.multiRemoveHandle(m_multi, easy);
        m_ended(easy, result);
        if (!alive)
            return;
    }
}

#include "loopbackhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The blank line that ends an HTTP head; readRequest waits for it.
constexpr QByteArrayView headEnd = "\r\n\r\n";
// What an endless response keeps waiting in the server's socket when sent as fast as the client
// takes it, and what it sends every few milliseconds when trickling.
constexpr qsizetype endlessFill = 64 * 1024;
constexpr qsizetype trickleBytes = 512;
constexpr int trickleIntervalMs = 5;

// A status not listed still gets a well-formed line, e.g. 418 gives "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 204:
        return QByteArrayLiteral("No Content");
    case 301:
        return QByteArrayLiteral("Moved Permanently");
    case 302:
        return QByteArrayLiteral("Found");
    case 303:
        return QByteArrayLiteral("See Other");
    case 307:
        return QByteArrayLiteral("Temporary Redirect");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 500:
        return QByteArrayLiteral("Internal Server Error");
    default:
        return QByteArrayLiteral("Status");
    }
}

} // namespace

QByteArray LoopbackHttpServer::head(const Response &response)
{
    QByteArray bytes = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(response.status) + ' ' +
                       reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        bytes += name + ": " + value + "\r\n";
    // Without Content-Length the body ends only when the connection closes. With a 3-byte body the
    // head carries "Content-Length: 3".
    if (response.announceLength)
        bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    bytes += "Connection: close\r\n\r\n";
    return bytes;
}

LoopbackHttpServer::Response LoopbackHttpServer::page(const QByteArray &body,
                                                      const QByteArray &contentType)
{
    Response response;
    response.headers = {{QByteArrayLiteral("Content-Type"), contentType}};
    response.body = body;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::redirect(const QByteArray &location, int status)
{
    Response response;
    response.status = status;
    response.headers = {{QByteArrayLiteral("Location"), location}};
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::withDelivery(Delivery delivery)
{
    Response response;
    response.delivery = delivery;
    return response;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::acceptConnections);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The sockets still open close with the server; that is no news to record.
    for (QTcpSocket *socket : m_connections.keys())
        socket->disconnect(this);
}

bool LoopbackHttpServer::listen()
{
    // Port 0 lets the system choose a free port, which baseUrl reads back.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    return url;
}

void LoopbackHttpServer::setResponse(const QByteArray &target, const Response &response)
{
    // Setting a target again replaces its earlier response.
    m_responses.insert(target, response);
}

void LoopbackHttpServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The socket is the server's child, so the connections still open go with the server.
        m_connections.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 bytes) {
            // Each write the system takes counts toward the total and against this connection's
            // unsent bytes.
            m_bytesSent += bytes;
            if (Connection *connection = connectionOf(socket))
                connection->unsentBytes -= bytes;
        });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket] { connectionClosed(socket); });
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket *socket)
{
    Connection *const connection = connectionOf(socket);
    // Only the first request on a connection is answered; anything after it stays unread.
    if (!connection || connection->answered)
        return;
    // The request head stays in the socket's buffer until it is complete.
    const QByteArray buffered = socket->peek(socket->bytesAvailable());
    const qsizetype end = buffered.indexOf(headEnd);
    if (end < 0)
        return;
    // Only the head is consumed; a request body is left in the socket.
    socket->read(end + headEnd.size());
    connection->answered = true;

    const QByteArray requestLine = buffered.first(buffered.indexOf("\r\n"));
    m_requestLines.append(requestLine);
    m_requestHeads.append(buffered.first(end + headEnd.size()));
    const QList<QByteArray> words = requestLine.split(' ');
    // A request line with no second word yields an empty target, which falls through to the 404
    // unless a response is set for it.
    const Response response = responseFor(words.value(1));
    // A receiver may run the event loop, in which the client can hang up and the socket go.
    const QPointer<QTcpSocket> guard(socket);
    Q_EMIT requestReceived(requestLine);
    if (guard && connectionOf(socket))
        deliver(socket, response);
}

LoopbackHttpServer::Response LoopbackHttpServer::responseFor(const QByteArray &target) const
{
    if (const auto exact = m_responses.constFind(target); exact != m_responses.cend())
        return *exact;
    // "/name?x=1" is looked up as "/name" when no response matches the whole target.
    const QByteArray path =
        target.first(target.contains('?') ? target.indexOf('?') : target.size());
    if (const auto byPath = m_responses.constFind(path); byPath != m_responses.cend())
        return *byPath;
    Response notFound = page(QByteArrayLiteral("no such page"), QByteArrayLiteral("text/plain"));
    notFound.status = 404;
    return notFound;
}

void LoopbackHttpServer::deliver(QTcpSocket *socket, const Response &response)
{
    QByteArray bytes;
    switch (response.delivery) {
    // Nothing is written and the connection stays open, so the client waits.
    case Delivery::Never:
        return;
    case Delivery::CloseBeforeAnswer:
        break;
    case Delivery::CloseMidBody: {
        Response announced = response;
        announced.announceLength = true;
        // The head announces the whole length but only half the body follows: a 10-byte body sends
        // Content-Length 10 and 5 bytes before closing.
        bytes = head(announced) + response.body.first(response.body.size() / 2);
        break;
    }
    case Delivery::HeadOnly:
        // The head is sent but the connection is left open, so the body never comes.
        socket->write(head(response));
        return;
    case Delivery::Whole:
        bytes = head(response) + response.body;
        break;
    case Delivery::AsWritten:
        // The body is sent raw, so the test writes its own status line and head.
        bytes = response.body;
        break;
    case Delivery::Endless:
        deliverEndlessly(socket, response);
        return;
    }
    // Set before the write so that bytesWritten brings it to zero once everything is taken;
    // anything left when the connection closes marks the response cut short.
    if (Connection *connection = connectionOf(socket))
        connection->unsentBytes = bytes.size();
    socket->write(bytes);
    // Sends what is still buffered, then closes.
    socket->disconnectFromHost();
}

void LoopbackHttpServer::deliverEndlessly(QTcpSocket *socket, const Response &response)
{
    if (Connection *connection = connectionOf(socket))
        connection->endless = true;
    socket->write(response.body);
    if (response.trickle) {
        // The timer goes with the socket.
        auto *const timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket,
                [socket] { socket->write(QByteArray(trickleBytes, 'x')); });
        timer->start(trickleIntervalMs);
        return;
    }
    // Tops the socket's buffer up by another 64 KiB whenever it drops below 64 KiB, so the client
    // never runs dry and the buffer stays under twice endlessFill.
    const auto fill = [socket] {
        if (socket->bytesToWrite() < endlessFill)
            socket->write(QByteArray(endlessFill, 'x'));
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, fill);
    fill();
}

LoopbackHttpServer::Connection *LoopbackHttpServer::connectionOf(QTcpSocket *socket)
{
    const auto connection = m_connections.find(socket);
    // The pointer into the hash is used at once by each caller, before m_connections changes.
    return connection == m_connections.end() ? nullptr : &*connection;
}

void LoopbackHttpServer::connectionClosed(QTcpSocket *socket)
{
    // Written bytes are counted as the system takes them, so a client that hung up early leaves
    // some uncounted whatever the socket does with its buffer on closing. An endless response is
    // always cut short.
    const Connection connection = m_connections.take(socket);
    // A connection with bytes still unsent, or any endless one, counts as cut short.
    if (connection.unsentBytes > 0 || connection.endless)
        ++m_responsesCutShort;
    // deleteLater, because this runs inside the socket's own disconnected signal.
    socket->deleteLater();
}

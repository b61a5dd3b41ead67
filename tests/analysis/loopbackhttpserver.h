#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

#include <utility>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: answers each request with a scripted response
// and records every request line exactly as it arrived, and how each connection ended. One request
// per connection: every response says "Connection: close", so each request shows up on a fresh
// connection.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoopbackHttpServer)

public:
    enum class Delivery
    {
        Whole,             // the full response, then the connection closes
        CloseBeforeAnswer, // the connection closes without a byte of answer
        CloseMidBody,      // the whole body is announced, half of it sent, then the close
        HeadOnly,          // the status line and headers, then nothing; the connection stays open
        Never,             // the request is read and never answered; the connection stays open
        // The body as it stands, with no head of the server's own, then bytes without end until
        // the client hangs up: as fast as the client takes them, or trickling.
        Endless,
        // The body as it stands, with no head of the server's own, then the connection closes.
        AsWritten,
    };

    struct Response
    {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers; // sent as given
        QByteArray body;
        bool announceLength = true; // without Content-Length, the close ends the body
        Delivery delivery = Delivery::Whole;
        bool trickle = false; // Endless: a little every few milliseconds
    };

    [[nodiscard]] static Response
    page(const QByteArray &body, const QByteArray &contentType = QByteArrayLiteral("text/html"));
    [[nodiscard]] static Response redirect(const QByteArray &location, int status = 302);
    [[nodiscard]] static Response withDelivery(Delivery delivery);
    // What the server sends before the body of a response delivered whole.
    [[nodiscard]] static QByteArray head(const Response &response);

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on a free loopback port; false when it cannot.
    [[nodiscard]] bool listen();
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl baseUrl() const;

    // The response to a request target: the one set for the exact target (path and query) if
    // any, else the one set for its path; else a 404.
    void setResponse(const QByteArray &target, const Response &response);

    // Request lines in arrival order, without the line break, e.g. "GET /xm/?q=&t=0 HTTP/1.1".
    [[nodiscard]] QList<QByteArray> requestLines() const { return m_requestLines; }
    // The whole heads of the requests, request lines and headers, in arrival order.
    [[nodiscard]] QList<QByteArray> requestHeads() const { return m_requestHeads; }
    // Connections the server has accepted and neither side has closed yet.
    [[nodiscard]] int openConnections() const { return int(m_connections.size()); }
    // Responses whose client closed the connection before all of it was sent.
    [[nodiscard]] int responsesCutShort() const { return m_responsesCutShort; }
    // Bytes of all responses that the system has taken from the server.
    [[nodiscard]] qint64 bytesSent() const { return m_bytesSent; }

Q_SIGNALS:
    void requestReceived(const QByteArray &requestLine);

private:
    struct Connection
    {
        bool answered = false;
        bool endless = false;
        qint64 unsentBytes = 0; // of the response being written
    };

    void acceptConnections();
    void readRequest(QTcpSocket *socket);
    [[nodiscard]] Response responseFor(const QByteArray &target) const;
    void deliver(QTcpSocket *socket, const Response &response);
    void deliverEndlessly(QTcpSocket *socket, const Response &response);
    // Null once the connection has closed.
    [[nodiscard]] Connection *connectionOf(QTcpSocket *socket);
    void connectionClosed(QTcpSocket *socket);

    QTcpServer *const m_server;
    QHash<QByteArray, Response> m_responses;
    QList<QByteArray> m_requestLines;
    QList<QByteArray> m_requestHeads;
    QHash<QTcpSocket *, Connection> m_connections;
    int m_responsesCutShort = 0;
    qint64 m_bytesSent = 0;
};

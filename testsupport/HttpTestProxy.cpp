#include "testsupport/HttpTestProxy.h"

#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace testsupport {

namespace {

// What a leg holds unsent before the proxy reads no more from the other
// side: a slow receiver slows its sender instead of filling the memory.
constexpr qint64 kLegWindow = 1 << 20;

// Small segments go out at once: held back (Nagle) until the far end
// acknowledges the one before, each stanza would wait for a peer's delayed
// acknowledgement, tens of milliseconds.
void sendAtOnce(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

} // namespace

// One client connection: reads the first request's head, then either
// answers it itself or connects upstream and copies bytes both ways as they
// come, the rest of that request's body included.
class HttpTestProxy::Tunnel : public QObject
{
public:
    Tunnel(HttpTestProxy* owner, QTcpSocket* client)
        : QObject(client)
        , m_owner(owner)
        , m_client(client)
    {
        sendAtOnce(client);
        client->setReadBufferSize(kLegWindow);
        connect(client, &QTcpSocket::readyRead, this, [this] { onClientData(); });
        connect(client, &QTcpSocket::bytesWritten, this, [this] { pass(m_upstream, m_client); });
        connect(client, &QTcpSocket::disconnected, this, [this] {
            if (m_upstream) {
                if (m_upstreamUp)
                    passRest(m_client, m_upstream);
                m_upstream->disconnectFromHost();
            }
            m_client->deleteLater();
        });
    }

private:
    // Moves what `from` has read to `to`, as much as `to` has room for.
    static void pass(QTcpSocket* from, QTcpSocket* to)
    {
        if (!from || !to)
            return;
        const qint64 room = kLegWindow - to->bytesToWrite();
        if (room > 0 && from->bytesAvailable() > 0)
            to->write(from->read(room));
    }

    // What `from` still holds once it is closed, whatever `to` holds.
    static void passRest(QTcpSocket* from, QTcpSocket* to)
    {
        if (from->bytesAvailable() > 0 && to->isOpen())
            to->write(from->readAll());
    }

    void onClientData()
    {
        if (m_closing) {
            m_client->readAll();
            return;
        }
        if (m_upstreamUp) {
            pass(m_client, m_upstream);
            return;
        }
        if (m_upstream)
            return; // still connecting: the client's data waits in its socket
        m_buffer.append(m_client->readAll());
        RecordedRequest request;
        QByteArray rest = m_buffer;
        if (!HttpRequestParser().takeHead(rest, request))
            return;
        if (m_owner->m_mode == Challenge || !m_owner->authorized(request)) {
            challenge();
            return;
        }
        m_owner->m_requests.append(request);
        QByteArray host;
        quint16 port = 80;
        if (request.method == "CONNECT") {
            const QList<QByteArray> parts = request.target.split(':');
            host = parts.value(0);
            port = quint16(parts.value(1).toUInt());
            m_buffer = rest; // the tunnel carries only what follows
            m_connectReply = true;
        } else {
            const QUrl target(QString::fromLatin1(request.target));
            host = target.host().toLatin1();
            port = quint16(target.port(80));
        }
        if (m_owner->m_targetMap) {
            const QByteArray asked = host + ':' + QByteArray::number(port);
            if (!m_owner->m_targetMap(host, port)) {
                m_owner->m_refused.append(asked);
                m_client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                m_closing = true;
                m_client->disconnectFromHost();
                return;
            }
        }
        m_upstream = new QTcpSocket(this);
        m_upstream->setReadBufferSize(kLegWindow);
        connect(m_upstream, &QTcpSocket::connected, this, [this] {
            m_upstreamUp = true;
            sendAtOnce(m_upstream);
            if (m_connectReply)
                m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            m_upstream->write(std::exchange(m_buffer, {}));
            pass(m_client, m_upstream);
        });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { pass(m_upstream, m_client); });
        connect(m_upstream, &QTcpSocket::bytesWritten, this, [this] { pass(m_client, m_upstream); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] {
            passRest(m_upstream, m_client);
            m_client->disconnectFromHost();
        });
        // A target that does not answer is told at once, not left to the
        // client's time-out.
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] {
            if (m_closing || m_upstreamUp)
                return;
            m_closing = true;
            m_client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            m_client->disconnectFromHost();
        });
        m_upstream->connectToHost(QString::fromLatin1(host), port);
    }

    // Answers 407 once the whole request is in (its body is dropped), and
    // reads the next request on the same connection.
    void challenge()
    {
        RecordedRequest request;
        QByteArray rest = m_buffer;
        if (!HttpRequestParser().take(rest, request))
            return;
        m_owner->m_requests.append(request);
        ++m_owner->m_challenges;
        m_buffer = rest;
        m_client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                        "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
    }

    HttpTestProxy* m_owner;
    QTcpSocket* m_client;
    QTcpSocket* m_upstream = nullptr;
    QByteArray m_buffer;
    bool m_connectReply = false;
    bool m_upstreamUp = false;
    bool m_closing = false;
};

HttpTestProxy::HttpTestProxy(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestProxy::onConnection);
}

bool HttpTestProxy::start(Mode mode)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    m_port = m_server.serverPort();
    setMode(mode);
    return true;
}

void HttpTestProxy::setMode(Mode mode)
{
    m_mode = mode;
    // A refusing proxy keeps its port but accepts nothing on it, and drops
    // the connections it had, as a proxy that went down.
    if (mode == Refuse) {
        m_server.close();
        for (const QPointer<QTcpSocket>& client : std::exchange(m_clients, {})) {
            if (client)
                client->abort();
        }
    } else if (!m_server.isListening())
        m_server.listen(QHostAddress::LocalHost, m_port);
}

void HttpTestProxy::requireCredentials(const QByteArray& user, const QByteArray& password)
{
    m_credentials = "Basic " + (user + ':' + password).toBase64();
}

bool HttpTestProxy::authorized(const RecordedRequest& request) const
{
    return m_credentials.isEmpty() || request.headers.value("proxy-authorization") == m_credentials;
}

void HttpTestProxy::onConnection()
{
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        m_clients.append(client);
        new Tunnel(this, client);
    }
}

} // namespace testsupport

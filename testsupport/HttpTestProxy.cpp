#include "testsupport/HttpTestProxy.h"

#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace testsupport {

// One client connection: reads the first request, then either answers it
// itself or connects upstream and copies bytes both ways.
class HttpTestProxy::Tunnel : public QObject
{
public:
    Tunnel(HttpTestProxy* owner, QTcpSocket* client)
        : QObject(client)
        , m_owner(owner)
        , m_client(client)
    {
        connect(client, &QTcpSocket::readyRead, this, [this] { onClientData(); });
        connect(client, &QTcpSocket::disconnected, this, [this] {
            if (m_upstream)
                m_upstream->disconnectFromHost();
            m_client->deleteLater();
        });
    }

private:
    void onClientData()
    {
        if (m_closing) {
            m_client->readAll();
            return;
        }
        if (m_upstream && m_upstream->state() == QAbstractSocket::ConnectedState) {
            m_upstream->write(m_client->readAll());
            return;
        }
        m_buffer.append(m_client->readAll());
        if (m_upstream)
            return; // still connecting; the buffer goes out when it is up
        RecordedRequest request;
        QByteArray copy = m_buffer;
        if (!HttpRequestParser().take(copy, request))
            return;
        m_owner->m_requests.append(request);
        if (m_owner->m_mode == Challenge || !m_owner->authorized(request)) {
            ++m_owner->m_challenges;
            m_buffer = copy;
            m_client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                            "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        QByteArray host;
        quint16 port = 80;
        if (request.method == "CONNECT") {
            const QList<QByteArray> parts = request.target.split(':');
            host = parts.value(0);
            port = quint16(parts.value(1).toUInt());
            m_buffer = copy; // the tunnel carries only what follows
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
        connect(m_upstream, &QTcpSocket::connected, this, [this] {
            m_upstreamUp = true;
            if (m_connectReply)
                m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            m_upstream->write(m_buffer);
            m_buffer.clear();
        });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { m_client->write(m_upstream->readAll()); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] { m_client->disconnectFromHost(); });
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

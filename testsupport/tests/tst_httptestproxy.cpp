// The test proxy as the demo's console meets it: stanzas through its CONNECT
// tunnels and relay requests in absolute form, each passed on as it comes.
#include "testsupport/HttpTestProxy.h"
#include "testsupport/ProcessSockets.h"
#include "testsupport/TestMain.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using testsupport::HttpTestProxy;
using testsupport::OwnTcpSocket;

namespace {

constexpr int kWaitMs = 20000;

// A bare upstream server: it keeps what each connection sent.
class Upstream
{
public:
    Upstream()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_sockets << socket;
                m_received << QByteArray();
                const int index = m_received.size() - 1;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, index] { m_received[index] += socket->readAll(); });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_sockets.size(); }
    QByteArray received(int index = 0) const { return m_received.value(index); }
    QTcpSocket* socket(int index = 0) const { return m_sockets.value(index); }

private:
    QTcpServer m_server;
    QList<QTcpSocket*> m_sockets;
    QList<QByteArray> m_received;
};

// A client connected to a passing proxy, and the upstream it may reach.
struct Road
{
    Upstream upstream;
    HttpTestProxy proxy;
    QTcpSocket client;

    bool connect()
    {
        if (!proxy.start(HttpTestProxy::PassThrough))
            return false;
        client.connectToHost(QHostAddress::LocalHost, proxy.port());
        return client.waitForConnected(kWaitMs);
    }
};

QByteArray plainHead(quint16 port, qint64 length)
{
    const QByteArray address = "127.0.0.1:" + QByteArray::number(port);
    return "POST http://" + address + "/upload?token=t HTTP/1.1\r\nHost: " + address
           + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(length)
           + "\r\n\r\n";
}

} // namespace

class TestHttpTestProxy : public QObject
{
    Q_OBJECT

private slots:
    // Each leg sends a small segment at once instead of holding it until
    // the far end acknowledges the one before: an XMPP peer that delays its
    // acknowledgements would otherwise hold each stanza back for tens of
    // milliseconds.
    void bothLegsSendEachSegmentAtOnce_data()
    {
        QTest::addColumn<bool>("tunnel");
        QTest::newRow("CONNECT tunnel") << true;
        QTest::newRow("request in absolute form") << false;
    }

    void bothLegsSendEachSegmentAtOnce()
    {
        QFETCH(bool, tunnel);
        Road road;
        QVERIFY(road.connect());
        Upstream& upstream = road.upstream;
        QTcpSocket& client = road.client;
        const QByteArray target = "127.0.0.1:" + QByteArray::number(upstream.port());
        client.write(tunnel ? "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n"
                            : plainHead(upstream.port(), 0));
        QTRY_VERIFY_WITH_TIMEOUT(upstream.connections() == 1, kWaitMs);
        if (tunnel)
            QTRY_VERIFY_WITH_TIMEOUT(client.bytesAvailable() > 0, kWaitMs);

        QList<OwnTcpSocket> legs;
        for (const OwnTcpSocket& socket : testsupport::ownTcpSockets()) {
            if (socket.localPort == road.proxy.port() || socket.peerPort == upstream.port())
                legs << socket;
        }
        QCOMPARE(legs.size(), 2);
        for (const OwnTcpSocket& leg : qAsConst(legs))
            QVERIFY2(leg.noDelay, qPrintable(QStringLiteral("the leg %1 -> %2 holds small segments")
                                                 .arg(leg.localPort)
                                                 .arg(leg.peerPort)));
    }

    // A request's body goes on as it comes: a relay that waits for an
    // upload to begin must not wait for the whole body to reach the proxy
    // first (on a slow link it gave up before).
    void requestBodyPassesOnAsItComes()
    {
        Road road;
        QVERIFY(road.connect());
        Upstream& upstream = road.upstream;
        QTcpSocket& client = road.client;
        constexpr int size = 1 << 20;
        QByteArray body(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            body[i] = char(i * 7);
        const QByteArray head = plainHead(upstream.port(), size);
        constexpr int first = 64 * 1024;
        client.write(head + body.left(first));
        QTRY_VERIFY_WITH_TIMEOUT(upstream.received().size() >= head.size() + first, kWaitMs);
        QCOMPARE(upstream.received(), head + body.left(first));

        client.write(body.mid(first));
        QTRY_COMPARE_WITH_TIMEOUT(upstream.received().size(), head.size() + size, kWaitMs);
        QCOMPARE(upstream.received().mid(head.size()), body);
        upstream.socket()->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer += client.readAll()).endsWith("\r\n\r\nok"), kWaitMs);
        QCOMPARE(road.proxy.requests().size(), 1);
        QCOMPARE(road.proxy.requests().first().method, QByteArray("POST"));
    }
};

KV_TEST_MAIN_CORE(TestHttpTestProxy)
#include "tst_httptestproxy.moc"

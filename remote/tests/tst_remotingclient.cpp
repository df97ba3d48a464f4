/*
 * Drives a RemotingClient on top of a client-role RemoteSessionManager with no peer behind it:
 * what the manager wants to send is caught from its outgoingRequest signal and kept in a list. The
 * manager, the client and the list are rebuilt before each test, so connections do not carry over.
 * Tests start connections, look at the session, the connection list and the caught requests, then
 * close by sid, all together or through shutdown. Requests are awaited, since they may be emitted
 * after the starting call has returned. The configurator test works on a process-wide singleton
 * instead, and its changes outlive it.
 */
#include "TestHandlers.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "foundation/common/Identifiers.h"
#include "remote/client/RemotingClient.h"
#include "remote/client/TakeoverConnectionToHost.h"
#include "remote/helper/Configurator.h"
#include "remote/proto/RemoteSessionManager.h"
#include "testsupport/TestMain.h"

#include <QtTest>

using namespace remote;
using namespace remote::proto;
using client::ConnectionToHost;
using client::RemotingClient;
using signaling::IqRequest;

namespace {
const QString kDevice = QStringLiteral("agent@kv.test/agent");

// The base configuration has no shell content, and the shell test relies on that gap to be
// refused.
std::shared_ptr<RemoteConfig> offer()
{
    return std::make_shared<RemoteConfig>(RemoteConfig{RemoteContent(REMOTE_INFO), RemoteContent(REMOTE_FILE),
                                                       RemoteContent(REMOTE_TAKEOVER)});
}

// At file scope because a Qt message handler is a plain function pointer, so the lambda installed
// below cannot capture anything.
QStringList g_logged;
} // namespace

class TestRemotingClient : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<RemoteSessionManager> m_manager;
    RemotingClient::_ptr m_client;
    QList<IqRequest::_ptr> m_sent;

    // Without the factory the manager has no authenticator to give, and connections come up
    // without a session.
    void build(bool withFactory = true)
    {
        m_sent.clear();
        m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        if (withFactory)
            m_manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        // Connected before the client exists, so that no request it causes can be missed.
        connect(m_manager.get(), &RemoteSessionManager::outgoingRequest, this,
                [this](IqRequest::_ptr request) { m_sent.append(request); });
        m_client = std::make_shared<RemotingClient>(m_manager);
        m_client->initialize(CLIENT_KORVINAL, QStringLiteral("alice"));
        // What is stored under CLIENT_NONE is the fallback for start calls that pass nullptr as
        // their configuration.
        m_client->setRemoteConfig(CLIENT_NONE, offer());
    }

private slots:
    void init() { build(); }

    void fileConnectionTakesFileAndInfoWithPayload()
    {
        const QJsonObject payload{{"chunk", 4096}};
        auto connection = m_client->startRemoteFileConnection(kDevice, nullptr, {{"token", "t"}}, payload);
        QVERIFY(std::dynamic_pointer_cast<client::RemoteConnectionToHost>(connection));
        const auto config = connection->config();
        // The base holds three contents and takeover is filtered out. The comparison includes
        // order: file comes first here although offer() lists info first.
        QCOMPARE(config->keys(), (QList<ContentType>{REMOTE_FILE, REMOTE_INFO}));
        QCOMPARE(config->value(REMOTE_FILE).payload, payload);
        QCOMPARE(config->value(REMOTE_INFO).payload, payload);
        QCOMPARE(connection->session()->type(), REMOTE_INTERACTION);
        QCOMPARE(connection->session()->user(), QStringLiteral("alice"));
        QCOMPARE(m_client->connections().size(), 1);
        QVERIFY(m_manager->getSessionBySid(connection->session()->sid()));

        // The initiate is the session's first request.
        QTRY_COMPARE(m_sent.size(), 1);
        auto session = std::dynamic_pointer_cast<RemoteSession>(connection->session());
        QCOMPARE(m_sent.first()->id(), session->requestIdPrefix() + "_1");
        // With a prefix of 17 characters, the first id "<prefix>_1" is 19 characters long.
        QCOMPARE(session->requestIdPrefix().size(), 17);
        QCOMPARE(m_sent.first()->message->action, RemoteMessage::SESSION_INITIATE);
        QCOMPARE(m_sent.first()->message->clientType, CLIENT_KORVINAL);
        QCOMPARE(m_sent.first()->to(), kDevice);
    }

    void takeoverConnectionCarriesTheToken()
    {
        auto connection = m_client->startTakeoverConnection(kDevice, QStringLiteral("relay-token"), {}, nullptr);
        QVERIFY(std::dynamic_pointer_cast<client::TakeoverConnectionToHost>(connection));
        QCOMPARE(connection->session()->type(), REMOTE_TAKEOVER);
        QVERIFY(!connection->isSuspensionSupported());
        QTRY_COMPARE(m_sent.size(), 1);
        // The token goes out as its SHA-1 string, so the peer has to compare hashes, not the token
        // itself.
        QCOMPARE(m_sent.first()->message->auth->json.value("user-token").toString(),
                 common::getSha1String(QStringLiteral("relay-token")));
    }

    void contentsMissingFromTheBaseGiveNothing()
    {
        g_logged.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            g_logged.append(text);
        });
        QVERIFY(!m_client->startRemoteShellConnection(kDevice, nullptr, {}, {}));
        // An empty device address is refused even though the base does contain info.
        QVERIFY(!m_client->startRemoteInfoConnection(QString(), nullptr, {}));
        m_client->setRemoteConfig(CLIENT_NONE, nullptr);
        QVERIFY(!m_client->startRemoteInfoConnection(kDevice, nullptr, {}));
        // A configuration passed by the caller is enough by itself, even with the base removed.
        QVERIFY(m_client->startRemoteInfoConnection(kDevice, offer(), {}));
        qInstallMessageHandler(previous);
        // Three calls were refused but two messages are expected, so one refusal does not log this
        // text.
        QCOMPARE(g_logged.filter("There are no valid contents in configuration").size(), 2);
        QCOMPARE(m_client->connections().size(), 1);
    }

    void closedConnectionLeavesListAndManager()
    {
        auto connection = m_client->startRemoteInfoConnection(kDevice, nullptr, {});
        const QString sid = connection->session()->sid();
        // An unknown sid must leave existing connections alone, hence the state still being NONE.
        m_client->closeConnection(QStringLiteral("no-such-sid"), SESSION_TIMEOUT);
        QCOMPARE(connection->state(), ConnectionToHost::NONE);
        m_client->closeConnection(sid, SESSION_TIMEOUT);
        QCOMPARE(connection->state(), ConnectionToHost::CLOSED);
        QVERIFY(m_client->connections().isEmpty());
        QVERIFY(!m_manager->getSessionBySid(sid));
        // The test's own pointer keeps the connection and its session readable after client and
        // manager have let go of them.
        QCOMPARE(connection->session()->error(), SESSION_TIMEOUT);
    }

    void shutdownEndsEverySession()
    {
        // Held here so that the states can still be read once shutdown has emptied the client's
        // list.
        QList<ConnectionToHost::_ptr> kept;
        for (int i = 0; i < 3; ++i)
            kept.append(m_client->startRemoteFileConnection(kDevice, nullptr, {}, {}));
        kept.append(m_client->startTakeoverConnection(kDevice, "t", {}, nullptr));
        QTRY_COMPARE(m_sent.size(), 4);
        // Drops the four initiates (three file, one takeover), so the next four requests can only
        // be the terminations.
        m_sent.clear();
        m_client->shutdown();
        QVERIFY(!m_client->isInitialized());
        QVERIFY(m_client->connections().isEmpty());
        QTRY_COMPARE(m_sent.size(), 4);
        for (const auto& request : qAsConst(m_sent)) {
            QCOMPARE(request->message->action, RemoteMessage::SESSION_TERMINATE);
            QCOMPARE(request->message->sessionError, END_SESSION);
            QCOMPARE(request->message->reason, RemoteMessage::STOP);
        }
        for (const auto& connection : qAsConst(kept))
            QCOMPARE(connection->state(), ConnectionToHost::CLOSED);
        // After shutdown even a complete configuration from the caller does not start a
        // connection.
        QVERIFY(!m_client->startRemoteInfoConnection(kDevice, offer(), {}));
        QVERIFY(!m_client->getRemoteConfig(CLIENT_NONE));
        m_client->shutdown(); // nothing left to do
    }

    void connectionsWithoutSessionDoNotStallClosing()
    {
        // Replaces the manager and client that init() has just built.
        build(false);
        auto connection = m_client->startRemoteInfoConnection(kDevice, nullptr, {});
        QVERIFY(connection);
        QVERIFY(!connection->session());
        QCOMPARE(connection->toJson(), QJsonObject());
        QCOMPARE(m_client->connections().size(), 1);
        // There is no session whose end could be waited for, so the connection has to leave the
        // list directly.
        m_client->closeConnections(END_SESSION);
        QVERIFY(m_client->connections().isEmpty());
    }

    void configuratorDefaults()
    {
        auto* configurator = helper::Configurator::instance();
        QCOMPARE(configurator, helper::Configurator::instance());
        // Defaults must be read before the setters below run, because the singleton keeps its
        // values for the rest of the process.
        QCOMPARE(configurator->takeoverUdpPortRange(), (std::pair<int, int>(0, 0)));
        QCOMPARE(configurator->networkProxyFallbackTimeout(), 300000);
        QVERIFY(!configurator->networkProxyFallback());
        QCOMPARE(configurator->getNetworkProxy().type(), QNetworkProxy().type());
        // The range is supplied as a callable, not as a pair.
        configurator->setTakeoverUdpPortRange([] { return std::pair<int, int>(40000, 40100); });
        QCOMPARE(configurator->takeoverUdpPortRange(), (std::pair<int, int>(40000, 40100)));
        configurator->setNetworkProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.kv.test", 3128));
        QCOMPARE(configurator->getNetworkProxy().hostName(), QStringLiteral("proxy.kv.test"));
    }

    void managerConfigEntries()
    {
        // Lookup is by client type: nothing was stored under CLIENT_API, and the entry under
        // CLIENT_NONE does not stand in for it.
        QVERIFY(!m_manager->config(CLIENT_API));
        QVERIFY(m_client->getRemoteConfig(CLIENT_NONE));
    }
};

KV_TEST_MAIN_CORE(TestRemotingClient)
#include "tst_remotingclient.moc"

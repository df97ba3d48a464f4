/*
 * Tests how a RemotingHost admits, lists, limits, expires and closes sessions, with the console
 * and host ends living in one process. A fixture joins a client-role and a host-role session
 * manager through a link, and the host under test serves the host-role one. Tests open sessions
 * from the console end, then check both the console's view (state and error) and the host's view
 * (client count and info). Host-side results of a direct call are compared at once, while whatever
 * has to reach the other end is polled with the QTRY macros, which keep the event loop running.
 */
#include "remote/auth/HostAuthFactories.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/host/RemotingHost.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/tests/support/ManagerLink.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"
#include "testsupport/hostpeer/HostAuthorisationService.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QtTest>

using namespace remote;
using namespace remote::proto;
using host::RemotingHost;
using host::SessionLimits;
using testsupport::hostpeer::HostAuthorisationService;

namespace {

const QString kConsoleJid = QStringLiteral("console@kv.test/console");
const QString kHostJid = QStringLiteral("device@kv.test/host");
// Used both as the service's setting in build() and as the default token of open(), so a plain
// open() authenticates. Changing only one of the two uses would break nearly every test.
const QString kJobToken = QStringLiteral("the-job-token");

// The config has a single entry, stored under the given type, which is why build() can take it out
// again with value(type). Its description list holds one default-constructed item.
std::shared_ptr<RemoteConfig> offer(ContentType type = REMOTE_INFO)
{
    RemoteContent content(type);
    content.description = ContentDescription{{DESCRIPTION_LIST, {ContentDescription::DescriptionItem()}}};
    return std::make_shared<RemoteConfig>(RemoteConfig{content});
}

// Records the sids of closed connections in the order the host closes them.
class ClosedOrder : public host::ConnectionMonitor::StateListener
{
public:
    QStringList closed;
    void onAccepted(const QJsonObject&) override {}
    void onAuthenticating(const QJsonObject&) override {}
    void onAuthenticated(const QJsonObject&) override {}
    void onSuspended(const QJsonObject&) override {}
    void onClosed(const QJsonObject& json) override { closed << json.value("sid").toString(); }
    void onChannelConnected(const QJsonObject&) override {}
    void onChannelDisconnected(const QJsonObject&) override {}
};

} // namespace

class TestRemotingHost : public QObject
{
    Q_OBJECT

    std::shared_ptr<RemoteSessionManager> m_console;
    // Kept by the fixture so that tests can look up the host's own end of a session by sid, which
    // is a different object from the one open() returns.
    std::shared_ptr<RemoteSessionManager> m_hostManager;
    std::unique_ptr<HostAuthorisationService> m_service;
    std::unique_ptr<testing::ManagerLink> m_link;
    std::unique_ptr<RemotingHost> m_host;

    // May be called again inside a test to replace the fixture that init() made with one using
    // other service settings. The host and the link go first because they were built on the
    // managers that are replaced next.
    void build(HostAuthorisationService::Settings settings = {kJobToken})
    {
        m_host.reset();
        m_link.reset();
        m_service = std::make_unique<HostAuthorisationService>(settings);
        m_console = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        m_console->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        m_hostManager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_HOST);
        m_hostManager->setAuthenticatorFactory(
            std::make_unique<VeskHostAuthFactory>(m_service->validation(), m_service->approval()));
        m_link = std::make_unique<testing::ManagerLink>(m_console, kConsoleJid, m_hostManager, kHostJid);
        m_host = std::make_unique<RemotingHost>(std::initializer_list<std::shared_ptr<SessionManager>>{m_hostManager});
        auto contents = testsupport::hostpeer::consoleContents();
        contents->insert(REMOTE_TAKEOVER, offer(REMOTE_TAKEOVER)->value(REMOTE_TAKEOVER));
        m_host->setRemoteConfig(CLIENT_KORVINAL, contents);
        m_host->initialize();
    }

    // Returns without waiting, so callers must poll for the state they expect. Only a takeover
    // offers content of its own type; a REMOTE_INTERACTION session, the default, carries a
    // REMOTE_INFO offer.
    RemoteSession::_ptr open(ContentType type = REMOTE_INTERACTION, const QString& token = kJobToken)
    {
        return m_console->connect(kHostJid, {{"token", token}}, type, CLIENT_KORVINAL,
                                  offer(type == REMOTE_TAKEOVER ? REMOTE_TAKEOVER : REMOTE_INFO), "alice");
    }

    // Gives null if the session is not authenticated within 10 seconds. Callers have to QVERIFY
    // the result themselves, since a failed QVERIFY only returns from the function it stands in.
    RemoteSession::_ptr openAuthenticated()
    {
        auto session = open();
        if (!QTest::qWaitFor([&] { return session->state() == Session::AUTHENTICATED; }, 10000))
            return nullptr;
        return session;
    }

private slots:
    void init() { build(); }
    void cleanup()
    {
        m_host.reset();
        m_link.reset();
        m_service.reset();
        m_console.reset();
        m_hostManager.reset();
    }

    void acceptedSessionIsServedAndClosedOnShutdown()
    {
        auto session = openAuthenticated();
        QVERIFY(session);
        QCOMPARE(session->acceptionReason(), Session::ByRule);
        QCOMPARE(m_host->clientCount(), 1);
        QCOMPARE(m_host->getClientsInfo(true).size(), std::size_t(1));
        QCOMPARE(m_host->getClientsInfo(true).front().value("sid").toString(), session->sid());
        QVERIFY(m_host->isInitialized());

        m_host->shutdown();
        // The count is zero as soon as shutdown() returns, but the console end learns of the close
        // later, hence the polling below.
        QCOMPARE(m_host->clientCount(), 0);
        QVERIFY(!m_host->isInitialized());
        QTRY_COMPARE(session->state(), Session::CLOSED);
        QCOMPARE(session->error(), END_SESSION);
        // Later peers find no acceptor.
        auto late = open();
        QTRY_COMPARE(late->state(), Session::CLOSED);
        QCOMPARE(m_host->clientCount(), 0);
    }

    void sessionsBeingDecidedAreListed()
    {
        build({kJobToken, HostAuthorisationService::Approval::Ok, 0, 60000});
        auto session = open();
        QTRY_COMPARE(m_host->clientCount(), 1);
        QTRY_COMPARE(session->state(), Session::AUTHENTICATING);
        // Passing true leaves out a session that is still authenticating, whereas clientCount()
        // and getClientsInfo(false) include it.
        QVERIFY(m_host->getClientsInfo(true).empty());
        QCOMPARE(m_host->getClientsInfo(false).size(), std::size_t(1));
    }

    void peerCloseRemovesTheClient()
    {
        auto session = openAuthenticated();
        QVERIFY(session);
        const QString sid = session->sid();
        session->closeSession(END_SESSION);
        QTRY_COMPARE(m_host->clientCount(), 0);
        QTRY_VERIFY(!m_hostManager->getSessionBySid(sid));
        QTest::qWait(20); // the deferred destruction runs
    }

    // The limit is compared with the sessions already present: the second arrives at count 1,
    // which does not exceed 1, and the third at count 2, which does. So a limit of 1 lets two
    // sessions in.
    void thirdRemoteSessionIsRefusedWithLimitOne()
    {
        testsupport::LogCapture log;
        QVERIFY(openAuthenticated());
        QVERIFY(openAuthenticated());
        auto third = open();
        QTRY_COMPARE(third->state(), Session::CLOSED);
        QCOMPARE(third->error(), HOST_OVERLOAD);
        QVERIFY(log.contains("Remote session count (2) exceeded the limit: 1"));
        QCOMPARE(m_host->clientCount(), 2);
    }

    void takeoverWithoutScreenHostFailsAtStart()
    {
        // No screen host is set: the takeover is admitted, and once
        // authenticated its host session cannot start.
        auto takeover = open(REMOTE_TAKEOVER);
        QTRY_COMPARE(takeover->state(), Session::CLOSED);
        QCOMPARE(int(takeover->error()), int(UNKNOWN_ERROR));
        QTRY_COMPARE(m_host->clientCount(), 0);
    }

    void loweredLimitClosesNewestFirst()
    {
        ClosedOrder order;
        m_host->monitor().addStateListener(&order);
        auto first = openAuthenticated();
        auto second = openAuthenticated();
        QVERIFY(first && second);
        m_host->setSessionLimits(CLIENT_KORVINAL, {1, 1}); // the same limits: nothing closes
        QCOMPARE(m_host->clientCount(), 2);
        m_host->setSessionLimits(CLIENT_KORVINAL, {0, 0});
        // Compared without polling: both closes are reported to the listener before
        // setSessionLimits() returns.
        QCOMPARE(order.closed, (QStringList{second->sid(), first->sid()}));
        QCOMPARE(m_host->clientCount(), 0);
        QTRY_COMPARE(first->state(), Session::CLOSED);
        QCOMPARE(first->error(), OK);
        QCOMPARE(m_host->sessionLimits().remoteLimit, 0);
        // The listener is a local variable and the host lives on until cleanup(), so it must be
        // unregistered here.
        m_host->monitor().removeStateListener(&order);
    }

    // The last two columns are the limits expected after {0, 5} is applied to a host that starts
    // at {1, 1}. Type 2 takes both values, type 1 only the remote one, and the other types change
    // nothing.
    void limitsByClientType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("remote");
        QTest::addColumn<int>("takeover");
        QTest::newRow("api") << 1 << "durevez" << 0 << 1;
        QTest::newRow("console") << 2 << "korvinal" << 0 << 5;
        QTest::newRow("brollan") << 3 << "brollan" << 1 << 1;
        QTest::newRow("default") << 0 << "default" << 1 << 1;
        QTest::newRow("unknown") << 9 << "" << 1 << 1;
    }

    void limitsByClientType()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, remote);
        QFETCH(int, takeover);
        testsupport::LogCapture log;
        m_host->setSessionLimits(ClientType(type), {0, 5});
        // The log line is expected in every row, even where the limits stay as they were.
        QVERIFY(log.contains(QStringLiteral("Setting limits: type = %1, { remoteLimit: 0, takeoverLimit: 5 }").arg(name)));
        QCOMPARE(m_host->sessionLimits().remoteLimit, remote);
        QCOMPARE(m_host->sessionLimits().takeoverLimit, takeover);
    }

    // No test code triggers the expiry here; the host's own periodic watch has to find the idle
    // session and close it.
    void idleSessionsAreClosedOrSuspended()
    {
        m_host->setExpiryLimits({7200000, 300});
        m_host->setWatchInterval(100);
        m_host->initialize();
        auto idle = openAuthenticated();
        QVERIFY(idle);
        QTRY_COMPARE_WITH_TIMEOUT(m_host->clientCount(), 0, 10000);
        QTRY_COMPARE(idle->state(), Session::CLOSED);
        QCOMPARE(idle->error(), SESSION_TIMEOUT);
    }

    void expiredSessionsAreSuspendedOrClosed()
    {
        m_host->setExpiryLimits({7200000, 300});
        auto suspendable = openAuthenticated();
        auto plain = openAuthenticated();
        QVERIFY(suspendable && plain);
        auto hostSide = m_hostManager->getSessionBySid(suspendable->sid());
        QVERIFY(hostSide);
        hostSide->setSuspendOnConnectionLoss(true);
        // Outlasts the 300 set above, so both sessions have expired when the watch is run by hand.
        QTest::qWait(400);
        m_host->onSessionsWatch();
        QCOMPARE(hostSide->state(), Session::SUSPENDED);
        // A suspended session still counts as a client, though getClientsInfo(true) no longer
        // lists it.
        QCOMPARE(m_host->clientCount(), 1);
        QVERIFY(m_host->getClientsInfo(true).empty());
        QTRY_COMPARE(plain->state(), Session::CLOSED);
        QCOMPARE(plain->error(), SESSION_TIMEOUT);
    }

    void shutdownWithASilentSession()
    {
        auto quiet = openAuthenticated();
        auto other = openAuthenticated();
        QVERIFY(quiet && other);
        // Closed behind the connection's back: it will report nothing.
        auto hostSide = m_hostManager->getSessionBySid(quiet->sid());
        auto* handler = hostSide->stateHandler();
        // With the handler detached, the close goes unnoticed by the host, which still holds the
        // client when shutdown() begins. Shutdown must then drop it without a report and log that.
        hostSide->setStateHandler(nullptr);
        hostSide->closeSession(END_SESSION);
        hostSide->setStateHandler(handler);
        testsupport::LogCapture log;
        m_host->shutdown();
        QCOMPARE(m_host->clientCount(), 0);
        QTRY_COMPARE(other->state(), Session::CLOSED);
        QVERIFY(log.contains("did not report its close"));
    }

    void wrongTokenFailsAuthentication()
    {
        auto session = open(REMOTE_INTERACTION, QStringLiteral("another-token"));
        QTRY_COMPARE(session->state(), Session::CLOSED);
        QCOMPARE(session->error(), AUTHENTICATION_FAILED);
        QTRY_COMPARE(m_host->clientCount(), 0);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code is included below, after
// the class.
KV_TEST_MAIN_CORE(TestRemotingHost)
#include "tst_remotinghost.moc"

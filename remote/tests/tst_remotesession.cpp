/*
 * Runs the client side of remote sessions against a scripted agent, with stanzas passing through a
 * real XMPP server started for the test run. The server and the console's connection are set up
 * once; the agent, its host logic, the session manager and the client are rebuilt for each test. A
 * test opens a connection, lets the event loop run until a state or request appears, and then
 * compares the recorded states with the stanzas that reached the agent. State changes travel from
 * the session through a recorder to the connection and on to an observer, so both levels can be
 * checked separately.
 */
#include "TestHandlers.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/host/RemoteClientMonitor.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <list>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QtTest>

using namespace remote;
using namespace remote::proto;
using client::ConnectionToHost;
using client::RemoteConnectionToHost;
using testsupport::FakeAgent;
using testsupport::FakeHost;

namespace {

// An upper limit and not a delay: the waits that use it end as soon as their condition holds.
const int kWaitMs = 10000;

// Records the session's states and passes them on to the connection.
class SessionStates : public Session::StateHandler
{
public:
    void onStateChanged(Session::State previous, Session::State current) override
    {
        // Recorded before it is passed on, so that a further change set off by the connection's
        // reaction is listed after this one and not ahead of it.
        states.append(current);
        if (next)
            next->onStateChanged(previous, current);
    }
    QList<Session::State> states;
    // Not owned. While it is null, states are recorded and go no further; open() sets it.
    Session::StateHandler* next = nullptr;
};

// Records what a connection reports.
class ConnectionStates : public ConnectionToHost::StateHandler
{
public:
    // States are kept as plain ints so that they can be compared with the lists in the test data
    // tables.
    void onConnectionStateChanged(std::shared_ptr<ConnectionToHost>, ConnectionToHost::State state) override
    {
        states.append(int(state));
    }
    void onConnectionReady(std::shared_ptr<ConnectionToHost>, bool) override {}
    QList<int> states;
};

// Offers the file, info and takeover contents with the same two rights. An accept that names just
// remote-shell has nothing in common with this and ends the session as incompatible.
std::shared_ptr<RemoteConfig> offer()
{
    // Items equal to the agent's bare <list/> and <download/>.
    const ContentDescription::Items plain{ContentDescription::DescriptionItem()};
    ContentDescription rights{{DESCRIPTION_LIST, plain}, {DESCRIPTION_DOWNLOAD, plain}};
    RemoteContent file(REMOTE_FILE);
    file.description = rights;
    RemoteContent info(REMOTE_INFO);
    info.description = rights;
    RemoteContent takeover(REMOTE_TAKEOVER);
    takeover.description = rights;
    return std::make_shared<RemoteConfig>(RemoteConfig{file, info, takeover});
}

// Global because a Qt message handler is a plain function pointer and cannot carry an object
// along.
QStringList g_logged;
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged.append(text);
}

} // namespace

// The server, the console with its extension and the two extra agents stay for the whole run. The
// agent, host, manager, client and observer belong to a single test: init() creates them and
// cleanup() releases them in a fixed order.
class TestRemoteSession : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    std::unique_ptr<QXmppClient> m_console;
    // Owned by m_console once added to it, so it is not to be deleted here and is valid just as
    // long as the console exists.
    signaling::XmppRemotingExtension* m_extension = nullptr;
    std::unique_ptr<FakeAgent> m_agent;
    std::unique_ptr<FakeHost> m_host;
    FakeAgent m_intruder;
    FakeAgent m_agentOtherResource;
    std::shared_ptr<RemoteSessionManager> m_manager;
    client::RemotingClient::_ptr m_client;
    std::shared_ptr<ConnectionStates> m_observer;
    // Sessions outlive a test function until cleanup: so do their recorders.
    std::list<SessionStates> m_recorders;

    // Hands out a reference that stays good when more recorders are added, because a std::list
    // does not move its elements. Sessions keep raw pointers to them, so a container that
    // reallocates would leave those dangling as soon as a test asked for a second one.
    SessionStates& recorder()
    {
        m_recorders.emplace_back();
        return m_recorders.back();
    }

    bool connectConsole()
    {
        // The spy has to exist before connecting starts. wait() counts just the signals that come
        // while it runs, so isConnected() covers a connection that was up before.
        QSignalSpy up(m_console.get(), &QXmppClient::connected);
        m_console->connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
        return up.wait(kWaitMs) || m_console->isConnected();
    }

    // The full JID, resource included. A request sent to the bare JID would be handled by the
    // server and would not reach this client.
    QString consoleJid() const { return m_console->configuration().jid(); }

    // A data connection to the agent, with the session's states recorded.
    std::shared_ptr<RemoteConnectionToHost> open(SessionStates& states)
    {
        // The cast gives null if no connection was started or if it is of another type, and the
        // caller gets that null.
        auto connection = std::dynamic_pointer_cast<RemoteConnectionToHost>(
            m_client->startRemoteFileConnection(m_agent->jid(), nullptr, {{"token", "job-token-1"}}, {}));
        if (!connection)
            return nullptr;
        connection->addObserver(m_observer);
        // The recorder learns its successor before it is installed, so no change is recorded
        // without being passed on. The session is already CONNECTING at this point, which is why
        // the recorded lists begin with the state after that.
        states.next = connection.get();
        connection->session()->setStateHandler(&states);
        return connection;
    }

    // The plain session interface is not enough for tests that read the request id prefix or
    // shorten the request timeout.
    static std::shared_ptr<RemoteSession> sessionOf(const std::shared_ptr<RemoteConnectionToHost>& connection)
    {
        return std::dynamic_pointer_cast<RemoteSession>(connection->session());
    }

    // Requests of one action the agent got in this test, in order.
    QList<FakeAgent::Request> received(const QString& action, const QString& type = QStringLiteral("set")) const
    {
        // Collected anew on every call, so the QTRY macros can poll its size while requests come
        // in.
        QList<FakeAgent::Request> found;
        for (const auto& request : m_agent->requests()) {
            if (request.action == action && request.type == type)
                found.append(request);
        }
        return found;
    }

    // The console's answer to a request an agent sent, once it came.
    static FakeAgent::Request answerTo(const FakeAgent& agent, const QString& id)
    {
        // An answer bears the id of its request and any type but "set". If there is none yet, the
        // empty request returned has an empty id, which is what waitForAnswer() tests for.
        for (const auto& request : agent.requests()) {
            if (request.id == id && request.type != QLatin1String("set"))
                return request;
        }
        return {};
    }

    static bool waitForAnswer(const FakeAgent& agent, const QString& id)
    {
        return QTest::qWaitFor([&] { return !answerTo(agent, id).id.isEmpty(); }, kWaitMs);
    }

    // Asks the info provider and counts how often its reply comes.
    struct Asked
    {
        int calls = 0;
        QJsonObject reply;
        // Starts as a failure, so an OK seen later has to come from a reply.
        base::Error error{base::FAIL};
    };
    // The callback shares ownership of the record, so a reply that comes after the test function
    // has returned still has a valid place to write to.
    static void ask(const std::shared_ptr<RemoteConnectionToHost>& connection, const QJsonObject& arguments,
                    std::shared_ptr<Asked> asked)
    {
        connection->getProvider<testhandlers::InfoProvider>()->ask(
            "system-info", arguments, [asked](const QJsonObject& reply, const base::Error& error) {
                ++asked->calls;
                asked->reply = reply;
                asked->error = error;
            });
    }

    // Gives up waiting after the time limit but returns the connection all the same, so a caller
    // that needs CONNECTED has to check the state itself.
    std::shared_ptr<RemoteConnectionToHost> authenticated(SessionStates& states)
    {
        auto connection = open(states);
        if (connection)
            QTest::qWaitFor([&] { return connection->state() == ConnectionToHost::CONNECTED; }, kWaitMs);
        return connection;
    }

private slots:
    // Runs once before the tests. Accounts have to exist before a client logs in with them, and
    // each password is "pw-" plus the account name. Two further agents log in here: one under a
    // foreign account, and one under the agent's account with another resource.
    void initTestCase()
    {
        testhandlers::registerTestHandlers();
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        for (const char* user : {"console", "agent", "intruder"})
            QVERIFY(m_server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user)));
        QVERIFY(m_intruder.connectTo(m_server, "intruder", "pw-intruder"));
        QVERIFY(m_agentOtherResource.connectTo(m_server, "agent", "pw-agent", kWaitMs, "second"));
        m_console = std::make_unique<QXmppClient>();
        m_extension = new signaling::XmppRemotingExtension;
        m_console->addExtension(m_extension);
        QVERIFY(connectConsole());
    }

    // Runs before each test and row. The new agent starts with an empty request list, so
    // received() counts just the current test. The manager is new too, but it is registered with
    // the one extension that lives on the console for the whole run.
    void init()
    {
        m_agent = std::make_unique<FakeAgent>();
        QVERIFY(m_agent->connectTo(m_server, "agent", "pw-agent"));
        m_host = std::make_unique<FakeHost>(*m_agent);
        m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        m_manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        m_manager->registerSignaller(m_extension);
        m_client = std::make_shared<client::RemotingClient>(m_manager);
        m_client->initialize(CLIENT_KORVINAL, "alice");
        m_client->setRemoteConfig(CLIENT_NONE, offer());
        m_observer = std::make_shared<ConnectionStates>();
    }

    // The order matters. The shutdown ends the open sessions while the agent is still online, and
    // then the client and manager are released. One turn of the event loop follows so that the
    // connections can go.
    void cleanup()
    {
        m_client->shutdown();
        m_client.reset();
        m_manager.reset();
        QTest::qWait(0); // connections let go on the next turn
        // Not before this point, because sessions hold raw pointers to the recorders until they
        // are gone.
        m_recorders.clear();
        // The host was built on the agent, so it goes first.
        m_host.reset();
        m_agent->disconnectFromServer();
        m_agent.reset();
    }

    // Follows a session from opening over authentication and three queries to an orderly end,
    // checking the local states and the stanzas the agent received at each stage.
    void sessionAuthenticatesAndCarriesQueries()
    {
        SessionStates& states = recorder();
        auto connection = open(states);
        QVERIFY(connection);
        auto session = sessionOf(connection);
        // The event loop has not run since open(), so no answer can have been handled yet.
        QCOMPARE(session->state(), Session::CONNECTING);
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CONNECTED, kWaitMs);
        QCOMPARE(states.states, (QList<Session::State>{Session::ACCEPTED, Session::AUTHENTICATED}));
        // Numbers of ConnectionToHost states. The last, 3, is the CONNECTED just waited for; with
        // approval turns a 2 comes before it, as the next test shows.
        QCOMPARE(m_observer->states, (QList<int>{1, 3}));
        QCOMPARE(session->acceptionReason(), Session::ByUser);

        const auto initiate = received("session-initiate");
        QCOMPARE(initiate.size(), 1);
        // Request ids are a prefix of the session and a running number, which is 1 for the
        // initiate.
        QCOMPARE(initiate.first().id, session->requestIdPrefix() + "_1");
        const QJsonObject auth = FakeAgent::bodyJson(initiate.first(), "authentication");
        QCOMPARE(auth.value("auth-method").toString(), QStringLiteral("twostep_secret_shared"));
        QVERIFY(QRegularExpression("^[0-9a-f]{40}$").match(auth.value("user-token").toString()).hasMatch());
        // Exactly two entries, the method and the 40-digit token, so the job token is not sent
        // along in a field of its own.
        QCOMPARE(auth.size(), 2);

        // The negotiated contents got their handlers; others none.
        QVERIFY(connection->getProvider<testhandlers::InfoProvider>());
        QVERIFY(connection->getProvider<testhandlers::FileProvider>());

        QList<std::shared_ptr<Asked>> all;
        // All three questions go out before the loop runs again, so replies have to be matched to
        // their requests. Each echoes the number it was asked with, which would expose a mix-up.
        for (int i = 0; i < 3; ++i) {
            all.append(std::make_shared<Asked>());
            ask(connection, {{"n", i}}, all.last());
        }
        for (int i = 0; i < 3; ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(all[i]->calls, 1, kWaitMs);
            QCOMPARE(all[i]->error.errorCode(), base::OK);
            QCOMPARE(all[i]->reply.value("echo").toObject(), (QJsonObject{{"n", i}}));
        }
        const auto data = received("session-data");
        QCOMPARE(data.size(), 3);
        const auto attributes = FakeAgent::bodyAttributes(data.first(), "data");
        QCOMPARE(attributes.value("format"), QStringLiteral("json-deflate"));
        QCOMPARE(attributes.value("encoding"), QStringLiteral("base64"));
        // Leaves time for a reply to be delivered a second time before the counts are checked
        // again.
        QTest::qWait(50);
        for (const auto& asked : qAsConst(all))
            QCOMPARE(asked->calls, 1);

        connection->disconnect(END_SESSION);
        // The connection closes within the call, while the terminate request takes its way through
        // the server and has to be waited for.
        QCOMPARE(connection->state(), ConnectionToHost::CLOSED);
        QTRY_COMPARE_WITH_TIMEOUT(received("session-terminate").size(), 1, kWaitMs);
        const QByteArray terminate = received("session-terminate").first().xml;
        QVERIFY(terminate.contains("<stop"));
        QVERIFY(terminate.contains("end-session"));
        // Neither the client nor the manager keeps an ended session.
        QVERIFY(m_client->connections().isEmpty());
        QVERIFY(!m_manager->getSessionBySid(session->sid()));
    }

    // The host asks twice before it admits the client. The console answers each turn with a
    // session-info, so there are two of them, yet AUTHENTICATING is recorded just once: a second
    // turn in the same state is no state change.
    void approvalTurnsPassThroughAuthenticating()
    {
        m_host->approvalTurns = 2;
        SessionStates& states = recorder();
        auto connection = open(states);
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CONNECTED, kWaitMs);
        QCOMPARE(states.states,
                 (QList<Session::State>{Session::ACCEPTED, Session::AUTHENTICATING, Session::AUTHENTICATED}));
        QCOMPARE(m_observer->states, (QList<int>{1, 2, 3}));
        const auto turns = received("session-info");
        QCOMPARE(turns.size(), 2);
        for (const auto& turn : turns) {
            // The whole body is compared, so these answers carry no user token.
            QCOMPARE(FakeAgent::bodyJson(turn, "authentication"),
                     (QJsonObject{{"user-info", "awaiting-approval"}, {"auth-method", "twostep_secret_shared"}}));
        }
    }

    // The expected lists hold what the observer sees from resume() on. They start with 5,
    // RESUMING, and end with 3, CONNECTED; the host's wish to authenticate again adds the 2 in
    // between.
    void suspendAndResume_data()
    {
        QTest::addColumn<bool>("resumeWithAuth");
        QTest::addColumn<QList<int>>("afterResume");
        QTest::newRow("resume re-authenticates") << true << QList<int>{5, 2, 3};
        QTest::newRow("resume completes at once") << false << QList<int>{5, 3};
    }

    void suspendAndResume()
    {
        QFETCH(bool, resumeWithAuth);
        QFETCH(QList<int>, afterResume);
        m_host->resumeWithAuth = resumeWithAuth;
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        QVERIFY(connection->isSuspensionSupported());
        // Kept so that the test can show, after the resume, that the dispatcher still has the very
        // same handler object and did not build a new one.
        auto handler = std::dynamic_pointer_cast<testhandlers::InfoHandler>(connection->dispatcher()->handlerOf(DATA_SYSTEM_INFO));

        QVERIFY(connection->suspend());
        QCOMPARE(connection->state(), ConnectionToHost::SUSPENDED);
        // Suspending freezes the handler once. The second suspend() is refused because the
        // connection is already suspended.
        QCOMPARE(handler->frozen, 1);
        QVERIFY(!connection->suspend());
        QTRY_COMPARE_WITH_TIMEOUT(received("session-suspend").size(), 1, kWaitMs);

        // Drops the states from opening and suspending, so the comparison covers the resume alone.
        m_observer->states.clear();
        QVERIFY(connection->resume());
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CONNECTED, kWaitMs);
        QCOMPARE(m_observer->states, afterResume);
        const auto resume = received("session-resume");
        QCOMPARE(resume.size(), 1);
        // The resume request carries the token in both rows, whether or not the host goes on to
        // ask for authentication.
        QVERIFY(FakeAgent::bodyJson(resume.first(), "authentication").contains("user-token"));
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(connection->dispatcher()->handlerOf(DATA_SYSTEM_INFO), std::static_pointer_cast<handler::DataHandler>(handler));

        auto asked = std::make_shared<Asked>();
        ask(connection, {{"after", "resume"}}, asked);
        QTRY_COMPARE_WITH_TIMEOUT(asked->calls, 1, kWaitMs);
        QCOMPARE(asked->error.errorCode(), base::OK);
    }

    // The version in the agent's accept decides whether a connection can be suspended. With
    // version 1 both calls return false, nothing is sent and the connection stays usable.
    void versionOnePeerCannotSuspend()
    {
        m_host->acceptVersion = "1";
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        QVERIFY(!connection->isSuspensionSupported());
        QVERIFY(!connection->suspend());
        QVERIFY(!connection->resume());
        // Gives a wrongly sent request time to reach the agent, since its absence is what gets
        // checked.
        QTest::qWait(100);
        QVERIFY(received("session-suspend").isEmpty());
        QCOMPARE(connection->state(), ConnectionToHost::CONNECTED);
    }

    // Accepts that the client has to turn down, each with the error it should end in. The error
    // travels as an int and is compared as one.
    void acceptsThatEndTheSession_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("withAuth");
        QTest::addColumn<bool>("reject");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("errorName");
        QTest::newRow("no common content")
            << QByteArray("<content name=\"remote-shell\"><description xmlns=\"scheme\"><list/></description></content>")
            << true << false << int(INCOMPATIBLE_CONTENT) << QByteArray("incompatible-content");
        // Qt Test calls the data function before init(), so m_host does not exist yet. A temporary
        // host lends its default contents, and the temporaries last until the end of the
        // statement.
        QTest::newRow("no auth body") << FakeHost(*std::make_unique<FakeAgent>()).acceptContents << false << false
                                      << int(INCOMPATIBLE_PROTOCOL) << QByteArray("incompatible-protocol");
        QTest::newRow("empty answer rejects") << FakeHost(*std::make_unique<FakeAgent>()).acceptContents << true << true
                                              << int(INCOMPATIBLE_PROTOCOL) << QByteArray("incompatible-protocol");
    }

    // The session is closed locally, and the agent is told with a terminate. The reason is
    // incompatible-parameters in each row; the error code tells the cases apart.
    void acceptsThatEndTheSession()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, withAuth);
        QFETCH(bool, reject);
        QFETCH(int, error);
        QFETCH(QByteArray, errorName);
        m_host->acceptContents = contents;
        m_host->acceptWithAuth = withAuth;
        m_host->rejectInstead = reject;
        SessionStates& states = recorder();
        auto connection = open(states);
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CLOSED, kWaitMs);
        QCOMPARE(int(connection->session()->error()), error);
        QTRY_COMPARE_WITH_TIMEOUT(received("session-terminate").size(), 1, kWaitMs);
        const QByteArray terminate = received("session-terminate").first().xml;
        QVERIFY2(terminate.contains("<incompatible-parameters"), terminate.constData());
        // Matched together with the surrounding markup, so the code has to be the element's entire
        // text.
        QVERIFY2(terminate.contains(">" + errorName + "</error-code>"), terminate.constData());
        QVERIFY(m_client->connections().isEmpty());
    }

    // Sends five out-of-place requests to a running session and checks the answer to each. They
    // are all sent before the first wait, and ids keep the answers apart. At the end the session
    // has to be in the state it started from.
    void repliesToBadPeers()
    {
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        const QString sid = connection->session()->sid();
        const QString console = consoleJid();

        // The sid and the sender are right here; it is the action that earns the bad-request.
        const QString transport = m_agent->sendRemote(console, "transport-info", sid);
        const QString intruding = m_intruder.sendRemote(console, "session-info", sid);
        // Another resource of the agent's own account is let through, while the foreign account
        // above gets jid-malformed. The sender is therefore not held to the exact resource that
        // accepted the session.
        const QString sameAccount = m_agentOtherResource.sendRemote(console, "session-info", sid);
        // A sid that does not exist gets the same jid-malformed as a foreign sender.
        const QString unknown = m_agent->sendRemote(console, "session-info", "no-such-sid");
        // A second accept with complete contents arrives when the session is already
        // authenticated, and is refused as unexpected for that state.
        const QString lateAccept = m_agent->sendRemote(console, "session-accept", sid,
                                                       m_host->acceptContents
                                                           + FakeAgent::bodyXml("authentication", {{"auth-key", "again"}}));
        QVERIFY(waitForAnswer(*m_agent, transport));
        QVERIFY(waitForAnswer(m_intruder, intruding));
        QVERIFY(waitForAnswer(m_agentOtherResource, sameAccount));
        QVERIFY(waitForAnswer(*m_agent, unknown));
        QVERIFY(waitForAnswer(*m_agent, lateAccept));
        QVERIFY(answerTo(*m_agent, transport).xml.contains("bad-request"));
        QVERIFY(answerTo(m_intruder, intruding).xml.contains("jid-malformed"));
        QVERIFY(!answerTo(m_agentOtherResource, sameAccount).xml.contains("<error"));
        QVERIFY(answerTo(*m_agent, unknown).xml.contains("jid-malformed"));
        QVERIFY(answerTo(*m_agent, lateAccept).xml.contains("unexpected-request"));
        QCOMPARE(connection->state(), ConnectionToHost::CONNECTED);
        QCOMPARE(connection->session()->state(), Session::AUTHENTICATED);
    }

    // The host asks for approval but leaves the client's answer without a reply, which holds the
    // connection in APPROVING. The data request sent then is well-formed and has the same command
    // that is served after authentication, so the refusal rests on the state alone.
    void dataFromAPeerNotYetAdmittedIsRefused()
    {
        m_host->approvalTurns = 1;
        m_host->answerApprovals = false;
        SessionStates& states = recorder();
        auto connection = open(states);
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::APPROVING, kWaitMs);
        const QString data = m_agent->sendRemote(consoleJid(), "session-data", connection->session()->sid(),
                                                 FakeAgent::bodyXml("data", {{"cmd", "system-info"}}, "json", "remote-info"));
        QVERIFY(waitForAnswer(*m_agent, data));
        QVERIFY(answerTo(*m_agent, data).xml.contains("unexpected-request"));
        QCOMPARE(connection->state(), ConnectionToHost::APPROVING);
    }

    // Sends one request that a handler knows and one for a data name without a handler. Both are
    // answered, and neither leaves the agent waiting.
    void dataRequestFromTheAgentIsServed()
    {
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        const QString sid = connection->session()->sid();
        const QString served = m_agent->sendRemote(consoleJid(), "session-data", sid,
                                                   FakeAgent::bodyXml("data", {{"cmd", "system-info"}, {"persist", 3}},
                                                                      "json", "remote-info"));
        const QString unknown = m_agent->sendRemote(consoleJid(), "session-data", sid,
                                                    FakeAgent::bodyXml("data", {{"cmd", "proc-list"}}, "json", "remote-process"));
        QVERIFY(waitForAnswer(*m_agent, served));
        QVERIFY(waitForAnswer(*m_agent, unknown));
        const QJsonObject reply = FakeAgent::bodyJson(answerTo(*m_agent, served), "data");
        // The persist value of the request comes back unchanged beside the reply, which the agent
        // can use to match the two.
        QCOMPARE(reply.value("persist").toInt(), 3);
        QCOMPARE(reply.value("reply").toObject().value("os").toString(), QStringLiteral("test"));
        // The refusal also arrives as a data body, with the code inside an error object.
        const QJsonObject refused = FakeAgent::bodyJson(answerTo(*m_agent, unknown), "data");
        QCOMPARE(refused.value("error").toObject().value("error").toInt(), 3007);
    }

    void unansweredQueryTimesOutOnce()
    {
        m_host->answerData = false;
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        // Shortened after authentication, so the handshake itself is not subject to the 300 ms.
        sessionOf(connection)->setRequestTimeout(300);
        auto asked = std::make_shared<Asked>();
        ask(connection, {}, asked);
        QTRY_COMPARE_WITH_TIMEOUT(asked->calls, 1, kWaitMs);
        QCOMPARE(asked->error.errorCode(), base::EXPIRED);
        // The count has to stay at one: once a query has expired, its callback must not run again.
        QTest::qWait(100);
        QCOMPARE(asked->calls, 1);
        // An expired query does not end the connection.
        QCOMPARE(connection->state(), ConnectionToHost::CONNECTED);
    }

    // Follows two queries that miss the authenticated state: one asked before a suspend and
    // answered after it, and one asked while suspended. Both callers hear EXPIRED, and each
    // exactly once.
    void answersOutsideAuthenticatedStillReachTheCaller()
    {
        m_host->answerData = false;
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        auto late = std::make_shared<Asked>();
        ask(connection, {}, late);
        // The query has to be with the agent before the suspend, or there would be no request for
        // it to answer later.
        QTRY_COMPARE_WITH_TIMEOUT(m_host->unansweredData().size(), 1, kWaitMs);
        QVERIFY(connection->suspend());

        auto suspended = std::make_shared<Asked>();
        ask(connection, {}, suspended);
        QCOMPARE(suspended->calls, 0); // never inside the call
        QTRY_COMPARE_WITH_TIMEOUT(suspended->calls, 1, kWaitMs);
        QCOMPARE(suspended->error.errorCode(), base::EXPIRED);

        // The agent's answer is a proper result, but it arrives while the session is suspended, so
        // the caller gets an error instead of the reply.
        m_agent->sendResult(m_host->unansweredData().first());
        QTRY_COMPARE_WITH_TIMEOUT(late->calls, 1, kWaitMs);
        QCOMPARE(late->error.errorCode(), base::EXPIRED);
        QTest::qWait(100);
        QCOMPARE(late->calls, 1);
        QCOMPARE(suspended->calls, 1);
    }

    void pingsOnItsIntervalWithoutBody()
    {
        // Set on the client before the connection is opened: a ping each 100 ms and the usual
        // limit for connecting.
        m_client->setConnectionTimings(100, RemoteConnectionToHost::kConnectTimeoutMs);
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        QVERIFY(connection->isPinging());
        // The limit for connecting ends with authentication, and pinging runs from then on.
        QVERIFY(!connection->isConnectTimerRunning());
        // This host asks for no approval, so the session-info requests seen here are the pings.
        // Three of them show that the timer repeats.
        QTRY_VERIFY_WITH_TIMEOUT(received("session-info").size() >= 3, kWaitMs);
        for (const auto& ping : received("session-info")) {
            QVERIFY(!FakeAgent::hasChild(ping, "info"));
            QVERIFY(!FakeAgent::hasChild(ping, "authentication"));
        }
        QVERIFY(connection->suspend());
        QVERIFY(!connection->isPinging());
    }

    // The host does not accept the session, so the 300 ms limit closes it. The agent is told with
    // the reason decline and a timeout code, which sets this apart from an ordinary end.
    void notAuthenticatedWithinTheLimitEnds()
    {
        m_client->setConnectionTimings(RemoteConnectionToHost::kPingIntervalMs, 300);
        m_host->acceptSessions = false;
        SessionStates& states = recorder();
        auto connection = open(states);
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CLOSED, kWaitMs);
        QCOMPARE(connection->session()->error(), SESSION_REJECTED_BY_TIMEOUT);
        QTRY_COMPARE_WITH_TIMEOUT(received("session-terminate").size(), 1, kWaitMs);
        QVERIFY(received("session-terminate").first().xml.contains(">session-rejected-timeout</error-code>"));
        QVERIFY(received("session-terminate").first().xml.contains("<decline"));
    }

    // Past the connecting limit a resuming session is suspended again, not
    // closed; it can resume later.
    void resumingPastTheLimitSuspendsAgain()
    {
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->suspend());
        m_host->answerResumes = false;
        // Set after the first authentication, so it is the resume that runs into it.
        connection->setConnectTimeout(300);
        m_observer->states.clear();
        QVERIFY(connection->resume());
        QVERIFY(connection->isConnectTimerRunning());
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::SUSPENDED, kWaitMs);
        QCOMPARE(m_observer->states, (QList<int>{ConnectionToHost::RESUMING, ConnectionToHost::SUSPENDED}));
        QCOMPARE(connection->session()->state(), Session::SUSPENDED);
        QVERIFY(!connection->isConnectTimerRunning());
        // Two suspend requests: one from the test's own suspend() and one sent when the limit
        // passed.
        QTRY_COMPARE_WITH_TIMEOUT(received("session-suspend").size(), 2, kWaitMs);
        QVERIFY(received("session-terminate").isEmpty());

        // With the host answering again the same connection resumes, so running into the limit has
        // not used it up.
        m_host->answerResumes = true;
        QVERIFY(connection->resume());
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CONNECTED, kWaitMs);
    }

    // The host asking its user after a resume brings the session back to
    // AUTHENTICATING; the connecting limit still counts from the resume, and
    // when it passes there the session is closed.
    void approvingAfterAResumeKeepsTheRunningLimit()
    {
        m_host->answerApprovals = false;
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->suspend());
        m_host->answerResumes = false;
        // Long enough for the host's question to come well before it ends;
        // a coarse timer may move its end by 5 %.
        const int limit = 3000;
        connection->setConnectTimeout(limit);
        QVERIFY(connection->resume());
        QElapsedTimer sinceResume;
        sinceResume.start();
        QVERIFY(connection->isConnectTimerRunning());
        // Lets a good second pass, so that a limit started anew by the coming question could be
        // told from one that kept running.
        QTRY_VERIFY(sinceResume.elapsed() >= 1000);

        // Plays the host's question by hand, since the resume itself gets no answer here. With
        // approvals left unanswered too, the connection then stays in APPROVING until the limit
        // ends it.
        m_agent->sendRemote(m_host->consoleJid(), "session-info", m_host->lastSid(),
                            FakeAgent::bodyXml("authentication", {{"user-info", "asking"}}));
        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::APPROVING, kWaitMs);
        QVERIFY(connection->isConnectTimerRunning());
        // At least 1000 of the 3000 ms are gone, so about 2000 are left, or 2150 if the timer runs
        // 5 % long; both are below 2500. A limit restarted by the question would show close to
        // 3000 and fail.
        QVERIFY2(connection->connectTimeLeftMs() < limit - 500,
                 qPrintable(QString::number(connection->connectTimeLeftMs())));

        QTRY_COMPARE_WITH_TIMEOUT(connection->state(), ConnectionToHost::CLOSED, kWaitMs);
        QCOMPARE(connection->session()->error(), SESSION_REJECTED_BY_TIMEOUT);
        // Just the test's own suspend is counted. From APPROVING the limit closes the session,
        // where from RESUMING it would have suspended it again.
        QCOMPARE(received("session-suspend").size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(received("session-terminate").size(), 1, kWaitMs);
    }

    // The manager here has the client role. The agent's initiate is acknowledged without an error
    // and then turned down by a separate terminate under the agent's sid, and no session is left
    // behind.
    void incomingInitiateIsDeclined()
    {
        const QString id = m_agent->sendRemote(consoleJid(), "session-initiate", "agent-sid-1",
                                               m_host->acceptContents
                                                   + FakeAgent::bodyXml("authentication", {{"auth-key", "self"}}));
        QVERIFY(waitForAnswer(*m_agent, id));
        QVERIFY(!answerTo(*m_agent, id).xml.contains("<error"));
        QTRY_COMPARE_WITH_TIMEOUT(received("session-terminate").size(), 1, kWaitMs);
        const auto terminate = received("session-terminate").first();
        QCOMPARE(terminate.sid, QStringLiteral("agent-sid-1"));
        QVERIFY(terminate.xml.contains("<decline"));
        QVERIFY(!m_manager->getSessionBySid("agent-sid-1"));
    }

    // Both connections are closed when shutdown() returns, while the two terminate requests arrive
    // later. cleanup() calls shutdown() once more after this, so a second call has to be harmless.
    void shutdownEndsEverySession()
    {
        SessionStates& first = recorder();
        SessionStates& second = recorder();
        auto one = authenticated(first);
        auto two = authenticated(second);
        m_client->shutdown();
        QCOMPARE(one->state(), ConnectionToHost::CLOSED);
        QCOMPARE(two->state(), ConnectionToHost::CLOSED);
        QTRY_COMPARE_WITH_TIMEOUT(received("session-terminate").size(), 2, kWaitMs);
        for (const auto& terminate : received("session-terminate"))
            QVERIFY(terminate.xml.contains(">end-session</error-code>"));
    }

    // Records the log of a whole handshake, with one approval turn to include that path, and
    // searches it for three values: the token derived for the agent, the job token given at
    // opening and the host's key.
    void logsNeverShowTokenOrKey()
    {
        g_logged.clear();
        // Installed before the session is opened, so that the initiate and authentication are
        // captured.
        const auto previous = qInstallMessageHandler(collect);
        m_host->approvalTurns = 1;
        SessionStates& states = recorder();
        auto connection = authenticated(states);
        QVERIFY(connection && connection->state() == ConnectionToHost::CONNECTED);
        qInstallMessageHandler(previous);
        // Taken from the stanza the agent received, because the test has no other copy of the
        // derived token.
        const QString userToken = FakeAgent::bodyJson(received("session-initiate").first(), "authentication")
                                      .value("user-token")
                                      .toString();
        // Shows that session states were logged at all; with an empty log the loop would pass
        // without checking a line.
        QVERIFY(!g_logged.filter("AUTHENTICATED").isEmpty());
        for (const QString& line : qAsConst(g_logged)) {
            QVERIFY2(!line.contains(userToken) && !line.contains("job-token-1") && !line.contains(m_host->authKey),
                     qPrintable(line));
        }
    }
};

KV_TEST_MAIN_CORE(TestRemoteSession)
#include "tst_remotesession.moc"

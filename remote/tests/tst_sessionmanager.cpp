/*
 * Drives a RemoteSessionManager without a network: the tests play the remote peer, feed in
 * hand-built requests and replies, and check what the manager emits and how session state changes.
 * Everything the manager sends through outgoingRequest lands in one list, which lookup helpers
 * search by action or by reply id. A typical run opens a session, answers its initiate, delivers
 * an accept, and then waits on the event loop until authentication finishes. The same manager
 * class is also run as the receiving side with a token-checking authenticator, and one test puts a
 * takeover connection with its monitor on top of a session.
 */
#include "remote/auth/AuthenticatorBase.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/TakeoverConnectionToHost.h"
#include "remote/helper/SessionFields.h"
#include "remote/host/RemoteClientMonitor.h"
#include "remote/proto/RemoteSessionManager.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace remote;
using namespace remote::proto;
using signaling::IqReply;
using signaling::IqRequest;
using signaling::XmppIqRequest;

namespace {

// The two ends of every simulated conversation: messages fed in are addressed to kConsole, and
// kAgent is the peer that tests use unless they need a second or differently spelled address.
const QString kConsole = QStringLiteral("console@kv.test/console");
const QString kAgent = QStringLiteral("agent@kv.test/agent");

// A host-side authenticator that admits whoever shows a user token.
class TokenAuthenticator : public AuthenticatorBase
{
public:
    // Starts in WAITING_MESSAGE because the peer speaks first. From there ProcessMessage leads
    // either to REJECTED or to MESSAGE_READY, and GetNextMessage then completes the path to
    // ACCEPTED.
    TokenAuthenticator() : AuthenticatorBase(nullptr, {}) { m_state = WAITING_MESSAGE; }
    QJsonObject GetNextMessage() override
    {
        // Fetching the message is itself what accepts the peer, so this must follow a successful
        // ProcessMessage; otherwise m_authKey would not yet hold the key.
        m_state = ACCEPTED;
        return QJsonObject{{kAuthKeyTag, m_authKey}};
    }
    void ProcessMessage(const QJsonObject& message, Completion completion) override
    {
        if (getField(message, kUserTokenTag).isEmpty()) {
            m_state = REJECTED;
            m_rejectionReason = 1;
        } else {
            m_authKey = QStringLiteral("host-key");
            m_state = MESSAGE_READY;
        }
        // The state is settled in both branches before the completion is handed over, so whoever
        // is called back can read the outcome from it.
        runDelayed(std::move(completion));
    }
};

class HostFactory : public AuthenticatorFactory
{
public:
    // Sessions opened from this side get no authenticator here; a manager built with this factory
    // is used just for sessions that the peer initiates.
    std::unique_ptr<Authenticator> CreateAuthenticator(const QJsonObject&) override { return nullptr; }
    std::unique_ptr<Authenticator> CreateIncomingAuthenticator(const QJsonObject&) override
    {
        return std::make_unique<TokenAuthenticator>();
    }
};

// Builds the smallest offer the tests need: one REMOTE_INFO content whose description list holds a
// single default item. Each call makes a new object, so changing one message's config cannot
// affect another.
std::shared_ptr<RemoteConfig> infoSet()
{
    RemoteContent info(REMOTE_INFO);
    info.description = ContentDescription{{DESCRIPTION_LIST, {ContentDescription::DescriptionItem()}}};
    return std::make_shared<RemoteConfig>(RemoteConfig{info});
}

// Builds a peer request of type set that carries just the session id and the action. The caller
// must fill in config, auth, data or info before handing it to the manager, when the action needs
// them.
IqRequest::_ptr incoming(const QString& from, RemoteMessage::ActionType action, const QString& sid, const QString& id)
{
    auto request = std::make_shared<IqRequest>();
    request->setType(QXmppIq::Set);
    request->setFrom(from);
    request->setTo(kConsole);
    request->setId(id);
    request->message = std::make_unique<RemoteMessage>(VERSION_2, sid, action);
    return request;
}

// The answer of the peer to one of the session's requests.
IqRequest::_ptr answerTo(const IqRequest::_ptr& request, XmppIqRequest::RequestError error = XmppIqRequest::REQUEST_OK)
{
    auto reply = std::make_shared<IqReply>();
    // The reply comes from the address the request was sent to and repeats its id, so the manager
    // can match it to the pending request and to the right peer.
    reply->setFrom(request->to());
    reply->setTo(kConsole);
    reply->setId(request->id());
    // The error travels in its XMPP form, as it would from a real peer, so tests using it also
    // cover the manager's conversion back to a RequestError.
    reply->setError(XmppIqRequest::RequestToXmppError(error));
    reply->copyMessageContext(request->message.get());
    return reply;
}

// Global because qInstallMessageHandler takes a plain function pointer: the handler lambdas cannot
// capture a local list. Clear it before installing a handler, since entries from an earlier test
// stay in it.
QStringList g_logged;

} // namespace

class TestSessionManager : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<RemoteSessionManager> m_manager;
    // Requests and replies in the order the manager emitted them. Both kinds share the list, so
    // the lookups below tell them apart by IQ type.
    QList<IqRequest::_ptr> m_out;

    // Replaces the manager and forgets earlier traffic, so counts start at zero. The role stays
    // ROLE_CLIENT even for the host tests, which get their behaviour from the factory, the config
    // and the acceptor.
    void build(std::unique_ptr<AuthenticatorFactory> factory)
    {
        m_out.clear();
        m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        m_manager->setAuthenticatorFactory(std::move(factory));
        connect(m_manager.get(), &RemoteSessionManager::outgoingRequest, this,
                [this](IqRequest::_ptr request) { m_out.append(request); });
    }

    // Sent requests (type set) of one action.
    QList<IqRequest::_ptr> sent(RemoteMessage::ActionType action) const
    {
        QList<IqRequest::_ptr> found;
        for (const auto& request : m_out) {
            // The type check keeps replies out, since a reply can carry the message context of the
            // request it answers. The message is tested before use because a request may have
            // none.
            if (request->type() == QXmppIq::Set && request->message && request->message->action == action)
                found.append(request);
        }
        return found;
    }

    // Returns the first result with this id, or null if none was sent. Ids given to incoming
    // requests must therefore differ within a test, or an older reply would be found.
    IqRequest::_ptr replyWithId(const QString& id) const
    {
        for (const auto& request : m_out) {
            if (request->type() == QXmppIq::Result && request->id() == id)
                return request;
        }
        return nullptr;
    }

    // Opens a session to kAgent and confirms the initiate. The session is still CONNECTING
    // afterwards, because the confirmation just says the request arrived; accept() is what moves
    // it on.
    RemoteSession::_ptr connected()
    {
        auto session = m_manager->connect(kAgent, {{"token", "t"}}, REMOTE_INTERACTION, CLIENT_KORVINAL, infoSet(), "alice");
        // Takes the last initiate rather than the first, so the helper still answers its own
        // request when the test has opened other sessions before.
        m_manager->onIncomingReply(answerTo(sent(RemoteMessage::SESSION_INITIATE).last()));
        return session;
    }

    // Plays the peer's acceptance. The sender is fixed to kAgent, so sessions opened to another
    // address must build this request themselves. The session is ACCEPTED on return and becomes
    // AUTHENTICATED later, hence the QTRY_COMPARE in callers.
    void accept(const RemoteSession::_ptr& session, const QJsonObject& auth, const QString& id = "a-1")
    {
        auto request = incoming(kAgent, RemoteMessage::SESSION_ACCEPT, session->sid(), id);
        request->message->config = infoSet();
        request->message->auth = std::make_shared<MessageAuth>(auth);
        m_manager->onIncomingRequest(request);
    }

private slots:
    // Qt Test calls this before every test function and every data row, so no session or recorded
    // request carries over from one to the next.
    void init() { build(std::make_unique<VeskClientAuthFactory>()); }

    void stateChangesAndSummary()
    {
        auto session = m_manager->connect(kAgent, {}, REMOTE_INTERACTION, CLIENT_KORVINAL, infoSet(), "alice");
        QCOMPARE(session->state(), Session::CONNECTING);
        QCOMPARE(session->duration(), 0);
        session->setState(Session::CONNECTING); // no change, nothing told
        const QJsonObject json = session->toJson();
        // Pins the number of fields in the summary: adding or dropping one in toJson() must be
        // matched here.
        QCOMPARE(json.keys().size(), 11);
        QCOMPARE(json.value("sid").toString(), session->sid());
        QCOMPARE(json.value("jid").toString(), kAgent);
        QCOMPARE(json.value("duration").toString(), QStringLiteral("0"));
        // The state is exported as a number, 1 while CONNECTING, and the duration above as a
        // string; readers of the JSON depend on both forms.
        QCOMPARE(json.value("state").toInt(), 1);
        // A value that is no known content type gives a placeholder name instead of failing.
        QCOMPARE(Session::typeName(ContentType(9)), "?");
        QCOMPARE(session->typeName(), "REMOTE_INTERACTION");
        QCOMPARE(m_manager->getSessionBySid(session->sid()), session);
        QCOMPARE(sent(RemoteMessage::SESSION_INITIATE).size(), 1);
        // Request ids are the session's prefix plus a counter that starts at 1, so the initiate
        // ends in "_1".
        QCOMPARE(sent(RemoteMessage::SESSION_INITIATE).first()->id(), session->requestIdPrefix() + "_1");
    }

    void sessionWithoutHandlersRunsThroughAndCloses()
    {
        auto session = connected();
        accept(session, {{"auth-key", "k"}});
        // Acceptance takes effect within the call, while authentication needs the event loop; a
        // plain comparison on the next line would be too early.
        QCOMPARE(session->state(), Session::ACCEPTED);
        QTRY_COMPARE(session->state(), Session::AUTHENTICATED);
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("a-1")->error()), XmppIqRequest::REQUEST_OK);

        // A data request without a data handler is refused as not supported.
        auto data = incoming(kAgent, RemoteMessage::SESSION_DATA, session->sid(), "d-1");
        data->message->data = std::make_shared<MessageData>(DATA_SYSTEM_INFO, "json", "plain");
        m_manager->onIncomingRequest(data);
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("d-1")->error()), XmppIqRequest::REQUEST_NOT_SUPPORTED);

        session->closeSession(SESSION_TIMEOUT);
        QCOMPARE(sent(RemoteMessage::SESSION_TERMINATE).size(), 1);
        session->closeSession(END_SESSION); // only the error changes
        QCOMPARE(sent(RemoteMessage::SESSION_TERMINATE).size(), 1);
        QCOMPARE(session->error(), END_SESSION);
        // Snapshot of all traffic so far. Neither a late terminate from the peer nor a request
        // from a stranger may add to it, although an open session would answer a stranger with
        // REQUEST_WRONG_PEER.
        const int before = m_out.size();
        m_manager->onIncomingRequest(incoming(kAgent, RemoteMessage::SESSION_TERMINATE, session->sid(), "t-1"));
        m_manager->onIncomingRequest(incoming("intruder@kv.test/x", RemoteMessage::SESSION_INFO, session->sid(), "t-2"));
        QCOMPARE(m_out.size(), before); // a closed session answers nothing
    }

    // An info message is valid only once the session has been accepted. Arriving earlier it counts
    // as a protocol breach: the session closes with INCOMPATIBLE_PROTOCOL and the request itself
    // gets no result.
    void infoBeforeAcceptanceCloses()
    {
        auto session = m_manager->connect(kAgent, {}, REMOTE_INTERACTION, CLIENT_KORVINAL, infoSet(), "alice");
        m_manager->onIncomingRequest(incoming(kAgent, RemoteMessage::SESSION_INFO, session->sid(), "i-1"));
        QCOMPARE(session->state(), Session::CLOSED);
        QCOMPARE(session->error(), INCOMPATIBLE_PROTOCOL);
        QVERIFY(!replyWithId("i-1"));
    }

    void failedRequestsClose_data()
    {
        // Both enums travel as int columns, which spares registering them as Qt metatypes; the
        // test casts them back.
        QTest::addColumn<int>("requestError");
        QTest::addColumn<int>("sessionError");
        QTest::newRow("peer refuses") << int(XmppIqRequest::REQUEST_UNEXPECTED) << int(INCOMPATIBLE_PROTOCOL);
        QTest::newRow("time-out") << int(XmppIqRequest::REQUEST_EXPIRED) << int(SIGNALING_TIMEOUT);
        QTest::newRow("disconnected") << int(XmppIqRequest::REQUEST_DISCONNECTED) << int(SIGNALING_ERROR);
    }

    // Checks how a failed initiate ends the session. In the "time-out" row, REQUEST_EXPIRED is
    // turned into an XMPP error by answerTo, read back by the manager, and must close the session
    // with SIGNALING_TIMEOUT.
    void failedRequestsClose()
    {
        QFETCH(int, requestError);
        QFETCH(int, sessionError);
        auto session = m_manager->connect(kAgent, {}, REMOTE_INTERACTION, CLIENT_KORVINAL, infoSet(), "alice");
        m_manager->onIncomingReply(
            answerTo(sent(RemoteMessage::SESSION_INITIATE).first(), XmppIqRequest::RequestError(requestError)));
        QCOMPARE(session->state(), Session::CLOSED);
        QCOMPARE(int(session->error()), sessionError);
    }

    // A failed resume is not fatal, unlike a failed initiate: the same REQUEST_EXPIRED that closes
    // a connecting session here puts it back to SUSPENDED, so it can be resumed again.
    void failedResumeSuspendsAgain()
    {
        auto session = connected();
        accept(session, {{"auth-key", "k"}});
        QTRY_COMPARE(session->state(), Session::AUTHENTICATED);
        // Resuming is refused while the session is AUTHENTICATED; it has to be suspended first.
        QVERIFY(!session->resumeSession());
        QVERIFY(session->suspendSession());
        QVERIFY(session->resumeSession());
        QCOMPARE(session->state(), Session::RESUMING);
        m_manager->onIncomingReply(answerTo(sent(RemoteMessage::SESSION_RESUME).first(), XmppIqRequest::REQUEST_EXPIRED));
        QCOMPARE(session->state(), Session::SUSPENDED);
        // One suspend comes from the explicit call and the second from the failed resume, which
        // tells the peer again that the session is suspended.
        QCOMPARE(sent(RemoteMessage::SESSION_SUSPEND).size(), 2);
    }

    void routingOfUnknownAndTakenSids()
    {
        auto session = connected();
        const int before = m_out.size();
        // An initiate that reuses the sid of a live session must not replace or disturb it: the
        // sender is refused and the session stays CONNECTING.
        auto initiate = incoming(kAgent, RemoteMessage::SESSION_INITIATE, session->sid(), "x-1");
        initiate->message->config = infoSet();
        m_manager->onIncomingRequest(initiate);
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("x-1")->error()), XmppIqRequest::REQUEST_WRONG_PEER);
        QCOMPARE(session->state(), Session::CONNECTING);
        m_manager->onIncomingRequest(incoming(kAgent, RemoteMessage::SESSION_INFO, "nobody", "x-2"));
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("x-2")->error()), XmppIqRequest::REQUEST_WRONG_PEER);
        // A request without a message has no sid to route by, so it is answered as malformed
        // rather than as coming from the wrong peer.
        auto bare = std::make_shared<IqRequest>();
        bare->setId("x-3");
        m_manager->onIncomingRequest(bare);
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("x-3")->error()), XmppIqRequest::REQUEST_BAD);
        // Exactly three replies for three requests: refusing them triggers no further traffic,
        // such as a terminate for the existing session.
        QCOMPARE(m_out.size(), before + 3);

        // A response for a sid no longer registered is dropped quietly.
        m_manager->removeSessionBySid(session->sid());
        g_logged.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            g_logged.append(text);
        });
        m_manager->onIncomingReply(answerTo(sent(RemoteMessage::SESSION_INITIATE).first()));
        // The old handler is put back before the check, because a failing QVERIFY returns at once
        // and would leave the capturing handler installed for later tests.
        qInstallMessageHandler(previous);
        QVERIFY(g_logged.isEmpty());
    }

    // The server hands the peer's bare JID back normalised: the same peer
    // in other letter case is still the session's; another account is not.
    void peerJidComparesAsXmppDoes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("samePeer");
        // The session is opened with this mixed-case address, so the first row matches letter for
        // letter and the second differs from it in case alone.
        QTest::newRow("as connected") << "Agent@KV.test/agent" << true;
        QTest::newRow("normalised by the server") << kAgent << true;
        QTest::newRow("another account") << "agent2@kv.test/agent" << false;
    }

    void peerJidComparesAsXmppDoes()
    {
        QFETCH(QString, from);
        QFETCH(bool, samePeer);
        auto session = m_manager->connect("Agent@KV.test/agent", {{"token", "t"}}, REMOTE_INTERACTION, CLIENT_KORVINAL,
                                          infoSet(), "alice");
        m_manager->onIncomingReply(answerTo(sent(RemoteMessage::SESSION_INITIATE).last()));
        auto request = incoming(from, RemoteMessage::SESSION_ACCEPT, session->sid(), "a-1");
        request->message->config = infoSet();
        request->message->auth = std::make_shared<MessageAuth>(QJsonObject{{"auth-key", "k"}});
        m_manager->onIncomingRequest(request);
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("a-1")->error()),
                 samePeer ? XmppIqRequest::REQUEST_OK : XmppIqRequest::REQUEST_WRONG_PEER);
        // Compares two booleans: the session leaves CONNECTING exactly when the peer matches. An
        // accept from another account is refused but does not close the session, so the real peer
        // can still accept.
        QCOMPARE(session->state() != Session::CONNECTING, samePeer);
    }

    void hostRoleVerdicts_data()
    {
        QTest::addColumn<bool>("withAcceptor");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<int>("expectedError");
        // The verdict of 0 in this row is never read, as no acceptor is installed to return it; a
        // missing acceptor must lead to the same result as REJECT.
        QTest::newRow("no acceptor") << false << 0 << int(Session::CLOSED) << int(SESSION_REJECTED);
        QTest::newRow("overload") << true << int(SessionManager::REJECT_OVERLOAD) << int(Session::CLOSED) << int(HOST_OVERLOAD);
        QTest::newRow("reject") << true << int(SessionManager::REJECT) << int(Session::CLOSED) << int(SESSION_REJECTED);
        QTest::newRow("accept") << true << int(SessionManager::ACCEPT) << int(Session::AUTHENTICATED) << int(OK);
    }

    void hostRoleVerdicts()
    {
        QFETCH(bool, withAcceptor);
        QFETCH(int, verdict);
        // Replaces the manager that init() built, so that incoming sessions are checked by
        // TokenAuthenticator.
        build(std::make_unique<HostFactory>());
        // The config is registered per client type, and the initiate below names the same type.
        m_manager->setConfig(CLIENT_KORVINAL, infoSet());
        std::shared_ptr<Session> offered;
        if (withAcceptor) {
            m_manager->setSessionAcceptor([&](const std::shared_ptr<Session>& session, SessionManager::SessionVerdict& out) {
                // Keeps the offered session alive past the callback. When a rejected one is then
                // not found by its sid, it has really been unregistered and not merely destroyed.
                offered = session;
                out = SessionManager::SessionVerdict(verdict);
            });
        }
        auto initiate = incoming(kAgent, RemoteMessage::SESSION_INITIATE, "peer-sid", "h-1");
        initiate->message->config = infoSet();
        initiate->message->clientType = CLIENT_KORVINAL;
        // A non-empty token lets TokenAuthenticator take its accepting branch, so the outcome of
        // each row depends on the acceptor alone.
        initiate->message->auth = std::make_shared<MessageAuth>(QJsonObject{{"user-token", "abc"}});
        m_manager->onIncomingRequest(initiate);
        // The initiate is confirmed in every row, even the rejecting ones. The decision follows as
        // a separate request: a terminate carrying the session error, or an accept.
        QCOMPARE(XmppIqRequest::XmppToRequestError(replyWithId("h-1")->error()), XmppIqRequest::REQUEST_OK);
        QFETCH(int, expectedState);
        QFETCH(int, expectedError);
        if (expectedState == Session::CLOSED) {
            QCOMPARE(sent(RemoteMessage::SESSION_TERMINATE).size(), 1);
            QCOMPARE(int(sent(RemoteMessage::SESSION_TERMINATE).first()->message->sessionError), expectedError);
            QCOMPARE(sent(RemoteMessage::SESSION_TERMINATE).first()->message->sid, QStringLiteral("peer-sid"));
            QVERIFY(!m_manager->getSessionBySid("peer-sid"));
            return;
        }
        const auto session = m_manager->getSessionBySid("peer-sid");
        QVERIFY(session);
        QTRY_COMPARE(int(session->state()), expectedState);
        QCOMPARE(sent(RemoteMessage::SESSION_ACCEPT).size(), 1);
        // The key set in ProcessMessage must reach the peer inside the accept message, which shows
        // that the authenticator's answer was fetched and sent.
        QCOMPARE(sent(RemoteMessage::SESSION_ACCEPT).first()->message->auth->json.value("auth-key").toString(),
                 QStringLiteral("host-key"));
    }

    void clearDeadSessionsEndsSuspendedOfSamePeer()
    {
        auto first = connected();
        accept(first, {{"auth-key", "k"}}, "a-1");
        // Same account as the first session but another resource, so the cleanup below has to
        // compare the full address to tell the two apart.
        auto other = m_manager->connect("agent@kv.test/second", {}, REMOTE_INTERACTION, CLIENT_KORVINAL, infoSet(), "a");
        m_manager->onIncomingReply(answerTo(sent(RemoteMessage::SESSION_INITIATE).last()));
        // Written out because accept() sends from kAgent, which would be the wrong peer for this
        // session. The id also differs, to keep the replies apart.
        auto request = incoming("agent@kv.test/second", RemoteMessage::SESSION_ACCEPT, other->sid(), "a-2");
        request->message->config = infoSet();
        request->message->auth = std::make_shared<MessageAuth>(QJsonObject{{"auth-key", "k"}});
        m_manager->onIncomingRequest(request);
        QTRY_COMPARE(first->state(), Session::AUTHENTICATED);
        QTRY_COMPARE(other->state(), Session::AUTHENTICATED);
        QVERIFY(first->suspendSession());
        QVERIFY(other->suspendSession());
        m_manager->clearDeadSessions(REMOTE_INTERACTION, kAgent);
        QCOMPARE(first->state(), Session::CLOSED);
        QCOMPARE(first->error(), SESSION_TIMEOUT);
        QCOMPARE(other->state(), Session::SUSPENDED);
        // Closing does not unregister: the ended session is still counted beside the suspended
        // one.
        QCOMPARE(m_manager->sessionCount(), 2);
    }

    void destroyingWithSessionsLogs()
    {
        // The returned pointer is dropped on purpose: the manager itself must still list the
        // session when it is destroyed.
        connected();
        g_logged.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            g_logged.append(text);
        });
        m_manager.reset();
        qInstallMessageHandler(previous);
        // Matches a complete log line, not a part of one, so the wording here must equal the
        // logged message.
        QVERIFY(g_logged.contains("Not all sessions are destroyed!"));
    }

    // Follows a takeover connection from connecting to ready. Being CONNECTED is not enough:
    // isReady() turns true only when the host sends a "ready" status in a session info message.
    void takeoverConnectionBecomesReadyOnHostReport()
    {
        auto session = m_manager->connect(kAgent, {{"token", "t"}}, REMOTE_TAKEOVER, CLIENT_KORVINAL, infoSet(), "a");
        auto monitor = std::make_shared<host::RemoteClientMonitor>();
        auto connection = std::make_shared<client::TakeoverConnectionToHost>(session, monitor);
        QSignalSpy connecting(monitor.get(), &host::RemoteClientMonitor::sigConnectingState);
        QSignalSpy connectedState(monitor.get(), &host::RemoteClientMonitor::sigConnectedState);
        QSignalSpy changed(monitor.get(), &host::RemoteClientMonitor::sigStateChanged);
        QSignalSpy active(monitor.get(), &host::RemoteClientMonitor::sigActiveChanged);
        // Every report reaches the observers, not only the first.
        struct HostReports : client::ConnectionToHost::StateHandler
        {
            void onConnectionStateChanged(std::shared_ptr<client::ConnectionToHost>, client::ConnectionToHost::State) override {}
            void onConnectionReady(std::shared_ptr<client::ConnectionToHost>, bool) override {}
            void onConnectionHostReport(std::shared_ptr<client::ConnectionToHost>, const QJsonObject& status) override
            {
                statuses.append(status.value("status").toString());
            }
            QStringList statuses;
        };
        const auto reports = std::make_shared<HostReports>();
        connection->addObserver(reports);
        connection->connect();
        m_manager->onIncomingReply(answerTo(sent(RemoteMessage::SESSION_INITIATE).last()));
        accept(session, {{"auth-key", "relay-key"}});
        QTRY_COMPARE(connection->state(), client::ConnectionToHost::CONNECTED);
        QCOMPARE(connecting.size(), 1);
        QCOMPARE(connectedState.size(), 1);
        // One change into connecting and one into connected; a higher count would mean the monitor
        // reports the same state twice.
        QCOMPARE(changed.size(), 2);
        QVERIFY(!connection->isReady());
        QCOMPARE(connection->authKey(), QStringLiteral("relay-key"));

        auto info = incoming(kAgent, RemoteMessage::SESSION_INFO, session->sid(), "p-1");
        info->message->info = std::make_shared<MessageInfo>(QJsonObject{{"Pellor", QJsonObject{{"status", "ready"}}}});
        m_manager->onIncomingRequest(info);
        QVERIFY(connection->isReady());
        QCOMPARE(active.size(), 1);
        const QJsonObject json = connection->toJson();
        QCOMPARE(json.value("Pellor").toObject().value("status").toString(), QStringLiteral("ready"));
        QCOMPARE(json.value("tokens").toString(), QStringLiteral("relay-key"));
        QCOMPARE(json.value("con_state").toInt(), 3);
        QCOMPARE(json.value("con_active").toBool(), true);
        // A takeover connection refuses to suspend even when it is connected and ready.
        QVERIFY(!connection->suspend());

        auto restart = incoming(kAgent, RemoteMessage::SESSION_INFO, session->sid(), "p-2");
        restart->message->info = std::make_shared<MessageInfo>(QJsonObject{{"Pellor", QJsonObject{{"status", "restart"}}}});
        m_manager->onIncomingRequest(restart);
        QCOMPARE(reports->statuses, (QStringList{"ready", "restart"}));
        // The "restart" report reaches the observer, yet the active signal still stands at one:
        // the monitor is told of activity once, not with each report.
        QCOMPARE(active.size(), 1);
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
KV_TEST_MAIN_CORE(TestSessionManager)
#include "tst_sessionmanager.moc"

// The takeover connection and the host-program handler: the handler chosen
// per content, session states and host events as connection events, expiry,
// the handler's host session and its readiness report.

#include "remote/host/RavuzeHostHandler.h"
#include "remote/host/SlaveHostHandler.h"
#include "remote/host/TakeoverConnectionToClient.h"
#include "remote/proto/MessageJson.h"
#include "remote/proto/RemoteConfig.h"
#include "testsupport/TestMain.h"

#include <QtTest>

using namespace remote;
using namespace remote::proto;
using host::HostTransmitter;
using host::RavuzeHostHandler;
using host::TakeoverConnectionToClient;

// QTest::addColumn and QFETCH carry the configuration through Qt's metatype system, which needs
// this declaration at global scope and ahead of its first use.
Q_DECLARE_METATYPE(std::shared_ptr<remote::proto::RemoteConfig>)

namespace {

// A takeover session driven by hand.
class HandSession : public Session
{
public:
    explicit HandSession(std::shared_ptr<RemoteConfig> config = nullptr)
        : Session(REMOTE_TAKEOVER)
        , m_config(std::move(config))
    {
        // A fixed id, so that a test can expect the exact text "start sid-1" from the transmitter.
        m_sid = QStringLiteral("sid-1");
    }
    std::shared_ptr<RemoteConfig> config() const override { return m_config; }
    // The error is stored before the state changes, so whoever reacts to CLOSED already finds it.
    // The tests expect "closed 14" right after closeSession(SESSION_TIMEOUT).
    void closeSession(SessionError error) override
    {
        setError(error);
        setState(CLOSED);
    }
    void setDataObserver(handler::DataHandlerObserver*) override {}
    void setInfoHandler(const std::shared_ptr<handler::SessionInfoHandler>& handler) override { info = handler; }
    void setDataHandler(const std::shared_ptr<handler::SessionDataHandler>&) override {}

    // Weak, so the session doesn't prolong the handler's life. setInfoHandler(nullptr) empties it
    // even while somebody else still holds the handler.
    std::weak_ptr<handler::SessionInfoHandler> info;

private:
    std::shared_ptr<RemoteConfig> m_config;
};

// Writes each start and stop as text into one list, so that their order can be compared as well.
// Setting `accepts` to false before the start plays a host that refuses the session.
class RecordingTransmitter : public HostTransmitter
{
public:
    bool startHostSession(const QJsonObject& options, const QString& tokens,
                          const std::shared_ptr<StateHandler>& handler) override
    {
        calls.append("start " + tokens);
        lastOptions = options;
        observer = handler;
        return accepts;
    }
    void stopHostSession(bool keepRunning) override { calls.append(keepRunning ? "stop(keep)" : "stop"); }
    QString createHostTokens() override { return "t"; }

    QStringList calls;
    QJsonObject lastOptions;
    // Weak, so that recording a start doesn't keep the handler alive. It stays empty until
    // startHostSession has run.
    std::weak_ptr<StateHandler> observer;
    bool accepts = true;
};

// Keeps the events in the order they arrive, with errors as numbers, so one list comparison covers
// both the order and the error: "channels lost 14" is a loss with SESSION_TIMEOUT.
class RecordingOwner : public host::ConnectionToClient::StateHandler
{
public:
    void OnConnectionAuthenticating() override { calls.append("authenticating"); }
    void OnConnectionAuthenticated() override { calls.append("authenticated"); }
    void OnConnectionSuspended() override { calls.append("suspended"); }
    void OnConnectionChannelsConnected() override { calls.append("channels"); }
    void OnConnectionChannelsDisconnected(SessionError error) override
    {
        calls.append(QString("channels lost %1").arg(int(error)));
    }
    void OnConnectionClosed(SessionError error) override { calls.append(QString("closed %1").arg(int(error))); }
    QStringList calls;
};

std::shared_ptr<RemoteConfig> takeoverContent(ContentDescription::Items control, const QJsonObject& payload = {})
{
    RemoteContent content(REMOTE_TAKEOVER, QString(), payload);
    // An empty list leaves the description unset instead of storing a control entry without items.
    // That is how the "no control" case is made.
    if (!control.isEmpty())
        content.description = ContentDescription{{DESCRIPTION_CONTROL, control}};
    return std::make_shared<RemoteConfig>(RemoteConfig{content});
}

// The connection holds a plain pointer to `owner`. Because `owner` is declared before
// `connection`, the connection is destroyed first, while its owner still exists; keep that order
// when adding members.
struct Rig
{
    explicit Rig(std::shared_ptr<RemoteConfig> config = takeoverContent({{PROTO_QAD, TRANSPORT_ICE, 1}}))
        : session(std::make_shared<HandSession>(config))
        , transmitter(std::make_shared<RecordingTransmitter>())
        , connection(std::make_unique<TakeoverConnectionToClient>(session, transmitter))
    {
        connection->setStateHandler(&owner);
    }
    // Accepted and authenticated: the handler has started the host session.
    void authenticate()
    {
        session->setState(Session::ACCEPTED);
        auto handler = session->info.lock();
        handler->init(session->config(), CLIENT_KORVINAL);
        session->setState(Session::AUTHENTICATING);
        // What the handler sends to the client ends up in `sent`. The function captures the rig
        // itself, so the rig must stay in place for as long as the handler may send.
        handler->start(session->sid(), [this](std::shared_ptr<MessageInfo> message) { sent.append(message->json); });
        session->setState(Session::AUTHENTICATED);
    }
    // Stands for the host program's side: events called on it go into the handler. Null before
    // authenticate(), since no start has been recorded by then.
    std::shared_ptr<HostTransmitter::StateHandler> hostObserver() { return transmitter->observer.lock(); }

    std::shared_ptr<HandSession> session;
    std::shared_ptr<RecordingTransmitter> transmitter;
    RecordingOwner owner;
    std::unique_ptr<TakeoverConnectionToClient> connection;
    QList<QJsonObject> sent;
};

} // namespace

// QTest runs each private slot as a test and takes the rows from the slot of the same name ending
// in _data. As the class with Q_OBJECT lives in a .cpp file, its moc output has to be included at
// the end.
class TestTakeoverConnection : public QObject
{
    Q_OBJECT

private slots:
    // The pair of lumov and WebRTC is the one row that expects SlaveHostHandler. The same protocol
    // over XMPP, a missing description, an empty configuration and a null one are all expected to
    // fall back to RavuzeHostHandler.
    void handlerFollowsTheControlDescription_data()
    {
        QTest::addColumn<std::shared_ptr<RemoteConfig>>("config");
        QTest::addColumn<bool>("viewerLink");
        QTest::newRow("lumov over webrtc") << takeoverContent({{PROTO_LUMOV, TRANSPORT_WEBRTC, 1}}) << true;
        QTest::newRow("lumov over xmpp") << takeoverContent({{PROTO_LUMOV, TRANSPORT_XMPP, 1}}) << false;
        QTest::newRow("no control") << takeoverContent({}) << false;
        QTest::newRow("no content") << std::make_shared<RemoteConfig>() << false;
        QTest::newRow("no configuration") << std::shared_ptr<RemoteConfig>() << false;
    }
    void handlerFollowsTheControlDescription()
    {
        QFETCH(std::shared_ptr<RemoteConfig>, config);
        QFETCH(bool, viewerLink);
        Rig rig(config);
        const auto handler = rig.session->info.lock();
        QVERIFY(handler);
        QCOMPARE(bool(std::dynamic_pointer_cast<host::SlaveHostHandler>(handler)), viewerLink);
        QCOMPARE(bool(std::dynamic_pointer_cast<RavuzeHostHandler>(handler)), !viewerLink);
        rig.connection.reset();
        // The local `handler` still holds the object here, so an empty pointer proves that the
        // connection took its handler out of the session when it was destroyed, not merely that
        // the handler died.
        QVERIFY(!rig.session->info.lock());
        // The session outlives the connection, so a state handler left behind would be called
        // after its destruction.
        QVERIFY(!rig.session->stateHandler());
    }

    void hostSessionStartsWithTheContentOptions()
    {
        Rig rig(takeoverContent({{PROTO_QAD, TRANSPORT_ICE, 1}}, {{"verbose_level", 2}}));
        rig.authenticate();
        // The tokens handed to the host are the session id given to start(), not the "t" of
        // createHostTokens().
        QCOMPARE(rig.transmitter->calls, QStringList{"start sid-1"});
        QCOMPARE(rig.transmitter->lastOptions, (QJsonObject{{"verbose_level", 2}}));
        QCOMPARE(rig.owner.calls, (QStringList{"authenticating", "authenticated"}));

        // This handler is built by hand and started without init(), so it has no content to take
        // options from; the host session is expected to start with an empty object.
        Rig bare(takeoverContent({}, {}));
        bare.session->setInfoHandler(nullptr);
        auto handler = std::make_shared<RavuzeHostHandler>(bare.transmitter, bare.connection.get());
        handler->start("s", [](std::shared_ptr<MessageInfo>) {});
        QCOMPARE(bare.transmitter->lastOptions, QJsonObject());
    }

    // Three host events give two messages, "ready" and then "restart", so one of the events sends
    // nothing to the client.
    void readinessReachesTheClient()
    {
        Rig rig;
        rig.authenticate();
        rig.hostObserver()->onHostSignalingConnected(false);
        rig.hostObserver()->onHostSignalingConnected(true);
        rig.hostObserver()->onHostSignalingDisconnected();
        QCOMPARE(rig.sent, (QList<QJsonObject>{{{"Pellor", QJsonObject{{"status", "ready"}}}},
                                               {{"Pellor", QJsonObject{{"status", "restart"}}}}}));
    }

    // The expected numbers agree with the remoting code table in tst_vocabulary.cpp: 6 stays 6,
    // 101 becomes 14, 103 becomes 16, and 50, which has no entry of its own, becomes 12.
    void clientEventsBecomeChannelEvents_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("error");
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("101") << 101 << 14;
        QTest::newRow("103") << 103 << 16;
        QTest::newRow("50") << 50 << 12;
    }
    void clientEventsBecomeChannelEvents()
    {
        QFETCH(int, reason);
        QFETCH(int, error);
        Rig rig;
        rig.authenticate();
        rig.hostObserver()->onHostClientDisconnected(reason); // not connected yet: nothing
        rig.hostObserver()->onHostClientConnected();
        // Repeated on purpose: the list expected below has a single "channels", so a second
        // connect must not be reported again.
        rig.hostObserver()->onHostClientConnected();
        QVERIFY(rig.connection->isConnected());
        QVERIFY(!rig.connection->isExpired());
        rig.hostObserver()->onHostClientDisconnected(reason);
        // mid(2) skips the two authentication entries. For reason 101 the rest is "channels",
        // "channels lost 14".
        QCOMPARE(rig.owner.calls.mid(2), (QStringList{"channels", QString("channels lost %1").arg(error)}));
        QVERIFY(!rig.connection->isConnected());
    }

    // Reason -1 is handled apart from the other reasons: instead of just losing the channels, the
    // handler stops the host session with keepRunning set and the session closes with OK. The
    // owner hears of the lost channels before the close.
    void hostGoingAwayEndsTheSession()
    {
        Rig rig;
        rig.authenticate();
        rig.hostObserver()->onHostClientConnected();
        rig.hostObserver()->onHostClientDisconnected(-1);
        QCOMPARE(rig.transmitter->calls, (QStringList{"start sid-1", "stop(keep)"}));
        QCOMPARE(rig.session->state(), Session::CLOSED);
        QCOMPARE(int(rig.session->error()), int(OK));
        QCOMPARE(rig.owner.calls.mid(2), (QStringList{"channels", "channels lost 0", "closed 0"}));
    }

    // The refusal comes inside start(), and authenticate() sets AUTHENTICATED after that. A close
    // made at once would be overwritten by that state, so it has to wait for the event loop, which
    // QTRY_COMPARE keeps turning.
    void refusedHostSessionClosesOnTheNextTurn()
    {
        Rig rig;
        rig.transmitter->accepts = false;
        rig.authenticate();
        QCOMPARE(rig.session->state(), Session::AUTHENTICATED);
        QTRY_COMPARE(rig.session->state(), Session::CLOSED);
        QCOMPARE(int(rig.session->error()), int(UNKNOWN_ERROR));

        // No screen host at all: the same.
        auto session = std::make_shared<HandSession>(takeoverContent({}));
        // The weak pointer is empty from the beginning, so start() finds no transmitter to ask and
        // must end in the same delayed close.
        TakeoverConnectionToClient connection(session, std::weak_ptr<HostTransmitter>());
        session->info.lock()->start("s", [](std::shared_ptr<MessageInfo>) {});
        QTRY_COMPARE(session->state(), Session::CLOSED);
        QCOMPARE(int(session->error()), int(UNKNOWN_ERROR));
    }

    // Suspending a connection with open channels reports their loss with error 0 first and the
    // suspension second. The close that follows must not report that loss again, which the count
    // of one checks.
    void suspensionAndCloseReportChannelsFirst()
    {
        Rig rig;
        rig.authenticate();
        rig.hostObserver()->onHostClientConnected();
        rig.session->setState(Session::SUSPENDED);
        QCOMPARE(rig.owner.calls.mid(2), (QStringList{"channels", "channels lost 0", "suspended"}));
        QVERIFY(!rig.connection->isExpired());
        rig.session->closeSession(SESSION_TIMEOUT);
        QCOMPARE(rig.owner.calls.last(), QStringLiteral("closed 14"));
        QCOMPARE(rig.owner.calls.count("channels lost 0"), 1);
    }

    // The limits themselves still pass and one millisecond more expires: 60000 ms when
    // authenticated, 150000 ms when accepted or authenticating. A clock of -1 means it isn't
    // running, so an authenticated session doesn't expire however old it is. While initializing,
    // the time since creation counts instead, with a limit of 10000 ms.
    void expiryLimits_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("clockMs");
        QTest::addColumn<qint64>("createdMs");
        QTest::addColumn<bool>("expired");
        QTest::newRow("authenticated 60000") << int(Session::AUTHENTICATED) << qint64(60000) << qint64(0) << false;
        QTest::newRow("authenticated 60001") << int(Session::AUTHENTICATED) << qint64(60001) << qint64(0) << true;
        QTest::newRow("accepted 150000") << int(Session::ACCEPTED) << qint64(150000) << qint64(0) << false;
        QTest::newRow("authenticating 150001") << int(Session::AUTHENTICATING) << qint64(150001) << qint64(0) << true;
        QTest::newRow("suspended") << int(Session::SUSPENDED) << qint64(999999) << qint64(0) << false;
        QTest::newRow("clock stopped") << int(Session::AUTHENTICATED) << qint64(-1) << qint64(999999) << false;
        QTest::newRow("initializing 10000") << int(Session::INITIALIZING) << qint64(-1) << qint64(10000) << false;
        QTest::newRow("initializing 10001") << int(Session::INITIALIZING) << qint64(-1) << qint64(10001) << true;
    }
    void expiryLimits()
    {
        QFETCH(int, state);
        QFETCH(qint64, clockMs);
        QFETCH(qint64, createdMs);
        // The function is static and gets both times as numbers, so the limits are tested without
        // waiting. QTEST compares its result with the "expired" column of the row.
        QTEST(TakeoverConnectionToClient::isExpiredAfter(Session::State(state), clockMs, createdMs), "expired");
    }

    // The stop is tied to the number of live handlers, not to a start: neither handler was started
    // here, yet destroying the second one sends "stop(keep)", while destroying the first sends
    // nothing.
    void lastHandlerStopsTheHostSession()
    {
        auto transmitter = std::make_shared<RecordingTransmitter>();
        // The count is shared by the whole process, so the test compares with the value it finds
        // instead of assuming zero.
        const int before = RavuzeHostHandler::liveHandlers();
        auto first = std::make_shared<RavuzeHostHandler>(transmitter, nullptr);
        auto second = std::make_shared<RavuzeHostHandler>(transmitter, nullptr);
        QCOMPARE(RavuzeHostHandler::liveHandlers(), before + 2);
        first.reset();
        QVERIFY(transmitter->calls.isEmpty());
        second.reset();
        QCOMPARE(transmitter->calls, QStringList{"stop(keep)"});
        QCOMPARE(RavuzeHostHandler::liveHandlers(), before);
    }
};

KV_TEST_MAIN_CORE(TestTakeoverConnection)
#include "tst_takeoverconnection.moc"

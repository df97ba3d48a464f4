/*
 * Drives WebRtcExtention over a FakeRtcDriver that records the calls made on it. init() makes a
 * new client, extension and driver before every test run, and cleanup() frees them through the
 * client. Most tests hand stanzas straight to handleStanza() or emit the driver's signals as if
 * the driver had, then read the recorded calls and the extension's own signals. The last two tests
 * sign real clients in to a local prosody server to check which answers settle a pending request;
 * they are skipped where prosody is not installed.
 */
#include "FakeRtcDriver.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "viewer/xmpp/RtcExtension.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QUuid>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppConfiguration.h>

#include <memory>

namespace {

// The returned element is a node of doc's tree, so the caller owns the document and keeps it for
// as long as the element is in use.
QDomElement element(const QString& xml, QDomDocument& doc)
{
    // The second argument turns namespace processing on; without it the xmlns text would stay a
    // plain attribute and the rtc namespace could not be matched.
    doc.setContent(xml, true);
    return doc.documentElement();
}

// Takes every rtc IQ on the agent's side of the test.
class AgentRtcCatcher : public QXmppClientExtension
{
public:
    // In order of arrival. Tests poll its size to learn that a request has crossed the server.
    QList<RtcIq> received;
    // Returning true ends the client's search for a handler. No reply is sent from here, so the
    // request stays open until the test answers it, which leaves room to send forged or repeated
    // answers first.
    bool handleStanza(const QDomElement& stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq") || !RtcIq::isRtcIq(stanza))
            return false;
        RtcIq iq;
        iq.parse(stanza);
        received << iq;
        return true;
    }
};

// 32 characters, the shortest token that tokenExtraction() shows to be accepted; its first 31
// characters alone are refused.
const QString Token32 = QStringLiteral("0123456789abcdef0123456789abcdef");

// An rtc IQ for the wire; a new id unless one is given.
RtcIq rtcIq(QXmppIq::Type type, const QString& to, const QString& command, const QString& id = QString())
{
    RtcIq iq;
    // A new RtcIq already has an id of its own, so an empty argument must leave it alone instead
    // of overwriting it.
    if (!id.isEmpty())
        iq.setId(id);
    iq.setType(type);
    iq.setTo(to);
    iq.setCommand(command);
    return iq;
}

} // namespace

class TestRtcExtension : public QObject
{
    Q_OBJECT

    std::unique_ptr<QXmppClient> client;
    // Neither pointer is owned here: the client deletes the extension and the extension deletes
    // the driver. Both dangle once client is reset, so a test must not use them after that.
    WebRtcExtention* extension = nullptr;
    FakeRtcDriver* driver = nullptr;

private slots:
    // Qt Test runs this before each test function and again for each data row, so no recorded call
    // or pending id carries over from one row to the next.
    void init()
    {
        client = std::make_unique<QXmppClient>();
        // The driver has to exist first, because the extension's constructor already calls it.
        driver = new FakeRtcDriver;
        WebRtcLoggingData data;
        data.valid = true;
        data.logFilePath = QStringLiteral("/tmp/x.log");
        extension = new WebRtcExtention(data, driver);
        client->addExtension(extension);
    }

    // Does nothing when the test has already reset the client, as
    // destructionStopsAndDeletesTheDriver() does.
    void cleanup() { client.reset(); }

    void constructionGivesLoggingDataThenStarts()
    {
        // Order matters: the logging data must be with the driver before it starts. Only the first
        // two calls are compared, so later set-up calls may be added without breaking this.
        QCOMPARE(driver->calls.mid(0, 2), (QStringList{QStringLiteral("setLoggingData"), QStringLiteral("start")}));
        QCOMPARE(driver->loggingData.logFilePath, QStringLiteral("/tmp/x.log"));
    }

    void destructionStopsAndDeletesTheDriver()
    {
        bool gone = false;
        // The flag lives in the test, not in the driver, so it can still be read once the driver
        // is gone.
        driver->destroyedFlag = &gone;
        client.reset();
        QVERIFY(gone);
    }

    // A get or set with the rtc payload is taken and reaches the driver as one message. Results
    // and errors are taken only for an id that is pending; nothing is pending here, so the two
    // rows with id zz are left to other handlers. Messages and presences are refused even with an
    // rtc child.
    void stanzaSelection_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("messages");
        QTest::newRow("message") << "<message type='chat' id='m'><rtc xmlns='urn:xmpp:rtc'/></message>" << false << 0;
        QTest::newRow("presence") << "<presence id='p'><rtc xmlns='urn:xmpp:rtc'/></presence>" << false << 0;
        QTest::newRow("get rtc") << "<iq type='get' id='g'><rtc xmlns='urn:xmpp:rtc' command='ping'/></iq>" << true << 1;
        QTest::newRow("set rtc") << "<iq type='set' id='s'><rtc xmlns='urn:xmpp:rtc' command='x'/></iq>" << true << 1;
        QTest::newRow("get other ns") << "<iq type='get' id='g'><rtc xmlns='urn:xmpp:x'/></iq>" << false << 0;
        QTest::newRow("error unknown id") << "<iq type='error' id='zz'><rtc xmlns='urn:xmpp:rtc'/></iq>" << false << 0;
        QTest::newRow("result unknown id") << "<iq type='result' id='zz'><rtc xmlns='urn:xmpp:rtc'/></iq>" << false << 0;
    }

    void stanzaSelection()
    {
        QFETCH(QString, xml);
        QDomDocument doc;
        QTEST(extension->handleStanza(element(xml, doc)), "taken");
        QTEST(driver->messages.size(), "messages");
        // Without a pending request no row may reach the driver as an answer, whether its stanza
        // was taken or not.
        QVERIFY(!driver->calls.join(',').contains(QStringLiteral("handleRtcAnswer")));
    }

    // The client is not connected, so the request cannot go out. Its id must not stay pending, or
    // it would wait for an answer to something that was never sent.
    void requestWhileDisconnectedLeavesNoId()
    {
        RtcIq iq;
        // Signals are public, so the test can play the driver. The extension's slot has run by the
        // time emit returns, and the result can be checked on the next line.
        emit driver->sendRtcMessage(iq);
        QVERIFY(extension->pendingRequests().isEmpty());
    }

    // The token is the text from the last dash to the dot after it, 32 to 40 characters long: 31
    // and 41 are refused, 32 and 40 accepted. In the last row two candidates follow a dash, and
    // the upper-case one after the second dash wins. An empty token column means that extraction
    // must fail.
    void tokenExtraction_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("token");
        QTest::newRow("32 hex") << "lumoviewer-" + Token32 + ".quelmar" << Token32;
        QTest::newRow("31") << "lumoviewer-" + Token32.left(31) + ".quelmar" << QString();
        QTest::newRow("no dot") << "lumoviewer-" + Token32 << QString();
        QTest::newRow("40") << "lumoviewer-" + Token32 + "ABCDEFGH.q" << Token32 + "ABCDEFGH";
        QTest::newRow("41") << "lumoviewer-" + Token32 + "ABCDEFGHI.q" << QString();
        QTest::newRow("last dash") << "a-" + Token32 + ".b-" + Token32.toUpper() + ".c" << Token32.toUpper();
    }

    void tokenExtraction()
    {
        QFETCH(QString, user);
        QFETCH(QString, token);
        // A preset value shows that a failed extraction leaves the output argument untouched
        // instead of clearing it.
        QString found = QStringLiteral("unchanged");
        QCOMPARE(ExtractTokenFromLumovUsername(user, found), !token.isEmpty());
        QCOMPARE(found, token.isEmpty() ? QStringLiteral("unchanged") : token);
    }

    // Both requests carry the same token and differ in resource, so the token alone cannot tell
    // them apart. Decisions are matched in order of arrival: the first approval goes to /one and
    // the rejection to /two.
    void handshakeRequestsAreKeptInOrder()
    {
        QSignalSpy started(extension, &WebRtcExtention::sessionStarted);
        RtcIq first;
        first.setFrom(QStringLiteral("lumoviewer-%1.quelmar@kv.test/one").arg(Token32));
        first.setBody(QStringLiteral("{\"vesk_user\":\"ann\",\"host\":\"pc1\"}"));
        RtcIq second = first;
        second.setFrom(QStringLiteral("lumoviewer-%1.quelmar@kv.test/two").arg(Token32));
        // A body that is not JSON still starts a session, only with an empty user name.
        second.setBody(QStringLiteral("not json"));
        emit driver->handshakeRequest(first);
        emit driver->handshakeRequest(second);
        QCOMPARE(started.size(), 2);
        // Argument 1 is the token taken from the sender's JID; arguments 2 and 3 come from
        // vesk_user and host in the JSON body.
        QCOMPARE(started.at(0).at(1).toString(), Token32);
        QCOMPARE(started.at(0).at(2).toString(), QStringLiteral("ann"));
        QCOMPARE(started.at(0).at(3).toString(), QStringLiteral("pc1"));
        QCOMPARE(started.at(1).at(2).toString(), QString());

        extension->onHandshakeApproved(Token32);
        extension->onHandshakeRejected(Token32, QStringLiteral("no"));
        // Both requests are used up by now, so this third decision reaches the driver with an
        // empty JID.
        extension->onHandshakeApproved(Token32);
        QVERIFY(driver->calls.contains(QStringLiteral("approved ") + first.from()));
        QVERIFY(driver->calls.contains(QStringLiteral("rejected %1 no").arg(second.from())));
        // The list is searched for a whole entry, not a substring, so this matches only the
        // approval with the empty JID and not the one for /one.
        QVERIFY(driver->calls.contains(QStringLiteral("approved ")));
    }

    // The user part "someone" holds no token, so the extension rejects the request by itself: no
    // session is announced and the reason is empty, which leaves the trailing space in the
    // recorded call.
    void handshakeWithoutTokenIsRejected()
    {
        QSignalSpy started(extension, &WebRtcExtention::sessionStarted);
        RtcIq iq;
        iq.setFrom(QStringLiteral("someone@kv.test/r"));
        emit driver->handshakeRequest(iq);
        QCOMPARE(started.size(), 0);
        QVERIFY(driver->calls.contains(QStringLiteral("rejected someone@kv.test/r ")));
    }

    void pingOutcomesAndForwarding()
    {
        // Timeout, reply and error all end in this one signal. It is emitted for failed checks
        // too, so a receiver has to read the result in argument 1.
        QSignalSpy checks(extension, &WebRtcExtention::peerCheckSuccess);
        emit driver->pingTimeout(QStringLiteral("a@b"), PingTimeout);
        emit driver->pingReplyReceived(QStringLiteral("a@b"), PingOk);
        emit driver->pingError(QStringLiteral("a@b"), AccessDenied);
        QCOMPARE(checks.size(), 3);
        QCOMPARE(checks.at(0).at(1).value<XmppPingCheckResult>(), PingTimeout);
        QCOMPARE(checks.at(2).at(1).value<XmppPingCheckResult>(), AccessDenied);

        QSignalSpy stopped(extension, &WebRtcExtention::sessionStopped);
        emit driver->channelClosed(QStringLiteral("a@b"));
        QCOMPARE(stopped.size(), 1);

        // These calls are passed on to the driver. The extension adds the ping timeout of 150000
        // itself and keeps the resource of the JID.
        extension->verifyPeer(QStringLiteral("a@b/r"));
        extension->startClientOnPeer(QHostAddress::LocalHost, 5910);
        QVERIFY(extension->isChannelBusy(QStringLiteral("a@b")));
        QVERIFY(driver->calls.contains(QStringLiteral("sendPing a@b/r 150000")));
        QVERIFY(driver->calls.contains(QStringLiteral("startClientOnPeer 127.0.0.1:5910")));
        // The client is not connected here. In answerIsTakenOnceOverProsody() the same call
        // succeeds once the viewer is signed in.
        QVERIFY(!extension->startChannelConnection());
    }

    void resultNames()
    {
        QCOMPARE(QString(XmppPingCheckResultToString(AnyErrorAnswer)), QStringLiteral("AnyErrorAnswer"));
        // Values without a name, such as 6 and 8, give a question mark, so the text can be logged
        // for whatever number arrives.
        QCOMPARE(QString(XmppPingCheckResultToString(static_cast<XmppPingCheckResult>(6))), QStringLiteral("?"));
        QCOMPARE(QString(XmppPingCheckResultToString(static_cast<XmppPingCheckResult>(8))), QStringLiteral("?"));
    }

    // Ids of requests cannot be guessed: an answer is matched by its id.
    void requestIdsAreUnpredictable()
    {
        QSet<QString> ids;
        for (int i = 0; i < 100; ++i) {
            const QString id = RtcIq().id();
            // The id has to parse as a UUID; a counter or a short prefix with a number would give
            // a null one.
            QVERIFY2(!QUuid::fromString(id).isNull(), qPrintable(id));
            ids.insert(id);
        }
        // A set keeps equal ids once, so a size of 100 means that none was repeated.
        QCOMPARE(ids.size(), 100);
    }

    // Anyone who knows the viewer's JID can send results: only the JID a
    // request went to settles it, so forged results neither reach the driver
    // nor keep the real answer out.
    void forgedResultsFromAnotherAccountAreIgnored()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        // Declared before agent and mallory, so it is destroyed after them. The viewer's client is
        // a member and lives until cleanup().
        testsupport::ProsodyServer server;
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        for (const QString& user : {QStringLiteral("viewer"), QStringLiteral("agent"), QStringLiteral("mallory")})
            QVERIFY(server.addAccount(user, QStringLiteral("pw-") + user));
        auto configure = [&](const QString& user) {
            QXmppConfiguration config;
            // With a fixed resource the full JIDs are known in advance, so requests and forgeries
            // can be addressed to user@domain/r.
            config.setJid(server.jid(user) + QStringLiteral("/r"));
            config.setPassword(QStringLiteral("pw-") + user);
            config.setHost(server.host());
            config.setPort(server.port());
            config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
            return config;
        };
        QXmppClient agent;
        QXmppClient mallory;
        auto* catcher = new AgentRtcCatcher;
        agent.addExtension(catcher);
        for (auto [peer, user] : {std::pair<QXmppClient*, QString>{&agent, QStringLiteral("agent")},
                                  {&mallory, QStringLiteral("mallory")}, {client.get(), QStringLiteral("viewer")}}) {
            // The spy is made before connecting so that it cannot miss the signal. One client is
            // connected at a time, so wait() is always already running when its own signal comes.
            QSignalSpy up(peer, &QXmppClient::connected);
            peer->connectToServer(configure(user));
            QVERIFY(up.wait(10000));
        }

        RtcIq request;
        request.setTo(server.jid(QStringLiteral("agent")) + QStringLiteral("/r"));
        request.setCommand(QStringLiteral("ping"));
        emit driver->sendRtcMessage(request);
        // Once the agent holds the request, it is certain that it was sent and is pending, and
        // that the forgeries arrive before any real answer.
        QTRY_COMPARE_WITH_TIMEOUT(catcher->received.size(), 1, 10000);

        const QString viewer = client->configuration().jid();
        // Both forgeries carry the right id, so only the sender can give them away. A result and
        // an error are both tried, since either would otherwise settle the request.
        mallory.sendPacket(rtcIq(QXmppIq::Result, viewer, QStringLiteral("pong"), request.id()));
        mallory.sendPacket(rtcIq(QXmppIq::Error, viewer, QStringLiteral("pong"), request.id()));
        mallory.sendPacket(rtcIq(QXmppIq::Get, viewer, QStringLiteral("marker")));
        // The marker comes after the forgeries: once it is in, they were seen.
        QTRY_COMPARE_WITH_TIMEOUT(driver->messages.size(), 1, 10000);
        QCOMPARE(driver->answers.size(), 0);
        // Still pending: dropping the id on a forgery would make the extension refuse the agent's
        // real answer later.
        QCOMPARE(extension->pendingRequests(), QSet<QString>{request.id()});

        agent.sendPacket(rtcIq(QXmppIq::Result, viewer, QStringLiteral("pong"), request.id()));
        QTRY_COMPARE_WITH_TIMEOUT(driver->answers.size(), 1, 10000);
        // rtcIq() sets no sender; the server stamps it on delivery, which is what makes it fit to
        // compare with the JID the request went to.
        QCOMPARE(driver->answers.at(0).from(), server.jid(QStringLiteral("agent")) + QStringLiteral("/r"));
        QVERIFY(extension->pendingRequests().isEmpty());
        client->disconnectFromServer();
        agent.disconnectFromServer();
        mallory.disconnectFromServer();
    }

    void answerIsTakenOnceOverProsody()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        testsupport::ProsodyServer server;
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        QVERIFY(server.addAccount(QStringLiteral("viewer"), QStringLiteral("pw1")));
        QVERIFY(server.addAccount(QStringLiteral("agent"), QStringLiteral("pw2")));

        auto configure = [&](const QString& user, const QString& password) {
            QXmppConfiguration config;
            config.setJid(server.jid(user) + QStringLiteral("/r"));
            config.setPassword(password);
            config.setHost(server.host());
            config.setPort(server.port());
            config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
            return config;
        };
        QXmppClient agent;
        auto* catcher = new AgentRtcCatcher;
        agent.addExtension(catcher);
        QSignalSpy agentUp(&agent, &QXmppClient::connected);
        QSignalSpy viewerUp(client.get(), &QXmppClient::connected);
        agent.connectToServer(configure(QStringLiteral("agent"), QStringLiteral("pw2")));
        client->connectToServer(configure(QStringLiteral("viewer"), QStringLiteral("pw1")));
        // Both clients connect at the same time, and waiting for one also lets the other progress.
        // A spy's wait() needs a further signal, so if the viewer had signed in during the agent's
        // wait, waiting again would run into the timeout; the next line therefore looks at the
        // size first.
        QVERIFY(agentUp.wait(10000) || agentUp.size() == 1);
        QVERIFY(viewerUp.size() == 1 || viewerUp.wait(10000));

        RtcIq request;
        request.setTo(server.jid(QStringLiteral("agent")) + QStringLiteral("/r"));
        request.setCommand(QStringLiteral("ping"));
        request.setBody(QStringLiteral("{}"));
        emit driver->sendRtcMessage(request);
        // The id is recorded while the signal is being handled, before an answer can come in.
        QCOMPARE(extension->pendingRequests(), QSet<QString>{request.id()});
        QTRY_COMPARE_WITH_TIMEOUT(catcher->received.size(), 1, 10000);
        QCOMPARE(catcher->received.at(0).id(), request.id());
        QCOMPARE(catcher->received.at(0).command(), QStringLiteral("ping"));

        // Sent twice under one id. The first copy settles the request and removes the id, so the
        // second finds nothing pending and must not reach the driver.
        const RtcIq answer = rtcIq(QXmppIq::Result, client->configuration().jid(), QStringLiteral("pong"), request.id());
        agent.sendPacket(answer);
        agent.sendPacket(answer);
        // Sent last over the same stream: once this arrives, both copies of the answer have been
        // handled and the count of one is final.
        agent.sendPacket(rtcIq(QXmppIq::Get, client->configuration().jid(), QStringLiteral("stop")));

        QTRY_COMPARE_WITH_TIMEOUT(driver->messages.size(), 1, 10000);
        QCOMPARE(driver->messages.at(0).command(), QStringLiteral("stop"));
        QCOMPARE(driver->answers.size(), 1);
        QCOMPARE(driver->answers.at(0).command(), QStringLiteral("pong"));
        QVERIFY(extension->pendingRequests().isEmpty());

        QVERIFY(extension->startChannelConnection());
        // Starting a channel gives the driver the viewer's own full JID, resource included.
        QVERIFY(driver->calls.contains(QStringLiteral("setUser ") + client->configuration().jid()));
        client->disconnectFromServer();
        agent.disconnectFromServer();
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
KV_TEST_MAIN_CORE(TestRtcExtension)
#include "tst_rtcextension.moc"

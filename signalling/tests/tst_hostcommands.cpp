/*
 * Exercises host commands between XMPP clients over a local prosody server. One
 * QadXmppClientObserver, the console, stays connected for the whole run and answers; scripted
 * devices send it raw commands, and finder clients ask it through their sender handler or discover
 * it by pinging. initTestCase() has to start the server, create the accounts and connect the
 * observer before any test can run. Devices and finders belong to single tests and go when these
 * end. Part of the tests check that a console answers its own company only.
 */
#include "ObserverTestSupport.h"
#include "signalling/discovery/QadXmppHuxControlsObserver.h"
#include "signalling/hostcommands/QadXmppHostCommandReceiverHandler.h"
#include "signalling/hostcommands/QadXmppHostCommandSenderHandler.h"
#include "testsupport/LogCapture.h"
#include "testsupport/StunResponder.h"
#include "testsupport/TestMain.h"
#include "testsupport/TurnServer.h"

#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>

using namespace signallingtest;
using testsupport::ProsodyServer;
using testsupport::ScriptedDevicePeer;
using testsupport::StunResponder;
using testsupport::TurnServer;
using Sender = QadXmppHostCommandSenderHandler;
using Controls = QadXmppHuxControlsObserver;

namespace {

QJsonObject json(const QString& text)
{
    // Text that is no JSON object gives an empty object, so a bad answer shows up as a failed
    // comparison of its fields.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QadXmppClientPointInfo finderPoint(const ProsodyServer& server, const QString& id, const QString& company)
{
    // The company is what the console's replies depend on: the same id connects as an insider with
    // acme and as an outsider with other.
    QadXmppClientPointInfo point = pointFor(server, id, kPeerPassword, QStringLiteral("finder"));
    point.company = company;
    point.clientType = XmppClientDiscoveryObserver;
    return point;
}

bool connectFinder(Controls& finder, const ProsodyServer& server, const QString& id, const QString& company)
{
    // The spy exists before the connection is started, so the signal cannot be missed. wait() only
    // notices signals that arrive while it runs; isConnected() covers a login that was complete
    // before that.
    QSignalSpy up(&finder, &QadXmppClientBase::xmppConnected);
    finder.connectToServer(finderPoint(server, id, company));
    return up.wait(kWaitMs) || finder.isConnected();
}

QString finderFullJid(const ProsodyServer& server, const QString& id)
{
    // Ends in the same word that finderPoint() passes, so that a command sent here reaches the
    // client connected by connectFinder().
    return server.jid(accountOf(id)) + QStringLiteral("/finder");
}

} // namespace

class TestHostCommands : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests. The server is declared first and so destroyed last, after the observer
    // that is connected to it.
    ProsodyServer m_server;
    std::unique_ptr<QadXmppClientObserver> m_observer;

private slots:
    void initTestCase()
    {
        // A skip here skips all tests of the class. cleanupTestCase() then resets a pointer that
        // is still null, which does nothing.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        // The signal spies can only record and return arguments of this type once it is
        // registered.
        qRegisterMetaType<QadCommandResponseStatus>("QadCommandResponseStatus");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(addPeerAccounts(m_server, {accountOf(kObserverId), "dev1.acme", "dev1.other", "finder.acme",
                                           "finder.other", "silent.acme"}));
        m_observer = std::make_unique<QadXmppClientObserver>();
        QVERIFY(startObserved(*m_observer, m_server));
    }

    void cleanupTestCase() { m_observer.reset(); }

    void commandsOfTheOwnCompanyAreAnswered()
    {
        StunResponder stun;
        QVERIFY(stun.start(StunResponder::Script::BothAddresses));
        auto foreign = peerOnline(m_server, "dev1.other", "windows");
        auto device = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(foreign && device);
        const QString to = observerFullJid(m_server);
        // The foreign device asks first, and its empty inbox is checked only after the five
        // answers to the other device are in. A reply to it would have had that long to arrive.
        foreign->sendQadCommand(to, "host_info", "{}", "get", "f1");
        device->sendQadCommand(to, "host_info", "{}", "get", "h1");
        // The set goes out before the get, so that s1 reads the level written by s0.
        device->sendQadCommand(to, "settings_event", "{\"Debug\":{\"Level\":4}}", "set", "s0");
        device->sendQadCommand(to, "settings_event", "{}", "get", "s1");
        device->sendQadCommand(to, "check_turn",
                               QStringLiteral("{\"type\":\"stun\",\"ip\":\"127.0.0.1\",\"port\":%1}").arg(stun.port()),
                               "get", "c1");
        device->sendQadCommand(to, "check_turn", "{\"type\":\"STUN\"}", "get", "c2");
        QVERIFY(waitFor([&] { return device->received().size() >= 5; }));
        QVERIFY(foreign->received().isEmpty());

        // Answers are looked up by request id, since a check that talks to a STUN server may
        // finish later than commands sent after it.
        QHash<QString, ScriptedDevicePeer::Received> byId;
        for (const auto& answer : device->received())
            byId.insert(answer.id, answer);
        QCOMPARE(byId.value("h1").type, QStringLiteral("result"));
        const QJsonObject info = json(byId.value("h1").body);
        QCOMPARE(info.value("host").toString(), QHostInfo::localHostName().toLower());
        QCOMPARE(info.value("client_type").toInt(), 4);
        QCOMPARE(byId.value("s1").type, QStringLiteral("result"));
        // The set answers with what was read back, the get with the same.
        QCOMPARE(json(byId.value("s0").body).value("Debug").toObject().value("Level").toInt(), 4);
        QCOMPARE(json(byId.value("s1").body).value("Debug").toObject().value("Level").toInt(), 4);
        const QJsonObject resolved = json(byId.value("c1").body);
        QCOMPARE(resolved.value("type").toString(), QStringLiteral("stun"));
        QCOMPARE(resolved.value("error").toString(), QString());
        QCOMPARE(resolved.value("mappedHost").toString(), QStringLiteral("127.0.0.1"));
        // The mapped port has to be the one from which the responder saw the request come. It is
        // picked by the system, so it is compared with the recorded request and not with a fixed
        // number.
        QCOMPARE(resolved.value("mappedPort").toInt(), int(stun.requests().value(0).clientPort));
        // Only "stun" in lower case asks for a STUN check.
        QCOMPARE(json(byId.value("c2").body), (QJsonObject{{"type", "turn"},
                                                           {"turnHost", ""},
                                                           {"turnPort", 3478},
                                                           {"error", "bad ip: "},
                                                           {"log", ""}}));
    }

    void checkTurnPortsOutsideSixteenBitsCheckTheStandardPort_data()
    {
        // The text is pasted into the request as raw JSON, so the inner quotes in the second row
        // make the port a string. 65536 is one above the largest port and would become 0 if cut to
        // sixteen bits. The null string leaves the field out.
        QTest::addColumn<QString>("port");
        QTest::newRow("65536") << "65536";
        QTest::newRow("as text") << "\"3478\"";
        QTest::newRow("missing") << QString();
    }

    void checkTurnPortsOutsideSixteenBitsCheckTheStandardPort()
    {
        QFETCH(QString, port);
        StunResponder stun;
        // The request names no usable port, so the responder has to listen on the standard one for
        // the check to succeed.
        QVERIFY(stun.startOnStandardPort(StunResponder::Script::BothAddresses));
        auto device = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(device);
        QString body = QStringLiteral("{\"type\":\"stun\",\"ip\":\"%1\"").arg(stun.address().toString());
        if (!port.isNull())
            body += QStringLiteral(",\"port\":") + port;
        device->sendQadCommand(observerFullJid(m_server), "check_turn", body + QLatin1Char('}'), "get", "p1");
        QVERIFY(waitFor([&] { return !device->received("check_turn").isEmpty(); }));
        const QJsonObject result = json(device->received("check_turn").at(0).body);
        QCOMPARE(result.value("stunPort").toInt(), 3478);
        QCOMPARE(result.value("error").toString(), QString());
        // One request at the responder shows that the check really went to port 3478 and that the
        // number was not just written into the answer.
        QCOMPARE(stun.distinctRequests().size(), 1);
    }

    void logEventAnswersOkThenTheErrorNotice()
    {
        auto device = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(device);
        device->sendQadCommand(observerFullJid(m_server), "log_event", "{\"args\":5}", "set", "l1");
        // Two messages belong to one request: the result under the request's own id, then a
        // separate set with the notice. Both carry l1 as logEventId, which ties the notice to the
        // request. The info text is compared letter by letter, including its three f's.
        QVERIFY(waitFor([&] { return device->received("log_event").size() >= 2; }));
        const auto first = device->received("log_event").at(0);
        QCOMPARE(first.type, QStringLiteral("result"));
        QCOMPARE(json(first.body), (QJsonObject{{"logEventId", "l1"}, {"result", "ok"}}));
        const auto notice = device->received("log_event").at(1);
        QCOMPARE(notice.type, QStringLiteral("set"));
        QCOMPARE(json(notice.body),
                 (QJsonObject{{"type", "error"}, {"info", "file offfer"}, {"logEventId", "l1"}, {"retCode", 3}}));
    }

    void unknownCommandsGoTheClientsWay()
    {
        auto device = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(device);
        // Commands that the host command handler does not take must still come out of the client's
        // general signal, with their name unchanged.
        QSignalSpy commands(m_observer.get(), &QadXmppClientBase::sigQadCommand);
        device->sendQadCommand(observerFullJid(m_server), "start_qad", "{}", "set", "u1");
        QVERIFY(commands.wait(kWaitMs));
        QCOMPARE(commands.at(0).at(0).value<QadCommandIq>().command(), QStringLiteral("start_qad"));
    }

    void senderTurnsAnswersIntoSignals()
    {
        Controls finder;
        QVERIFY(connectFinder(finder, m_server, "finder", "acme"));
        Sender* sender = finder.senderHandler();
        QSignalSpy infos(sender, &Sender::getRemoteHostInfoResultReceived);
        QSignalSpy gets(sender, &Sender::getHostSettingsResultReceived);
        QSignalSpy sets(sender, &Sender::setHostSettingsResultReceived);
        QSignalSpy turns(sender, &Sender::checkTurnResultReceived);
        QSignalSpy logs(sender, &Sender::getHostLogsResultReceived);
        QSignalSpy notices(sender, &Sender::errorFileOfferReceived);
        const QString to = observerFullJid(m_server);
        sender->getRemoteHostInfo(to, {}, 5000);
        sender->getHostSettings(to, {}, 5000);
        sender->setHostSettings(to, {}, 5000);
        sender->getHostLogs(to, {}, 5000);
        // The four requests are under way together and may be answered in any order. getHostLogs()
        // is done only when both its result and the error notice have arrived.
        QVERIFY(waitFor([&] { return infos.count() && gets.count() && sets.count() && logs.count() && notices.count(); }));
        QCOMPARE(infos.at(0).at(0).toString(), to);
        QCOMPARE(infos.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Ok);
        QCOMPARE(infos.at(0).at(1).toJsonObject().value("client_type").toInt(), 4);
        QCOMPARE(gets.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Ok);
        QCOMPARE(notices.at(0).at(1).toJsonObject().value("retCode").toInt(), 3);

        // No answer within the limit.
        auto silent = peerOnline(m_server, "silent.acme", "windows");
        QVERIFY(silent);
        silent->setAnswer(ScriptedDevicePeer::Answer::Silence);
        // With no answer to report, the signal hands back the request body with the status
        // Timeout. The limit of 300 ms has to stay below kWaitMs, or the wait would give up first.
        sender->checkTurn(silent->jid(), {{"type", "turn"}}, 300);
        QVERIFY(turns.wait(kWaitMs));
        QCOMPARE(turns.at(0).at(0).toString(), silent->jid());
        QCOMPARE(turns.at(0).at(1).toJsonObject(), (QJsonObject{{"type", "turn"}}));
        QCOMPARE(turns.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Timeout);

        // An error answer.
        silent->setAnswer(ScriptedDevicePeer::Answer::ServiceUnavailable);
        // Drops the earlier successful answer, so that index 0 below is the error.
        infos.clear();
        sender->getRemoteHostInfo(silent->jid(), {}, 5000);
        QVERIFY(infos.wait(kWaitMs));
        const QJsonObject error = infos.at(0).at(1).toJsonObject();
        QCOMPARE(infos.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Error);
        // QJsonObject returns its keys sorted, so the expected list is in alphabetical order.
        QCOMPARE(error.keys(), (QStringList{"error", "error_condition", "id"}));
    }

    void senderChecksARelayThroughTheConsole()
    {
        if (!TurnServer::isAvailable())
            QSKIP("coturn is not installed");
        TurnServer turn;
        QVERIFY(turn.start());
        Controls finder;
        QVERIFY(connectFinder(finder, m_server, "finder", "acme"));
        Sender* sender = finder.senderHandler();
        QSignalSpy turns(sender, &Sender::checkTurnResultReceived);
        // Starts before the request is sent, so that the outgoing line is captured as well. The
        // lines are copied and the capture is ended before the first check that can fail.
        auto log = std::make_unique<testsupport::LogCapture>();
        sender->checkTurn(observerFullJid(m_server),
                          {{"type", "turn"}, {"ip", "127.0.0.1"}, {"port", turn.port()}, {"user", turn.user()},
                           {"password", turn.password()}},
                          kWaitMs);
        const bool answered = turns.wait(kWaitMs);
        const QStringList lines = log->lines();
        log.reset();
        QVERIFY(answered);

        QCOMPARE(turns.at(0).at(0).toString(), observerFullJid(m_server));
        QCOMPARE(turns.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Ok);
        const QJsonObject result = turns.at(0).at(1).toJsonObject();
        QCOMPARE(result.value("type").toString(), QStringLiteral("turn"));
        QCOMPARE(result.value("error").toString(), QString());
        QCOMPARE(result.value("turnRelayedHost").toString(), QStringLiteral("127.0.0.1"));
        const int relayed = result.value("turnRelayedPort").toInt();
        // The relay picks the port from its configured range, so only the range can be checked.
        QVERIFY(relayed >= turn.relayMinPort() && relayed <= turn.relayMaxPort());
        const QStringList sent = lines.filter(QStringLiteral("send  checkTurn to: "));
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.at(0).contains(QStringLiteral("\"password\":\"***\"")), qPrintable(sent.at(0)));
        // The search for the password below would also come up empty if incoming traffic were not
        // logged at all. This makes sure that there are such lines to search.
        QVERIFY(!lines.filter(QStringLiteral("xmpp_in: ")).isEmpty());
        const QStringList leaks = lines.filter(turn.password());
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QStringLiteral("\n---\n"))));
    }

    void logEventsReachingTheSender_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("notice");
        QTest::newRow("get") << "get" << false;
        QTest::newRow("set") << "set" << true;
    }

    void logEventsReachingTheSender()
    {
        QFETCH(QString, type);
        QFETCH(bool, notice);
        Controls finder;
        QVERIFY(connectFinder(finder, m_server, "finder", "acme"));
        auto device = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(device);
        QSignalSpy unhandled(&finder, &QadXmppClientBase::sigQadCommand);
        QSignalSpy notices(finder.senderHandler(), &Sender::errorFileOfferReceived);
        device->sendQadCommand(finderFullJid(m_server, "finder"), "log_event",
                               "{\"type\":\"error\",\"info\":\"file offfer\",\"logEventId\":\"l9\",\"retCode\":3}",
                               type, "n1");
        // Waits for either signal, then checks both: a set is taken by the sender handler as a
        // notice, a get falls through to the client's general signal, and neither may appear on
        // both ways.
        QVERIFY(waitFor([&] { return unhandled.count() + notices.count() > 0; }));
        QCOMPARE(notices.count(), notice ? 1 : 0);
        QCOMPARE(unhandled.count(), notice ? 0 : 1);
    }

    void senderWhileDisconnectedTimesOutAtOnce()
    {
        Controls finder;
        QSignalSpy infos(finder.senderHandler(), &Sender::getRemoteHostInfoResultReceived);
        finder.senderHandler()->getRemoteHostInfo("dev1.acme@kv.test/windows", {{"a", 1}}, 1000);
        // Checked without running the event loop, so the signal has to be emitted during the call
        // itself and not after the 1000 ms. The request body comes back as in a real timeout.
        QCOMPARE(infos.count(), 1);
        QCOMPARE(infos.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Timeout);
        QCOMPARE(infos.at(0).at(1).toJsonObject(), (QJsonObject{{"a", 1}}));
    }

    void discoveryFindsTheConsolesOfItsCompany()
    {
        Controls finder;
        QVERIFY(connectFinder(finder, m_server, "finder", "acme"));
        QSignalSpy items(&finder, &Controls::itemChanged);
        finder.startObserve();  // no target yet: nothing goes out
        finder.setPingTarget(observerFullJid(m_server));
        finder.sonarPing();
        QVERIFY(items.wait(kWaitMs));
        auto first = items.at(0).at(0).value<Controls::HuxControlItem>();
        QCOMPARE(items.at(0).at(1).value<Controls::ChangeType>(), Controls::Added);
        QCOMPARE(first.jid, observerFullJid(m_server));
        QCOMPARE(first.host, QHostInfo::localHostName().toLower());
        // A second ping finds the same console, so the entry is updated and the list still holds
        // one. lastSeen is compared with >= because both answers may fall on the same clock
        // reading.
        finder.sonarPing();
        QVERIFY(items.wait(kWaitMs));
        QCOMPARE(items.count(), 2);
        QCOMPARE(items.at(1).at(1).value<Controls::ChangeType>(), Controls::Updated);
        QVERIFY(items.at(1).at(0).value<Controls::HuxControlItem>().lastSeen >= first.lastSeen);
        QCOMPARE(finder.getDiscoveredHuxControls()->size(), 1);
        finder.stopObserve();

        // A console of another company stays hidden.
        Controls outsider;
        QVERIFY(connectFinder(outsider, m_server, "finder", "other"));
        QSignalSpy echoes(&outsider, &Controls::sonarEchoReceived);
        outsider.setPingTarget(observerFullJid(m_server));
        outsider.sonarPing();
        // The finder pings after the outsider and does get its answer, even after stopObserve().
        // Once that is in, the console has had time to answer the earlier ping too, so zero echoes
        // mean that it kept silent.
        finder.sonarPing();
        QVERIFY(items.wait(kWaitMs));
        QCOMPARE(echoes.count(), 0);
    }
};

KV_TEST_MAIN_CORE(TestHostCommands)
#include "tst_hostcommands.moc"

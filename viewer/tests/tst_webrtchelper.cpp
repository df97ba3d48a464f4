// The WebRTC plug-in driver against a recording plug-in: loading, the
// thread every plug-in call runs on, the rtc commands with their peer
// checks, channel set-up, payload routing and the agent-role TCP proxy.

#include "testsupport/TestMain.h"
#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "testsupport/LogCapture.h"
#include "viewer/tests/ProbeDriver.h"
#include "viewer/packets/PingPacket.h"
#include "viewer/packets/RfbPacket.h"
#include "viewer/webrtc/WebRtcHelper.h"

#include <QJsonDocument>
#include <QPluginLoader>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

using testwebrtc::Driver;
using testsupport::LogCapture;

namespace {

// The name before the @ is also the label the tests expect on the data channel ("viewer-1"), so
// the two have to change together.
const QString VIEWER = QStringLiteral("viewer-1@kv.test/res");
const QString AGENT = QStringLiteral("agent@kv.test/agent");
// Stands for a JID that is never set as the peer; what it sends must not be acted on.
const QString STRANGER = QStringLiteral("mallory@kv.test/x");

// Builds an incoming rtc stanza addressed to VIEWER. Tests in the agent role therefore call
// setTo(AGENT) on the result, and tests that answer a check copy the id of the sent ping into it.
RtcIq request(const QString& from, const QString& command, const QString& body = QString(),
              QXmppIq::Type type = QXmppIq::Get)
{
    RtcIq iq;
    iq.setType(type);
    iq.setFrom(from);
    iq.setTo(VIEWER);
    iq.setCommand(command);
    iq.setBody(body);
    return iq;
}

// The agent role for VIEWER, its "star" without a pause.
void actAsAgentOfViewer(Driver& d)
{
    d.helper->setUser(AGENT);
    d.helper->setChannelMode(2);
    d.helper->setStarPause(0);
    // Without a peer a "star" from VIEWER would be answered with "autherr" and no proxy would
    // start.
    d.helper->setPeer(VIEWER);
}

} // namespace

// Apart from the missing plug-in case, the tests work through a Driver: deliver() hands in a
// stanza, fromPlugin() makes the recording plug-in raise an event, and the effects are read from
// sent, calls() and sentData(). Reading calls() or sentData() also empties the record, so a bare
// d.calls() throws away what the set-up left behind. The sent stanzas stay until d.sent->clear(),
// and indexes such as sentAt(1) count from that point.
class TestWebRtcHelper : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Qt looks up argument types by name when a signal is queued to
    // another thread or a method is invoked by name; an unregistered type would make the call fail
    // at run time instead of at build time.
    void initTestCase()
    {
        qRegisterMetaType<RtcIq>("RtcIq");
        qRegisterMetaType<QList<QByteArray>>("QList<QByteArray>");
    }

    // A failed load must be reported once and leave an object whose methods can still be called.
    void missingPluginIsOnePluginError()
    {
        QTemporaryDir empty;
        // With an empty current directory a relative search for the plug-in finds nothing. The log
        // capture comes before start(), since the message is written during that call.
        QDir::setCurrent(empty.path());
        LogCapture log;
        WebRtcHelper helper;
        QSignalSpy errors(&helper, &WebRtcHelper::error);
        helper.start();
        QVERIFY(log.contains(QStringLiteral("Plugin not found")));
        // The log line is there when start() returns, but the error signal may need the event
        // loop, so this check retries.
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("plugin_error"));
        helper.start(); // already running: nothing more
        // Gives a second error time to arrive; without the wait a count of 1 would prove nothing
        // about the second start().
        QTest::qWait(50);
        QCOMPARE(errors.count(), 1);
        // With no plug-in loaded, sending reports false and the buffered amount is 0.
        QVERIFY(!helper.sendChannelPayload(AGENT, QStringLiteral("l"), "x", DataSourceType::Rfb));
        QCOMPARE(helper.channelBufferedAmount(AGENT, QStringLiteral("l")), 0ull);
        helper.stop();
    }

    // A plug-in that can be found but carries a different interface id is refused, with one error.
    // The capture has to exist before the Driver, because the plug-in is loaded while the Driver
    // is being built.
    void pluginWithAnotherIdIsRefused()
    {
        LogCapture log;
        Driver d("wrongiid");
        QVERIFY(log.contains(QStringLiteral("Incompatible plugin IID: com.example.other.plugin/2.0")));
        QTRY_COMPARE(d.errors->count(), 1);
        QVERIFY(!d.helper->isChannelConnected(AGENT, QString()));
    }

    // Calls the public methods from the test's thread and delivers two stanzas that lead to
    // plug-in calls, then asks the plug-in which thread each call arrived on. A new method that
    // reaches the plug-in belongs in this list, or its thread goes unchecked.
    void everyPluginCallRunsOnTheDriverThread()
    {
        Driver d;
        QVERIFY(d.probe);
        QCOMPARE(d.errors->count(), 0);
        d.helper->setUser(VIEWER);
        d.helper->setPeer(AGENT);
        d.helper->setTurnParams(QStringLiteral("stun:stun.kv.test:3478"));
        d.helper->startChannelConnection();
        d.helper->sendChannelPayload(AGENT, QStringLiteral("viewer-1"), "abc", DataSourceType::Rfb);
        d.helper->channelBufferedAmount(AGENT, QStringLiteral("viewer-1"));
        d.helper->isChannelConnected(AGENT, QStringLiteral("viewer-1"));
        d.helper->isChannelBusy(AGENT);
        d.helper->getStats(AGENT);
        d.helper->onEnableDebugLogs(true);
        d.deliver(request(AGENT, rtc::cmd::SDP3, QStringLiteral("v=0")));
        d.deliver(request(AGENT, rtc::cmd::ICE_CAND, QStringLiteral("{\"candidate\":\"a\"}")));
        QStringList threads;
        // The direct connection reads the record on the test's own thread, without going through
        // the driver.
        QMetaObject::invokeMethod(d.probe, "threads", Qt::DirectConnection, Q_RETURN_ARG(QStringList, threads));
        // Guards against a pass with an empty or nearly empty record.
        QVERIFY(threads.size() > 12);
        // As a set, the records shrink to the distinct thread names; one call from anywhere else
        // would add a second name and fail the comparison.
        QCOMPARE(threads.toSet(), QSet<QString>{QStringLiteral("webrtc_helper_thread")});
    }

    // Follows the TURN setting along two paths: into the "cred" and configure() JSON when a
    // connection starts, and into single add calls when the setting changes on a live driver.
    void channelSetUpSendsUserCredentialsAndSettings()
    {
        Driver d;
        d.helper->setUser(VIEWER);
        d.helper->setUserName(QStringLiteral("portal.user"));
        d.helper->setPeer(AGENT);
        d.helper->setTurnParams(QStringLiteral("\"stun:stun.kv.test:3478\",,turn:turn.kv.test:3478+[u|p],"
                                               "turns:t2.kv.test:5349[u2|p2],turn:bad.kv.test:1"));
        // Drops the calls made by the setters, so that configure() is the first one in the list
        // read below.
        d.calls();
        d.helper->startChannelConnection();
        // The order matters to the checks that follow, which find "cred" at index 1 and "sett" at
        // index 2.
        QCOMPARE(d.sentCommands(), (QStringList{"usr", "cred", "sett"}));
        QCOMPARE(d.sentAt(0).body(), QStringLiteral("portal.user"));
        QCOMPARE(d.sentAt(1).to(), AGENT);
        QCOMPARE(d.sentAt(1).from(), VIEWER);
        QCOMPARE(d.sentAt(1).body(), QStringLiteral("{\"ice_servers\":[\"stun://stun.kv.test:3478\","
                                                    "\"turn://u:p@turn.kv.test:3478\",\"turns://u2:p2@t2.kv.test:5349\"]}"));
        QCOMPARE(d.sentAt(2).body(), QStringLiteral("{\"webrtc_log_enabled\":false,\"webrtc_log_level\":5}"));
        // Debug logs switched on at run time reach the plug-in with level 1.
        d.helper->onEnableDebugLogs(true);
        const QStringList calls = d.calls();
        // The data channel is added before the connection is opened, because a WebRTC offer
        // describes only what exists when it is made. The first call is left out here and checked
        // by its prefix below.
        QCOMPARE(calls.mid(1), (QStringList{"addDataChannel(" + AGENT + ",viewer-1)", "openPeerConnection(" + AGENT + ")",
                                            "setLogging(true,1)"}));
        QVERIFY(calls.at(0).startsWith(QStringLiteral("configure({\"ice_servers\"")));

        d.helper->setTurnParams(QStringLiteral("\"stun:stun.kv.test:3478\",turn:turn.kv.test:3478[u|p],turn:x:1"));
        // The old servers are cleared before the new ones are added, so repeated settings do not
        // pile up. Here the addresses keep their "stun:host" form and the credentials are separate
        // arguments, unlike in the JSON. "turn:x:1" has no credentials and is skipped again.
        QCOMPARE(d.calls(), (QStringList{"clearIceServers()", "addStunServer(stun:stun.kv.test:3478)",
                                         "addTurnServer(turn:turn.kv.test:3478,u,p)"}));
        d.helper->setTurnParams(QString());
        d.sent->clear();
        d.helper->startChannelConnection();
        // Without servers the body is an empty object rather than an object with an empty list;
        // "cred" is still sent, so it keeps its place at index 1.
        QCOMPARE(d.sentAt(1).body(), QStringLiteral("{}"));
    }

    // When the plug-in answers the open call with false, no channel event will follow, so the
    // driver itself has to report the peer as closed. Otherwise a caller would wait for
    // channelConnected without end.
    void refusedPeerConnectionClosesThePeer()
    {
        Driver d;
        d.set("setOpenResult", false);
        d.helper->setUser(VIEWER);
        d.helper->setPeer(AGENT);
        QSignalSpy closed(d.helper.get(), &WebRtcHelper::channelClosed);
        d.helper->startChannelConnection();
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toString(), AGENT);
    }

    // The bodies are well formed, so a refusal in the test can come only from the check of the
    // sender and not from a parse error.
    void commandsFromOthersAreRefusedAndNotActedOn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("sdp2") << rtc::cmd::SDP2 << QStringLiteral("v=0");
        QTest::newRow("sdp3") << rtc::cmd::SDP3 << QStringLiteral("v=0");
        QTest::newRow("cred") << rtc::cmd::CRED << QStringLiteral("{\"ice_servers\":[\"turn://a:b@evil:1\"]}");
        QTest::newRow("ice_cand") << rtc::cmd::ICE_CAND << QStringLiteral("{\"candidate\":\"a\"}");
        QTest::newRow("stop") << rtc::cmd::STOP << QString();
        QTest::newRow("busy") << rtc::cmd::BUSY << QString();
        QTest::newRow("star") << rtc::cmd::STAR << QStringLiteral("127.0.0.1:5910");
        QTest::newRow("fen_socket_error") << rtc::cmd::FEN_SOCKET_ERROR << QString();
    }

    // Delivers each command twice: with no peer set, answered "autherr", and with a different peer
    // set, answered "busy". In both cases nothing else may happen.
    void commandsFromOthersAreRefusedAndNotActedOn()
    {
        QFETCH(QString, command);
        QFETCH(QString, body);
        Driver d;
        d.helper->setUser(VIEWER);
        QSignalSpy closeAll(d.helper.get(), &WebRtcHelper::closeAll);
        d.calls();
        // No peer yet: "autherr".
        d.deliver(request(STRANGER, command, body));
        QCOMPARE(d.sentCommands(), QStringList{rtc::cmd::AUTHERR});
        QCOMPARE(d.sentAt(0).type(), QXmppIq::Error);
        QCOMPARE(d.sentAt(0).to(), STRANGER);
        // Another peer set, even the same bare JID with another resource: "busy".
        d.helper->setPeer(AGENT);
        // Leaves only the second answer in the list, so the comparison below can be exact.
        d.sent->clear();
        d.deliver(request(QStringLiteral("agent@kv.test/other"), command, body));
        QCOMPARE(d.sentCommands(), QStringList{rtc::cmd::BUSY});
        // The calls were last read before the first delivery, so this one check covers both
        // deliveries. The two below it catch what leaves no plug-in call: an obeyed "stop" would
        // emit closeAll, and an obeyed "busy" would raise an error.
        QCOMPARE(d.calls(), QStringList());
        QCOMPARE(closeAll.count(), 0);
        QCOMPARE(d.errors->count(), 0);
    }

    // The counterpart of the refusal test: the same kinds of command, now from the exact JID set
    // as peer, reach the plug-in or raise a signal.
    void commandsOfThePeerAreActedOn()
    {
        Driver d;
        d.helper->setUser(VIEWER);
        d.helper->setPeer(AGENT);
        QSignalSpy closeAll(d.helper.get(), &WebRtcHelper::closeAll);
        d.calls();
        d.deliver(request(AGENT, rtc::cmd::SDP3, QStringLiteral("v=0")));
        d.deliver(request(AGENT, rtc::cmd::ICE_CAND, QStringLiteral("{\"candidate\":\"a\"}")));
        d.deliver(request(AGENT, rtc::cmd::CRED, QStringLiteral("{\"ice_servers\":[]}")));
        d.deliver(request(AGENT, rtc::cmd::STOP));
        QCOMPARE(d.calls(), (QStringList{"setRemoteAnswer(" + AGENT + ",v=0)",
                                         "addRemoteCandidate(" + AGENT + ",{\"candidate\":\"a\"})",
                                         "configure({\"ice_servers\":[]})"}));
        // "stop" causes no plug-in call of its own here; it is passed on as closeAll.
        QCOMPARE(closeAll.count(), 1);
        QCOMPARE(d.sent->count(), 0); // "stop" gets no answer

        d.deliver(request(AGENT, rtc::cmd::CRED, QStringLiteral("not json")));
        d.deliver(request(AGENT, rtc::cmd::SETT, QStringLiteral("{\"lumov_protocol_version\":\"1\"}")));
        d.deliver(request(AGENT, rtc::cmd::PING));
        d.deliver(request(STRANGER, rtc::cmd::PING));
        // One answer per delivery, in the same order. The broken JSON comes back as a "cred" error
        // and the settings as a result. A ping from the peer gets "pong", while one from another
        // JID gets a "ping" stanza, so the asker can tell the two apart by the command.
        QCOMPARE(d.sentCommands(), (QStringList{"cred", "sett", "pong", "ping"}));
        QCOMPARE(d.sentAt(0).type(), QXmppIq::Error);
        QCOMPARE(d.sentAt(1).type(), QXmppIq::Result);
        QCOMPARE(d.sentAt(2).type(), QXmppIq::Result);
        QCOMPARE(d.sentAt(3).to(), STRANGER);

        d.deliver(request(AGENT, rtc::cmd::BUSY));
        QCOMPARE(d.errors->count(), 1);
        // "busy" from the peer ends the attempt: the user gets an error, and a "stop" goes out
        // after it.
        QCOMPARE(d.errors->at(0).at(0).toString(), QStringLiteral("peer_is_busy"));
        QCOMPARE(d.sentCommands().last(), QStringLiteral("stop"));

        // From here the plug-in rejects the remote description. The connection cannot continue
        // then, so the same "sdp3" that worked above now closes the peer and emits channelClosed.
        d.set("setRemoteResult", false);
        QSignalSpy closed(d.helper.get(), &WebRtcHelper::channelClosed);
        d.deliver(request(AGENT, rtc::cmd::SDP3, QStringLiteral("v=0")));
        QCOMPARE(closed.count(), 1);
        QVERIFY(d.calls().contains("closePeer(" + AGENT + ")"));
    }

    // Every rtc body is logged, and only through the shared redactor: TURN
    // credentials and secret fields never reach the log.
    void rtcLogHoldsNoCredentials_data()
    {
        // Each row hides its secret in a different place: the password or user of a TURN entry, a
        // JSON field, or a line of an SDP text.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("secret");
        QTest::newRow("cred") << rtc::cmd::CRED
                              << "{\"ice_servers\":[\"turn:relay.test:3478+[tu7|tpw7]\"]}" << "tpw7";
        QTest::newRow("cred user") << rtc::cmd::CRED << "{\"ice_servers\":[\"turn:relay.test:3478+[tu8|x]\"]}"
                                   << "tu8";
        QTest::newRow("password field") << rtc::cmd::SETT << "{\"password\":\"pw9\",\"n\":1}" << "pw9";
        QTest::newRow("token field") << rtc::cmd::ICE_CAND << "{\"token\":\"tk9\"}" << "tk9";
        // The secret column holds only the start of the password, so a log that cuts the value
        // short instead of masking it fails too.
        QTest::newRow("sdp ice password") << rtc::cmd::SDP3
                                          << "v=0\r\na=ice-ufrag:Uf3x\r\na=ice-pwd:Ip9+Zk/Qw3rTy8uI0oP1aS2d\r\n"
                                          << "Ip9+Zk";
    }

    void rtcLogHoldsNoCredentials()
    {
        QFETCH(QString, command);
        QFETCH(QString, body);
        QFETCH(QString, secret);
        Driver d;
        d.helper->setUser(VIEWER);
        d.helper->setPeer(AGENT);
        // Created after the set-up, so the captured lines come from the delivery.
        LogCapture log;
        d.deliver(request(AGENT, command, body));
        // Shows that the body really was logged. Without these two checks the loop below would
        // also pass on a log that holds nothing.
        QVERIFY(log.contains(QStringLiteral("cmd: ") + command));
        QVERIFY(log.contains(QStringLiteral(" body:")));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }

    // A request of a command the vocabulary does not know, or of one the
    // viewer takes no action on, is answered with the XMPP error for
    // requests nobody handles; answers are not answered.
    void unhandledRequestsAreAnswered_data()
    {
        // The rows pair known and unknown commands with stanza types. Only the type decides: get
        // and set expect an answer, and a result must not get one, or two sides could go on
        // answering each other.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("answered");
        QTest::newRow("unknown get") << "no-such" << int(QXmppIq::Get) << true;
        QTest::newRow("empty set") << "" << int(QXmppIq::Set) << true;
        QTest::newRow("unknown result") << "no-such" << int(QXmppIq::Result) << false;
        QTest::newRow("usr get") << "usr" << int(QXmppIq::Get) << true;
        QTest::newRow("pong get") << "pong" << int(QXmppIq::Get) << true;
        QTest::newRow("test_xmpp get") << "test_xmpp" << int(QXmppIq::Get) << true;
        QTest::newRow("test_xmpp set") << "test_xmpp" << int(QXmppIq::Set) << true;
        QTest::newRow("usr result") << "usr" << int(QXmppIq::Result) << false;
        QTest::newRow("pong result") << "pong" << int(QXmppIq::Result) << false;
    }
    void unhandledRequestsAreAnswered()
    {
        QFETCH(QString, command);
        QFETCH(int, type);
        QFETCH(bool, answered);
        Driver d;
        d.helper->setUser(VIEWER);
        d.helper->setPeer(AGENT);
        d.calls();
        // Sent by STRANGER although AGENT is the peer: for these commands the error answer does
        // not depend on who asks.
        const RtcIq asked = request(STRANGER, command, QString(), QXmppIq::Type(type));
        d.deliver(asked);
        QCOMPARE(d.sent->count(), answered ? 1 : 0);
        QCOMPARE(d.calls(), QStringList());
        // There is no stanza to look at in this case, and sentAt(0) would have nothing to return.
        if (!answered)
            return;
        const RtcIq answer = d.sentAt(0);
        QCOMPARE(answer.type(), QXmppIq::Error);
        // The asker matches an answer to its request by the id, so it must be carried over
        // unchanged.
        QCOMPARE(answer.id(), asked.id());
        QCOMPARE(answer.to(), STRANGER);
        QCOMPARE(answer.error().type(), QXmppStanza::Error::Cancel);
        QCOMPARE(answer.error().condition(), QXmppStanza::Error::FeatureNotImplemented);
    }

    // Goes the opposite way to the command tests: the plug-in raises events and the driver turns
    // them into stanzas. An offer becomes "sdp2" and an answer "sdp3".
    void pluginEventsBecomeCommands()
    {
        Driver d;
        d.helper->setUser(VIEWER);
        d.fromPlugin("emitSdp", Q_ARG(QString, AGENT), Q_ARG(QString, QStringLiteral("offer")), Q_ARG(QString, "v=0"));
        d.fromPlugin("emitSdp", Q_ARG(QString, AGENT), Q_ARG(QString, QStringLiteral("answer")), Q_ARG(QString, "v=1"));
        // A provisional answer is dropped: four events go in, and the list below holds three
        // commands.
        d.fromPlugin("emitSdp", Q_ARG(QString, AGENT), Q_ARG(QString, QStringLiteral("pranswer")), Q_ARG(QString, "v"));
        const QJsonObject candidate{{QStringLiteral("candidate"), QStringLiteral("a")}};
        d.fromPlugin("emitCandidate", Q_ARG(QString, AGENT), Q_ARG(QJsonObject, candidate));
        QCOMPARE(d.sentCommands(), (QStringList{"sdp2", "sdp3", "ice_cand"}));
        QCOMPARE(d.sentAt(2).body(), QStringLiteral("{\"candidate\":\"a\"}"));
        QSignalSpy disconnected(d.helper.get(), &WebRtcHelper::channelDisconnected);
        d.fromPlugin("emitIceDisconnected", Q_ARG(QString, AGENT));
        // The event carries only the JID; the driver adds the label, which matches the name part
        // of the user set above.
        QCOMPARE(disconnected.at(0).at(1).toString(), QStringLiteral("viewer-1"));
    }

    // Pins two limits in the agent's version. 6.41.9 and a missing version make "star" wait, 6.42
    // does not. "usr" is still sent to 6.42 but no longer to 6.43.1.
    void peerCheckReadsTheAgentVersion_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("starDelay");
        QTest::addColumn<bool>("usrRemoved");
        QTest::newRow("6.41.9") << "{\"ver\":\"6.41.9\"}" << true << false;
        QTest::newRow("6.42") << "{\"ver\":\"6.42\"}" << false << false;
        QTest::newRow("6.43.1") << "{\"ver\":\"6.43.1\"}" << false << true;
        QTest::newRow("no ver") << "{}" << true << false;
    }

    // Runs a whole check, then starts a connection and a "star" to see how the version read from
    // the pong changes both.
    void peerCheckReadsTheAgentVersion()
    {
        QFETCH(QString, body);
        QFETCH(bool, starDelay);
        QFETCH(bool, usrRemoved);
        Driver d;
        d.helper->setUser(VIEWER);
        d.helper->setUserName(QStringLiteral("portal.user"));
        d.helper->setPeer(AGENT);
        QSignalSpy ok(d.helper.get(), &WebRtcHelper::pingReplyReceived);
        // The long timeout keeps the check from running out while the test works on the answer.
        d.helper->sendPing(AGENT, 60000);
        QTRY_COMPARE(d.sent->count(), 1);
        const RtcIq ping = d.sentAt(0);
        QCOMPARE(ping.command(), QStringLiteral("ping"));
        const QJsonObject pingBody = QJsonDocument::fromJson(ping.body().toUtf8()).object();
        QCOMPARE(pingBody.value("max_proto").toInt(), 1);
        QCOMPARE(pingBody.value("vesk_user").toString(), QStringLiteral("portal.user"));
        QCOMPARE(pingBody.value("lumov_protocol_ver").toString(), QStringLiteral("0.0"));
        RtcIq pong = request(AGENT, rtc::cmd::PONG, body, QXmppIq::Result);
        pong.setId(ping.id());
        // A pong is not settled through handleRtcAnswer(), even with the right id: it returns
        // false, and the success signal comes only once the stanza is delivered like any other.
        QVERIFY(!d.helper->handleRtcAnswer(ping.id(), pong));
        d.deliver(pong);
        QCOMPARE(ok.count(), 1);
        // The check was asked with a full JID, but the signal names the bare one, so receivers
        // must not compare it with the address including the resource.
        QCOMPARE(ok.at(0).at(0).toString(), QStringLiteral("agent@kv.test"));
        QCOMPARE(ok.at(0).at(1).value<XmppPingCheckResult>(), PingOk);
        d.sent->clear();
        d.calls();
        d.helper->startChannelConnection();
        QCOMPARE(d.sentCommands().contains("usr"), !usrRemoved);
        d.sent->clear();
        d.helper->startClientOnPeer(QHostAddress(QStringLiteral("127.0.0.1")), 5910);
        // For an old agent the "star" must still be held back after 200 ms. The retry below then
        // gives it up to 3 seconds to appear, and is also used for the rows without a delay.
        if (starDelay) {
            QTest::qWait(200);
            QCOMPARE(d.sent->count(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(d.sent->count(), 1, 3000);
        QCOMPARE(d.sentAt(0).command(), QStringLiteral("star"));
        QCOMPARE(d.sentAt(0).body(), QStringLiteral("127.0.0.1:5910"));
    }

    // An answer counts only if it comes from the full JID that was asked. Anything else leaves the
    // check open, so it can still end by its own timeout.
    void onlyTheAskedJidSettlesACheck()
    {
        LogCapture log;
        Driver d;
        d.helper->setUser(VIEWER);
        QSignalSpy ok(d.helper.get(), &WebRtcHelper::pingReplyReceived);
        QSignalSpy failed(d.helper.get(), &WebRtcHelper::pingError);
        QSignalSpy timeout(d.helper.get(), &WebRtcHelper::pingTimeout);
        d.helper->sendPing(AGENT, 400);
        QTRY_COMPARE(d.sent->count(), 1);
        const QString id = d.sentAt(0).id();
        // A pong or a refusal from another JID, or another resource, does nothing.
        d.deliver(request(STRANGER, rtc::cmd::PONG, QStringLiteral("{\"ver\":\"7.0\"}"), QXmppIq::Result));
        RtcIq refusal = request(QStringLiteral("agent@kv.test/other"), rtc::cmd::BUSY, {}, QXmppIq::Error);
        // The id is the right one here, so the different resource in the sender's address is the
        // only reason for the refusal to be ignored.
        QVERIFY(!d.helper->handleRtcAnswer(id, refusal));
        QVERIFY(log.contains(QStringLiteral("Unexpected pong reply from  mallory@kv.test/x")));
        QCOMPARE(ok.count() + failed.count(), 0);
        // The check runs out.
        QTRY_COMPARE_WITH_TIMEOUT(timeout.count(), 1, 2000);
        QCOMPARE(timeout.at(0).at(1).value<XmppPingCheckResult>(), PingTimeout);
    }

    // A condition of -1 means that the stanza carries no error element. "autherr", "busy" and
    // "deny" are recognised by the command, and "busy" works even as a plain result. For an error
    // stanza with the command "ping" the condition decides, and one without its own value gives
    // AnyErrorAnswer.
    void refusalsAndErrorsEndTheCheck_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("result");
        QTest::newRow("autherr") << "autherr" << int(QXmppIq::Error) << -1 << int(AuthError);
        QTest::newRow("busy") << "busy" << int(QXmppIq::Result) << -1 << int(BusyError);
        QTest::newRow("deny") << "deny" << int(QXmppIq::Error) << -1 << int(AccessDenied);
        QTest::newRow("service-unavailable") << "ping" << int(QXmppIq::Error)
                                             << int(QXmppStanza::Error::ServiceUnavailable) << int(XmppServiceUnavailable);
        QTest::newRow("other error") << "ping" << int(QXmppIq::Error) << int(QXmppStanza::Error::ItemNotFound)
                                     << int(AnyErrorAnswer);
    }

    void refusalsAndErrorsEndTheCheck()
    {
        QFETCH(QString, command);
        QFETCH(int, type);
        QFETCH(int, condition);
        QFETCH(int, result);
        Driver d;
        d.helper->setUser(VIEWER);
        QSignalSpy failed(d.helper.get(), &WebRtcHelper::pingError);
        d.helper->sendPing(AGENT, 60000);
        QTRY_COMPARE(d.sent->count(), 1);
        const QString id = d.sentAt(0).id();
        RtcIq answer = request(AGENT, command, {}, QXmppIq::Type(type));
        answer.setId(id);
        if (condition >= 0)
            answer.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::Condition(condition)));
        // The order matters: an unknown id has to be turned down without ending the check, or the
        // right id on the next line would find nothing to settle.
        QVERIFY(!d.helper->handleRtcAnswer(QStringLiteral("other-id"), answer));
        QVERIFY(d.helper->handleRtcAnswer(id, answer));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(int(failed.at(0).at(1).value<XmppPingCheckResult>()), result);
        // The id is forgotten with the first match, so a repeated answer cannot emit pingError
        // again.
        QVERIFY(!d.helper->handleRtcAnswer(id, answer)); // settled
    }

    // Framing depends on both the protocol version and the data type: only Rfb data under Packets
    // is wrapped. Raw data, and everything under the Raw version, goes out as it is.
    void packetsOnTheWayOut()
    {
        LogCapture log;
        Driver d;
        const QString label = QStringLiteral("viewer-1");
        d.helper->setProtocolVersion(ProtocolVersion::Packets);
        QVERIFY(d.helper->sendChannelPayload(AGENT, label, "raw", DataSourceType::Raw));
        QVERIFY(d.helper->sendChannelPayload(AGENT, label, "rfb", DataSourceType::Rfb));
        QVERIFY(!d.helper->sendChannelPayload(AGENT, label, "bad", DataSourceType(2)));
        QVERIFY(log.contains(QStringLiteral("Invalid data source type 2")));
        d.helper->setProtocolVersion(ProtocolVersion::Raw);
        QVERIFY(d.helper->sendChannelPayload(AGENT, label, "rfb0", DataSourceType::Rfb));
        d.helper->setProtocolVersion(ProtocolVersion(2));
        QVERIFY(log.contains(QStringLiteral("Invalid protocol version")));
        // An unknown version is logged and ignored; the one set before stays in force.
        QCOMPARE(d.helper->getProtocolVersion(), ProtocolVersion::Raw);
        const QList<QByteArray> sent = d.sentData();
        // Four payloads were offered and three arrived: the one with the unknown data type never
        // reaches the plug-in.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0), QByteArray("raw"));
        QCOMPARE(sent.at(1), mdmchannel::RfbPacket::wrap("rfb"));
        // The wrapped form is 18 bytes long for 3 bytes of payload, so the header takes 15.
        QCOMPARE(sent.at(1).size(), 18);
        QCOMPARE(sent.at(2), QByteArray("rfb0"));
        // The plug-in's own refusal has to come back to the caller as false.
        d.set("setSendResult", false);
        QVERIFY(!d.helper->sendChannelPacket(AGENT, label, "x"));
    }

    void packetsOnTheWayInToTheViewer()
    {
        LogCapture log;
        Driver d;
        QSignalSpy rfb(d.helper.get(), &WebRtcHelper::channelPayloadReceivedRfbData);
        const QString label = QStringLiteral("viewer-1");
        // Feeds bytes in as a plug-in event, so they take the same path as data from a real
        // channel.
        auto receive = [&](const QByteArray& bytes) {
            d.fromPlugin("emitPayload", Q_ARG(QString, AGENT), Q_ARG(QString, label), Q_ARG(QByteArray, bytes));
        };
        // No version has been set yet, and the bytes come through unchanged.
        receive("RFB 003.008\n");
        QCOMPARE(rfb.count(), 1);
        QCOMPARE(rfb.at(0).at(0).toByteArray(), QByteArray("RFB 003.008\n"));
        d.helper->setProtocolVersion(ProtocolVersion::Packets);
        QByteArray ping;
        mdmchannel::PingPacket().serialize(ping);
        receive(ping);
        // Ten bytes are fewer than the 15 of a header, so this cannot be read as a packet at all.
        receive(QByteArray(10, 'x'));
        QByteArray unknown = mdmchannel::RfbPacket::wrap("zz");
        // Overwriting this one byte turns a valid packet into one of unknown type, with its size
        // still correct.
        unknown[2] = 9;
        receive(unknown);
        // The header announces 10 bytes but 20 follow, which gives the "Expected: 10, real: 20"
        // line checked below.
        QByteArray wrongSize = mdmchannel::RfbPacket::wrap(QByteArray(10, 'r')) + QByteArray(10, 'r');
        receive(wrongSize);
        receive(mdmchannel::RfbPacket::wrap("frame"));
        // One signal came from the raw bytes before the switch. The five messages after it add
        // two: an empty one and "frame". Bad packets do not stop the channel, since the valid one
        // at the end still gets through.
        QCOMPARE(rfb.count(), 3);
        QCOMPARE(rfb.at(1).at(0).toByteArray(), QByteArray());
        QCOMPARE(rfb.at(2).at(0).toByteArray(), QByteArray("frame"));
        QVERIFY(log.contains(QStringLiteral("Invalid packet in data channel")));
        QVERIFY(log.contains(QStringLiteral("Invalid packet type in data channel")));
        QVERIFY(log.contains(QStringLiteral("Invalid packet size. Expected: 10, real: 20")));
        QCOMPARE(d.sentData().size(), 0); // a ping gets no answer
    }

    // The target must be a numeric loopback address with a port. A name is refused as well, even
    // "localhost".
    void agentStarAcceptsLoopbackTargetsOnly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("other host") << QStringLiteral("10.1.2.3:5910");
        QTest::newRow("name") << QStringLiteral("localhost:5910");
        QTest::newRow("no port") << QStringLiteral("127.0.0.1");
        QTest::newRow("garbage") << QStringLiteral("x:y");
    }

    void agentStarAcceptsLoopbackTargetsOnly()
    {
        QFETCH(QString, target);
        LogCapture log;
        Driver d;
        actAsAgentOfViewer(d);
        // The channel is opened first, because a "star" that arrives earlier is kept until it
        // opens and the target would not be looked at yet.
        d.fromPlugin("emitDataChannelOpen", Q_ARG(QString, VIEWER), Q_ARG(QString, QStringLiteral("viewer-1")));
        d.sent->clear();
        d.calls();
        RtcIq star = request(VIEWER, rtc::cmd::STAR, target);
        star.setTo(AGENT);
        d.deliver(star);
        QVERIFY(log.contains(QStringLiteral("Bad host address: '%1'").arg(target)));
        // The channel connection is stopped: peer connection closed and "stop" sent.
        QCOMPARE(d.sentCommands(), QStringList{rtc::cmd::STOP});
        QVERIFY(d.calls().contains("closePeer(" + VIEWER + ")"));
    }

    // Takes one proxy through its whole life, so each step builds on the one before: a waiting
    // "star", bytes both ways, the pause on a full buffer, the switch to packets, and the stop
    // when the local server leaves.
    void agentProxyBridgesTheChannelAndPausesOnAFullBuffer()
    {
        LogCapture log;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        Driver d;
        actAsAgentOfViewer(d);
        const QString label = QStringLiteral("viewer-1");
        QSignalSpy connected(d.helper.get(), &WebRtcHelper::channelConnected);
        // "star" before the channel is open waits for it.
        RtcIq star = request(VIEWER, rtc::cmd::STAR, QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        star.setTo(AGENT);
        d.deliver(star);
        QVERIFY(!server.hasPendingConnections());
        d.fromPlugin("emitDataChannelOpen", Q_ARG(QString, VIEWER), Q_ARG(QString, label));
        QCOMPARE(connected.count(), 1);
        // This blocks the test's thread, which works because the proxy makes its connection on a
        // different one.
        QVERIFY(server.waitForNewConnection(5000));
        QTcpSocket* local = server.nextPendingConnection();

        // Channel to socket.
        d.fromPlugin("emitPayload", Q_ARG(QString, VIEWER), Q_ARG(QString, label), Q_ARG(QByteArray, "to server"));
        QByteArray atServer;
        // TCP may deliver the bytes in pieces, so each retry adds what has arrived to what is
        // already there and compares the total.
        QTRY_COMPARE((atServer += local->readAll(), atServer), QByteArray("to server"));

        // Socket to channel, 16384 bytes at a time.
        local->write(QByteArray(40000, 's'));
        QList<QByteArray> sent;
        // Reading sentData() empties it, so the chunks are gathered in a local list across the
        // retries.
        QTRY_VERIFY((sent += d.sentData(), sent.size() == 3));
        QCOMPARE(sent.at(0).size(), 16384);
        // 40000 bytes make two full chunks of 16384 and a last one of 7232.
        QCOMPARE(sent.at(2).size(), 40000 - 2 * 16384);

        // More than 8 MiB queued: no read, another try 300 ms later.
        d.setBuffered(WebRtcHelper::CHANNEL_HIGH_WATER + 1);
        local->write("held back");
        QTRY_VERIFY(log.contains(QStringLiteral("There are 8388609 bytes in buffer, postponing read")));
        // Longer than one pause of 300 ms, so a second attempt must have been made and logged
        // while still nothing was sent.
        QTest::qWait(350);
        QCOMPARE(d.sentData().size(), 0);
        QVERIFY(log.count(QStringLiteral("postponing read")) >= 2);
        // Exactly 8 MiB still reads.
        d.setBuffered(WebRtcHelper::CHANNEL_HIGH_WATER);
        sent.clear();
        QTRY_VERIFY_WITH_TIMEOUT((sent += d.sentData(), sent == QList<QByteArray>{"held back"}), 1000);

        // Protocol 1: bytes go as RFB packets, pings from the channel are dropped.
        d.helper->setProtocolVersion(ProtocolVersion::Packets);
        local->write("framed");
        // Clears only the local list. What the driver has sent since the write is still in its own
        // record, so nothing is lost by clearing after it.
        sent.clear();
        QTRY_VERIFY((sent += d.sentData(), sent == QList<QByteArray>{mdmchannel::RfbPacket::wrap("framed")}));
        QByteArray ping;
        mdmchannel::PingPacket().serialize(ping);
        d.fromPlugin("emitPayload", Q_ARG(QString, VIEWER), Q_ARG(QString, label), Q_ARG(QByteArray, ping));
        d.fromPlugin("emitPayload", Q_ARG(QString, VIEWER), Q_ARG(QString, label),
                     Q_ARG(QByteArray, mdmchannel::RfbPacket::wrap("unwrapped")));
        atServer.clear();
        // The ping went in first, so if it were passed on it would stand in front of "unwrapped"
        // and the exact comparison would fail.
        QTRY_COMPARE((atServer += local->readAll(), atServer), QByteArray("unwrapped"));

        // The local server goes away: the channel connection is stopped.
        d.sent->clear();
        local->disconnectFromHost();
        QTRY_VERIFY(d.sentCommands().contains(rtc::cmd::STOP));
    }

    // The viewer's small RFB messages come from the channel one by one: the
    // proxy's socket must not hold them back for the server's delayed ACK,
    // on its first connection and on one made again by a later "star".
    void agentProxySocketSendsWithoutDelayOnEveryConnection()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        Driver d;
        actAsAgentOfViewer(d);
        d.fromPlugin("emitDataChannelOpen", Q_ARG(QString, VIEWER), Q_ARG(QString, QStringLiteral("viewer-1")));
        // Returns the low-delay and keep-alive options of the proxy's socket, or an empty list
        // while there is no connected socket. The caller can simply retry until the list is
        // filled.
        const auto optionsOfProxy = [&d] {
            QList<int> options;
            auto* socket = d.helper->findChild<QTcpSocket*>();
            if (!socket)
                return options;
            // A socket may be used only on the thread it lives on, so the read is sent there. The
            // blocking call keeps the local list alive until the lambda has filled it; it would
            // deadlock if the socket lived on the calling thread.
            QMetaObject::invokeMethod(
                socket,
                [&options, socket] {
                    if (socket->state() != QAbstractSocket::ConnectedState)
                        return;
                    options << socket->socketOption(QAbstractSocket::LowDelayOption).toInt()
                            << socket->socketOption(QAbstractSocket::KeepAliveOption).toInt();
                },
                Qt::BlockingQueuedConnection);
            return options;
        };
        // The server keeps its ends: one that closes stops the channel.
        std::vector<std::unique_ptr<QTcpSocket>> accepted;
        // The second "star" makes a new connection, and the options have to be set on that one
        // too, not just on the first.
        for (int connection = 1; connection <= 2; ++connection) {
            RtcIq star = request(VIEWER, rtc::cmd::STAR, QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
            star.setTo(AGENT);
            d.deliver(star);
            // The message holds the number of the round, so a failure shows which connection did
            // not arrive.
            QVERIFY2(server.waitForNewConnection(5000), qPrintable(QString::number(connection)));
            accepted.emplace_back(server.nextPendingConnection());
            QTRY_COMPARE(optionsOfProxy(), (QList<int>{1, 1}));
        }
    }

    // A connection that cannot be made must be told to the viewer, which has no other view of the
    // agent's local socket.
    void agentProxyReportsSocketErrorsToThePeer()
    {
        Driver d;
        actAsAgentOfViewer(d);
        QTcpServer closedPort;
        // Listening and closing again yields a port number on which nothing listens, so the
        // proxy's connection attempt is refused.
        QVERIFY(closedPort.listen(QHostAddress::LocalHost));
        const quint16 port = closedPort.serverPort();
        closedPort.close();
        d.fromPlugin("emitDataChannelOpen", Q_ARG(QString, VIEWER), Q_ARG(QString, QStringLiteral("viewer-1")));
        RtcIq star = request(VIEWER, rtc::cmd::STAR, QStringLiteral("127.0.0.1:%1").arg(port));
        star.setTo(AGENT);
        d.deliver(star);
        QTRY_VERIFY(d.sentCommands().contains(rtc::cmd::FEN_SOCKET_ERROR));
        // A channel closed without a proxy closes the peer on the next turn.
        QSignalSpy closed(d.helper.get(), &WebRtcHelper::channelClosed);
        d.fromPlugin("emitDataChannelClosed", Q_ARG(QString, VIEWER), Q_ARG(QString, QStringLiteral("viewer-1")));
        // The event is raised twice for the same channel, while one channelClosed is expected.
        d.fromPlugin("emitDataChannelClosed", Q_ARG(QString, VIEWER), Q_ARG(QString, QStringLiteral("viewer-1")));
        QTRY_COMPARE(closed.count(), 1);
    }
};

KV_TEST_MAIN_CORE(TestWebRtcHelper)
#include "tst_webrtchelper.moc"

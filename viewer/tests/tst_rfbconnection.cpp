// The RFB client's connection side: link parsing, peer check, channel
// quality, message pieces and the server-silence watchdog.
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/tests/FakeTransport.h"

#include <QSignalSpy>
#include <QTest>

using namespace FenViewer;

namespace {
// 32 hex digits in mixed case, so that the tests notice where the case is changed or ignored.
const QString kToken = QStringLiteral("0123456789abcdef0123456789ABCDEF");
// The parts are the token, a label that parsing drops, the company up to the first dot of the
// host, and the domain after it.
const QString kLink = QStringLiteral("lumov://") + kToken + QStringLiteral(".label@acme.xmpp.example/");

// Builds the server's opening message for a screen of the given size. The number written before
// the name is its length, so it has to change together with "desk".
QByteArray serverInit(int w, int h)
{
    QByteArray out;
    wire::putU16(out, uint32_t(w));
    wire::putU16(out, uint32_t(h));
    out.append(QByteArray::fromHex("2018000100FF00FF00FF100800000000"));
    wire::putU32(out, 4);
    return out + "desk";
}

// Makes a channel report with a single candidate pair. Only the active flag and the two candidate
// types vary, as the verdict on the channel is tested through them.
QJsonObject stats(bool active, const QString& local, const QString& remote)
{
    QJsonObject pair {{"googActiveConnection", active}, {"googReadable", true}, {"googWritable", true},
                      {"googLocalCandidateType", local}, {"googRemoteCandidateType", remote}};
    return QJsonObject {{"googCandidatePair", pair}};
}

// A handler with a fake transport and its own clock.
struct Connection {
    // Declared before the handler, which gets its address, so it is built first and destroyed
    // last.
    RfbPixelBuffer buffer;
    RfbHandler handler {&buffer};
    // Points to the transport the factory made last. The handler drops it in slotFinishHandler, so
    // after that it is to be used again only once slotStartHandler has made a new one.
    FakeTransport* transport = nullptr;
    // Stands still unless a test moves it, which lets the watchdog tests pass seconds or days
    // without waiting.
    QDateTime clock = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    QList<QByteArray> sent;

    Connection()
    {
        // The factory has to be in place before slotStartHandler at the end, which creates the
        // transport; tests use the pointer right after construction.
        handler.setTransportFactory([this] { return transport = new FakeTransport; });
        handler.setClock([this] { return clock; });
        // Short enough for quick tests; the waits of 50 ms elsewhere outlast it, so a report that
        // should not come would be seen.
        handler.setPeerCheckReportDelay(10);
        handler.setStatsRetryDelay(5);
        QObject::connect(&handler, &RfbHandler::signalSendRfbData, [this](const QByteArray& m) { sent.append(m); });
        handler.slotStartHandler();
    }
    void connectAndCheck()
    {
        // A failing check inside a helper leaves the helper only; the calling test goes on.
        QVERIFY(handler.slotConnectToServer(kLink, kToken, QString(), settings::XmppOptions()));
        emit transport->xmppConnected();
        // The answer must carry the address that the handler parsed from the link, otherwise it is
        // ignored.
        emit transport->peerCheckSuccess(handler.connectData().jid, PingOk);
    }
    void stream(int w = 64, int h = 48)
    {
        // The server's whole side of the handshake arrives in one payload, so the handler has to
        // split it into its steps and go through them without waiting for more data.
        emit transport->channelConnected();
        emit transport->channelPayloadReceivedRfbData(QByteArray("RFB 003.008\n") + QByteArray::fromHex("0101")
                                                      + QByteArray(4, '\0') + serverInit(w, h));
        QCOMPARE(handler.rfbState(), RfbHandler::Streaming);
        // Drops the messages of the handshake, so that a test counts just the requests made after
        // it.
        sent.clear();
    }
    int fullUpdateRequests() const
    {
        // A full update request is 10 bytes long, with type 3 and the incremental flag 0. The size
        // is compared first, so an empty message is not indexed. Each match adds 1.
        int n = 0;
        for (const QByteArray& m : sent)
            n += m.size() == 10 && m[0] == 3 && m[1] == 0;
        return n;
    }
};
} // namespace

// Each test builds its own Connection, plays the transport by emitting its signals, and reads the
// outcome from the handler's signals or from what the fake recorded. The usual order is connect,
// XMPP login, peer check, channel, then stream. Time comes from the fixture's clock and the
// watchdog is called by hand, so its tests do not depend on real time.
class TstRfbConnection : public QObject
{
    Q_OBJECT
private slots:
    void parseLink_data()
    {
        QTest::addColumn<QString>("link");
        // An empty address marks a link that must be refused.
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("domain");
        // The device's address as the server writes it back: in lower case.
        QTest::newRow("label dropped") << kLink << kToken.toLower() + ".acme@xmpp.example/windows" << "acme"
                                       << "xmpp.example";
        QTest::newRow("blanks around") << "  " + kLink + " " << kToken.toLower() + ".acme@xmpp.example/windows"
                                       << "acme" << "xmpp.example";
        // The company keeps its capitals in its own field but is lowered inside the address. The
        // link also lacks the closing slash, which is not required.
        QTest::newRow("capitals") << "lumov://" + kToken.toUpper() + ".l@ACME.xmpp.example"
                                  << kToken.toLower() + ".acme@xmpp.example/windows" << "ACME" << "xmpp.example";
        // One digit short of the 32 that a token needs.
        QTest::newRow("31 digits") << "lumov://" + kToken.left(31) + ".l@acme.xmpp.example" << "" << "" << "";
        // Without a dot the host cannot be divided into company and domain.
        QTest::newRow("no dot after company") << "lumov://" + kToken + ".l@acme" << "" << "" << "";
        QTest::newRow("other scheme") << "hux://" + kToken + ".l@acme.x" << "" << "" << "";
    }
    void parseLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, jid);
        QFETCH(QString, company);
        QFETCH(QString, domain);
        const ConnectData data = RfbHandler::parseLumov(link);
        QCOMPARE(data.jid, jid);
        QCOMPARE(data.company, company);
        QCOMPARE(data.domain, domain);
        // Checks both directions at once: a valid link leaves no error text, and a refused one
        // must have some.
        QCOMPARE(data.errorText.isEmpty(), !jid.isEmpty());
    }

    void badLinkReportsError()
    {
        Connection c;
        QSignalSpy error(&c.handler, &RfbHandler::signalConnectionError);
        // A bad link is reported twice over, by the return value and by one signal, and the
        // transport is not told to connect.
        QVERIFY(!c.handler.slotConnectToServer(QStringLiteral("lumov://nothing"), kToken, {}, {}));
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("lumov url is not valid"));
        QVERIFY(!c.transport->connected);
    }

    void serverInfoAndGeneratedToken()
    {
        Connection c;
        settings::XmppOptions options;
        options.host = QStringLiteral("xmpp.host");
        options.port = 5222;
        options.password = QStringLiteral("pw");
        // With an empty token the handler makes up a user name: the prefix of 11 characters and 32
        // more.
        QVERIFY(c.handler.slotConnectToServer(kLink, QString(), {}, options));
        QVERIFY(c.transport->info.user.startsWith(QStringLiteral("lumoviewer-")));
        QCOMPARE(c.transport->info.user.size(), 11 + 32);
        // The host is taken from the options although the link names xmpp.example; the company
        // still comes from the link.
        QCOMPARE(c.transport->info.host, options.host);
        QCOMPARE(c.transport->info.port, quint16(5222));
        QCOMPARE(c.transport->info.company, QStringLiteral("acme"));
    }

    void storedProxyAndFallbackReachTheTransport()
    {
        settings::ProxySettings stored;
        stored.enabled = true;
        stored.host = QStringLiteral("127.0.0.1");
        stored.port = 3128;
        stored.directFallback = true;
        // Written before connecting, because the handler picks up the proxy from the user's store.
        stored.write(*settings::openUserStore());
        Connection c;
        QVERIFY(c.handler.slotConnectToServer(kLink, kToken, {}, settings::XmppOptions()));
        QCOMPARE(c.transport->info.proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(c.transport->info.proxy.hostName(), stored.host);
        QCOMPARE(c.transport->info.proxy.port(), quint16(3128));
        QVERIFY(c.transport->info.useDirectConnectionFallback);
        // Puts the defaults back, since the store outlives this test and the following ones
        // connect too.
        settings::ProxySettings().write(*settings::openUserStore());
    }

    void peerCheckResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("timeout") << int(PingTimeout) << int(FenViewer::Error) << "Device is offline or inaccessible";
        QTest::newRow("busy") << int(BusyError) << int(Error_Busy)
                              << "Another viewer is already connected to target device";
        QTest::newRow("auth") << int(AuthError) << int(Error_Auth) << "Device rejected connection. Takeover again...";
        QTest::newRow("denied") << int(AccessDenied) << int(Error_Deny) << "Access denied";
        // A result without a row of its own, which ends in the general message.
        QTest::newRow("other") << 6 << int(Error_UnexpectedResponse) << "Target sent unexpected answer";
    }
    void peerCheckResults()
    {
        QFETCH(int, result);
        QFETCH(int, state);
        QFETCH(QString, message);
        Connection c;
        QSignalSpy states(&c.handler, &RfbHandler::signalConnectionStateChanged);
        QVERIFY(c.handler.slotConnectToServer(kLink, kToken, {}, {}));
        emit c.transport->xmppConnected();
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).value<ConnectionState>(), Checking);
        // Another device's answer is ignored, and no later answer of this check is taken.
        emit c.transport->peerCheckSuccess(QStringLiteral("other@x/windows"), XmppPingCheckResult(result));
        emit c.transport->peerCheckSuccess(c.handler.connectData().jid, XmppPingCheckResult(result));
        // Longer than the report delay, so a delayed report of either answer would have arrived by
        // now.
        QTest::qWait(50);
        QCOMPARE(states.count(), 1);

        // The first connection's check was used up by the other device's answer, so the expected
        // report needs a new one.
        Connection d;
        QSignalSpy dStates(&d.handler, &RfbHandler::signalConnectionStateChanged);
        QVERIFY(d.handler.slotConnectToServer(kLink, kToken, {}, {}));
        emit d.transport->xmppConnected();
        emit d.transport->peerCheckSuccess(d.handler.connectData().jid, XmppPingCheckResult(result));
        // An immediate report would make this 2. The delayed one is awaited below, where the macro
        // keeps the event loop running.
        QCOMPARE(dStates.count(), 1); // reported after the delay
        QTRY_COMPARE(dStates.count(), 2);
        QCOMPARE(int(dStates.at(1).at(0).value<ConnectionState>()), state);
        QCOMPARE(dStates.at(1).at(1).toString(), message);
    }

    void peerCheckAnswerOfTheDevice_data()
    {
        QTest::addColumn<QString>("answeredBy");
        QTest::addColumn<bool>("taken");
        // The token keeps its mixed case here while the handler's own address is in lower case, so
        // the first row already needs a comparison that ignores case.
        const QString listed = kToken + QStringLiteral(".acme@xmpp.example");
        QTest::newRow("as listed") << listed + "/windows" << true;
        // The server writes the account back in lower case.
        QTest::newRow("written back in lower case") << listed.toLower() + "/windows" << true;
        // The part behind the slash does not count in the comparison.
        QTest::newRow("another resource") << listed + "/other" << true;
        // Differs from the device's account in the last digit of the token only.
        QTest::newRow("another account") << kToken.left(31) + "0.acme@xmpp.example/windows" << false;
    }
    void peerCheckAnswerOfTheDevice()
    {
        QFETCH(QString, answeredBy);
        QFETCH(bool, taken);
        Connection c;
        QSignalSpy states(&c.handler, &RfbHandler::signalConnectionStateChanged);
        QVERIFY(c.handler.slotConnectToServer(kLink, kToken, {}, {}));
        emit c.transport->xmppConnected();
        emit c.transport->peerCheckSuccess(answeredBy, PingOk);
        if (!taken) {
            QTest::qWait(50);
            QCOMPARE(states.count(), 1);
            return;
        }
        // Unlike a failure, a good answer is reported at once: Checking, then Connecting, with no
        // wait between.
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(1).at(0).value<ConnectionState>(), FenViewer::Connecting);
    }

    void channelQuality_data()
    {
        QTest::addColumn<QJsonObject>("stats");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("host pair") << stats(true, "host", "srflx") << int(Connected_P2P) << "Starting FEN session...";
        // A relay on the remote side is enough to count as relayed, even with a direct local
        // candidate.
        QTest::newRow("remote relay") << stats(true, "host", "relay") << int(Connected_Relay)
                                      << "Starting FEN session...";
        QTest::newRow("inactive") << stats(false, "host", "host") << int(FenViewer::Error) << "Bad channel";
    }
    void channelQuality()
    {
        QFETCH(QJsonObject, stats);
        QFETCH(int, state);
        QFETCH(QString, message);
        Connection c;
        c.connectAndCheck();
        // Attached after the peer check, so Checking and Connecting are not among the counted
        // states.
        QSignalSpy states(&c.handler, &RfbHandler::signalConnectionStateChanged);
        emit c.transport->channelConnected();
        QCOMPARE(c.transport->statsRequests, 1);
        // A report without a candidate pair is no verdict: the state stays as it is and the
        // handler asks again after its retry delay.
        emit c.transport->statsNotify(QJsonObject {{"other", 1}});
        QTRY_COMPARE(c.transport->statsRequests, 2); // asked again
        emit c.transport->statsNotify(stats);
        emit c.transport->statsNotify(stats); // checked once per channel
        QCOMPARE(states.count(), 1);
        QCOMPARE(int(states.at(0).at(0).value<ConnectionState>()), state);
        QCOMPARE(states.at(0).at(1).toString(), message);
    }

    void webRtcErrors()
    {
        Connection c;
        c.connectAndCheck();
        QSignalSpy states(&c.handler, &RfbHandler::signalConnectionStateChanged);
        // The first two texts are known codes with states of their own; the third is passed on to
        // the user behind "Error: ".
        emit c.transport->webRtcError(QStringLiteral("peer_is_busy"));
        emit c.transport->webRtcError(QStringLiteral("fen_socket_error"));
        emit c.transport->webRtcError(QStringLiteral("ice failed"));
        QCOMPARE(states.count(), 3);
        QCOMPARE(states.at(0).at(0).value<ConnectionState>(), Error_Busy);
        QCOMPARE(states.at(1).at(0).value<ConnectionState>(), Error_Fen);
        QCOMPARE(states.at(2).at(1).toString(), QStringLiteral("Error: ice failed"));
    }

    void messagesGoInPieces()
    {
        Connection c;
        // 40000 bytes go as 16384 + 16384 + 7232. The next message fills exactly one piece and is
        // neither joined to the remainder nor followed by an empty piece, and the empty message
        // sends nothing: 3 + 1 + 0 = 4.
        c.handler.sendMessageToVncServer(QByteArray(40000, 'x'));
        c.handler.sendMessageToVncServer(QByteArray(16384, 'y'));
        c.handler.sendMessageToVncServer(QByteArray());
        QCOMPARE(c.transport->payloads.size(), 4);
        QCOMPARE(c.transport->payloads[0].size(), 16384);
        QCOMPARE(c.transport->payloads[1].size(), 16384);
        QCOMPARE(c.transport->payloads[2].size(), 7232);
        QCOMPARE(c.transport->payloads[3], QByteArray(16384, 'y'));
    }

    void watchdogAsksThenReconnects()
    {
        Connection c;
        c.connectAndCheck();
        c.stream();
        QSignalSpy reconnect(&c.handler, &RfbHandler::signalReConnect);
        // 4 s of silence stay under the first limit of 5 s, so nothing is asked.
        c.clock = c.clock.addMSecs(4000);
        c.handler.slotCheckServerTimeout();
        QCOMPARE(c.fullUpdateRequests(), 0);
        c.clock = c.clock.addMSecs(2000); // 6 s of silence
        // 6 s exceed the 5 s limit: the handler asks for a full update and raises the limit by
        // half to 7500. The second call finds 6000 below 7500 and stays quiet, hence one request.
        c.handler.slotCheckServerTimeout();
        c.handler.slotCheckServerTimeout();
        QCOMPARE(c.fullUpdateRequests(), 1);
        QCOMPARE(c.handler.currentServerTimeout(), 7500);
        QCOMPARE(reconnect.count(), 0);
        c.clock = c.clock.addMSecs(1600); // 7.6 s
        // 7600 exceeds the raised limit, so this time the handler gives up waiting and reconnects.
        // The limit returns to 5000 for the next connection, and no further update is requested.
        c.handler.slotCheckServerTimeout();
        QCOMPARE(reconnect.count(), 1);
        QCOMPARE(c.handler.currentServerTimeout(), 5000);
        QCOMPARE(c.fullUpdateRequests(), 1);
    }

    void updateDataResetsTheLimit()
    {
        Connection c;
        c.connectAndCheck();
        c.stream(8, 8);
        QSignalSpy reconnect(&c.handler, &RfbHandler::signalReConnect);
        // Raises the limit first, so that its return to 5000 can be seen below.
        c.clock = c.clock.addMSecs(6000);
        c.handler.slotCheckServerTimeout();
        QCOMPARE(c.handler.currentServerTimeout(), 7500);
        c.clock = c.clock.addMSecs(1000);
        // An update without rectangles still proves that the server is alive. It lowers the limit
        // and restarts the count of silence at 7 s.
        emit c.transport->channelPayloadReceivedRfbData(QByteArray::fromHex("00000000")); // empty update
        QCOMPARE(c.handler.currentServerTimeout(), 5000);
        // 11 s after the start but 4 s after the last data, so there is no reconnect. Counted from
        // the start, it would exceed both limits.
        c.clock = c.clock.addMSecs(4000);
        c.handler.slotCheckServerTimeout();
        QCOMPARE(reconnect.count(), 0);
    }

    void lostChannelRestartsWithinTwoTicks()
    {
        Connection c;
        c.connectAndCheck();
        c.stream();
        QSignalSpy reconnect(&c.handler, &RfbHandler::signalReConnect);
        emit c.transport->channelDisconnected();
        QCOMPARE(c.handler.rfbState(), RfbHandler::Connecting);
        // The clock does not move in this test: a lost channel counts as overdue at once. The
        // first tick still asks for an update, the second reconnects.
        c.handler.slotCheckServerTimeout();
        QCOMPARE(c.fullUpdateRequests(), 1);
        c.handler.slotCheckServerTimeout();
        QCOMPARE(reconnect.count(), 1);
    }

    void idleStatesAreNotWatched()
    {
        Connection c;
        QSignalSpy reconnect(&c.handler, &RfbHandler::signalReConnect);
        // No connection was begun, so even two days of silence cause neither a request nor a
        // reconnect.
        c.clock = c.clock.addDays(2);
        c.handler.slotCheckServerTimeout();
        QVERIFY(c.sent.isEmpty());
        QCOMPARE(reconnect.count(), 0);
    }

    void finishDropsTransportAndUserNameReachesTheNext()
    {
        Connection c;
        c.handler.slotVeskUserNameChanged(QStringLiteral("alice"));
        QCOMPARE(c.transport->userName, QStringLiteral("alice"));
        QSignalSpy stopped(&c.handler, &RfbHandler::signalHandlerStoped);
        c.handler.slotFinishHandler();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!c.handler.transport());
        // There is no transport to take the name now, so the handler has to keep it and hand it to
        // the one that the next start creates.
        c.handler.slotVeskUserNameChanged(QStringLiteral("bob"));
        c.handler.slotStartHandler();
        QCOMPARE(c.transport->userName, QStringLiteral("bob"));
    }
};

KV_TEST_MAIN_CORE(TstRfbConnection)
#include "tst_rfbconnection.moc"

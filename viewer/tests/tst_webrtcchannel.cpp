// Two drivers, viewer role and agent role, over the real plug-in: peer check,
// channel set-up through rtc stanzas, "star", and RFB bytes through the
// agent's TCP proxy to a local server and back, in both protocol versions.

#include "testsupport/TcpEchoServer.h"
#include "testsupport/TestMain.h"
#include "viewer/tests/DriverPair.h"

#include <QRandomGenerator>
#include <QSignalSpy>

using namespace testwebrtc;

class TestWebRtcChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<RtcIq>("RtcIq");
        qRegisterMetaType<XmppPingCheckResult>("XmppPingCheckResult");
    }

    void rfbBytesTravelThroughTheAgentProxy_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("raw stream") << 0;
        QTest::newRow("packets") << 1;
    }

    void rfbBytesTravelThroughTheAgentProxy()
    {
        QFETCH(int, version);
        testsupport::TcpEchoServer echo;
        QVERIFY(echo.start());
        DriverPair pair{ProtocolVersion(version)};
        QSignalSpy checked(pair.viewer.get(), &WebRtcHelper::pingReplyReceived);
        QSignalSpy viewerOpen(pair.viewer.get(), &WebRtcHelper::channelConnected);
        QSignalSpy agentOpen(pair.agent.get(), &WebRtcHelper::channelConnected);
        // Collected on this thread: the driver emits on its own.
        QByteArray back;
        QObject sink;
        connect(pair.viewer.get(), &WebRtcHelper::channelPayloadReceivedRfbData, &sink,
                [&back](QByteArray bytes) { back += bytes; }, Qt::QueuedConnection);
        QSignalSpy viewerErrors(pair.viewer.get(), &WebRtcHelper::error);

        pair.viewer->sendPing(AGENT_SIDE_JID, 10000);
        QVERIFY(checked.wait(5000));
        QCOMPARE(checked.at(0).at(1).value<XmppPingCheckResult>(), PingOk);

        pair.viewer->startChannelConnection();
        QTRY_VERIFY_WITH_TIMEOUT(viewerOpen.count() == 1 && agentOpen.count() == 1, 20000);
        QCOMPARE(viewerOpen.at(0).at(1).toString(), VIEWER_LABEL);
        QCOMPARE(agentOpen.at(0).at(1).toString(), VIEWER_LABEL);
        QVERIFY(pair.commandsSeen.contains(QStringLiteral("sdp2")));
        QVERIFY(pair.commandsSeen.contains(QStringLiteral("sdp3")));
        QVERIFY(pair.commandsSeen.contains(QStringLiteral("ice_cand")));
        QVERIFY(pair.viewer->isChannelConnected(AGENT_SIDE_JID, VIEWER_LABEL));

        pair.viewer->startClientOnPeer(QHostAddress(QHostAddress::LocalHost), echo.serverPort());
        // The agent connects its end; the first bytes only pass once it has.
        QTRY_VERIFY_WITH_TIMEOUT(echo.findChildren<QTcpSocket*>().size() == 1, 5000);

        QByteArray stream(1 << 20, '\0');
        QRandomGenerator rng(7);
        rng.fillRange(reinterpret_cast<quint32*>(stream.data()), stream.size() / 4);
        for (int offset = 0; offset < stream.size(); offset += 16384)
            QVERIFY(pair.viewer->sendChannelPayload(AGENT_SIDE_JID, VIEWER_LABEL, stream.mid(offset, 16384),
                                                    DataSourceType::Rfb));
        QTRY_VERIFY_WITH_TIMEOUT(back.size() >= stream.size(), 20000);
        QCOMPARE(back.size(), stream.size());
        QVERIFY(back == stream);
        QCOMPARE(viewerErrors.count(), 0);
    }
};

KV_TEST_MAIN_CORE(TestWebRtcChannel)
#include "tst_webrtcchannel.moc"

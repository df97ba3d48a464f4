// The viewer's rtc extension and an agent-role one, each with its driver
// over the real plug-in, signalling through a real prosody server: peer
// check, channel set-up, "star" and RFB bytes through the agent's TCP proxy
// to a local echo server and back.

#include "testsupport/ProsodyServer.h"
#include "testsupport/TcpEchoServer.h"
#include "testsupport/TestMain.h"
#include "viewer/tests/PluginCopies.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/xmpp/RtcExtension.h"

#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppUtils.h>

#include <memory>

using testwebrtc::PluginFolder;

namespace {

// One XMPP endpoint with its rtc extension and driver.
struct Endpoint
{
    // The current directory is switched to this endpoint's plug-in folder while the driver is made
    // and the extension's constructor starts it. It belongs to the whole process, so it is put
    // back at once, before another endpoint is built with its own folder.
    Endpoint(const testsupport::ProsodyServer& server, const QString& user, const QString& resource,
             const PluginFolder& folder)
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        driver = new WebRtcHelper;
        extension = new WebRtcExtention(WebRtcLoggingData{}, driver);
        QDir::setCurrent(previous);
        // The client takes ownership of the extension, and with it the driver.
        client.addExtension(extension);
        config.setHost(server.host());
        config.setPort(server.port());
        config.setDomain(server.domain());
        config.setUser(user);
        // Must follow the same pattern as the password given to addAccount(), or signing in fails.
        config.setPassword(user + QStringLiteral("-pw"));
        config.setResource(resource);
        config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    }
    // Runs the event loop until the client is signed in and gives false after ten seconds. The spy
    // is made first so that the signal cannot be missed.
    bool connect()
    {
        QSignalSpy connected(&client, &QXmppClient::connected);
        client.connectToServer(config);
        return connected.wait(10000);
    }
    QString jid() const { return config.jid(); }

    QXmppClient client;
    QXmppConfiguration config;
    // Both are freed along with client and must not be used after it.
    WebRtcHelper* driver = nullptr;
    WebRtcExtention* extension = nullptr;
};

// A viewer and a device account on one prosody server, both signed in; the
// device's driver takes the viewer as its peer.
struct ViewerAndDevice
{
    // The order is fixed: the server must run before an Endpoint reads its host and port, and the
    // accounts must exist before signing in. The viewer's peer is left to the tests, because they
    // spell the device's JID differently.
    bool start(const QString& device)
    {
        if (!server.start() || !server.addAccount(QStringLiteral("viewer-3"), QStringLiteral("viewer-3-pw"))
            || !server.addAccount(device, device + QStringLiteral("-pw")))
            return false;
        viewer = std::make_unique<Endpoint>(server, QStringLiteral("viewer-3"), QStringLiteral("vistrel"), viewerFolder);
        agent = std::make_unique<Endpoint>(server, device, QStringLiteral("device"), agentFolder);
        if (!viewer->connect() || !agent->connect())
            return false;
        // The device side is set up on its driver directly, while the viewer goes through its
        // extension, the way the tests use it afterwards.
        agent->driver->setUser(agent->jid());
        agent->driver->setPeer(viewer->jid());
        viewer->extension->setJid(viewer->jid());
        return true;
    }

    // Members are destroyed in reverse order, so both endpoints go first, while the server still
    // runs and their plug-in folders still exist.
    testsupport::ProsodyServer server;
    PluginFolder viewerFolder;
    PluginFolder agentFolder;
    std::unique_ptr<Endpoint> viewer;
    std::unique_ptr<Endpoint> agent;
};

} // namespace

class TestRtcProsody : public QObject
{
    Q_OBJECT

private slots:
    void channelOverProsodyCarriesRfbBytesBothWays()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        ViewerAndDevice link;
        QVERIFY2(link.start(QStringLiteral("agent")), qPrintable(link.server.lastError()));
        testsupport::ProsodyServer& server = link.server;
        Endpoint& viewer = *link.viewer;
        Endpoint& agent = *link.agent;
        testsupport::TcpEchoServer echo;
        QVERIFY(echo.start());
        agent.driver->setChannelMode(2);
        agent.driver->setStarPause(0);
        // Both ends are set to the same protocol version before the channel is opened.
        agent.driver->setProtocolVersion(ProtocolVersion::Packets);
        viewer.extension->setProtocolVersion(ProtocolVersion::Packets);
        viewer.extension->setUserName(QStringLiteral("portal.user"));
        viewer.extension->setPeer(agent.jid());

        QSignalSpy checked(viewer.extension, &WebRtcExtention::peerCheckSuccess);
        viewer.extension->verifyPeer(agent.jid());
        // The check is a round trip through the server, so its result comes later as a signal. It
        // is emitted for failures too, hence the look at argument 1.
        QVERIFY(checked.wait(10000));
        QCOMPARE(checked.at(0).at(1).value<XmppPingCheckResult>(), PingOk);

        QSignalSpy opened(viewer.extension, &WebRtcExtention::channelConnected);
        QVERIFY(viewer.extension->startChannelConnection());
        QVERIFY(opened.wait(20000));
        const QString label = opened.at(0).at(1).toString();
        // The label is the user part of the viewer's JID, not the "portal.user" given to
        // setUserName().
        QCOMPARE(label, QStringLiteral("viewer-3"));

        // Collects the echoed bytes in order of arrival, since they need not come back in the
        // pieces they were sent in.
        QByteArray back;
        connect(viewer.extension, &WebRtcExtention::channelPayloadReceivedRfbData, this,
                [&back](QByteArray bytes) { back += bytes; });
        viewer.extension->startClientOnPeer(QHostAddress(QHostAddress::LocalHost), echo.serverPort());
        // Wait until the agent's proxy has its TCP connection to the echo server before sending
        // any payload.
        QTRY_VERIFY_WITH_TIMEOUT(echo.findChildren<QTcpSocket*>().size() == 1, 10000);
        QByteArray sent;
        for (int i = 0; i < 40; ++i) {
            // Eight digits and 16376 letters make 16384 bytes, 655360 over all 40 messages. Number
            // 27 starts with 00000027 and goes on with the letter b, as 27 % 26 is 1, so a lost,
            // repeated or swapped message shows up in the comparison.
            const QByteArray message = QByteArray::number(i).rightJustified(8, '0') + QByteArray(16376, char('a' + i % 26));
            sent += message;
            viewer.extension->onSendChannelPayload(agent.jid(), label, message, DataSourceType::Rfb);
        }
        // Waiting for at least the full size ends the wait even if too much arrives; the exact
        // comparison after it then fails on any surplus.
        QTRY_VERIFY_WITH_TIMEOUT(back.size() >= sent.size(), 20000);
        QVERIFY(back == sent);

        // A stranger's commands are refused and change nothing.
        QVERIFY(server.addAccount(QStringLiteral("mallory"), QStringLiteral("mallory-pw")));
        PluginFolder strangerFolder;
        // The stranger has a valid account on the same server but is not the viewer's peer.
        Endpoint stranger(server, QStringLiteral("mallory"), QStringLiteral("x"), strangerFolder);
        QVERIFY(stranger.connect());
        QSignalSpy closeAll(viewer.extension, &WebRtcExtention::closeAll);
        // A new RtcIq is a get, so an answer is due and the refusal can be waited for.
        RtcIq stop;
        stop.setTo(viewer.jid());
        stop.setCommand(QStringLiteral("stop"));
        QList<QXmppIq::Type> answers;
        connect(&stranger.client, &QXmppClient::iqReceived, this,
                [&answers](const QXmppIq& iq) { answers << iq.type(); });
        stranger.client.sendPacket(stop);
        QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 10000);
        QCOMPARE(answers.first(), QXmppIq::Error);
        // Once the refusal is in, the command has been handled, so a zero here is final. The open
        // channel below must have survived it too.
        QCOMPARE(closeAll.count(), 0);
        QVERIFY(viewer.extension->isChannelConnected(agent.jid(), label));

        viewer.client.disconnectFromServer();
        agent.client.disconnectFromServer();
        stranger.client.disconnectFromServer();
    }
    // The account is created in lower case while the viewer addresses it in capitals, so the reply
    // comes from a JID that differs in case from the one asked. The check has to match the two
    // regardless of case.
    void deviceListedInCapitalsPassesThePeerCheck()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        ViewerAndDevice link;
        QVERIFY2(link.start(QStringLiteral("de3a01.acme")), qPrintable(link.server.lastError()));
        Endpoint& viewer = *link.viewer;
        Endpoint& agent = *link.agent;
        // The device list writes the token in capitals; the server answers in lower case.
        const QString listed = QStringLiteral("DE3A01.acme@") + link.server.domain() + QStringLiteral("/device");
        viewer.extension->setPeer(listed);

        QSignalSpy checked(viewer.extension, &WebRtcExtention::peerCheckSuccess);
        viewer.extension->verifyPeer(listed);
        QVERIFY(checked.wait(10000));
        QCOMPARE(checked.at(0).at(1).value<XmppPingCheckResult>(), PingOk);
        // The result is reported under the spelling the viewer asked for, so a caller can find its
        // own entry again.
        QCOMPARE(checked.at(0).at(0).toString(), QXmppUtils::jidToBareJid(listed));
        // Makes sure that the two spellings really differ as text; otherwise this test would pass
        // even with a case-sensitive match.
        QVERIFY(QXmppUtils::jidToBareJid(agent.jid()) != QXmppUtils::jidToBareJid(listed));

        viewer.client.disconnectFromServer();
        agent.client.disconnectFromServer();
    }
};

KV_TEST_MAIN_CORE(TestRtcProsody)
#include "tst_rtcprosody.moc"

/*
 * Runs the viewer's XMPP client against a local Prosody server, with a fake driver in place of the
 * RTC side so the tests can read the calls it recorded and emit its signals. A session starts from
 * a ServerInfo, becomes a QXmpp configuration and ends in a connected or a failed signal, which
 * the tests catch with spies set up before connecting. Other tests check how default secrets move
 * from clear settings into the ciphered store, and how secrets are hidden in logged stanzas. The
 * settings store outlives a single test, so tests remove the keys they depend on before reading
 * them. The shared server has to be running before a session can be described.
 */
#include "FakeRtcDriver.h"
#include "testsupport/FreePort.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "foundation/common/Version.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/GSettings.h"
#include "foundation/settings/Secrets.h"
#include "foundation/settings/Store.h"
#include "viewer/common/ViewerSettingsStore.h"
#include "signalling/client/XmppSignInGuard.h"
#include "viewer/xmpp/XmppClient.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QDomElement>
#include <QFile>
#include <QSettings>
#include <QXmppClientExtension.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>
#include <QSignalSpy>
#include <QXmppConfiguration.h>

#include <memory>

using signalling::redaction::stanzaTextForLog;

namespace {

// Makes up the variable part of the viewer's user name. It counts as a secret in the log test,
// where it has to appear as ***.
const QString Token = QStringLiteral("0123456789abcdef0123456789abcdef");

// Global because a Qt message handler is a plain function and cannot carry a pointer to the test.
// Clear it before installing collect(), or lines of an earlier capture are checked too.
QStringList g_lines;
// The handler that collect() replaced, needed both to pass messages on and to put it back after
// the capture.
QtMessageHandler g_previous = nullptr;

// Keeps a copy of the message and hands it on, so the test's normal output does not go silent
// during a capture.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_lines << message;
    if (g_previous)
        g_previous(type, context, message);
}

// Takes every rtc IQ on the agent's side of the test.
class AgentRtcCatcher : public QXmppClientExtension
{
public:
    // Parsed copies in order of arrival; the size tells the test when its request has reached the
    // agent.
    QList<RtcIq> received;
    // Returning true ends the dispatch in QXmpp, so the agent's client does not reply to the
    // request with an error of its own and the test can send the answer itself. Other stanzas
    // return false and take their usual way.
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

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The server member is shared by the tests that
// sign in normally; the sign-in refusal test starts its own.
class TestViewerXmpp : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::ProsodyServer> server;

    // Needs the server from initTestCase(), as it dereferences the pointer. User and company are
    // joined with a dot by the client, giving the account name lumoviewer-<token>.quelmar
    // registered there. An empty password makes the client fall back to the stored default.
    ServerInfo sessionInfo(const QString& password) const
    {
        ServerInfo info;
        info.user = QStringLiteral("lumoviewer-") + Token;
        info.company = QStringLiteral("quelmar");
        info.domain = server->domain();
        info.host = server->host();
        info.port = server->port();
        info.password = password;
        // 1 is the mode that the sign-in rows further down call "TLS off".
        info.streamSecurityMode = 1;
        return info;
    }

private slots:
    // A skip or failure here keeps the other tests from running, including those that need no
    // server.
    void initTestCase()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        server = std::make_unique<testsupport::ProsodyServer>();
        QVERIFY2(server->start(), qPrintable(server->lastError()));
        // The account name is already in the joined user.company form, since that is what the
        // client signs in with.
        QVERIFY(server->addAccount(QStringLiteral("lumoviewer-") + Token + QStringLiteral(".quelmar"),
                                   QStringLiteral("pw-viewer")));
    }

    // The first four columns are the input, the last four what the configuration must hold.
    void configurationFromServerInfo_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expectedHost");
        QTest::addColumn<int>("expectedPort");
        QTest::addColumn<QString>("expectedPassword");
        QTest::addColumn<int>("expectedMode");
        // Read from a fresh configuration instead of written as a number, so the mode 3 row holds
        // whichever default the QXmpp library has.
        const int libraryDefault = int(QXmppConfiguration().streamSecurityMode());
        // Empty or zero fields are filled in: the host becomes "xmpp." plus the domain d.test,
        // port 0 becomes 443 and the empty password becomes the stored one. Mode 2 is passed
        // through.
        QTest::newRow("defaults") << QString() << 0 << QString() << 2 << "xmpp.d.test" << 443 << "stored-pw" << 2;
        QTest::newRow("given") << "h.test" << 5222 << "pw" << 0 << "h.test" << 5222 << "pw" << 0;
        // Mode 3 is not applied, so the library's own mode stays. Port 1 is kept, unlike port 0.
        QTest::newRow("mode 3 keeps default") << "h.test" << 1 << "pw" << 3 << "h.test" << 1 << "pw"
                                              << libraryDefault;
    }

    void configurationFromServerInfo()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, password);
        QFETCH(int, mode);
        {
            // The inner block ends the life of this QSettings object, which writes the value out
            // before makeConfiguration() looks for it.
            QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
            store.setValue(app::store::DEFAULT_XMPP_PASSWORD, QStringLiteral("stored-pw"));
        }
        ServerInfo info;
        info.user = QStringLiteral("U");
        info.company = QStringLiteral("C");
        info.domain = QStringLiteral("d.test");
        info.host = host;
        info.port = quint16(port);
        info.password = password;
        info.streamSecurityMode = mode;
        // Built without connecting: these hosts exist nowhere.
        const QXmppConfiguration config = XmppClient::makeConfiguration(info);
        QCOMPARE(config.user(), QStringLiteral("U.C"));
        QCOMPARE(config.domain(), QStringLiteral("d.test"));
        // QTEST fetches the expected column by name, which is why just the input columns are
        // fetched above.
        QTEST(config.host(), "expectedHost");
        QTEST(int(config.port()), "expectedPort");
        QTEST(config.password(), "expectedPassword");
        QTEST(int(config.streamSecurityMode()), "expectedMode");
        // Must hold whatever the stream mode: with SSL errors ignored, an encrypted stream could
        // end at a server whose certificate does not match.
        QVERIFY(!config.ignoreSslErrors());

        // Peers take the company and domain of the last connection; connect
        // to a closed loopback port so nothing leaves this machine.
        XmppClient client(new FakeRtcDriver);
        info.host = QStringLiteral("127.0.0.1");
        info.port = testsupport::freeLoopbackPort();
        // True means that the attempt was started, not that it succeeded: nothing listens on this
        // port. The outcome is reported later by signals.
        QVERIFY(client.connectToServer(info));
        client.setPeer(QStringLiteral("agent-1"));
        QCOMPARE(client.peer(), QStringLiteral("agent-1.C@d.test"));
        client.setPeer(QStringLiteral("x@y.test/r"));
        QCOMPARE(client.peer(), QStringLiteral("x@y.test/r"));
        client.disconnectFromServer();
    }

    // With neither the clear nor the ciphered key present, the accessors return built-in values,
    // of which just the length is checked. A value in the settings then replaces the built-in one.
    void placeholderSecretsAreSettings()
    {
        QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
        store.remove(app::store::DEFAULT_XMPP_PASSWORD);
        store.remove(app::store::STATISTICS_API_KEY);
        // Values the earlier rows took over into the ciphered store.
        store.remove(settings::keys::KEY_XMPP_DEFAULT_PASSWORD);
        store.remove(settings::keys::KEY_STATISTICS_API_KEY);
        // The accessors open the settings on their own, so the removals have to be written out
        // before they read.
        store.sync();
        QCOMPARE(app::store::defaultXmppPassword().size(), 8);
        QCOMPARE(app::store::statisticsApiKey().size(), 44);
        store.setValue(app::store::STATISTICS_API_KEY, QStringLiteral("k"));
        store.sync();
        QCOMPARE(app::store::statisticsApiKey(), QStringLiteral("k"));
    }

    // Pairs the key that held the clear text with the key of the ciphered store that takes its
    // place.
    void secretsAreCipheredAndOldClearValuesTakenOver_data()
    {
        QTest::addColumn<QString>("oldKey");
        QTest::addColumn<QString>("newKey");
        QTest::newRow("xmpp password") << app::store::DEFAULT_XMPP_PASSWORD << settings::keys::KEY_XMPP_DEFAULT_PASSWORD;
        QTest::newRow("statistics key") << app::store::STATISTICS_API_KEY << settings::keys::KEY_STATISTICS_API_KEY;
    }

    // The first read returns the clear value and moves it: the old key disappears and the new one
    // holds ciphered text. The second read can therefore draw on the new key alone.
    void secretsAreCipheredAndOldClearValuesTakenOver()
    {
        QFETCH(QString, oldKey);
        QFETCH(QString, newKey);
        // Chooses the accessor that belongs to the row's key, so both rows share the same checks.
        const auto read = [&newKey] {
            return newKey == settings::keys::KEY_STATISTICS_API_KEY ? app::store::statisticsApiKey()
                                                                   : app::store::defaultXmppPassword();
        };
        const QString secret = QStringLiteral("clear-secret-41");
        {
            QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
            // Without this, a ciphered value left by an earlier test could be read instead of the
            // clear one written next.
            store.remove(newKey);
            store.setValue(oldKey, secret);
        }
        QCOMPARE(read(), secret);
        // Reads the raw bytes of the settings file, because a lookup by key would not show clear
        // text left elsewhere in it.
        QFile file(settings::openUserStore()->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.contains(secret.toUtf8()), text.constData());
        // Together these two checks tell a move from a copy and from a loss: the old key is gone
        // and the new one is not empty.
        QVERIFY(!settings::openUserStore()->contains(oldKey));
        QVERIFY(!settings::openUserStore()->value(newKey).toString().isEmpty());
        QCOMPARE(read(), secret);

        // A value stored ciphered, as the console stores its settings, is
        // read as its clear text.
        GSettings::enc_settings.init();
        GSettings::enc_settings->setValue(newKey, QStringLiteral("ciphered-42"));
        QCOMPARE(read(), QStringLiteral("ciphered-42"));
        // The plain store returns what was really written, so it must differ from the text that
        // the accessor deciphers.
        QVERIFY(settings::openUserStore()->value(newKey).toString() != QStringLiteral("ciphered-42"));
        // Removed so that later tests do not pick up this value as their default.
        settings::openUserStore()->remove(newKey);
    }

    // The order of the two checks matters: building the viewer's configuration takes the clear
    // value over first, and the console's accessor then has to find it in its new place.
    void bothProgramsShareTheDefaultPassword()
    {
        {
            QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
            store.setValue(app::store::DEFAULT_XMPP_PASSWORD, QStringLiteral("shared-pw"));
        }
        // The empty password is what makes makeConfiguration() use the stored default.
        ServerInfo info = sessionInfo(QString());
        QCOMPARE(XmppClient::makeConfiguration(info).password(), QStringLiteral("shared-pw"));
        // The console reads the same, taken-over setting.
        QCOMPARE(settings::secrets::defaultXmppPassword(), QStringLiteral("shared-pw"));
        settings::openUserStore()->remove(settings::keys::KEY_XMPP_DEFAULT_PASSWORD);
    }

    // A proxy on a closed port: with the fallback the viewer signs in
    // directly, without it the sign-in fails.
    void proxyFailureFallsBackToADirectConnection_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::newRow("fallback") << true;
        QTest::newRow("no fallback") << false;
    }

    void proxyFailureFallsBackToADirectConnection()
    {
        QFETCH(bool, fallback);
        // Nothing listens on this port, so the connection to the proxy is refused while the XMPP
        // server itself stays reachable.
        const quint16 deadPort = testsupport::freeLoopbackPort();
        ServerInfo info = sessionInfo(QStringLiteral("pw-viewer"));
        info.proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), deadPort);
        info.useDirectConnectionFallback = fallback;
        XmppClient client(new FakeRtcDriver);
        QSignalSpy up(&client, &XmppClient::xmppConnected);
        QSignalSpy failed(&client, &XmppClient::xmppConnectionFailed);
        QVERIFY(client.connectToServer(info));
        if (fallback) {
            QVERIFY(up.wait(10000));
            QVERIFY(client.isConnected());
            // The configuration shows the attempt that succeeded, which no longer uses the SOCKS
            // proxy.
            QCOMPARE(client.configuration().networkProxy().type(), QNetworkProxy::NoProxy);
            // The failed attempt through the proxy must stay internal; callers would otherwise see
            // a failure followed by a connection.
            QCOMPARE(failed.size(), 0);
        } else {
            QVERIFY(failed.wait(10000));
            QCOMPARE(up.size(), 0);
            QVERIFY(!client.isConnected());
        }
        client.disconnectFromServer();
    }

    void signsInAndStartsTheChannel()
    {
        // The pointer is kept to read the recorded calls and to emit signals; the test does not
        // delete it.
        auto* driver = new FakeRtcDriver;
        XmppClient client(driver);
        // Creating the client is enough to start the driver; no connection is needed for that.
        QVERIFY(driver->calls.contains(QStringLiteral("start")));
        QSignalSpy up(&client, &XmppClient::xmppConnected);
        QSignalSpy failed(&client, &XmppClient::xmppConnectionFailed);
        // Before sign-in the call must be refused with false. The same call succeeds once the
        // client is connected.
        QVERIFY(!client.startChannelConnection(QStringLiteral("agent")));

        g_lines.clear();
        g_previous = qInstallMessageHandler(collect);
        client.connectToServer(sessionInfo(QStringLiteral("pw-viewer")));
        const bool connected = up.wait(10000);
        // The old handler goes back before the next check, because a failing QVERIFY returns from
        // the function at once and would leave collect() installed for the tests that follow.
        qInstallMessageHandler(g_previous);
        QVERIFY(connected);
        QCOMPARE(failed.size(), 0);
        QVERIFY(client.isConnected());

        // Proves that stanzas were logged and redacted at all. With an empty list the loop below
        // would pass without checking anything.
        QVERIFY(!g_lines.filter(QStringLiteral("[hidden")).isEmpty());
        // The token is masked while the fixed prefix and the company stay readable, so a log line
        // can still be placed.
        QVERIFY(!g_lines.filter(QStringLiteral("Xmpp connect: lumoviewer-***.quelmar@")).isEmpty());
        for (const QString& line : qAsConst(g_lines)) {
            QVERIFY2(!line.contains(QStringLiteral("pw-viewer")), qPrintable(line));
            QVERIFY2(!line.contains(Token), qPrintable(line));
            // SASL stanzas carry the password encoded, which the plain text search above cannot
            // find. Their log lines must show the redaction marker instead.
            if (line.contains(QStringLiteral("xmpp-sasl")) && (line.contains(QStringLiteral("<auth"))
                                                               || line.contains(QStringLiteral("<response"))))
                QVERIFY2(line.contains(QStringLiteral("[hidden")), qPrintable(line));
        }

        QVERIFY(client.startChannelConnection(QStringLiteral("agent")));
        // "agent" is completed with the session's company and domain before it reaches the driver.
        QVERIFY(driver->calls.contains(QStringLiteral("setPeer agent.quelmar@") + server->domain()));
        QVERIFY(driver->calls.contains(QStringLiteral("startChannelConnection")));
        QVERIFY(driver->calls.filter(QStringLiteral("setUser lumoviewer-")).size() == 1);

        // An error from the driver is passed on once, with its text unchanged.
        QSignalSpy rtcErrors(&client, &XmppClient::webRtcError);
        emit driver->error(QStringLiteral("channel broke"));
        QCOMPARE(rtcErrors.size(), 1);
        QCOMPARE(rtcErrors.at(0).at(0).toString(), QStringLiteral("channel broke"));
        client.disconnectFromServer();
    }

    // A request goes from the viewer's driver to the agent, and the agent answers twice. The
    // driver must see one answer, and unrelated stanzas must not reach it as RTC messages.
    void answerIsTakenOnceThroughTheViewerClient()
    {
        QVERIFY(server->addAccount(QStringLiteral("agent"), QStringLiteral("pw-agent")));
        QXmppClient agent;
        auto* catcher = new AgentRtcCatcher;
        agent.addExtension(catcher);
        QXmppConfiguration agentConfig;
        // The resource "/a" makes this a full address, which a server needs to deliver an IQ to
        // one particular session.
        agentConfig.setJid(server->jid(QStringLiteral("agent")) + QStringLiteral("/a"));
        agentConfig.setPassword(QStringLiteral("pw-agent"));
        agentConfig.setHost(server->host());
        agentConfig.setPort(server->port());
        agentConfig.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        QSignalSpy agentUp(&agent, &QXmppClient::connected);
        agent.connectToServer(agentConfig);

        auto* driver = new FakeRtcDriver;
        XmppClient client(driver);
        QSignalSpy up(&client, &XmppClient::xmppConnected);
        client.connectToServer(sessionInfo(QStringLiteral("pw-viewer")));
        QVERIFY(up.wait(10000));
        // Both clients connect at the same time, so the agent may already be up after the wait for
        // the viewer. QSignalSpy::wait() waits for a new signal and would then time out, hence the
        // size is checked first.
        QVERIFY(agentUp.size() == 1 || agentUp.wait(10000));

        RtcIq request;
        request.setTo(agentConfig.jid());
        request.setCommand(QStringLiteral("ping"));
        // Stands for the driver sending a request; the client has to put it on the XMPP stream and
        // remember it as pending.
        emit driver->sendRtcMessage(request);
        QTRY_COMPARE_WITH_TIMEOUT(catcher->received.size(), 1, 10000);
        const QString viewerJid = client.configuration().jid();

        RtcIq answer;
        // The id ties the answer to the pending request.
        answer.setId(request.id());
        answer.setType(QXmppIq::Result);
        answer.setTo(viewerJid);
        answer.setCommand(QStringLiteral("pong"));
        agent.sendPacket(answer);
        // The first copy settles the request, so this second one has nothing left to answer and
        // must not reach the driver.
        agent.sendPacket(answer);
        QXmppMessage message(QString(), viewerJid, QStringLiteral("hello"));
        agent.sendPacket(message);
        QXmppPresence presence(QXmppPresence::Available);
        presence.setTo(viewerJid);
        agent.sendPacket(presence);
        // Sent last as an end marker: XMPP keeps the order of stanzas between two parties, so once
        // "stop" has arrived the duplicate answer, the message and the presence have been
        // delivered before it. The counts below are then final.
        RtcIq later;
        later.setTo(viewerJid);
        later.setCommand(QStringLiteral("stop"));
        agent.sendPacket(later);

        QTRY_COMPARE_WITH_TIMEOUT(driver->messages.size(), 1, 10000);
        QCOMPARE(driver->messages.at(0).command(), QStringLiteral("stop"));
        QCOMPARE(driver->answers.size(), 1);
        QCOMPARE(driver->calls.filter(QStringLiteral("handleRtcAnswer")).size(), 1);
        QVERIFY(client.rtcExtension()->pendingRequests().isEmpty());
        client.disconnectFromServer();
        agent.disconnectFromServer();
    }

    void failedLoginIsAnErrorState()
    {
        XmppClient client(new FakeRtcDriver);
        QSignalSpy up(&client, &XmppClient::xmppConnected);
        QSignalSpy failed(&client, &XmppClient::xmppConnectionFailed);
        client.connectToServer(sessionInfo(QStringLiteral("wrong")));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Not connected to XMPP server"));
        QCOMPARE(up.size(), 0);
        // Leaves time for a second failure signal, for instance from the stream closing after the
        // rejected login, so that the count of one means something.
        QTest::qWait(200);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!client.isConnected());
    }

    // The server decides what it offers, the viewer what it sends: never the
    // password on a stream that is not encrypted, and nothing at all on a
    // stream it could not sign in on.
    void signInNeverShowsThePassword_data()
    {
        // An empty refusal means that sign-in must succeed; otherwise it is the exact text of the
        // failure signal.
        QTest::addColumn<bool>("plainOnly");
        QTest::addColumn<bool>("requireTls");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("refusal");
        // A server offering just PLAIN gives no way to sign in without revealing the password.
        // Without TLS on the stream, modes 0 and 1 are both refused for that reason, while mode 2
        // fails because TLS is not offered.
        QTest::newRow("PLAIN only, TLS when offered") << true << false << 0 << XmppSignInGuard::ClearTextRefused;
        QTest::newRow("PLAIN only, TLS off") << true << false << 1 << XmppSignInGuard::ClearTextRefused;
        QTest::newRow("PLAIN only, TLS required") << true << false << 2 << XmppSignInGuard::TlsNotOffered;
        QTest::newRow("server requires TLS, TLS off") << false << true << 1 << XmppSignInGuard::TlsRequiredByServer;
        // SCRAM proves knowledge of the password without sending it, so it is accepted on an
        // unencrypted stream.
        QTest::newRow("SCRAM offered, TLS when offered") << false << false << 0 << QString();
    }
    void signInNeverShowsThePassword()
    {
        QFETCH(bool, plainOnly);
        QFETCH(bool, requireTls);
        QFETCH(int, mode);
        QFETCH(QString, refusal);
        // A server of its own for each row, because what it offers is chosen before start(). It
        // begins without accounts, so the viewer's is added again.
        testsupport::ProsodyServer strict;
        if (plainOnly)
            strict.offerPlainSignInOnly();
        if (requireTls)
            strict.requireTls();
        QVERIFY2(strict.start(), qPrintable(strict.lastError()));
        QVERIFY(strict.addAccount(QStringLiteral("lumoviewer-") + Token + QStringLiteral(".quelmar"),
                                  QStringLiteral("pw-viewer")));
        auto* driver = new FakeRtcDriver;
        XmppClient client(driver);
        QStringList sent;
        // Listens to the QXmpp client directly, so the checks see the stanzas as sent and not the
        // redacted log lines.
        connect(client.xmppClient(), &QXmppClient::logMessage, this,
                [&sent](QXmppLogger::MessageType type, const QString& text) {
                    if (type == QXmppLogger::SentMessage)
                        sent << text;
                });
        QSignalSpy up(&client, &XmppClient::xmppConnected);
        QSignalSpy failed(&client, &XmppClient::xmppConnectionFailed);
        // Host and domain come from the shared server; the port is what leads the client to the
        // strict one.
        ServerInfo info = sessionInfo(QStringLiteral("pw-viewer"));
        info.port = strict.port();
        info.streamSecurityMode = mode;
        client.connectToServer(info);
        if (refusal.isEmpty()) {
            QVERIFY(up.wait(10000));
            QVERIFY(sent.filter(QStringLiteral("<auth")).join(QString()).contains(QStringLiteral("SCRAM-SHA")));
            client.disconnectFromServer();
            return;
        }
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.at(0).at(0).toString(), refusal);
        // The failure can be reported while the stream is still closing. Waiting for the
        // disconnected state makes the list of sent stanzas complete before it is searched.
        QTRY_VERIFY_WITH_TIMEOUT(!client.isConnected() && client.xmppClient()->state() == QXmppClient::DisconnectedState,
                                 10000);
        QCOMPARE(up.size(), 0);
        QCOMPARE(failed.size(), 1);
        for (const QString& text : qAsConst(sent)) {
            QVERIFY2(!text.contains(QStringLiteral("<auth")) && !text.contains(QStringLiteral("<iq")), qPrintable(text));
            // A PLAIN payload starts with an empty authorisation id, a NUL and the user name. The
            // user begins with "lumoviewer-", so its encoding begins with these 15 characters, and
            // the payload is found even outside an <auth element.
            QVERIFY2(!text.contains(QStringLiteral("AGx1bW92aWV3ZXI")), qPrintable(text)); // Base64 of "\0lumoviewer"
        }
        QVERIFY(driver->calls.filter(QStringLiteral("sendPing")).isEmpty());
    }

    void unreachableServerIsAnErrorState()
    {
        XmppClient client(new FakeRtcDriver);
        QSignalSpy failed(&client, &XmppClient::xmppConnectionFailed);
        ServerInfo info = sessionInfo(QStringLiteral("pw-viewer"));
        // Relies on nothing listening on port 1 of the server's host, so the connection attempt
        // fails.
        info.port = 1;
        client.connectToServer(info);
        QVERIFY(failed.wait(10000));
    }

    void stanzaLogHidesSecrets_data()
    {
        QTest::addColumn<QString>("stanza");
        QTest::addColumn<QString>("secret");
        QTest::newRow("sasl auth") << "<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>AGFubgBwdw==</auth>"
                                   << "AGFubgBwdw==";
        // The secret is the first part of the payload, so output that merely shortens the payload
        // fails as well.
        QTest::newRow("sasl response") << "<response xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>Yz1iaXdzLHI9</response>"
                                       << "Yz1iaXdz";
        // Here the password sits inside a URL in the JSON body, not in a SASL element, so the rtc
        // command "cred" needs hiding too.
        QTest::newRow("cred") << "<iq type='get' id='1'><rtc xmlns='urn:xmpp:rtc' command='cred'>"
                                 "<body>{\"ice_servers\":[\"turn://u:tpw@h:3478\"]}</body></rtc></iq>"
                              << "tpw";
        // The closing tag is missing, so this is not well-formed XML; the payload must be hidden
        // even when the stanza cannot be parsed.
        QTest::newRow("broken sasl") << "<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>AGFubgBwdw==" << "AGFubgBwdw==";
    }

    void stanzaLogHidesSecrets()
    {
        QFETCH(QString, stanza);
        QFETCH(QString, secret);
        const QString text = stanzaTextForLog(stanza);
        QVERIFY2(!text.contains(secret), qPrintable(text));
        // The marker is required as well, since empty output would also be free of the secret.
        QVERIFY(text.contains(QStringLiteral("[hidden")));
    }

    void stanzaLogKeepsOrdinaryText()
    {
        // Text that is not XML and holds no SASL element comes back unchanged.
        QCOMPARE(stanzaTextForLog(QStringLiteral("not <xml")), QStringLiteral("not <xml"));
        const QString text = stanzaTextForLog(
            QStringLiteral("<iq id='1'><rtc xmlns='urn:xmpp:rtc' command='ping'><body>{}</body></rtc></iq>"));
        QVERIFY(text.contains(QStringLiteral("<body>{}</body>")));
        // The input has no line break, so one in the output shows that the stanza was laid out
        // over several lines.
        QVERIFY(text.contains(QLatin1Char('\n')));
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
KV_TEST_MAIN_CORE(TestViewerXmpp)
#include "tst_viewerxmpp.moc"

// Takeovers end to end: kv_hostpeer over prosody with kv_fake_pellor as its
// screen host, a console's takeover over the session protocol, and a
// brokering console (raw start_qad and action_qad) with remote printing.

#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemotingClient.h"
#include "remote/client/TakeoverConnectionToHost.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "signalling/jid/XmppClientTypes.h"
#include "signalling/tests/FakePellorRun.h"
#include "testsupport/tests/HostPeerRun.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/ScriptedDevicePeer.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QtTest>

using namespace remote;
using namespace remote::proto;
using testsupport::ScriptedDevicePeer;

namespace {

const int kWaitMs = 30000;
const QString kJobToken = QStringLiteral("job-token-0123456789");
const QString kPassword = QStringLiteral("pw-device");
const quint16 kPellorPort = 20778;
// The console's account for the devices of the company "acme".
const QString kConsole = QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QStringLiteral(".acme");

QString compact(const QJsonObject& body)
{
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// Offers a single content with a single description, control as PROTO_QAD over ICE. Each call
// builds a new object, so the offer set on the client and the one given to the connection are
// equal but not shared.
std::shared_ptr<RemoteConfig> takeoverOffer()
{
    RemoteContent content(REMOTE_TAKEOVER);
    content.description = ContentDescription{{DESCRIPTION_CONTROL, {{PROTO_QAD, TRANSPORT_ICE, 1}}}};
    return std::make_shared<RemoteConfig>(RemoteConfig{content});
}

} // namespace

// The server and its accounts are set up once and shared, while each test starts the host peer
// with its own options and cleanup() stops it. What the device sends is told apart by stanza type:
// its answer to a command is a "result", and what it reports by itself is a "set". The tests count
// the two separately.
class TestTakeoverHost : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    // Declared after m_server because it is built from it: members are constructed in this order
    // and destroyed in reverse, so the peer goes before the server.
    HostPeerRun m_peer{m_server, kPassword, kJobToken};

    // The --pellor option gives the peer the fake's program as its screen host, and `extra` adds
    // what a single test needs, such as approval or printing. The tests create their fake before
    // this call.
    bool startPeer(const QStringList& extra)
    {
        return m_peer.start(QStringList{"--pellor", FakePellorRun::program()} + extra, kWaitMs);
    }

    // Sends the device `command` with `body` from `peer`; the body of its
    // answer, empty when none comes.
    QJsonObject ask(ScriptedDevicePeer& peer, const QString& command, const QJsonObject& body)
    {
        // The count taken before sending tells the new answer from earlier ones to the same
        // command. It also makes the stanza id: the first start_qad goes out as start_qad0, and
        // one sent after that was answered as start_qad1.
        const int before = peer.received(command, "result").size();
        peer.sendQadCommand(m_peer.jid(), command, compact(body), "set", command + QString::number(before));
        // On a timeout the empty object makes the caller's comparison fail by itself, because
        // value() of a missing key is undefined and equals no string.
        if (!QTest::qWaitFor([&] { return peer.received(command, "result").size() > before; }, kWaitMs))
            return {};
        return ScriptedDevicePeer::bodyJson(peer.received(command, "result").last());
    }

    // The brokering console's qad_status commands, as JSON bodies.
    static QList<QJsonObject> statuses(const ScriptedDevicePeer& console)
    {
        // Built anew from the stanzas received so far, so a polling check can call it repeatedly.
        // It keeps the order of received(), on which the tests rely when they take first() for
        // ready and last() for finish.
        QList<QJsonObject> found;
        for (const auto& stanza : console.received("qad_status", "set"))
            found.append(ScriptedDevicePeer::bodyJson(stanza));
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount("console", "pw-console"));
        QVERIFY(m_server.addAccount(kConsole, "pw-console"));
        QVERIFY(m_server.addAccount("broker", "pw-broker"));
        QVERIFY(m_server.addAccount("mallory.acme", "pw-mallory"));
        // The password is the constant m_peer was constructed with, so the two have to change
        // together.
        QVERIFY(m_server.addAccount("device.acme", kPassword));
        // No public STUN server in tests; the host program reads the same store.
        settings::openUserStore()->setValue(settings::NETWORK_KEY + '/' + settings::PELLOR_STUN_SERVER,
                                            "127.0.0.1:3478");
    }

    // Runs after every test and every data row, so the next one starts a peer of its own. The
    // output is printed before stop() and only after a failure, cut to its last 20000 bytes.
    void cleanup()
    {
        if (m_peer.running() && QTest::currentTestFailed())
            qWarning("kv_hostpeer said: %s", m_peer.output().right(20000).constData());
        m_peer.stop();
    }

    // Here the console speaks the session protocol itself: the XMPP extension carries the
    // signalling for the session manager, and the remoting client opens the takeover on top of
    // that. The fake says SIGNALING:CONNECTED only once it has been given a CONFIG: line, and the
    // test then waits for the ready status.
    void takeoverOverTheSessionProtocolGetsReady()
    {
        FakePellorRun fake(kPellorPort, {"wait CONFIG:", "send SIGNALING:CONNECTED"});
        QVERIFY(startPeer({}));

        QXmppClient xmpp;
        // addExtension() hands ownership to the XMPP client, so the raw pointer registered with
        // the manager below is valid only as long as `xmpp` lives.
        auto* extension = new signaling::XmppRemotingExtension;
        xmpp.addExtension(extension);
        QSignalSpy up(&xmpp, &QXmppClient::connected);
        xmpp.connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
        // wait() sees only a signal emitted while it runs, so isConnected() covers a connection
        // that was already up.
        QVERIFY(up.wait(kWaitMs) || xmpp.isConnected());
        auto manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        manager->registerSignaller(extension);
        auto client = std::make_shared<client::RemotingClient>(manager);
        client->initialize(CLIENT_KORVINAL, "alice");
        client->setRemoteConfig(CLIENT_NONE, takeoverOffer());

        const auto connection = std::dynamic_pointer_cast<client::TakeoverConnectionToHost>(
            client->startTakeoverConnection(m_peer.jid(), kJobToken, {{"verbose_level", 1}}, takeoverOffer()));
        QVERIFY(connection);
        // The parentheses keep the macro from splitting the braced JSON at its comma. The whole
        // object is compared, so a further field would fail too.
        QTRY_COMPARE_WITH_TIMEOUT(connection->hostStatus(), (QJsonObject{{"status", "ready"}}), kWaitMs);
        QCOMPARE(fake.launches().size(), 1);
        // The whole command line is compared, so an extra or reordered argument fails. The request
        // above asks for verbose_level 1, and --v=1 is expected here.
        QCOMPARE(fake.launches().first(), (QStringList{FakePellorRun::program(), "--type=host", "--v=1"}));
        const QString config = fake.received("CONFIG:").value(0);
        QVERIFY2(config.contains("\"ice_servers\":[\"stun://127.0.0.1:3478\"]"), qPrintable(config));
        // The session's id is the host session's token.
        QVERIFY(fake.received("TOKEN_LIST:").value(0).size() > QString("TOKEN_LIST:").size());

        // The client shuts down while XMPP is still connected, so anything it sends on closing
        // still has a way out.
        client->shutdown();
        xmpp.disconnectFromServer();
    }

    void brokeredTakeoverReportsReadyAndFinish()
    {
        FakePellorRun fake(kPellorPort, {"wait CONFIG:", "send SIGNALING:CONNECTED"});
        // With these options the device answers start_qad with "approving" and reports "ready"
        // later in a qad_status of its own. Without them, as in strangersTakeoverIsRefused(), the
        // console's answer is "ok".
        QVERIFY(startPeer({"--approval", "ok", "--approving", "1", "--approval-delay", "100"}));
        ScriptedDevicePeer console;
        QVERIFY(console.connectTo(m_server, kConsole, "pw-console", "korvinal"));

        const QJsonObject start{{"session_key", "key-1"}, {"qad_protocol_ver", "1.2"}, {"vesk_user", "ann"},
                                {"host", "pc7.corp.local"}, {"timeout", 30}};
        console.sendQadCommand(m_peer.jid(), "start_qad",
                               QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact)), "set", "start-1");
        QTRY_COMPARE_WITH_TIMEOUT(console.received("start_qad", "result").size(), 1, kWaitMs);
        const QJsonObject answer = ScriptedDevicePeer::bodyJson(console.received("start_qad", "result").first());
        QCOMPARE(answer.value("session_key").toString(), QStringLiteral("key-1"));
        QCOMPARE(answer.value("qad_status").toString(), QStringLiteral("approving"));

        QTRY_VERIFY_WITH_TIMEOUT(!statuses(console).isEmpty(), kWaitMs);
        const QJsonObject ready = statuses(console).first();
        QCOMPARE(ready.value("qad_status").toString(), QStringLiteral("ready"));
        QVERIFY(QRegularExpression("^[0-9a-f]{40}$").match(ready.value("qad_token").toString()).hasMatch());

        // The client reaches Pellor, then Pellor goes away under it.
        fake.step("send CONNECTED:viewer@kv.test/v");
        // The pause keeps the two steps apart, so that the close meets a session whose client has
        // already been announced.
        QTest::qWait(200);
        fake.step("close");
        // Two in all: the ready seen above and one more. A status sent in between, say for the
        // CONNECTED line, would make this check or the next one fail.
        QTRY_COMPARE_WITH_TIMEOUT(statuses(console).size(), 2, kWaitMs);
        QCOMPARE(statuses(console).last(),
                 (QJsonObject{{"session_key", "key-1"}, {"qad_status", "finish"}, {"status_reason", "ok"}}));
    }

    // Only the console the device trusts takes it over or prints from it:
    // another account of the server, even one named after the device's
    // company, is refused before any approval and never starts the screen
    // host, while the console is served.
    void strangersTakeoverIsRefused_data()
    {
        QTest::addColumn<QString>("stranger");
        QTest::addColumn<QString>("password");
        QTest::newRow("another account") << "broker" << "pw-broker";
        QTest::newRow("an account of the company") << "mallory.acme" << "pw-mallory";
    }
    // The stranger asks first and the console second, both of the same running device. The
    // console's success therefore shows that the refusal depended on who asked, and not on a
    // device that could serve nobody.
    void strangersTakeoverIsRefused()
    {
        QFETCH(QString, stranger);
        QFETCH(QString, password);
        QTemporaryDir printFolder;
        FakePellorRun fake(kPellorPort, {"wait CONFIG:", "send SIGNALING:CONNECTED"});
        QVERIFY(startPeer({"--print-folder", printFolder.path()}));
        ScriptedDevicePeer intruder;
        QVERIFY(intruder.connectTo(m_server, stranger, password, "korvinal"));
        const QJsonObject start{{"session_key", "key-3"}, {"qad_protocol_ver", "1.2"}, {"vesk_user", "eve"},
                                {"host", "pc9"}};
        QCOMPARE(ask(intruder, "start_qad", start).value("qad_status"), QJsonValue("denied"));
        const QJsonObject activate{{"session_key", "key-3"}, {"action", "print_activate"}, {"printer_type", "pdf"}};
        const QJsonObject refused = ask(intruder, "action_qad", activate);
        // A refused print command looks different from a refused takeover: its status is "error"
        // instead of "denied", and action_result, which holds "ok" for the console below, must be
        // absent.
        QCOMPARE(refused.value("qad_status"), QJsonValue("error"));
        QVERIFY(!refused.contains("action_result"));

        // The console's own takeover of the same device is served.
        ScriptedDevicePeer console;
        QVERIFY(console.connectTo(m_server, kConsole, "pw-console", "korvinal"));
        // A copy of the stranger's request in which insert() overwrites the key, so only the
        // session key and the asking account differ.
        QJsonObject own = start;
        own.insert("session_key", "key-4");
        QCOMPARE(ask(console, "start_qad", own).value("qad_status"), QJsonValue("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!statuses(console).isEmpty(), kWaitMs);
        QCOMPARE(statuses(console).first().value("qad_status"), QJsonValue("ready"));
        QJsonObject print = activate;
        print.insert("session_key", "key-4");
        QCOMPARE(ask(console, "action_qad", print).value("action_result"), QJsonValue("ok"));

        // The stranger heard nothing more, and the screen host started once, for the console.
        QVERIFY(statuses(intruder).isEmpty());
        // Counted at the end, when the console has been through a whole takeover, so a late launch
        // for the stranger has had time to show up.
        QCOMPARE(fake.launches().size(), 1);
    }

    void printFilesReachTheConsole()
    {
        QTemporaryDir printFolder;
        FakePellorRun fake(kPellorPort, {"wait CONFIG:", "send SIGNALING:CONNECTED"});
        QVERIFY(startPeer({"--print-folder", printFolder.path()}));
        ScriptedDevicePeer console;
        QVERIFY(console.connectTo(m_server, kConsole, "pw-console", "korvinal"));
        const QJsonObject start{{"session_key", "key-2"}, {"qad_protocol_ver", "1.2"}, {"vesk_user", "ann"},
                                {"host", "pc7"}};
        console.sendQadCommand(m_peer.jid(), "start_qad",
                               QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact)), "set", "start-2");
        QTRY_COMPARE_WITH_TIMEOUT(console.received("start_qad", "result").size(), 1, kWaitMs);

        // Names the session started above. Printing is activated on the answer to start_qad alone,
        // without waiting for the ready status.
        const QJsonObject activate{{"session_key", "key-2"}, {"action", "print_activate"}, {"printer_type", "pdf"}};
        console.sendQadCommand(m_peer.jid(), "action_qad",
                               QString::fromUtf8(QJsonDocument(activate).toJson(QJsonDocument::Compact)), "set", "act-1");
        QTRY_COMPARE_WITH_TIMEOUT(console.received("action_qad", "result").size(), 1, kWaitMs);
        QCOMPARE(ScriptedDevicePeer::bodyJson(console.received("action_qad", "result").first()).value("action_result"),
                 QJsonValue("ok"));

        // Written whole, then put in place.
        QFile pdf(printFolder.filePath("doc.tmp"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%%EOF\n");
        pdf.close();
        // The rename gives the finished content its final name in one step, so doc.pdf can't be
        // seen half written. Exactly one offer is expected below, and it names doc.pdf, so doc.tmp
        // must not lead to one.
        QVERIFY(QFile::rename(printFolder.filePath("doc.tmp"), printFolder.filePath("doc.pdf")));
        QTRY_COMPARE_WITH_TIMEOUT(console.received("action_qad", "set").size(), 1, kWaitMs);
        const QJsonObject offer = ScriptedDevicePeer::bodyJson(console.received("action_qad", "set").first());
        // The first file offered by a freshly started peer has the number 0 in its task_id.
        QCOMPARE(offer, (QJsonObject{{"action", "print_file"}, {"description", "doc.pdf"},
                                     {"task_id", "print_file_id_0"}, {"session_key", "key-2"}}));
    }
};

KV_TEST_MAIN_CORE(TestTakeoverHost)
#include "tst_takeoverhost.moc"

/*
 * Checks how values are read from JSON by slash-separated keys, how the viewer's command line is
 * parsed, and how the user behind a local socket is verified. The first two are table-driven: a
 * slot ending in _data fills the rows, and the slot of the same name runs once per row and fetches
 * the columns by name, so a renamed column has to change in both. The socket test talks to a fake
 * console in the same process, first through the viewer's client and then through a bare socket.
 */
#include "foundation/ipc/IpcLocalClient.h"
#include "foundation/ipc/PeerCredentials.h"
#include "testsupport/FakeConsole.h"
#include "testsupport/TestMain.h"
#include "viewer/app/NodePath.h"
#include "viewer/common/ViewerCommandLine.h"
#include "viewer/ipc/ConsoleIpcClient.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>

class TestConsoleConversation : public QObject
{
    Q_OBJECT

private slots:
    void nodePathKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "deviceName" << true;
        // One leading slash is tolerated, but an empty part anywhere else makes the key invalid,
        // as the last three rows show.
        QTest::newRow("leading slash") << "/deviceName" << true;
        QTest::newRow("nested") << "a/b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slashes only") << "//" << false;
        QTest::newRow("trailing slash") << "deviceName/" << false;
        QTest::newRow("double slash") << "a//b" << false;
    }

    void nodePathKeys()
    {
        QFETCH(QString, key);
        QTEST(common::NodePath::validateKey(key), "valid");
    }

    void nodePathReadsJson_data()
    {
        // Every row is read twice, as text and as a number. The defaults "dflt" and -1 appear only
        // when the key leads nowhere or is invalid; a value that is there but cannot be converted
        // gives an empty text or 0 instead.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("text") << R"({"deviceName":"pc"})" << "/deviceName" << "pc" << 0;
        QTest::newRow("missing") << R"({"x":1})" << "deviceName" << "dflt" << -1;
        QTest::newRow("number") << R"({"deviceId":12})" << "deviceId" << "12" << 12;
        // The number is rounded, not cut off: 2.6 reads as 3.
        QTest::newRow("rounded") << R"({"deviceId":2.6})" << "deviceId" << "2.6" << 3;
        QTest::newRow("numeric text") << R"({"deviceId":"17"})" << "deviceId" << "17" << 17;
        QTest::newRow("other text") << R"({"deviceId":"abc"})" << "deviceId" << "abc" << 0;
        QTest::newRow("bool") << R"({"deviceId":true})" << "deviceId" << "true" << 1;
        QTest::newRow("null") << R"({"deviceId":null})" << "deviceId" << "" << 0;
        QTest::newRow("object") << R"({"deviceId":{"a":1}})" << "deviceId" << "" << 0;
        QTest::newRow("nested") << R"({"a":{"b":"v"}})" << "a/b" << "v" << 0;
        // The value 5 is not an object, so the path cannot go on to "b" and the defaults come
        // back.
        QTest::newRow("through a value") << R"({"a":5})" << "a/b" << "dflt" << -1;
        QTest::newRow("bad key") << R"({"a":{"b":"v"}})" << "a//b" << "dflt" << -1;
    }

    void nodePathReadsJson()
    {
        QFETCH(QString, json);
        QFETCH(QString, key);
        // Text that fails to parse gives an empty object, so a typo in a row's JSON shows up as
        // defaults and not as a parse error.
        const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
        const common::NodePath path(object);
        QTEST(path.get<QString>(key, QStringLiteral("dflt")), "text");
        QTEST(path.get<int>(key, -1), "number");
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("jobId");
        QTest::addColumn<unsigned>("protocol");
        QTest::addColumn<bool>("stress");
        QTest::newRow("job only") << QStringList{"vistrel", "j1"} << true << "j1" << 0u << false;
        // The first element stands for the program name; of several jobs the first one counts.
        QTest::newRow("several") << QStringList{"vistrel", "j1", "j2"} << true << "j1" << 0u << false;
        QTest::newRow("p 1") << QStringList{"vistrel", "j1", "-p", "1"} << true << "j1" << 1u << false;
        QTest::newRow("prot-ver 1") << QStringList{"vistrel", "j1", "--prot-ver=1"} << true << "j1" << 1u << false;
        QTest::newRow("p 2") << QStringList{"vistrel", "j1", "-p", "2"} << false << "j1" << 2u << false;
        // Only the low eight bits count: 257 is 256 + 1, so it is accepted as version 1.
        QTest::newRow("p 257 is 1") << QStringList{"vistrel", "j1", "-p", "257"} << true << "j1" << 1u << false;
        // Text that is no number reads as 0 and is accepted, the same outcome as leaving the
        // option out.
        QTest::newRow("p text") << QStringList{"vistrel", "j1", "-p", "x"} << true << "j1" << 0u << false;
        QTest::newRow("stress") << QStringList{"vistrel", "j1", "-s"} << true << "j1" << 0u << true;
        QTest::newRow("unknown") << QStringList{"vistrel", "j1", "-q"} << false << "" << 0u << false;
        QTest::newRow("missing value") << QStringList{"vistrel", "j1", "-p"} << false << "" << 0u << false;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, ok);
        ViewerCommandLine commandLine;
        QString error;
        QCOMPARE(commandLine.parse(arguments, &error), ok);
        // The error text must be set exactly when parsing fails, so its emptiness has to equal the
        // result.
        QCOMPARE(error.isEmpty(), ok);
        // The remaining columns are not compared for an unknown option, so their values in that
        // row are only fillers. A failure with any other message is still compared.
        if (!ok && error.startsWith(QStringLiteral("Unknown")))
            return;
        QTEST(commandLine.jobId(), "jobId");
        QTEST(commandLine.protocolVersion(), "protocol");
        QTEST(commandLine.stress(), "stress");
    }

    void consolePeerRunsAsThisUser()
    {
        const QString path =
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/console.sock");
        testsupport::FakeConsole console;
        QVERIFY(console.listen(path));
        ConsoleIpcClient client;
        // Before a connection there is no peer, and the answer must then be no.
        QVERIFY(!client.peerIsSameUser());
        QSignalSpy connected(&client, &ConsoleIpcClient::onIpcConnected);
        client.doOpen(path);
        // The signal may already have come during doOpen(), and wait() only notices signals
        // emitted after it starts, so the count is looked at first.
        QVERIFY(connected.size() == 1 || connected.wait(5000));
        QVERIFY(client.peerIsSameUser());

        QLocalSocket probe;
        probe.connectToServer(path);
        QVERIFY(probe.waitForConnected(5000));
        remote::ipc::PeerCredentials peer;
        // Preset to an arbitrary id so that the comparison below shows the call really filled the
        // field in.
        peer.userId = 12345;
        QVERIFY(remote::ipc::peerCredentials(probe.socketDescriptor(), &peer));
        QCOMPARE(peer.userId, remote::ipc::currentUserId());
        // Any other user id is refused.
        QVERIFY(!remote::ipc::peerRunsAs(probe.socketDescriptor(), remote::ipc::currentUserId() + 1));
        // An invalid descriptor is refused even though the user id asked for is the right one.
        QVERIFY(!remote::ipc::peerRunsAs(-1, remote::ipc::currentUserId()));
    }
};

KV_TEST_MAIN_CORE(TestConsoleConversation)
#include "tst_consoleconversation.moc"

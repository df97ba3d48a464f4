/*
 * Runs the vistrel program as a child process, plays the console it talks to, and judges it by its
 * exit code, its messages and its log. A case with a console listens on the local socket before
 * the child starts, waits for AUTH, and then sends START or drops the connection. The child is
 * given no socket path, so both sides must derive the same one. Logs are read after the child has
 * ended, when nothing more is being written to them.
 */
#include "viewer/tests/LoopbackServices.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcSocketPath.h"
#include "foundation/tests/LogFiles.h"
#include "testsupport/ChildProcess.h"
#include "signalling/client/XmppSignInGuard.h"
#include "testsupport/FakeConsole.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QJsonObject>

namespace {

const QString JobId = QStringLiteral("job-4711");
// A text that occurs nowhere else, so finding it in the log can only mean that the password was
// written there.
const QString XmppSecret = QStringLiteral("xmppS3cretPw");

QString consoleSocket()
{
    return remote::ipc::localSocketPath(CEnvironment::getViewerIpcName());
}

// Joins every log file found under that name, so a check does not depend on which of them took a
// line, and the checks that a text is absent cover them all.
QString viewerLogText()
{
    QString text;
    for (const QString& path : testlogs::logFiles(QStringLiteral("Vistrel")))
        text += testlogs::readLines(path).join(QLatin1Char('\n'));
    return text;
}

// The event loop of the fake console may already have seen the end.
bool ended(testsupport::ChildProcess& process)
{
    // QProcess::waitForFinished() answers false for a process that is already over, so the state
    // is asked first.
    return process.process().state() == QProcess::NotRunning || process.waitForFinished(20000);
}

// Puts the command name before the JSON as given, so that callers can vary its case. One message
// mixes values that must be taken with values that must be refused, which shows that a bad field
// does not spoil the others: the port is above 65535, the largest there is.
QString startMessage(const QString& name)
{
    const QJsonObject xmpp{{QStringLiteral("domain"), QStringLiteral("kv.test")},
                           {QStringLiteral("host"), QStringLiteral("xmpp.kv.test")},
                           {QStringLiteral("port"), 70000},
                           {QStringLiteral("password"), XmppSecret},
                           {QStringLiteral("tlsMode"), 1}};
    const QJsonObject start{{QStringLiteral("link"), QStringLiteral("lumov://dev1.sub@host.kv.test?params=AAAA")},
                            {QStringLiteral("xmpp"), xmpp},
                            {QStringLiteral("user"), QStringLiteral("ann")},
                            {QStringLiteral("policy"), 2.5}};
    return name + QLatin1Char(':') + QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact));
}

} // namespace

class TestViewerStartup : public QObject
{
    Q_OBJECT

private slots:
    // The log switches are set before any child starts, because later cases look for lines in the
    // child's log.
    void initTestCase() { testviewer::keepViewerTrafficOnLoopback(); testlogs::setLogSwitches(true, 0); }

    void noArgumentExitsWithOne()
    {
        testsupport::ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")));
        QVERIFY(viewer.start());
        QVERIFY(viewer.waitForFinished(20000));
        QCOMPARE(viewer.exitCode(), 1);
        // Read from the child's output and not from the log, so this case also shows that someone
        // at a terminal is told why the program ended.
        QVERIFY(viewer.readAllOutput().contains("Argument not specified!"));
    }

    // Each row starts with a valid job id, so the refusal can only come from the arguments after
    // it.
    void badCommandLineExitsWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{JobId, QStringLiteral("--bogus")};
        QTest::newRow("protocol 2") << QStringList{JobId, QStringLiteral("-p"), QStringLiteral("2")};
    }

    void badCommandLineExitsWithOne()
    {
        QFETCH(QStringList, arguments);
        testsupport::ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")), arguments);
        QVERIFY(viewer.start());
        QVERIFY(viewer.waitForFinished(20000));
        QCOMPARE(viewer.exitCode(), 1);
        // An exit code of 1 alone would not show when the program gave up; the missing line shows
        // that it did so before a window appeared.
        QVERIFY(!viewerLogText().contains(QStringLiteral("FenViewerWindow shown")));
    }

    // Nothing listens on the socket here. The viewer must give up by itself within the limit, and
    // a missing console counts as an ordinary end with code 0, unlike a bad command line.
    void noConsoleEndsWithoutWindow()
    {
        testsupport::ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")), {JobId});
        QVERIFY(viewer.start());
        QVERIFY(viewer.waitForFinished(20000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(viewer.exitCode(), 0);
        QVERIFY(!viewerLogText().contains(QStringLiteral("FenViewerWindow shown")));
    }

    void conversationWithTheConsole()
    {
        testsupport::FakeConsole console;
        QVERIFY2(console.listen(consoleSocket()), qPrintable(console.errorString()));
        // A second plain argument is accepted, and AUTH still carries the first one.
        testsupport::ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")),
                                         {JobId, QStringLiteral("second")});
        QVERIFY(viewer.start());

        QCOMPARE(console.waitForMessage(QStringLiteral("AUTH:")), QStringLiteral("AUTH:") + JobId);

        // Sent in lower case although the log is expected to say START, so command names are
        // matched without regard to case.
        console.send(startMessage(QStringLiteral("start")));
        QCOMPARE(console.waitForMessage(QStringLiteral("READY")), QStringLiteral("READY:"));
        // The whole text is compared, so the four-space indent and the closing line end are part
        // of what the console receives.
        QCOMPARE(console.waitForMessage(QStringLiteral("STATUS")),
                 QStringLiteral("STATUS:{\n    \"statusCode\": 4\n}\n"));

        console.send(QStringLiteral("DEVICE_INFO:{\"deviceName\":\"pc-7\",\"deviceId\":\"17\"}"));
        console.send(QStringLiteral("BRING_WINDOW_TO_TOP:1"));
        console.send(QStringLiteral("APPROVAL_WAIT:"));
        // Has spaces around the name and no colon, yet the log below must name it SHOW: blanks are
        // trimmed and the argument may be missing. The commands in this group get no reply, so the
        // log is the only witness.
        console.send(QStringLiteral(" SHOW "));
        // A second START applies again and answers again.
        console.send(QStringLiteral("START:not json"));
        // Even a START whose body cannot be parsed is answered with READY and a STATUS, so the
        // console is not left waiting.
        QCOMPARE(console.waitForMessage(QStringLiteral("READY")), QStringLiteral("READY:"));
        QVERIFY(!console.waitForMessage(QStringLiteral("STATUS")).isNull());

        console.send(QStringLiteral("CLOSE"));
        // The viewer announces its end before it goes; the console can thus tell a requested close
        // from a lost viewer.
        QCOMPARE(console.waitForMessage(QStringLiteral("ABOUT_TO_CLOSE")), QStringLiteral("ABOUT_TO_CLOSE:1"));
        QVERIFY(ended(viewer));
        QCOMPARE(viewer.exitCode(), 0);

        const QString log = viewerLogText();
        QVERIFY(log.contains(QStringLiteral("FenViewerWindow shown")));
        // Port 70000 is refused, TLS mode 1 taken, policy 2.5 is not an integer.
        QVERIFY2(log.contains(QStringLiteral("START applied: link valid 1, policy 0, XMPP port 0, TLS mode 1")),
                 qPrintable(log.right(3000)));
        // The text "not json" has 8 characters. The log gives the length and leaves out the
        // content, which could hold a link or a password.
        QVERIFY(log.contains(QStringLiteral("IPC: Error START parameter: 8 characters")));
        QVERIFY(log.contains(QStringLiteral("Received command DEVICE_INFO")));
        QVERIFY(log.contains(QStringLiteral("Received command SHOW from")));
        QVERIFY(log.contains(QStringLiteral("Received command to close LumoViewer")));
        QVERIFY2(!log.contains(XmppSecret), "the XMPP password reached the log");
        // The link's parameters can carry the session token, so they must stay out of the log just
        // as the password does.
        QVERIFY(!log.contains(QStringLiteral("params=AAAA")));
    }

    // A sign-in that fails reaches the window's connection state and the
    // console's STATUS, which showed the device connected since START.
    void xmppSignInFailureReachesWindowAndConsole_data()
    {
        QTest::addColumn<bool>("plainOnly");
        QTest::addColumn<int>("tlsMode");
        QTest::addColumn<QString>("message");
        // The password is wrong and no account exists in both rows. The second row must still end
        // with the guard's own text, which shows that the sign-in was stopped on the viewer's side
        // and was not merely turned down by the server.
        QTest::newRow("refused login") << false << 1 << "Not connected to XMPP server";
        QTest::newRow("PLAIN only") << true << 0 << XmppSignInGuard::ClearTextRefused;
    }
    void xmppSignInFailureReachesWindowAndConsole()
    {
        QFETCH(bool, plainOnly);
        QFETCH(int, tlsMode);
        QFETCH(QString, message);
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        testsupport::ProsodyServer server;
        // The sign-in methods on offer have to be chosen before the server starts.
        if (plainOnly)
            server.offerPlainSignInOnly();
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        testsupport::FakeConsole console;
        QVERIFY(console.listen(consoleSocket()));
        testsupport::ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")), {JobId});
        QVERIFY(viewer.start());
        QVERIFY(!console.waitForMessage(QStringLiteral("AUTH:")).isNull());

        const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
        const QString link = QStringLiteral("lumov://%1.quelmar@host.%2?params=%3")
                                 .arg(token, server.domain(),
                                      QString::fromLatin1(QByteArray("token=" + token.toLatin1()).toBase64()));
        const QJsonObject xmpp{{QStringLiteral("domain"), server.domain()},
                               {QStringLiteral("host"), server.host()},
                               {QStringLiteral("port"), int(server.port())},
                               {QStringLiteral("password"), QStringLiteral("not-the-password")},
                               {QStringLiteral("tlsMode"), tlsMode}};
        const QJsonObject start{{QStringLiteral("link"), link}, {QStringLiteral("xmpp"), xmpp},
                                {QStringLiteral("user"), QStringLiteral("ann")}, {QStringLiteral("policy"), 0}};
        console.send(QStringLiteral("START:") + QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact)));
        // Status 4 is reported on START, before the sign-in has been decided. It has to be taken
        // first, or the next wait would find it in place of the 5 that follows the failure.
        QCOMPARE(console.waitForMessage(QStringLiteral("STATUS")), QStringLiteral("STATUS:{\n    \"statusCode\": 4\n}\n"));
        QCOMPARE(console.waitForMessage(QStringLiteral("STATUS"), 30000),
                 QStringLiteral("STATUS:{\n    \"statusCode\": 5\n}\n"));
        console.send(QStringLiteral("CLOSE"));
        QVERIFY(ended(viewer));

        const QString log = viewerLogText();
        // Shows that the link was accepted, so the error below comes from the sign-in and not from
        // a link the viewer could not read.
        QVERIFY2(log.contains(QStringLiteral("link valid 1")), qPrintable(log.right(3000)));
        QVERIFY2(log.contains(QStringLiteral("Connection state: Error (1), user message: '%1'").arg(message)),
                 qPrintable(log.right(3000)));
        QVERIFY(!log.contains(QStringLiteral("not-the-password")));
    }

    // Without its WebRTC plug-in the viewer cannot reach a device: the first
    // start of its session ends the program with code 2.
    void missingWebRtcPluginExitsWithTwo()
    {
        // A copy of the program in a folder with no "webrtc" beside it, run
        // from there: neither the current folder nor the program's own
        // holds the plug-in.
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("vistrel"));
        QVERIFY(QFile::copy(testsupport::programPath(QStringLiteral("vistrel")), program));
        // The copy has to be executable by its owner, or the child could not start at all.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        testsupport::FakeConsole console;
        QVERIFY(console.listen(consoleSocket()));
        testsupport::ChildProcess viewer(program, {JobId});
        // Set before start(), since a child takes its working folder when it is launched.
        viewer.process().setWorkingDirectory(folder.path());
        QVERIFY(viewer.start());
        QVERIFY(!console.waitForMessage(QStringLiteral("AUTH:")).isNull());
        // AUTH has already arrived without the plug-in; its absence matters only when START makes
        // the viewer begin a session.
        console.send(startMessage(QStringLiteral("START")));
        QVERIFY(ended(viewer));
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QVERIFY2(viewer.exitCode() == 2, viewer.readAllOutput().right(3000).constData());
        QVERIFY2(viewerLogText().contains(QStringLiteral("Plugin not found")), qPrintable(viewerLogText().right(3000)));
    }

    void lossOfTheConsoleEndsTheViewer()
    {
        testsupport::FakeConsole console;
        QVERIFY(console.listen(consoleSocket()));
        testsupport::ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")), {JobId});
        QVERIFY(viewer.start());
        QVERIFY(!console.waitForMessage(QStringLiteral("AUTH:")).isNull());
        // The connection is dropped without a CLOSE. The viewer must not stay behind without its
        // console, and it treats the loss as an ordinary end.
        console.disconnectViewer();
        QVERIFY(ended(viewer));
        QCOMPARE(viewer.exitCode(), 0);
    }
};

KV_TEST_MAIN_CORE(TestViewerStartup)
#include "tst_viewerstartup.moc"

#include "viewer/tests/LoopbackServices.h"
#include "foundation/tests/LogFiles.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcSocketPath.h"
#include "foundation/app/QtLocalPeer.h"
#include "foundation/app/QtLockedFile.h"
#include "foundation/common/Version.h"
#include "foundation/settings/Store.h"
#include "platform/SecuritySession.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/ConsoleTraffic.h"
#include "testsupport/FakeConsole.h"
#include "testsupport/ForeignFolder.h"
#include "testsupport/NoiseFile.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::ChildProcess;

namespace {

constexpr int START_TIMEOUT_MS = 30000;

QString logText(const QString& prefix)
{
    QString text;
    for (const QString& file : testlogs::logFiles(prefix))
        text += testlogs::readLines(file).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

// Started and running once its log shows the event loop is reached.
bool waitUntilRunning(const QString& prefix)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < START_TIMEOUT_MS) {
        if (logText(prefix).contains(QStringLiteral("translator installed successfully")))
            return true;
        QTest::qWait(50);
    }
    return false;
}

const QString CONSOLE = QStringLiteral("korvinal");
const QString CONSOLE_LOG = QStringLiteral("Korvinal");

// The console's single-instance socket in a runtime folder, and its lock file.
QString consoleSocketName() { return SharedTools::QtLocalPeer::socketNameFor(common::ver::PRODUCT_APP_USERID); }
QString consoleSocketPath(const QString& folder = platform::SecuritySession::userRuntimeFolder())
{
    return folder + QLatin1Char('/') + consoleSocketName();
}

// The settings file back to a plain file with the loopback settings and the
// log on at level 0, whatever a test left in its place.
void resetSettingsFile()
{
    const QString path = settings::userStorePath();
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        ::unlink(QFile::encodeName(path).constData());
    testviewer::keepViewerTrafficOnLoopback();
    testlogs::setLogSwitches(true, 0);
}

// Every log line of the program has the one-line form.
bool allLinesWellFormed(const QString& prefix, QString* bad)
{
    for (const QString& file : testlogs::logFiles(prefix)) {
        for (const QString& line : testlogs::readLines(file)) {
            if (!testlogs::lineForm().match(line).hasMatch()) {
                *bad = line;
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testviewer::keepViewerTrafficOnLoopback();
        testsupport::keepConsoleTrafficOnLoopback();
    }
    void init()
    {
        QDir(testlogs::logsFolder()).removeRecursively();
        resetSettingsFile();
    }

    void startsOffscreenAndWritesLog_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("console") << "korvinal" << "Korvinal" << QStringList();
        // The viewer runs for a console job only, and only while the console is there.
        QTest::newRow("viewer") << "vistrel" << "Vistrel" << QStringList{QStringLiteral("job-1")};
    }
    void startsOffscreenAndWritesLog()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        testsupport::FakeConsole console;
        QVERIFY(console.listen(remote::ipc::localSocketPath(CEnvironment::getViewerIpcName())));
        ChildProcess child(testsupport::programPath(program), arguments);
        QVERIFY(child.start());
        QVERIFY2(waitUntilRunning(name), qPrintable(child.readAllOutput()));
        const qint64 pid = child.process().processId();
        child.process().terminate();
        QVERIFY(child.process().state() == QProcess::NotRunning || child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QStringList files = testlogs::logFiles(name);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QFileInfo(files.first()).fileName().contains(
                     QRegularExpression(QStringLiteral("^%1-\\d{8}T\\d{6}\\.log$").arg(name))),
                 qPrintable(files.first()));
        const QStringList lines = testlogs::readLines(files.first());
        QVERIFY(lines.size() >= 4);
        const QStringList starts = {QStringLiteral("Command line: ") + testsupport::programPath(program),
                                    QStringLiteral("Product version: "), QStringLiteral("Protocol version: 1 "),
                                    QStringLiteral("PID: %1 ").arg(pid)};
        for (int i = 0; i < starts.size(); ++i)
            QVERIFY2(lines[i].contains(QStringLiteral("] ") + starts[i]), qPrintable(lines[i]));
        for (const QString& line : lines)
            QVERIFY2(testlogs::lineForm().match(line).hasMatch(), qPrintable(line));
    }

    void secondConsoleHandsLinkToFirst()
    {
        ChildProcess first(testsupport::programPath(QStringLiteral("korvinal")));
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(QStringLiteral("Korvinal")));

        const QString link = QStringLiteral("lumov://device/session?params=SECRET&x=1");
        ChildProcess second(testsupport::programPath(QStringLiteral("korvinal")), {link});
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(logText(QStringLiteral("Korvinal"))
                                     .contains(QStringLiteral("Session link received: lumov://device/session?params=***&x=1")),
                                 10000);
        const QString log = logText(QStringLiteral("Korvinal"));
        QVERIFY(log.contains(QStringLiteral("Another instance of the application is running. Sending link: "
                                            "'lumov://device/session?params=***&x=1'")));
        QVERIFY(!log.contains(QStringLiteral("SECRET")));
        first.process().terminate();
        QVERIFY(first.waitForFinished());
        QCOMPARE(first.exitCode(), 0);
    }

    // A second start hands over only a lumov:// link exactly as typed; every
    // other text stays with it, and it still ends with 0.
    void secondStartHandsOverOnlyViewerLinks()
    {
        ChildProcess first(testsupport::programPath(CONSOLE));
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        const QList<QPair<QString, QString>> kept = {
            {"lumovc://d.acme@h?params=KEPT1", "Only lumov:// links go to the running instance, ignored: 'lumovc://"},
            {"hux://d.acme@h?params=KEPT2", "Only lumov:// links go to the running instance, ignored: 'hux://"},
            {"jorv://d.acme@h?params=KEPT3", "Not a session link, ignored: 'jorv://"},
            {" lumov://d.acme@h?params=KEPT4", "Not a session link, ignored: ' lumov://"},
        };
        for (const auto& [text, line] : kept) {
            ChildProcess second(testsupport::programPath(CONSOLE), {text});
            QVERIFY(second.start());
            QVERIFY(second.waitForFinished());
            QCOMPARE(second.exitCode(), 0);
            QVERIFY2(logText(CONSOLE_LOG).contains(line), qPrintable(text));
        }
        // Links arrive in order: once the last one is there, none before it came.
        ChildProcess last(testsupport::programPath(CONSOLE), {QStringLiteral("lumov://d.acme@h?params=LAST")});
        QVERIFY(last.start());
        QVERIFY(last.waitForFinished());
        QCOMPARE(last.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logText(CONSOLE_LOG).contains("Session link received: lumov://d.acme@h?params=***"),
                                 10000);
        first.process().terminate();
        QVERIFY(first.waitForFinished());
        const QString log = logText(CONSOLE_LOG);
        QCOMPARE(log.count(QStringLiteral("Session link received")), 1);
        QVERIFY(!log.contains(QStringLiteral("KEPT")) && !log.contains(QStringLiteral("LAST")));
    }

    // The first start keeps a session link of any of the schemes until the
    // device list is there, as the running console keeps a later one; the
    // strict reading comes then. Its log line hides the params.
    void firstStartKeepsItsSessionLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("lumovc") << "lumovc://d.acme@h?params=FIRST1"
                                << "Session link received: lumovc://d.acme@h?params=***";
        QTest::newRow("hux") << "hux://d.acme@h?params=FIRST2" << "Session link received: hux://d.acme@h?params=***";
        QTest::newRow("huxc") << "huxc://d.acme@h?params=FIRST3" << "Session link received: huxc://d.acme@h?params=***";
        QTest::newRow("upper case") << "LUMOV://d.acme@h?params=FIRST4"
                                    << "Session link received: LUMOV://d.acme@h?params=***";
    }
    void firstStartKeepsItsSessionLink()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        ChildProcess first(testsupport::programPath(CONSOLE), {text});
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        QTRY_VERIFY_WITH_TIMEOUT(logText(CONSOLE_LOG).contains(line), 10000);
        first.process().terminate();
        QVERIFY(first.waitForFinished());
        const QString log = logText(CONSOLE_LOG);
        QVERIFY(!log.contains(QStringLiteral("ignored")));
        QVERIFY(!log.contains(QStringLiteral("FIRST")));
    }

    // After a crash the socket file stays behind; the next first instance
    // removes it, so later starts still hand over their links.
    void handOffSurvivesACrashedFirstInstance()
    {
        ChildProcess crashed(testsupport::programPath(CONSOLE));
        QVERIFY(crashed.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        ::kill(pid_t(crashed.process().processId()), SIGKILL);
        QVERIFY(crashed.waitForFinished());
        QVERIFY(QFileInfo::exists(consoleSocketPath()));
        QDir(testlogs::logsFolder()).removeRecursively();

        ChildProcess first(testsupport::programPath(CONSOLE));
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        ChildProcess second(testsupport::programPath(CONSOLE), {QStringLiteral("lumov://d/s?params=AFTER")});
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logText(CONSOLE_LOG).contains(QStringLiteral("Session link received: lumov://d/s?params=***")),
                                 10000);
        first.process().terminate();
        QVERIFY(first.waitForFinished());
    }

    // A second start without a link asks the running console for its
    // window, and is answered.
    void secondStartWithoutLinkIsAnswered()
    {
        ChildProcess first(testsupport::programPath(CONSOLE));
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        ChildProcess second(testsupport::programPath(CONSOLE));
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(logText(CONSOLE_LOG).contains(QStringLiteral("Another instance of the application is running")));
        QCOMPARE(first.process().state(), QProcess::Running);
        first.process().terminate();
        QVERIFY(first.waitForFinished());
        QCOMPARE(first.exitCode(), 0);
    }

    // A second start whose link, or whose request for the window, the
    // running instance does not take says so and ends with 1, instead of
    // losing it quietly.
    void failedHandOffIsReported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("link") << QStringList{QStringLiteral("lumov://d/s?params=LOST")}
                              << QByteArray("The running instance did not take the link");
        QTest::newRow("no link") << QStringList()
                                 << QByteArray("The running instance did not bring its window to the front");
    }
    void failedHandOffIsReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        // The lock held, nobody listening: an instance that takes nothing.
        SharedTools::QtLockedFile lock(consoleSocketPath() + QStringLiteral("-lockfile"));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.lock(SharedTools::QtLockedFile::WriteLock, false));
        ChildProcess second(testsupport::programPath(CONSOLE), arguments);
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(second.readAllOutput().contains(message), second.readAllOutput().constData());
    }

    // Connections that send nothing neither hold up a real second start nor
    // the console's own end.
    void silentHandOffConnectionDoesNotBlockTheConsole()
    {
        ChildProcess first(testsupport::programPath(CONSOLE));
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        QLocalSocket silent[2];
        for (QLocalSocket& socket : silent) {
            socket.connectToServer(consoleSocketPath());
            QVERIFY(socket.waitForConnected(5000));
        }
        QElapsedTimer timer;
        timer.start();
        ChildProcess second(testsupport::programPath(CONSOLE), {QStringLiteral("lumov://d/s?params=ONCE")});
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(logText(CONSOLE_LOG).contains(QStringLiteral("Session link received")), 10000);
        timer.restart();
        first.process().terminate();
        QVERIFY(first.waitForFinished());
        QCOMPARE(first.exitCode(), 0);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(logText(CONSOLE_LOG).count(QStringLiteral("Session link received")), 1);
    }

    // Another user took the runtime folder's name under the shared temporary
    // folder: both programs meet in the user's cache folder instead, and
    // with no private folder at all the console says why and ends with 1.
    void runtimeFolderTakenByAnotherUser()
    {
        const testsupport::SharedFolder sharedTemp;
        QVERIFY(!sharedTemp.path().isEmpty());
        QVERIFY(testsupport::plantForeignFolder(sharedTemp.path() + QStringLiteral("/kv-runtime-%1").arg(::getuid())));
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + QStringLiteral("/kv-runtime");
        QDir(cache).removeRecursively();
        auto withoutRuntime = [&](ChildProcess& child) {
            child.environment().remove(QStringLiteral("XDG_RUNTIME_DIR"));
            child.environment().insert(QStringLiteral("TMPDIR"), sharedTemp.path());
        };

        ChildProcess console(testsupport::programPath(CONSOLE));
        withoutRuntime(console);
        QVERIFY(console.start());
        QVERIFY2(waitUntilRunning(CONSOLE_LOG), console.readAllOutput().constData());
        QVERIFY(!logText(CONSOLE_LOG).contains(QStringLiteral("Another instance")));
        QVERIFY(QFileInfo::exists(consoleSocketPath(cache)));

        testsupport::FakeConsole ipc;
        QVERIFY(ipc.listen(cache + QStringLiteral("/com.quelmar.remotecontrol.ipc")));
        ChildProcess viewer(testsupport::programPath(QStringLiteral("vistrel")), {QStringLiteral("job-7")});
        withoutRuntime(viewer);
        QVERIFY(viewer.start());
        QVERIFY2(!ipc.waitForMessage(QStringLiteral("AUTH:job-7"), START_TIMEOUT_MS).isNull(),
                 viewer.readAllOutput().constData());
        viewer.process().terminate();
        QVERIFY(viewer.waitForFinished());
        console.process().terminate();
        QVERIFY(console.waitForFinished());

        QVERIFY(QDir(cache).removeRecursively());
        QVERIFY(QDir().mkpath(cache));
        QCOMPARE(::chmod(QFile::encodeName(cache).constData(), 0755), 0);
        ChildProcess refused(testsupport::programPath(CONSOLE), {QStringLiteral("lumov://d/s?params=X")});
        withoutRuntime(refused);
        QVERIFY(refused.start());
        QVERIFY(refused.waitForFinished());
        QCOMPARE(refused.exitCode(), 1);
        const QByteArray output = refused.readAllOutput();
        QVERIFY2(output.contains("Cannot tell whether another instance runs: no private runtime folder"), output.constData());
        QVERIFY(!output.contains("Another instance") && !logText(CONSOLE_LOG).contains(QStringLiteral("Another instance")));

        // Nor does the viewer look for its console under a shared name.
        testsupport::FakeConsole planted;
        QVERIFY(planted.listen(sharedTemp.path() + QStringLiteral("/com.quelmar.remotecontrol.ipc")));
        ChildProcess lonely(testsupport::programPath(QStringLiteral("vistrel")), {QStringLiteral("job-8")});
        withoutRuntime(lonely);
        QVERIFY(lonely.start());
        QVERIFY(lonely.waitForFinished());
        QVERIFY(planted.staysWithout(QStringLiteral("AUTH"), 500));
        QVERIFY(logText(QStringLiteral("Vistrel"))
                    .contains(QStringLiteral("Local socket com.quelmar.remotecontrol.ipc not available")));
        QDir(cache).removeRecursively();
    }

    // A command line is outside input: line breaks in it cannot forge log
    // lines, a later start hands over no text that is no viewer link, and
    // the first start keeps its text for the strict reading that comes with
    // the device list, which refuses what is no session link.
    void hostileCommandLine()
    {
        const QString forged = QStringLiteral("2026.01.01/00:00:00.000 W [     1] forged ");
        ChildProcess console(testsupport::programPath(CONSOLE),
                             {QStringLiteral("lumov://d/s?params=AAAA S3cr3t\r\n") + forged});
        QVERIFY(console.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        QTRY_VERIFY_WITH_TIMEOUT(logText(CONSOLE_LOG).contains(QStringLiteral("Session link received")), 10000);
        ChildProcess second(testsupport::programPath(CONSOLE), {QStringLiteral("http://d/s\n") + forged});
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        console.process().terminate();
        QVERIFY(console.waitForFinished());
        QString bad;
        QVERIFY2(allLinesWellFormed(CONSOLE_LOG, &bad), qPrintable(bad));
        const QString log = logText(CONSOLE_LOG);
        QVERIFY(!log.contains(QStringLiteral("S3cr3t")));
        QVERIFY(!log.contains(QStringLiteral("\n") + forged));
        QCOMPARE(log.count(QStringLiteral("Session link received")), 1);
        QVERIFY(log.contains(QStringLiteral("Not a session link, ignored: 'http://d/s\\n")));

        QDir(testlogs::logsFolder()).removeRecursively();
        ChildProcess first(testsupport::programPath(CONSOLE), {QStringLiteral("http://example.test/")});
        QVERIFY(first.start());
        QVERIFY(waitUntilRunning(CONSOLE_LOG));
        QTRY_VERIFY_WITH_TIMEOUT(logText(CONSOLE_LOG).contains(QStringLiteral("Session link received: http://example.test/")),
                                 10000);
        first.process().terminate();
        QVERIFY(first.waitForFinished());
        QVERIFY(!logText(CONSOLE_LOG).contains(QStringLiteral("ignored")));
    }

    // A serialized GUI value in the Debug group would be decoded, and abort
    // the program, before its application object exists.
    void serializedValueInDebugGroup_data() { startsOffscreenAndWritesLog_data(); }
    void serializedValueInDebugGroup()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        {
            QFile file(settings::userStorePath());
            QVERIFY(file.open(QIODevice::Append));
            // An icon holding a 4 x 4 PNG, as QSettings writes it.
            file.write("\n[Debug]\nIcon=@Variant(\\0\\0\\0\\x45\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR\\0\\0\\0"
                       "\\x4\\0\\0\\0\\x4\\b\\x2\\0\\0\\0&\\x93\\t)\\0\\0\\0\\tpHYs\\0\\0\\xf\\x61\\0\\0\\xf\\x61\\x1\\xa8?\\xa7i\\0\\0\\0\\x10"
                       "IDAT\\b\\x99\\x63\\xfc\\xcf\\x80\\0L\\fDq\\0\\x33\\xd1\\x1\\a\\xd6\\x65\\x33*\\0\\0\\0\\0IEND\\xae\\x42`\\x82)\n");
        }
        testsupport::FakeConsole console;
        QVERIFY(console.listen(remote::ipc::localSocketPath(CEnvironment::getViewerIpcName())));
        ChildProcess child(testsupport::programPath(program), arguments);
        QVERIFY(child.start());
        QVERIFY2(waitUntilRunning(name), child.readAllOutput().constData());
        child.process().terminate();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QFile::remove(settings::userStorePath());
    }

    // A FIFO in place of the settings file would block the first read for
    // ever, and a file of noise reads as a few odd keys: either way the
    // console runs on defaults and says why.
    void unusableSettingsFileIsNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("FIFO") << "fifo" << QByteArray("is not a regular file");
        QTest::newRow("random bytes") << "random" << QByteArray("is damaged");
    }
    void unusableSettingsFileIsNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, said);
        const QString path = settings::userStorePath();
        QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(testsupport::writeNoiseFile(path, 64 * 1024, 54));
        }
        ChildProcess console(testsupport::programPath(CONSOLE));
        QVERIFY(console.start());
        QTRY_VERIFY_WITH_TIMEOUT(console.readAllOutput().contains(said), START_TIMEOUT_MS);
        // The warning comes before the application object, and the log is
        // off with the file: the sign of a console that ends normally on
        // the signal is its own handler of it.
        QTRY_VERIFY_WITH_TIMEOUT(console.catchesSignal(SIGTERM), START_TIMEOUT_MS);
        QCOMPARE(console.process().state(), QProcess::Running);
        console.process().terminate();
        QVERIFY(console.waitForFinished());
        QCOMPARE(console.exitCode(), 0);
        resetSettingsFile();
    }
};

KV_TEST_MAIN_CORE(TestPrograms)
#include "tst_programs.moc"

// The screen-host supervisor over kv_fake_pellor: launch, profile, line
// dispatch, signalling reports, idle and forced stops, console-user
// relaunch and the admission of IPC connections.

#include "signalling/hostprocess/LoopbackPeerUid.h"
#include "signalling/hostprocess/RavuzeHostTransmitter.h"
#include "signalling/tests/FakePellorRun.h"
#include "testsupport/FreePort.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using remote::host::HostTransmitter;
using remote::host::RavuzeHostTransmitter;

namespace {

// What a host session hears, with the time of each report.
class RecordingHandler : public HostTransmitter::StateHandler
{
public:
    // Records the restart flag as text, so that a single list comparison checks both the order of
    // the reports and their arguments.
    void onHostSignalingConnected(bool restart) override
    {
        calls.append(restart ? "signaling(true)" : "signaling(false)");
        signalingAt.append(clock.elapsed());
    }
    void onHostSignalingDisconnected() override { calls.append("signaling lost"); }
    void onHostClientConnected() override { calls.append("client"); }
    void onHostClientDisconnected(int reason) override { calls.append(QString("client lost %1").arg(reason)); }

    QStringList calls;
    // Filled by signalling connects alone, so its indexes do not line up with those of calls.
    // Times count from the last start or restart of clock.
    QList<qint64> signalingAt;
    QElapsedTimer clock;
};

// Signal 0 delivers nothing and just probes whether the pid exists. A zombie still exists, so true
// means that the supervisor has also reaped its child. A pid of 0 or below would address process
// groups, hence the guard, and demanding ESRCH keeps a process we may not signal from counting as
// gone.
bool processGone(pid_t pid)
{
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

// A child of ours, alive and not a zombie waiting to be reaped.
bool childRuns(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (name) state ppid ...": the name may hold anything but ends at the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Comparing the parent with our own pid rules out an unrelated process that has since been
    // given the same number.
    return fields.size() > 1 && fields.at(0) != "Z" && fields.at(1).toLongLong() == getpid();
}

// Starts every program as ourselves, so no root is needed, and keeps the
// user each launch was meant for.
class RecordingLauncher : public remote::host::ProcessLauncher
{
public:
    // The map is shared because the launcher itself is moved into the host; the test reads the
    // launches through its own reference.
    explicit RecordingLauncher(std::shared_ptr<QMap<pid_t, uid_t>> launched)
        : m_launched(std::move(launched))
    {
    }
    pid_t launch(const QString& program, const QStringList& arguments, uid_t uid, QString* error) override
    {
        // The base class gets uid 0 in place of the requested user, while the map keeps the
        // requested one. A failed launch returns no positive pid and is not recorded.
        const pid_t pid = ProcessLauncher::launch(program, arguments, 0, error);
        if (pid > 0)
            m_launched->insert(pid, uid);
        return pid;
    }

private:
    std::shared_ptr<QMap<pid_t, uid_t>> m_launched;
};

} // namespace

class TestRavuzeHost : public QObject
{
    Q_OBJECT

private:
    // One supervisor with its fake program and recording handler. Members are initialised in
    // declaration order, so port has to stay ahead of fake and host, which are both built from it.
    // The handler is created after them but before the constructor body, which starts its clock.
    struct Rig
    {
        explicit Rig(const QStringList& script = {}, RavuzeHostTransmitter::Timings timings = {},
                     const QString& program = FakePellorRun::program())
            : port(testsupport::freeLoopbackPort())
            , fake(port, script)
            , host("1.0", QString(), port, program)
        {
            host.setTimings(timings);
            // The console is root's here, as on any Linux machine.
            host.setConsoleUserProbe([](uid_t* uid, QString* name) {
                // The output pointers are checked because a caller may want just one of the two
                // values.
                if (uid)
                    *uid = 0;
                if (name)
                    *name = "root";
                return true;
            });
            handler->clock.start();
        }
        // Stops the session while the handler and the fake still exist; the members are destroyed
        // after this body has run. It also covers a test that returned early on a failed check.
        ~Rig() { host.stopHostSession(false); }

        bool start(const QJsonObject& options = {}, const QString& tokens = "tok-1")
        {
            return host.startHostSession(options, tokens, handler);
        }
        bool connected()
        {
            // Relies on the order of the status values: the later states, XmppConnected and
            // RemoteConnected, also count as connected. Waiting this way runs the event loop,
            // which the supervisor needs to accept the connection.
            return QTest::qWaitFor([this] { return host.status() >= HostTransmitter::HostConnected; }, 30000);
        }

        quint16 port;
        FakePellorRun fake;
        RavuzeHostTransmitter host;
        std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    };

    // Short limits that the tests build their waits around: 1000 ms without an idle stop is well
    // past 400, a check after 300 ms falls inside the 1000 ms relaunch delay, and a stubborn
    // program holds up a stop for about 500 ms.
    static RavuzeHostTransmitter::Timings quick()
    {
        RavuzeHostTransmitter::Timings timings;
        timings.idleStopMs = 400;
        timings.relaunchDelayMs = 1000;
        timings.stopBoundMs = 500;
        return timings;
    }

private slots:
    void launchesWithItsArgumentsAndSendsTheProfile_data()
    {
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<QString>("verbosity");
        QTest::addColumn<QJsonValue>("kept");
        // Without a level the command line says 0, but the profile carries an explicit null. That
        // is why the test also checks that the key is present.
        QTest::newRow("no level") << QJsonObject{} << "--v=0" << QJsonValue(QJsonValue::Null);
        QTest::newRow("level 3") << QJsonObject{{"verbose_level", 3}, {"forced_restart", 1}} << "--v=3"
                                 << QJsonValue(3);
    }
    void launchesWithItsArgumentsAndSendsTheProfile()
    {
        QFETCH(QJsonObject, options);
        QFETCH(QString, verbosity);
        testsupport::LogCapture log;
        Rig rig;
        QVERIFY(rig.start(options));
        // The event loop has not run since the start, so the program cannot have been accepted yet
        // and the status is still the first one after launch.
        QCOMPARE(rig.host.status(), HostTransmitter::Started);
        QVERIFY(rig.connected());
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.launches().size(), 1, 30000);
        QCOMPARE(rig.fake.launches().first(), (QStringList{FakePellorRun::program(), "--type=host", verbosity}));
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.received("CONFIG:").size(), 1, 30000);
        const QJsonObject sent =
            QJsonDocument::fromJson(rig.fake.received("CONFIG:").first().mid(7).toUtf8()).object();
        QTEST(sent.value("verbose_level"), "kept");
        QVERIFY(sent.contains("verbose_level"));
        // This option steers the supervisor itself and is not passed on to the program.
        QVERIFY(!sent.contains("forced_restart"));
        QCOMPARE(rig.host.currentProfile(), sent);
        QVERIFY(log.contains("host_status -> HostConnected"));
        QVERIFY(log.contains("Command to Pellor: 'CONFIG:"));
    }

    void configRequestGetsTheCurrentProfile()
    {
        Rig rig;
        QVERIFY(rig.start({{"enable_vp9", true}}));
        QVERIFY(rig.connected());
        rig.fake.step("send CONFIG:");
        // Two in total: the profile sent when the program connected and the answer to its request.
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.received("CONFIG:").size(), 2, 30000);
        QVERIFY(rig.fake.received("CONFIG:").last().contains("\"enable_vp9\":true"));
    }

    void signallingReportsRestartOnceAfterADelay()
    {
        Rig rig;
        QVERIFY(rig.start({}, "tok-a|tok-b"));
        QVERIFY(rig.connected());
        // A client leaving with reason 6 makes the next report a restart.
        rig.fake.step("send CONNECTED:viewer@kv.test/r:1");
        rig.fake.step("send DISCONNECTED:viewer@kv.test/r:1|6");
        QTRY_COMPARE_WITH_TIMEOUT(rig.handler->calls, (QStringList{"client", "client lost 6"}), 30000);
        QCOMPARE(rig.host.status(), HostTransmitter::HostConnected);

        // Restarted before the signalling step, so that the time recorded for the report is
        // measured from here.
        rig.handler->clock.restart();
        rig.fake.step("send SIGNALING:CONNECTED");
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.received("TOKEN_LIST:"), QStringList{"TOKEN_LIST:tok-a|tok-b"}, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.handler->calls.size(), 3, 30000);
        QCOMPARE(rig.handler->calls.last(), QStringLiteral("signaling(true)"));
        QCOMPARE(rig.host.status(), HostTransmitter::XmppConnected);
        // Reported from a timer, never in the same turn as the line.
        QVERIFY(rig.handler->signalingAt.last() >= 90);

        rig.fake.step("send SIGNALING:DISCONNECTED");
        rig.fake.step("send SIGNALING:CONNECTED");
        QTRY_COMPARE_WITH_TIMEOUT(rig.handler->calls.size(), 5, 30000);
        // The first three calls were checked above. The second connect reports false because the
        // restart mark left by reason 6 was used up by the first one.
        QCOMPARE(rig.handler->calls.mid(3), (QStringList{"signaling lost", "signaling(false)"}));
        QCOMPARE(rig.host.status(), HostTransmitter::XmppConnected);
    }

    void withoutSessionTheTokenListIsEmpty()
    {
        Rig rig;
        QVERIFY(rig.start({}, "tok-1"));
        QVERIFY(rig.connected());
        // With true the program is told to stop but stays connected, so it can still report
        // signalling. The other tests pass false, which ends the process before the call returns.
        rig.host.stopHostSession(true);
        QTRY_VERIFY_WITH_TIMEOUT(rig.fake.has("<< STOP:"), 30000);
        rig.fake.step("send SIGNALING:CONNECTED");
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.received("TOKEN_LIST:"), QStringList{"TOKEN_LIST:"}, 30000);
        // Signalling reports arrive from a timer, so an immediate check would prove nothing. The
        // wait gives a wrongly scheduled report time to arrive.
        QTest::qWait(300);
        QVERIFY(rig.handler->calls.isEmpty());
    }

    void idleStopWaitsForNoClient()
    {
        testsupport::LogCapture log;
        Rig rig({}, quick());
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        const pid_t pid = rig.host.processId();
        // A client that comes back before the idle time keeps Pellor.
        rig.fake.step("send CONNECTED:v1");
        rig.fake.step("send DISCONNECTED:v1|1");
        rig.fake.step("send CONNECTED:v2");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::RemoteConnected, 30000);
        // The three calls are client, client lost 1 and client again, which proves that the
        // disconnect was processed and the idle time really began before the second client
        // arrived.
        QTRY_COMPARE_WITH_TIMEOUT(rig.handler->calls.size(), 3, 30000);
        // More than twice the 400 ms idle limit, so a timer that had not been cancelled would have
        // fired by now.
        QTest::qWait(1000);
        QCOMPARE(rig.host.processId(), pid);
        QVERIFY(!log.contains("Stopping Pellor due to idle timeout."));

        rig.fake.step("send DISCONNECTED:v2|1");
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Stopping Pellor due to idle timeout."), 30000);
        QCOMPARE(rig.host.status(), HostTransmitter::Inactive);
        QCOMPARE(rig.host.processId(), 0);
        QVERIFY(processGone(pid));
    }

    void stopIsBoundedForAProgramIgnoringSigterm()
    {
        testsupport::LogCapture log;
        Rig rig({"ignore-term"}, quick());
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        // Wait until the fake has announced that it ignores the signal. A stop sent earlier could
        // end it at once, and the lower time bound would then fail.
        QTRY_VERIFY_WITH_TIMEOUT(rig.fake.has("ignoring SIGTERM"), 30000);
        const pid_t pid = rig.host.processId();
        QElapsedTimer clock;
        clock.start();
        rig.host.stopHostSession(false);
        // The stop blocks for the 500 ms bound before it kills. The 450 leaves room for timer
        // rounding, and the upper limit is wide so that a slow machine does not fail the test.
        QVERIFY(clock.elapsed() >= 450);
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(log.contains(QString("Killing Pellor (pid = %1)").arg(pid)));
        QVERIFY(processGone(pid));
        QCOMPARE(rig.host.status(), HostTransmitter::Inactive);
    }

    void consoleUserChangeRelaunchesDirectly()
    {
        testsupport::LogCapture log;
        Rig rig({}, quick());
        QVERIFY(rig.start({{"verbose_level", 2}}));
        QVERIFY(rig.connected());
        const pid_t first = rig.host.processId();
        // The name passed in is not used as it stands: for loginwindow the supervisor reports root
        // as the console user.
        rig.host.onConsoleUserChanged("loginwindow");
        QCOMPARE(rig.host.consoleUser(), QStringLiteral("root"));
        QVERIFY(processGone(first));
        QCOMPARE(rig.host.status(), HostTransmitter::Inactive);
        // Still inside the 1000 ms relaunch delay, so the launch count has to be unchanged. The
        // old process is already gone, which leaves a stretch with no program at all.
        QTest::qWait(300);
        QCOMPARE(rig.fake.launches().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.launches().size(), 2, 30000);
        // The verbosity comes from the options of the running session, with no new start call by
        // the session's owner.
        QCOMPARE(rig.fake.launches().last(), (QStringList{FakePellorRun::program(), "--type=host", "--v=2"}));
        QVERIFY(rig.connected());
        QVERIFY(rig.host.processId() != first);
        // The relaunched Pellor gets the session's profile again.
        QTRY_COMPARE_WITH_TIMEOUT(log.count("Command to Pellor: 'CONFIG:"), 2, 30000);
    }

    // Two console users one after the other and a takeover, all within the
    // relaunch delay: one screen host runs, for the latest user, and none
    // once the session is stopped.
    void consoleUserChangesAndATakeoverLeaveOneProgram()
    {
        const passwd* first = getpwnam("daemon");
        const passwd* second = getpwnam("nobody");
        if (!first || !second)
            QSKIP("needs the users daemon and nobody");
        // Copied at once because getpwnam returns a pointer into storage that later lookups may
        // overwrite.
        const uid_t latest = second->pw_uid;
        auto launched = std::make_shared<QMap<pid_t, uid_t>>();
        Rig rig({}, quick());
        rig.host.setLauncher(std::make_unique<RecordingLauncher>(launched));
        QVERIFY(rig.start());
        QVERIFY(rig.connected());

        rig.host.onConsoleUserChanged("daemon");
        rig.host.onConsoleUserChanged("nobody");
        // This start arrives while the relaunch for the second user is still pending. It has to
        // launch for that user itself and cancel the pending relaunch, or two programs would run.
        QVERIFY(rig.start({}, "tok-2"));
        // Past the relaunch delay, so a relaunch still due would have run.
        QTest::qWait(quick().relaunchDelayMs + 500);

        QList<pid_t> running;
        for (auto it = launched->cbegin(); it != launched->cend(); ++it) {
            // The map also holds programs that have been replaced since, so each pid is tested for
            // being alive.
            if (childRuns(it.key()))
                running.append(it.key());
        }
        // Set up before the checks because a failing one returns from the function; any child
        // still running is then killed and reaped, so it does not disturb later tests. At that
        // point the map still exists, as it was declared earlier.
        const auto cleanUp = qScopeGuard([&] {
            for (const pid_t pid : launched->keys()) {
                if (childRuns(pid) && kill(pid, SIGKILL) == 0)
                    waitpid(pid, nullptr, 0);
            }
        });
        QCOMPARE(running.size(), 1);
        // The user recorded at launch decides here, as the process itself runs under our own uid.
        QCOMPARE(launched->value(running.first()), latest);
        QCOMPARE(rig.host.processId(), running.first());

        rig.host.stopHostSession(false);
        QTest::qWait(quick().relaunchDelayMs + 500);
        // Checks the recorded pids one by one and not just the current one, so a program the
        // supervisor had lost track of would be found.
        for (const pid_t pid : launched->keys())
            QVERIFY2(!childRuns(pid), qPrintable(QString::number(pid)));
        QCOMPARE(rig.host.processId(), 0);
    }

    // The signalling flag follows the program's connection: a relaunched
    // program that has not signed in yet falls back to HostConnected when
    // its client leaves.
    void lostConnectionForgetsTheSignalling()
    {
        Rig rig({}, quick());
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        rig.fake.step("send SIGNALING:CONNECTED");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::XmppConnected, 30000);
        rig.fake.step("close");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::Inactive, 30000);
        // Losing the connection does not clear the pid: processGone below needs a positive number
        // to succeed. The next start is what removes the old process.
        const pid_t first = rig.host.processId();

        QVERIFY(rig.start({}, "tok-2"));
        QVERIFY(processGone(first));
        QVERIFY(rig.connected());
        rig.fake.step("send CONNECTED:v@kv.test");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::RemoteConnected, 30000);
        rig.fake.step("send DISCONNECTED:v@kv.test|1");
        // Waits for any change first and compares afterwards, so a wrong fallback to XmppConnected
        // fails at once with both values shown instead of timing out.
        QTRY_VERIFY_WITH_TIMEOUT(rig.host.status() != HostTransmitter::RemoteConnected, 30000);
        QCOMPARE(rig.host.status(), HostTransmitter::HostConnected);
    }

    void unknownUserRefusesTheLaunch()
    {
        testsupport::LogCapture log;
        Rig rig({}, quick());
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        // The old program is stopped for the change of user, and the lookup of the new name fails
        // when the relaunch comes due.
        rig.host.onConsoleUserChanged("kv-no-such-user-38");
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("getpwnam failed"), 30000);
        QCOMPARE(rig.host.status(), HostTransmitter::Inactive);
        QCOMPARE(rig.host.processId(), 0);
        QTest::qWait(500);
        // Just the original launch: the failed lookup neither falls back to another user nor tries
        // again within the wait.
        QCOMPARE(rig.fake.launches().size(), 1);
    }

    void onlyTheLaunchedChildIsServed()
    {
        testsupport::LogCapture log;
        Rig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        rig.fake.step("send SIGNALING:CONNECTED");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::XmppConnected, 30000);

        // A second connection of the program is closed; the first stays served.
        rig.fake.step("connect");
        QTRY_VERIFY_WITH_TIMEOUT(rig.fake.has("lost 1"), 30000);
        QCOMPARE(rig.host.status(), HostTransmitter::XmppConnected);

        // So is anybody else's, and its lines are never read.
        QTcpSocket stranger;
        stranger.connectToHost(QHostAddress::LocalHost, rig.port);
        QVERIFY(stranger.waitForConnected(10000));
        // The zero byte completes the line in the program's protocol. With it, the missing log
        // entry shows that the connection was refused, not that the line was still incomplete.
        stranger.write(QByteArray("CONNECTED:intruder") + '\0');
        QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QAbstractSocket::UnconnectedState, 30000);
        QCOMPARE(rig.host.status(), HostTransmitter::XmppConnected);
        QVERIFY(!log.contains("Command from Pellor: 'CONNECTED:intruder'"));
        // One for the program's second connection and one for the stranger.
        QVERIFY(log.count("Unexpected Pellor connection, closing...") >= 2);

        rig.fake.step("send CLIENT_INFO:x");
        // Sent over the first connection, so reaching RemoteConnected proves that refusing the
        // others left it working.
        rig.fake.step("send CONNECTED:v@kv.test");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::RemoteConnected, 30000);
    }

    void anotherUsersProgramIsServedFromItsUid()
    {
        const passwd* nobody = getpwnam("nobody");
        if (geteuid() != 0 || !nobody)
            QSKIP("needs root and the user nobody");
        // Declared before the rig so that it is destroyed after it, which keeps the program
        // available for as long as the supervisor may use it.
        const FakePellorForEveryone reachable;
        if (!reachable.whyNot().isEmpty())
            QSKIP(qPrintable(reachable.whyNot()));
        const uid_t uid = nobody->pw_uid;
        testsupport::LogCapture log;
        Rig rig({}, {}, reachable.program());
        // Leaves the name unset, which is why the log line checked below shows an empty user name
        // next to the uid.
        rig.host.setConsoleUserProbe([uid](uid_t* out, QString*) {
            *out = uid;
            return true;
        });
        QVERIFY(rig.start());
        // A connection of ours while the child is awaited: wrong uid.
        QTcpSocket stranger;
        stranger.connectToHost(QHostAddress::LocalHost, rig.port);
        // The child, running as nobody, is served: its uid is the launch's.
        QVERIFY(rig.connected());
        QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QAbstractSocket::UnconnectedState, 30000);
        QVERIFY(log.contains("Starting Pellor for user '' (" + QString::number(uid) + ")"));
        QVERIFY(log.contains("Unexpected Pellor connection, closing..."));
        // Exactly one connection was admitted; the stranger shows up in the log just as an
        // unexpected one.
        QCOMPARE(log.count("Pellor connected"), 1);
    }

    void launchForAnotherUserNeedsRoot()
    {
        if (geteuid() == 0)
            QSKIP("runs only without root");
        QString error;
        remote::host::ProcessLauncher launcher;
        // A uid of one above our own is certain to be another user, whichever account runs the
        // test. The launch has to fail with -1 and an explanation before any program starts.
        QCOMPARE(launcher.launch(FakePellorRun::program(), {}, getuid() + 1, &error), pid_t(-1));
        QVERIFY(error.contains("needs root"));
    }

    void oversizedLineDropsTheProgram()
    {
        Rig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        // The flood is larger than 1 MiB (1048576 bytes). The supervisor gives up on the program
        // instead of buffering the line without limit.
        rig.fake.step("flood 1100000");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::Inactive, 30000);
        QVERIFY(rig.fake.has("flooded"));
    }

    void peerUidIsReadForLoopbackSockets()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(server.waitForNewConnection(10000));
        QTcpSocket* accepted = server.nextPendingConnection();
        QVERIFY(accepted);
        // A marker value: had the lookup reported success without writing the result, the
        // comparison with our own uid would fail, unless that happened to be 12345.
        uid_t uid = 12345;
        QVERIFY(remote::host::loopbackPeerUid(accepted->socketDescriptor(), &uid));
        QCOMPARE(uid, getuid());
        QVERIFY(!remote::host::loopbackPeerUid(-1, &uid));
    }

    void forcedRestartDependsOnTheClient()
    {
        Rig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        rig.fake.step("send CONNECTED:v");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::RemoteConnected, 30000);
        const pid_t first = rig.host.processId();

        // One remote client at a time; 1 restarts only an idle Pellor.
        QVERIFY(!rig.host.startHostSession({{"forced_restart", 1}}, "tok-2", rig.handler));
        QCOMPARE(rig.host.processId(), first);
        QVERIFY(!rig.host.startHostSession({}, "tok-2", rig.handler));

        // A value of 2 replaces the program even with a client connected. The old process is gone
        // and the new one started by the time the call returns, with no wait in between.
        QVERIFY(rig.host.startHostSession({{"forced_restart", 2}}, "tok-3", rig.handler));
        QVERIFY(processGone(first));
        QCOMPARE(rig.host.status(), HostTransmitter::Started);
        QTRY_COMPARE_WITH_TIMEOUT(rig.fake.launches().size(), 2, 30000);
    }

    void programLosingItsConnectionEndsTheClient()
    {
        Rig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        rig.fake.step("send CONNECTED:v");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::RemoteConnected, 30000);
        rig.fake.step("close");
        QTRY_COMPARE_WITH_TIMEOUT(rig.host.status(), HostTransmitter::Inactive, 30000);
        // The program sent no disconnect line, so the supervisor reports the lost client itself,
        // with -1 in place of a reason.
        QCOMPARE(rig.handler->calls, (QStringList{"client", "client lost -1"}));
    }

    void tokensAreFreshSha1Digests()
    {
        RavuzeHostTransmitter host("1.0", QString(), testsupport::freeLoopbackPort());
        const QString first = host.createHostTokens();
        const QString second = host.createHostTokens();
        // A SHA-1 digest has 160 bits, which makes 40 hexadecimal digits of 4 bits each.
        const QRegularExpression hex("^[0-9a-f]{40}$");
        QVERIFY(hex.match(first).hasMatch());
        QVERIFY(hex.match(second).hasMatch());
        QVERIFY(first != second);
        QCOMPARE(RavuzeHostTransmitter::defaultArguments(), QStringList{"--type=host"});
        QVERIFY(host.programPath().endsWith("/Pellor"));
    }

    void wrongVersionIsOnlyLogged()
    {
        testsupport::LogCapture log;
        // Set before the rig starts its program, because a child takes its environment from us at
        // launch.
        qputenv("KV_FAKE_PELLOR_VERSION", "2.5");
        Rig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.connected());
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Pellor is not of expected version (1.0)!"), 30000);
        // The mismatch is noted in the log, but the program stays connected and usable.
        QCOMPARE(rig.host.status(), HostTransmitter::HostConnected);
        qunsetenv("KV_FAKE_PELLOR_VERSION");
    }

    void consoleOwnerIsRead()
    {
        uid_t uid = 12345;
        QString name;
        // Containers often lack this device. The lookup then has to report failure, and there is
        // no owner to compare.
        if (!QFile::exists("/dev/console")) {
            QVERIFY(!RavuzeHostTransmitter::GetCurrentConsoleUser(&uid, &name));
            return;
        }
        QVERIFY(RavuzeHostTransmitter::GetCurrentConsoleUser(&uid, &name));
        // The name is empty exactly when the owning uid has no entry in the user database, so an
        // unnamed owner still counts as success.
        QCOMPARE(name.isEmpty(), getpwuid(uid) == nullptr);
    }
};

KV_TEST_MAIN_CORE(TestRavuzeHost)
#include "tst_ravuzehost.moc"

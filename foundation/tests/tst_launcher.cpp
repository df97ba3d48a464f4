/*
 * Runs a separate probe program as a child process and judges the launcher by its exit code, its
 * log files and a marker file. Environment variables tell the probe which result and type to use
 * and where the marker is. A restarted probe is detached from this test, so its line in the marker
 * is the evidence that it ran. Marker and log folder are shared by the cases, so init() empties
 * both before each one.
 */
#include "foundation/tests/LogFiles.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using testsupport::ChildProcess;

namespace {

const QString PROBE = QStringLiteral("kv_launcher_probe");

struct ProbeRun
{
    int exitCode = -1;
    QStringList runs; // one line per run of the probe, restarts included
};

QString markerPath() { return QDir::temp().absoluteFilePath(QStringLiteral("probe-marker")); }

// Only prepares the process: the caller must call start() itself. That leaves room to add
// environment variables first, as failedRestartLogsAndReturns100() does.
std::unique_ptr<ChildProcess> startProbe(const QString& program, int execAppResult, int type = 0,
                                         const QStringList& arguments = {})
{
    auto probe = std::make_unique<ChildProcess>(program, arguments);
    probe->environment().insert(QStringLiteral("KV_PROBE_MARKER"), markerPath());
    probe->environment().insert(QStringLiteral("KV_PROBE_EXIT"), QString::number(execAppResult));
    probe->environment().insert(QStringLiteral("KV_PROBE_TYPE"), QString::number(type));
    return probe;
}

QString allLogText()
{
    QString text;
    // Lines are joined within a file, but nothing is put between two files, so the result suits
    // contains() searches and not line counts.
    for (const QString& file : testlogs::logFiles(QString()))
        text += testlogs::readLines(file).join(QLatin1Char('\n'));
    return text;
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The cases compare exact line counts in the marker, so lines left by an earlier case
        // would spoil them. A missing file only makes remove() return false.
        QFile::remove(markerPath());
        QDir(testlogs::logsFolder()).removeRecursively();
        testlogs::setLogSwitches(true, 0);
    }

    void exitCodePassesThrough_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("normal end") << 0;
        QTest::newRow("initialisation failed") << 1;
        QTest::newRow("other code") << 7;
    }
    void exitCodePassesThrough()
    {
        QFETCH(int, result);
        auto probe = startProbe(testsupport::testProgramPath(PROBE), result);
        QVERIFY(probe->start());
        QVERIFY(probe->waitForFinished());
        QCOMPARE(probe->exitCode(), result);
        QVERIFY(!allLogText().contains(QStringLiteral("Restarting:")));
        QCOMPARE(testlogs::readLines(markerPath()).size(), 1);
    }

    // Result 100 asks for a restart. The first process starts a new one and ends with 0, so 100 is
    // seen outside only when the restart fails.
    void restartStartsDetachedChildWithoutArguments()
    {
        auto probe = startProbe(testsupport::testProgramPath(PROBE), 100, 0,
                                {QStringLiteral("lumov://h/j?params=SECRET")});
        QVERIFY(probe->start());
        QVERIFY(probe->waitForFinished());
        QCOMPARE(probe->exitCode(), 0);

        // waitForFinished() covers the first process alone. The detached one writes its line at
        // some later time, so the marker is polled for up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(testlogs::readLines(markerPath()).size(), 2, 20000);
        const QStringList runs = testlogs::readLines(markerPath());
        // argc counts the program name: 2 is the name plus the link, 1 is the name alone, so the
        // link was not handed on.
        QVERIFY2(runs[0].contains(QStringLiteral(" argc=2 ")), qPrintable(runs[0]));
        QVERIFY2(runs[1].contains(QStringLiteral(" argc=1 ")), qPrintable(runs[1]));
        // Takes the second blank-separated field and then the part after its "=": "pid=4711" gives
        // "4711".
        const QString childPid = runs[1].section(QLatin1Char(' '), 1, 1).section(QLatin1Char('='), 1);
        const QString log = allLogText();
        QVERIFY(log.contains(QStringLiteral("Restarting: ") + testsupport::testProgramPath(PROBE)));
        QVERIFY2(log.contains(QStringLiteral("Restarted with pid=") + childPid), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("SECRET")));
    }

    void failedRestartLogsAndReturns100()
    {
        // A copy of the probe that removes its own file, so it cannot be started again.
        QTemporaryDir dir;
        const QString copy = dir.filePath(PROBE);
        QVERIFY(QFile::copy(testsupport::testProgramPath(PROBE), copy));
        auto probe = startProbe(copy, 100);
        probe->environment().insert(QStringLiteral("KV_PROBE_DELETE_SELF"), QStringLiteral("1"));
        QVERIFY(probe->start());
        QVERIFY(probe->waitForFinished());
        QCOMPARE(probe->exitCode(), 100);
        QVERIFY(allLogText().contains(QStringLiteral("Restart failed")));
        QCOMPARE(testlogs::readLines(markerPath()).size(), 1);
    }

    void programNameAndLogFolder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<QString>("name");
        QTest::newRow("console") << 0 << true << "Korvinal";
        QTest::newRow("viewer") << 3 << true << "Vistrel";
        QTest::newRow("viewer, logging off") << 3 << false << "Vistrel";
        QTest::newRow("unknown type") << 9 << true << "";
    }
    void programNameAndLogFolder()
    {
        QFETCH(int, type);
        QFETCH(bool, logging);
        QFETCH(QString, name);
        testlogs::setLogSwitches(logging, 0);
        auto probe = startProbe(testsupport::testProgramPath(PROBE), 0, type);
        QVERIFY(probe->start());
        QVERIFY(probe->waitForFinished());
        const QStringList runs = testlogs::readLines(markerPath());
        QCOMPARE(runs.size(), 1);
        // The log folder is reported even with logging off; only the file count below differs.
        QVERIFY2(runs[0].contains(QStringLiteral(" name=%1 logs=%2").arg(name, testlogs::logsFolder())),
                 qPrintable(runs[0]));
        const QStringList files = testlogs::logFiles(QString());
        QCOMPARE(files.size(), logging ? 1 : 0);
        // For the unknown type the name is empty, so the file name has to start with "-".
        if (logging)
            QVERIFY(QFileInfo(files.first()).fileName().startsWith(name + QLatin1Char('-')));
    }
};

KV_TEST_MAIN_CORE(TestLauncher)
#include "tst_launcher.moc"

#include "viewer/tests/LoopbackServices.h"
#include "foundation/tests/LogFiles.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcSocketPath.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/FakeConsole.h"
#include "testsupport/TestMain.h"

#include <QDir>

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

} // namespace

class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testviewer::keepViewerTrafficOnLoopback(); }
    void init()
    {
        QDir(testlogs::logsFolder()).removeRecursively();
        testlogs::setLogSwitches(true, 0);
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
};

KV_TEST_MAIN_CORE(TestPrograms)
#include "tst_programs.moc"

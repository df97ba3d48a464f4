// The launcher that gives a test an X server of its own, as ctest starts
// many at once: every run gets a display no other run has, holds it while
// it runs, and leaves no server behind; the program's exit status is the
// launcher's.

#include "testsupport/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const char kScreen[] = "-screen 0 1280x1024x24";

// Tells its display and cookie file, then asks the server again a second
// later: a run whose display another run took, or whose server another run
// stopped, fails.
const char kHoldsItsDisplay[] = "xdotool getdisplaygeometry >/dev/null || exit 3; echo \"$DISPLAY $XAUTHORITY\"; "
                                "sleep 1; xdotool getdisplaygeometry >/dev/null || exit 4";

// Whether a process still runs with the cookie file of a run's folder, as
// its server does.
bool serverRunsFrom(const QString& folder)
{
    const QByteArray mark = QFile::encodeName(folder) + "/server-auth";
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(mark))
            return true;
    }
    return false;
}

std::unique_ptr<QProcess> launch(const QString& script)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(QStringLiteral(KV_XVFB_LAUNCHER),
                   {QLatin1String(kScreen), QStringLiteral("sh"), QStringLiteral("-c"), script});
    return process;
}

} // namespace

class TestXvfbLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "xauth", "mcookie", "xdotool"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(tool))));
        }
    }

    void runsStartedAtOnceEachHaveADisplayOfTheirOwn()
    {
        constexpr int kRuns = 8;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < kRuns; ++i)
            runs.push_back(launch(QLatin1String(kHoldsItsDisplay)));
        QSet<QString> displays;
        for (const auto& run : runs) {
            QVERIFY(run->waitForFinished(60000));
            const QStringList told = QString::fromLocal8Bit(run->readAllStandardOutput()).split(QLatin1Char(' '));
            QVERIFY2(run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0,
                     qPrintable(QStringLiteral("exit %1 on %2: %3")
                                    .arg(run->exitCode())
                                    .arg(told.first(), QString::fromLocal8Bit(run->readAllStandardError()))));
            QCOMPARE(told.size(), 2);
            displays.insert(told.first());
            // The run's server went with it, and so did its folder.
            const QString folder = QFileInfo(told.last().trimmed()).path();
            QVERIFY2(!serverRunsFrom(folder), qPrintable(folder));
            QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
        }
        QCOMPARE(displays.size(), kRuns);
    }

    void theProgramsExitStatusIsTheLaunchers()
    {
        auto run = launch(QStringLiteral("exit 7"));
        QVERIFY(run->waitForFinished(60000));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 7);
    }

    // A client without the cookie is refused: the server is the run's alone.
    void onlyTheProgramHoldsTheCookie()
    {
        auto run = launch(QStringLiteral("XAUTHORITY=/nonexistent xdotool getdisplaygeometry"));
        QVERIFY(run->waitForFinished(60000));
        QVERIFY(run->exitCode() != 0);
    }
};

KV_TEST_MAIN_CORE(TestXvfbLauncher)
#include "tst_xvfblauncher.moc"

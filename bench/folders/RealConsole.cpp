/*
 * Drives the real console's window through file copies and takes the wall time and CPU time of
 * each. start() signs in, finds the demo device, lets the console's CPU use settle and opens the
 * file manager window, which copy() needs. copy() steers both panes, clicks the button and then
 * watches the target folder on disk, not the window, to learn when the copy is done. CPU time
 * comes from Linux's /proc.
 */
#include "bench/folders/RealConsole.h"

#include "bench/support/WaitFor.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace bench {

using namespace journeys;

namespace {

constexpr int kCopyMs = 3600 * 1000;
// Often enough that a copy's end is seen within a few thousandths of its
// time, seldom enough that looking costs the console's machine little.
constexpr int kLookMs = 20;

// The files under `folder` of that size whose names are final (what a
// transfer still writes has a name of its own).
int placedFiles(const QString& folder, qint64 size)
{
    // Anchored at both ends: f12.bin counts, f12.bin.tmp does not.
    static const QRegularExpression finalName(QStringLiteral("^f\\d+\\.bin$"));
    int placed = 0;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        // Name and size must both fit, so a file already under its final name but still short is
        // not counted. A folder that does not exist yet gives 0.
        if (walk.fileInfo().size() == size && finalName.match(walk.fileName()).hasMatch())
            ++placed;
    }
    return placed;
}

} // namespace

bool RealConsole::fail(const QString& why)
{
    m_error = why;
    return false;
}

bool RealConsole::start(const QString& folder)
{
    // A value set from outside wins; this default has to be in place before the journey starts.
    if (qEnvironmentVariableIsEmpty("KV_BIN_DIR"))
        qputenv("KV_BIN_DIR", QByteArrayLiteral(KV_BUILD_DIR "/bin"));
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return fail(QStringLiteral("the real console needs an X server (run under xvfb-run)"));
    QString why;
    if (!m_journey.start(folder, &why) || !m_journey.signIn(&why))
        return fail(why);
    // openFromFirstRow() below takes whatever row is first, so the search has to bring the demo
    // device there.
    if (!m_journey.searchDevices(QStringLiteral("Demo desktop"))
        || !Journey::waitForScreen([this](const QImage& screen) { return m_journey.firstRowOnline(screen); },
                                   REMOTE_WAIT_MS))
        return fail(QStringLiteral("the demo device's row did not show on line"));
    // The console subscribes to the demo fleet's presence after sign-in:
    // the copies start once that is done.
    waitUntilCalm(5 * 60 * 1000);
    m_window = std::make_unique<FileManagerWindow>(FileManagerWindow::openFromFirstRow(m_journey));
    if (!m_window->isValid()
        || !Journey::waitForScreen([this](const QImage& screen) {
               return m_window->remoteReady(screen) && m_window->rows(screen, REMOTE_LIST_X) > 1;
           }, REMOTE_WAIT_MS))
        return fail(QStringLiteral("the file manager window did not list the device's folder"));
    return true;
}

// User and system time the console has used since it started, in milliseconds, or -1 when it
// cannot be read. Callers work with the difference of two readings.
double RealConsole::consoleCpuMs()
{
    for (const pid_t pid : testsupport::demo::membersOfGroup(m_journey.demo().group())) {
        // The process is known by its executable, with the /proc link resolved, as the group can
        // hold other programs.
        if (!QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath().endsWith(QLatin1String("/korvinal")))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        // After the command's name in parentheses: utime and stime are the
        // 12th and 13th fields.
        const QByteArray line = stat.readAll();
        // The command's name may itself hold spaces or parentheses, so the split starts after the
        // last one: "7 (a b) S 1" leaves "S" as field 0.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        // Clock ticks to milliseconds: at 100 ticks a second, 30 + 20 ticks are 500 ms.
        return (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }
    return -1;
}

void RealConsole::waitUntilCalm(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    double before = consoleCpuMs();
    while (waited.elapsed() < timeoutMs) {
        // The condition is never true, so this is a plain pause of one second.
        waitFor([] { return false; }, 1000, 50);
        const double now = consoleCpuMs();
        // Calm is under 100 ms of CPU in that second, about a tenth of one core: 4200 to 4350 goes
        // on, 4350 to 4410 ends. Running out of time also just returns, so start() goes on either
        // way.
        if (now < 0 || now - before < 100)
            return;
        before = now;
    }
}

bool RealConsole::copy(bool up, const QString& fromFolder, const QString& name, const QString& toFolder, int files,
                       qint64 size)
{
    const QPoint fromPath = up ? LOCAL_PATH : REMOTE_PATH, toPath = up ? REMOTE_PATH : LOCAL_PATH;
    const int fromList = up ? LOCAL_LIST_X : REMOTE_LIST_X, toList = up ? REMOTE_LIST_X : LOCAL_LIST_X;
    // The target folder is empty: its list holds the way up alone.
    if (!m_window->goTo(toPath, toFolder) || !m_window->showsRows(toList, 1) || !m_window->goTo(fromPath, fromFolder)
        || !Journey::waitForScreen([&](const QImage& screen) { return m_window->rows(screen, fromList) > 1; },
                                   REMOTE_WAIT_MS)
        || !Journey::waitForScreen([this](const QImage& screen) { return m_window->remoteReady(screen); },
                                   REMOTE_WAIT_MS)
        || !m_window->select(up ? LOCAL_LIST_SPACE : REMOTE_LIST_SPACE, name))
        return fail(QStringLiteral("the window did not show the folders of the copy"));
    // The files are expected in a folder called `name` under the target. This path is read from
    // this machine's disk for uploads too, so the device's folder must be visible here.
    const QString copy = toFolder + QLatin1Char('/') + name;
    const double cpuBefore = consoleCpuMs();
    QElapsedTimer clock;
    clock.start();
    if (!m_window->click(up ? UPLOAD_BUTTON : DOWNLOAD_BUTTON))
        return fail(QStringLiteral("the window's button took no click"));
    // The count must match exactly: matching files left from an earlier copy would push it past
    // `files`, and the wait would run its full hour.
    if (!waitFor([&] { return placedFiles(copy, size) == files; }, kCopyMs, kLookMs))
        return fail(QStringLiteral("the copy did not finish"));
    // Counted from just before the click, so it includes the window's reaction and up to about one
    // look interval of 20 ms. A failed copy leaves the former figures in place.
    m_lastMs = clock.nsecsElapsed() / 1e6;
    m_lastCpuMs = consoleCpuMs() - cpuBefore;
    return true;
}

} // namespace bench

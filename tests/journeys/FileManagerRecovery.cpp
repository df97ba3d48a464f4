// The file manager while the demo device dies and comes back: the window
// stops saying "Connected" as soon as the device's agent is off line, and
// once it is back the remote side is listed again without reopening the
// window.

#include "tests/journeys/FileManagerWindow.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Steps.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <QTest>

namespace journeys {

namespace {

// What the console said of its jobs and sessions: the reason when a wait
// runs out.
QByteArray sessionLog(Journey& journey)
{
    QStringList lines;
    for (const QString& line : journey.demo().errors().split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("ConnectionJob")) || line.contains(QLatin1String("File manager"))
            || line.contains(QLatin1String("session")))
            lines << line;
    }
    return lines.mid(std::max(0, int(lines.size()) - 30)).join(QLatin1Char('\n')).toUtf8();
}

} // namespace

void fileManagerRecoversWhenTheDeviceComesBack(Journey& journey)
{
    const QString shared =
        journey.description().value(QStringLiteral("hostDevice")).toObject().value(QStringLiteral("sharedFolder")).toString();
    QVERIFY(QFileInfo(shared).isDir());
    const FileManagerWindow window = FileManagerWindow::openFromFirstRow(journey);
    QVERIFY(window.isValid());
    const auto connectedAndListed = [&](const QImage& screen) {
        return window.statusSaysConnected(screen) && window.remoteReady(screen)
               && window.rows(screen, REMOTE_LIST_X) > 1;
    };
    QVERIFY(Journey::waitForScreen(connectedAndListed, REMOTE_WAIT_MS));
    QVERIFY(window.goTo(REMOTE_PATH, shared));
    const int sharedRows = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() + 1;
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows));

    // The device dies without a word: prosody tells its watchers at once,
    // and the session ends with it, long before the session's keep-alive (a
    // request every 30 s) would notice; a loaded machine takes seconds.
    constexpr int GONE_SHOWN_MS = 20000;
    QVERIFY(journey.killDevice());
    const bool gone = Journey::waitForScreen(
        [&](const QImage& screen) {
            return !window.statusSaysConnected(screen) && window.rows(screen, REMOTE_LIST_X) == 0;
        },
        GONE_SHOWN_MS);
    if (!gone) {
        journey.shoot(QStringLiteral("file-manager-device-gone-not-shown"));
        journey.startDevice(); // the steps after this one need the device
    }
    QVERIFY2(gone, sessionLog(journey).constData());
    QVERIFY(journey.shoot(QStringLiteral("file-manager-device-gone")));

    // Back on line: the same window connects again and lists the folder it
    // showed.
    QVERIFY(journey.startDevice());
    QVERIFY2(Journey::waitForScreen(connectedAndListed, REMOTE_WAIT_MS), sessionLog(journey).constData());
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-device-back")));

    QVERIFY(window.close(journey));
}

} // namespace journeys

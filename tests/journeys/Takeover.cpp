// A takeover of the demo device from its row: Vistrel opens, connects by
// itself over the viewer link, shows the device's private X display and
// types into its terminal; then the same with the device reaching the
// viewer through coturn alone. And a takeover through a stop of the XMPP
// server: Vistrel connects again by itself and the row shows it.

#include "foundation/common/Version.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"
#include "testsupport/PictureBlocks.h"
#include "testsupport/XwdDump.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <csignal>

namespace journeys {

namespace {

// The row's tools under the mouse: a panel 120 wide, 16 from the row's
// right end, holding the file transfer and takeover buttons, 48 square and
// 8 apart, from its left.
QPoint takeoverButton(const Journey& journey)
{
    const QRect row = journey.firstRow();
    const int panelLeft = row.right() + 1 - 16 - 120;
    return QPoint(panelLeft + 48 + 8 + 24, row.center().y());
}

// Vistrel's window: its title ends with the product's name, as the main
// window's is it; empty while there is none.
QString viewerWindow(const Journey& journey)
{
    QString found;
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QRegularExpression::escape(common::ver::PRODUCT_NAME) + QLatin1Char('$')},
            &found);
    QStringList windows = found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    windows.removeAll(journey.mainWindow());
    return windows.isEmpty() ? QString() : windows.constLast();
}

// The status bar's "Status:" value, by its colour: orange while connecting,
// green once connected.
enum class Shown { Nothing, Connecting, Connected };

bool isConnectingOrange(QRgb pixel)
{
    return qRed(pixel) > 220 && qGreen(pixel) > 60 && qGreen(pixel) < 140 && qBlue(pixel) < 60;
}

bool isConnectedGreen(QRgb pixel)
{
    return qRed(pixel) < 90 && qGreen(pixel) > 100 && qGreen(pixel) < 170 && qBlue(pixel) < 60;
}

Shown shownStatus(const QImage& screen, const QRect& window)
{
    // The status bar: the window's last 22 rows, under the remote screen.
    const QRect bar = QRect(window.left(), window.bottom() - 21, window.width(), 22).intersected(screen.rect());
    int orange = 0, green = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        for (int x = bar.left(); x <= bar.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            orange += isConnectingOrange(pixel) ? 1 : 0;
            green += isConnectedGreen(pixel) ? 1 : 0;
        }
    }
    if (green > 20)
        return Shown::Connected;
    return orange > 20 ? Shown::Connecting : Shown::Nothing;
}

QJsonObject described(const Journey& journey, const char* part)
{
    return journey.description().value(QLatin1String(part)).toObject();
}

// The console's settings file and its logs folder in the demo's folder.
QString consoleSettingsFile(const Journey& journey)
{
    return described(journey, "console").value(QStringLiteral("config")).toString() + QLatin1Char('/')
           + common::ver::COMPANY_NAME + QLatin1Char('/') + common::ver::PRODUCT_NAME_SHORT + QStringLiteral(".conf");
}

QString newestViewerLog(const Journey& journey)
{
    const QDir logs(journey.description().value(QStringLiteral("folder")).toString() + QStringLiteral("/console/data/")
                    + common::ver::COMPANY_NAME + QLatin1Char('/') + common::ver::PRODUCT_NAME_SHORT);
    const QStringList files = logs.entryList({QStringLiteral("Vistrel-*.log")}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : logs.filePath(files.constFirst());
}

// The connection states Vistrel's log names, in order.
QStringList loggedStates(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression state(QStringLiteral("Connection state: (\\w+) \\("));
    QStringList states;
    for (auto match = state.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
        states.append(match.next().captured(1));
    return states;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a process runs (a zombie does not).
bool isRunning(const QString& pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int state = stat.lastIndexOf(") ");
    return state > 0 && state + 2 < stat.size() && stat.at(state + 2) != 'Z' && stat.at(state + 2) != 'X';
}

// What coturn logged so far.
QByteArray turnLog(const Journey& journey)
{
    const QDir folder(journey.description().value(QStringLiteral("folder")).toString() + QStringLiteral("/tmp"));
    QByteArray text;
    for (const QString& part : folder.entryList({QStringLiteral("kv_demoservice-*")}, QDir::Dirs))
        text += readFile(folder.filePath(part + QStringLiteral("/turn.log")));
    return text;
}

// One takeover from the row to the typed line and the closed window.
// `relayed`: the device reaches the viewer through coturn alone.
// Clicks the first row's takeover button until Vistrel's window opens; the
// window, or nothing when it never opened. The tools show while the mouse is
// over the row. A takeover whose device did not answer its probe in time
// says so in the list's message; the user clicks again.
QString openViewer(Journey& journey)
{
    const QPoint button = takeoverButton(journey);
    QString viewer;
    for (int attempt = 0; attempt < 3 && viewer.isEmpty(); ++attempt) {
        if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), journey.mainWindow(),
                      QString::number(journey.firstRow().center().x()), QString::number(button.y())})
            || !journey.clickAt(button.x(), button.y()))
            return {};
        if (!QTest::qWaitFor([&] { return !(viewer = viewerWindow(journey)).isEmpty(); }, WAIT_MS / 3))
            journey.shoot(QStringLiteral("takeover-not-started"));
    }
    return viewer;
}

void takeOver(Journey& journey, const QString& line, bool relayed, const QString& picture)
{
    const QJsonObject screen = described(journey, "screen");
    const QSize desktop(screen.value(QStringLiteral("width")).toInt(), screen.value(QStringLiteral("height")).toInt());
    const QString typedFile = screen.value(QStringLiteral("typedFile")).toString();
    const QString logBefore = newestViewerLog(journey);

    const QString viewer = openViewer(journey);
    QVERIFY2(!viewer.isEmpty(), "Vistrel's window did not open");
    QString pid;
    QVERIFY(xdotool({QStringLiteral("getwindowpid"), viewer}, &pid));

    // What the status bar shows, in order, until it shows the session.
    QList<Shown> shown;
    QVERIFY(Journey::waitForScreen(
        [&](const QImage& picture) {
            const Shown now = shownStatus(picture, windowGeometry(viewer));
            if (now != Shown::Nothing && (shown.isEmpty() || shown.constLast() != now))
                shown.append(now);
            return now == Shown::Connected;
        },
        WAIT_MS));
    QCOMPARE(shown, (QList<Shown>{Shown::Connecting, Shown::Connected}));
    // Checking lasts a moment only: Vistrel's log tells the whole road.
    const QString log = newestViewerLog(journey);
    QVERIFY(!log.isEmpty() && log != logBefore);
    const QStringList states = loggedStates(log);
    const QString connected = relayed ? QStringLiteral("Connected_Relay") : QStringLiteral("Connected_P2P");
    const int checking = states.indexOf(QStringLiteral("Checking"));
    QVERIFY2(checking >= 0 && states.mid(checking, 3) == (QStringList{QStringLiteral("Checking"),
                                                                     QStringLiteral("Connecting"), connected}),
             qPrintable(states.join(QStringLiteral(" -> "))));

    // The mouse away from the window: the remote screen as it is. The
    // terminal's corner of it, left of the action bar (the clock moves on).
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("1015")}));
    const QRect terminal(0, 0, 384, 296);
    const QImage dump = testsupport::dumpDisplay(screen.value(QStringLiteral("display")).toString(), WAIT_MS,
                                                 screen.value(QStringLiteral("authority")).toString());
    QCOMPARE(dump.size(), desktop);
    const QImage expected = dump.copy(terminal);
    const auto seenNow = [&] {
        const QRect window = windowGeometry(viewer);
        return screenImage().copy(QRect(window.topLeft() + terminal.topLeft(), terminal.size()));
    };
    if (!QTest::qWaitFor([&] { return testsupport::differingBlocks(seenNow(), expected) == 0; }, WAIT_MS)) {
        const QImage seen = seenNow();
        seen.save(QStringLiteral(KV_E2E_SCREENSHOTS "/takeover-seen.png"));
        expected.save(QStringLiteral(KV_E2E_SCREENSHOTS "/takeover-expected.png"));
        QFAIL(qPrintable(QStringLiteral("%1 blocks of the window differ from the device's display")
                             .arg(testsupport::differingBlocks(seen, expected))));
    }
    QVERIFY(journey.shoot(relayed ? QStringLiteral("viewer-relayed") : QStringLiteral("viewer-connected")));

    // A click into the terminal, a line typed: the terminal writes it down.
    const QByteArray typedBefore = readFile(typedFile);
    QVERIFY(Journey::clickIn(viewer, 240, 150));
    QVERIFY(type(line));
    QVERIFY(key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(readFile(typedFile), typedBefore + line.toUtf8() + '\n', WAIT_MS);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("1015")}));
    QTest::qWait(500);
    QVERIFY(journey.shoot(relayed ? QStringLiteral("viewer-relayed-typed") : QStringLiteral("viewer-typed")));
    if (!picture.isEmpty())
        QVERIFY(Journey::keepForReadme(viewer, picture));

    // Closed as a window manager closes it: one request ends Vistrel, and
    // the row shows the device on line again, no longer in a session.
    QVERIFY(closeWindow(viewer));
    if (!QTest::qWaitFor([&] { return !isRunning(pid); }, WAIT_MS / 2)) {
        // Ended by force, so that the journey's next steps still run.
        journey.shoot(QStringLiteral("viewer-not-closed"));
        const QString window = describeWindow(viewer);
        ::kill(pid.toInt(), SIGKILL);
        QFAIL(qPrintable(QStringLiteral("Vistrel took no notice of the request to close its window (%1)").arg(window)));
    }
    QVERIFY(viewerWindow(journey).isEmpty());
    QVERIFY(Journey::waitForScreen([&](const QImage& picture) { return journey.firstRowOnline(picture); }, WAIT_MS));
}

// Stops the demo device and starts it again with `extra` arguments, in the
// demo's group (so that the demo's end ends it too), writing to its log; the
// row goes off line and on line again.
void restartDevice(Journey& journey, const QStringList& extra)
{
    QVERIFY(journey.stopDevice());
    QVERIFY(Journey::waitForScreen([&](const QImage& picture) { return journey.firstRowOffline(picture); }, WAIT_MS));
    QVERIFY(journey.startDevice(extra));
    QVERIFY(Journey::waitForScreen([&](const QImage& picture) { return journey.firstRowOnline(picture); }, WAIT_MS));
}

} // namespace

QString connectedViewerOfTheDemoDevice(Journey& journey)
{
    const QString viewer = openViewer(journey);
    QString pid;
    if (viewer.isEmpty()
        || !Journey::waitForScreen(
            [&](const QImage& picture) { return shownStatus(picture, windowGeometry(viewer)) == Shown::Connected; },
            WAIT_MS)
        || !xdotool({QStringLiteral("getwindowpid"), viewer}, &pid))
        return {};
    // Out of the main window's way, as a user would drag it.
    const QRect main = journey.mainWindowGeometry();
    xdotool({QStringLiteral("windowmove"), viewer, QString::number(main.right() + 40), QStringLiteral("0")});
    return pid;
}

void takeoverOfTheDemoDevice(Journey& journey)
{
    // Vistrel keeps a log when the console's settings ask for one: it tells
    // the connection states that go by too fast to see.
    QSettings(consoleSettingsFile(journey), QSettings::IniFormat).setValue(QStringLiteral("Debug/Enabled"), true);

    takeOver(journey, QStringLiteral("hello demo"), false, QStringLiteral("viewer"));
    if (!QTest::currentTestFailed()) {
        // The same with the device's side offering relayed candidates alone:
        // the pair that carries the session goes through coturn, which binds
        // a channel to a peer only when data goes through one of its relayed
        // addresses.
        static const QByteArray BOUND = "CHANNEL_BIND processed, success";
        const int boundBefore = turnLog(journey).count(BOUND);
        restartDevice(journey, {QStringLiteral("--screen-relay-only")});
        if (!QTest::currentTestFailed())
            takeOver(journey, QStringLiteral("hello relay"), true, QString());
        if (!QTest::currentTestFailed()) {
            const QByteArray relayLog = turnLog(journey);
            qInfo("coturn bound %d channels for the direct takeover, %d for the relayed one", boundBefore,
                  relayLog.count(BOUND) - boundBefore);
            QVERIFY2(relayLog.count(BOUND) > boundBefore, relayLog.right(3000).constData());
        }
        // The device as the demo runs it, for the steps after this one.
        restartDevice(journey, {});
    }
    // The console as the next step expects it, whatever failed.
    const QString viewer = viewerWindow(journey);
    if (!viewer.isEmpty())
        closeWindow(viewer);
    QSettings(consoleSettingsFile(journey), QSettings::IniFormat).remove(QStringLiteral("Debug/Enabled"));
    // With no window manager the keyboard went with Vistrel's window: a
    // click on the main window's footer gives it back.
    const QRect main = journey.mainWindowGeometry();
    QVERIFY(journey.clickAt(main.width() / 2, main.height() - 12));
}

void takeoverComesBackAfterTheXmppServerRestarts(Journey& journey)
{
    const QString pid = connectedViewerOfTheDemoDevice(journey);
    QVERIFY2(!pid.isEmpty(), "no takeover of the demo device runs");
    const QString viewer = viewerWindow(journey);
    QVERIFY(!viewer.isEmpty());
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowInSession(screen); }, WAIT_MS));

    // The server goes: the viewer cannot sign in again and says so, the row
    // shows the failed session, and the device's agent ends with its
    // connection.
    QVERIFY(journey.stopXmppServer());
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowSessionFailed(screen); },
                                   WAIT_MS));
    QVERIFY(journey.shoot(QStringLiteral("takeover-xmpp-server-stopped")));
    QVERIFY(QTest::qWaitFor([&] { return journey.runningDevice() == 0; }, WAIT_MS) || journey.stopDevice());

    // Back: the viewer connects again by itself and shows the session, and
    // the row shows it running again.
    QVERIFY(journey.startXmppServer());
    QVERIFY(journey.startDevice());
    QVERIFY2(Journey::waitForScreen(
                 [&](const QImage& screen) { return shownStatus(screen, windowGeometry(viewer)) == Shown::Connected; },
                 3 * WAIT_MS),
             "the viewer did not show the session again");
    const bool rowFollows =
        Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowInSession(screen); }, WAIT_MS);
    journey.shoot(QStringLiteral("takeover-xmpp-server-back"));

    // The console as the next step expects it, whatever the row showed.
    QVERIFY(closeWindow(viewer));
    QVERIFY(QTest::qWaitFor([&] { return !isRunning(pid); }, WAIT_MS));
    QVERIFY2(rowFollows, "the row did not show the session running again");
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return journey.firstRowOnline(screen); }, WAIT_MS));
    const QRect main = journey.mainWindowGeometry();
    QVERIFY(journey.clickAt(main.width() / 2, main.height() - 12));
}

} // namespace journeys

// The demo device's presence as the console shows it, and the company tree
// beside the list.
//
// How soon a device's row changes:
// - a device that signs off (kv_hostpeer does on SIGTERM) is unavailable at
//   once: prosody hands its unavailable presence to the console's company
//   observer, which watches it; a connection that ends without a word counts
//   when its socket closes, and one that hangs only when QXmpp's keep-alive
//   gives up (a ping a minute, 50 s for the answer);
// - a device that signs in again sends its presence to its watchers, the
//   company observer among them, at once;
// - the console applies presence changes to the list in batches, one second
//   after the first change of a batch.
// The portal synchronisation (5 s after the roster, probes waiting 15 s)
// only asks devices that the portal calls on line but that sent no
// presence, so it plays no part here. A row thus turns within about a second
// of prosody's notice, a few seconds at most on a loaded sanitizer build;
// the waits allow WAIT_MS for a loaded machine, not as an expectation.

#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"

#include <QElapsedTimer>
#include <QTest>


namespace journeys {

namespace {

// The company tree's drawer over the main window (whose contents are
// `Journey::firstRow()` and the rows above it): its blue bar 40 high, "All
// Devices" 32 high, then a 48 high row per customer, with the customer's icon
// in its first 36 pixels and its name after them, and a 40 high row for each
// of its groups, their icons 36 pixels further in. The demo's customers come
// in the portal's order: Northwind Demo (Office, Warehouse), Contoso Labs
// (Lab, Servers), Fabrikam Fleet.
constexpr int TREE_BAR_HEIGHT = 40, ALL_DEVICES_HEIGHT = 32, CUSTOMER_HEIGHT = 48, GROUP_HEIGHT = 40, ICON_WIDTH = 36;
constexpr int NORTHWIND_Y = TREE_BAR_HEIGHT + ALL_DEVICES_HEIGHT;
constexpr int CONTOSO_Y = NORTHWIND_Y + CUSTOMER_HEIGHT + 2 * GROUP_HEIGHT;
constexpr int FABRIKAM_Y = CONTOSO_Y + CUSTOMER_HEIGHT + 2 * GROUP_HEIGHT;
constexpr int TREE_END_Y = FABRIKAM_Y + CUSTOMER_HEIGHT;
// The breadcrumb of a chosen customer: 40 high over the search row, its
// cross (back to all devices) first.
constexpr int BREADCRUMB_HEIGHT = 40;

bool isDark(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 300;
}

// The page beyond the drawer's panel is dimmed.
bool drawerOpen(const Journey& journey, const QImage& screen)
{
    const QRect window = journey.mainWindowGeometry();
    return isBlue(journey.windowPixel(screen, window.width() / 4, TREE_BAR_HEIGHT / 2))
           && isDark(journey.windowPixel(screen, window.width() - 10, window.height() / 2));
}

bool drawerClosed(const Journey& journey, const QImage& screen)
{
    const QRect window = journey.mainWindowGeometry();
    return !isDark(journey.windowPixel(screen, window.width() - 10, window.height() / 2));
}

// The tree row at `top`: a customer's shows its icon and its name in black,
// a group's its icon further in.
bool customerRowAt(const Journey& journey, const QImage& screen, int top)
{
    return journey.countInWindow(screen, QRect(0, top, ICON_WIDTH, CUSTOMER_HEIGHT), isBlue) > 50
           && journey.countInWindow(screen, QRect(ICON_WIDTH + 8, top, 200, CUSTOMER_HEIGHT), isDark) > 50;
}

bool groupRowAt(const Journey& journey, const QImage& screen, int top)
{
    return journey.countInWindow(screen, QRect(0, top, ICON_WIDTH, GROUP_HEIGHT), isBlue) == 0
           && journey.countInWindow(screen, QRect(ICON_WIDTH, top, ICON_WIDTH, GROUP_HEIGHT), isBlue) > 50;
}

bool nothingAt(const Journey& journey, const QImage& screen, int top)
{
    return journey.countInWindow(screen, QRect(0, top, 2 * ICON_WIDTH, CUSTOMER_HEIGHT), isBlue) == 0;
}

// The status icon of the first device row (16 square at 46,38 of the row,
// as Journey reads it), `shift` pixels lower when the breadcrumb shows.
int firstRowPixels(const Journey& journey, const QImage& screen, int shift, bool (*matches)(QRgb))
{
    return journey.countInWindow(screen, QRect(44, journey.firstRow().top() + shift + 36, 20, 20), matches);
}

} // namespace

void demoDeviceGoesOfflineAndBack(Journey& journey)
{
    const QJsonObject device = journey.description().value(QStringLiteral("hostDevice")).toObject();
    QVERIFY(!device.isEmpty());
    const auto online = [&](const QImage& screen) { return journey.firstRowOnline(screen); };
    const auto offline = [&](const QImage& screen) { return journey.firstRowOffline(screen); };
    QVERIFY(Journey::waitForScreen(online, WAIT_MS));

    QElapsedTimer waited;
    waited.start();
    QVERIFY(journey.stopDevice());
    QVERIFY(Journey::waitForScreen(offline, WAIT_MS));
    qInfo("off line %lld ms after the host program was stopped", waited.restart());
    QVERIFY(journey.shoot(QStringLiteral("demo-device-offline")));

    // Started again into the demo's group as the service started it, so the
    // demo's end ends it too.
    waited.restart();
    QVERIFY(journey.startDevice());
    QVERIFY(Journey::waitForScreen(online, WAIT_MS));
    qInfo("on line %lld ms after the host program was started again", waited.elapsed());
    QVERIFY(journey.runningDevice() > 0);
    QVERIFY(journey.shoot(QStringLiteral("demo-device-online-again")));
}

void deviceTreeShowsTheCompanies(Journey& journey)
{
    // The search row, 48 high above the first row, has the tree button at
    // its left; a breadcrumb comes in above it.
    const int searchTop = journey.firstRow().top() - 48;
    const int treeButtonX = 25, searchY = searchTop + 24;
    const QRect userStatus(76, 40, 60, 16);
    const auto online = [&](const QImage& screen, int shift) {
        return firstRowPixels(journey, screen, shift, isOnlineGreen) > 30
               && firstRowPixels(journey, screen, shift, isOfflineGrey) < 10;
    };
    // Signed in and loaded: the bar says "Online" in green, the demo device
    // is on line.
    QVERIFY(Journey::waitForScreen(
        [&](const QImage& screen) {
            return journey.countInWindow(screen, userStatus, isOnlineGreen) > 20 && online(screen, 0);
        },
        WAIT_MS));

    const auto tree = [&](const QImage& screen) {
        return drawerOpen(journey, screen) && customerRowAt(journey, screen, NORTHWIND_Y)
               && groupRowAt(journey, screen, NORTHWIND_Y + CUSTOMER_HEIGHT)
               && groupRowAt(journey, screen, NORTHWIND_Y + CUSTOMER_HEIGHT + GROUP_HEIGHT)
               && customerRowAt(journey, screen, CONTOSO_Y)
               && groupRowAt(journey, screen, CONTOSO_Y + CUSTOMER_HEIGHT)
               && groupRowAt(journey, screen, CONTOSO_Y + CUSTOMER_HEIGHT + GROUP_HEIGHT)
               && customerRowAt(journey, screen, FABRIKAM_Y) && nothingAt(journey, screen, TREE_END_Y);
    };
    QVERIFY(journey.clickAt(treeButtonX, searchY));
    QVERIFY(Journey::waitForScreen(tree, WAIT_MS));
    // The drawer has slid in all the way. A row lit up by the pointer while
    // the tree grew under it stays lit until the pointer crosses it, so the
    // pointer goes over the rows to rest below them.
    for (int y = NORTHWIND_Y; y <= TREE_END_Y + 100; y += GROUP_HEIGHT / 2) {
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), journey.mainWindow(),
                         QString::number(200), QString::number(y)}));
    }
    QTest::qWait(1000);
    QVERIFY(Journey::waitForScreen(tree, WAIT_MS));
    QVERIFY(journey.shoot(QStringLiteral("device-tree")));
    QVERIFY(Journey::keepForReadme(journey.mainWindow(), QStringLiteral("main-window-device-tree")));

    // Contoso Labs: the list narrowed to that customer has no demo device;
    // Northwind Demo: it has. The breadcrumb moves the list down.
    const int nameX = ICON_WIDTH + 60;
    QVERIFY(journey.clickAt(nameX, CONTOSO_Y + CUSTOMER_HEIGHT / 2));
    QVERIFY(Journey::waitForScreen(
        [&](const QImage& screen) {
            return drawerClosed(journey, screen)
                   && isBlue(journey.windowPixel(screen, 200, searchTop + BREADCRUMB_HEIGHT / 2))
                   && firstRowPixels(journey, screen, BREADCRUMB_HEIGHT, isOnlineGreen) == 0
                   && firstRowPixels(journey, screen, BREADCRUMB_HEIGHT, isOfflineGrey) == 0;
        },
        WAIT_MS));
    QVERIFY(journey.shoot(QStringLiteral("customer-without-the-demo-device")));
    QVERIFY(journey.clickAt(treeButtonX, searchY + BREADCRUMB_HEIGHT));
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return drawerOpen(journey, screen); }, WAIT_MS));
    QTest::qWait(1000);
    QVERIFY(journey.clickAt(nameX, NORTHWIND_Y + CUSTOMER_HEIGHT / 2));
    QVERIFY(Journey::waitForScreen(
        [&](const QImage& screen) {
            return drawerClosed(journey, screen) && online(screen, BREADCRUMB_HEIGHT);
        },
        WAIT_MS));
    QVERIFY(journey.shoot(QStringLiteral("customer-of-the-demo-device")));

    // The breadcrumb's cross: all devices again, the search kept.
    QVERIFY(journey.clickAt(20, searchTop + BREADCRUMB_HEIGHT / 2));
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return online(screen, 0); }, WAIT_MS));
}

} // namespace journeys

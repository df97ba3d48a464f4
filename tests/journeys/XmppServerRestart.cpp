// The demo's XMPP server stopped under the signed-in console and started
// again: the header says "Offline" and the demo device's row goes off line
// meanwhile; once the server is back the console signs in again by itself
// and both come back without a click.
//
// How soon: the console sees the server go at once (it closes every
// stream), and starts its observers again 5 s after the drop, then after
// 10 s, 20 s and so on while the server stays away. The server is started
// again as soon as the window shows the console off line, so the first or
// the second attempt finds it: the console is on line within 10 s of the
// server's return. The demo device (kv_hostpeer) ends with its connection
// and is started again right after the server, as a device's agent signs
// in again by itself.

#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"

#include <QElapsedTimer>
#include <QTest>

namespace journeys {

namespace {

// The bar's "Online" in green, "Offline" in pale white.
const QRect HEADER_STATUS(76, 40, 60, 16);

// Waits until the header and the demo device's row both show the console
// on line, or both off line.
bool waitUntilShown(const Journey& journey, bool online)
{
    return Journey::waitForScreen(
        [&](const QImage& screen) {
            const int green = journey.countInWindow(screen, HEADER_STATUS, isOnlineGreen);
            return online ? green > 20 && journey.firstRowOnline(screen)
                          : green == 0 && journey.firstRowOffline(screen);
        },
        WAIT_MS);
}

} // namespace

void consoleComesBackAfterTheXmppServerRestarts(Journey& journey)
{
    // The portal lists the demo device in capitals; the server writes its
    // address back in lower case.
    const QString token = journey.description().value(QStringLiteral("hostDevice")).toObject()
                              .value(QStringLiteral("token")).toString();
    QVERIFY2(!token.isEmpty() && token != token.toLower(), qPrintable(token));
    QVERIFY(waitUntilShown(journey, true));

    QElapsedTimer waited;
    waited.start();
    QVERIFY(journey.stopXmppServer());
    QVERIFY(waitUntilShown(journey, false));
    qInfo("off line %lld ms after the XMPP server was stopped", waited.elapsed());
    QVERIFY(journey.shoot(QStringLiteral("xmpp-server-stopped")));
    // The device's agent ended with its connection.
    QVERIFY(QTest::qWaitFor([&] { return journey.runningDevice() == 0; }, WAIT_MS) || journey.stopDevice());

    QVERIFY(journey.startXmppServer());
    QElapsedTimer back;
    back.start();
    QVERIFY(journey.startDevice());
    QVERIFY(waitUntilShown(journey, true));
    qInfo("on line again %lld ms after the XMPP server was back", back.elapsed());
    QVERIFY2(back.elapsed() < 10000, qPrintable(QString::number(back.elapsed())));
    QVERIFY(journey.shoot(QStringLiteral("xmpp-server-back")));
}

} // namespace journeys

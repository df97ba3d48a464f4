#pragma once

// One run of the journeys: the demo service with the real console as its
// program, started exactly as the run command starts it, and the console's
// main window on this test's X server. Each step drives the console as a
// user would and leaves it where the next step starts.

#include "testsupport/demo/ServiceProcess.h"

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace journeys {

inline const QString MAIN_WINDOW_TITLE = QStringLiteral("Orvane Remote Control");

class Journey
{
public:
    // Starts the demo service in `folder` and waits for the console's main
    // window; false with `error` said when a part did not come up.
    bool start(const QString& folder, QString* error);

    // What the service printed when it was up (ports, account, device, screen).
    const QJsonObject& description() const { return m_description; }
    // What the portal hands the consoles: the XMPP options and the relays.
    const QJsonObject& portalFixture() const { return m_portalFixture; }
    testsupport::demo::ServiceProcess& demo() { return *m_demo; }
    void stop()
    {
        m_demo.reset();
        m_kept.clear();
    }

    // The portal form with the demo account, then its verification code,
    // until the cover is gone and the main window shows the user; false
    // with the step that did not come said in `failed`.
    bool signIn(QString* failed);

    // The console's main window (an X window id for xdotool).
    const QString& mainWindow() const { return m_window; }
    QRect mainWindowGeometry() const;

    // A picture of the whole screen in the screenshots folder, numbered in
    // the order of the steps; false when it could not be saved.
    bool shoot(const QString& step);
    // A picture of one window alone, for the README: `<build>/e2e/readme/
    // <name>.png`, which docs/ keeps a copy of.
    static bool keepForReadme(const QString& window, const QString& name);

    // The pixel at a point of the main window, in its own coordinates.
    QRgb windowPixel(const QImage& screen, int x, int y) const;
    // The pixels of a part of the main window that `matches` finds.
    int countInWindow(const QImage& screen, const QRect& area, const std::function<bool(QRgb)>& matches) const;
    // Clicks at a point of a window (the main one by default), in the
    // window's own coordinates.
    bool clickAt(int x, int y) const { return clickIn(m_window, x, y); }
    static bool clickIn(const QString& window, int x, int y);

    // Waits until the screen shows what `shows` looks for.
    static bool waitForScreen(const std::function<bool(const QImage&)>& shows, int timeoutMs);

    // --- the device list of the main window ---
    // Types into the list's search field; the matching rows come first.
    bool searchDevices(const QString& text) const;
    // Empties the search: the whole list again.
    bool clearDeviceSearch() const;
    // The first row of the list, in the main window's coordinates.
    QRect firstRow() const;
    // Whether the first row's status icon shows the device on line / off line.
    bool firstRowOnline(const QImage& screen) const;
    bool firstRowOffline(const QImage& screen) const;
    // Whether it shows a session running (a blue dot) / a failed one (red).
    bool firstRowInSession(const QImage& screen) const;
    bool firstRowSessionFailed(const QImage& screen) const;

    // A program a step started that lives on with the demo: ended at stop(),
    // after the demo.
    void keepUntilStop(std::unique_ptr<QProcess> process) { m_kept.push_back(std::move(process)); }

    // --- the demo device's host program ---
    // Its process id in the demo's group; 0 when none runs.
    pid_t runningDevice();
    // Ends it (SIGTERM, it signs off) and waits until it is gone.
    bool stopDevice() { return endDevice(SIGTERM); }
    // Kills it (SIGKILL: it says nothing to anyone, as a crash does) and
    // waits until it is gone.
    bool killDevice() { return endDevice(SIGKILL); }
    // Starts it again as the service started it, with `extra` arguments,
    // into the demo's group (so that the demo's end ends it too), writing to
    // its log; true once it says it is ready. Kept until stop().
    bool startDevice(const QStringList& extra = {});

    // --- the demo's XMPP server ---
    // Its process id in the demo's group; 0 when none runs.
    pid_t runningXmppServer();
    // Ends it (SIGTERM, it closes every stream) and waits until it is gone.
    bool stopXmppServer();
    // Starts it again as the service started it, into the demo's group:
    // the same accounts on the same port, the rosters empty. True once it
    // listens. Kept until stop().
    bool startXmppServer();

private:
    bool endDevice(int signal);

    std::unique_ptr<testsupport::demo::ServiceProcess> m_demo;
    QJsonObject m_description;
    QJsonObject m_portalFixture;
    QString m_window;
    int m_shots = 0;
    std::vector<std::unique_ptr<QProcess>> m_kept;
};

QString programPath(const QString& name);

} // namespace journeys

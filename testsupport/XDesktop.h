#pragma once

// What a desktop does for the tests on their own X server, which runs no
// window manager and no panel: a window manager's close button
// (WM_DELETE_WINDOW), and a system tray (trayer) for the programs' tray
// icons.

#include <QProcess>
#include <QString>

namespace testsupport {

// Asks a window (its X id in decimal) to close, as a window manager's close
// button does; false when the request could not be sent.
bool closeWindow(const QString& window);

// Whether a system tray serves the X server's default screen.
bool hasSystemTray();

// A system tray on the test's X server while the object lives.
class SystemTray
{
public:
    SystemTray() = default;
    ~SystemTray();
    SystemTray(const SystemTray&) = delete;
    SystemTray& operator=(const SystemTray&) = delete;

    // Whether the tray program is installed.
    static bool isInstalled();
    // Starts it and waits until it serves the screen; false when it did not.
    bool start(int timeoutMs = 10000);

private:
    QProcess m_process;
};

} // namespace testsupport

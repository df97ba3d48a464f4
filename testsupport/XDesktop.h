#pragma once

// What a desktop does for the tests on their own X server, which runs no
// window manager and no panel: a look at the windows shown, a window
// manager's close button (WM_DELETE_WINDOW), a system tray (trayer) for
// the programs' tray icons, and the keys an input tool binds.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

namespace testsupport {

// The X ids (in decimal) of the mapped top-level windows titled exactly
// `title`. Other programs' windows may come and go meanwhile: one that is
// gone before it was looked at is left out, and the search goes on.
QStringList visibleWindows(const QString& title);

// Asks a window (its X id in decimal) to close, as a window manager's close
// button does; false when the request could not be sent.
bool closeWindow(const QString& window);
// What the X server holds of a window: its map state and the protocols it
// takes, for a failure's message.
QString describeWindow(const QString& window);

// Gives the key of `keycode` the keysyms of `levels` (none: no symbol at
// all), as xdotool binds a spare key to a character that no key of the
// layout has while it types it. False when the server refused.
bool bindKey(int keycode, const QVector<quint32>& levels);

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

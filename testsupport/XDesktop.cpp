#include "testsupport/XDesktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>

namespace testsupport {

namespace {

const QString TRAY_PROGRAM = QStringLiteral("trayer");
constexpr int POLL_MS = 20;

} // namespace

bool closeWindow(const QString& window)
{
    bool ok = false;
    const ::Window id = window.toULong(&ok);
    Display* display = ok ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, id, False, NoEventMask, &event) != 0;
    XCloseDisplay(display);
    return sent;
}

bool hasSystemTray()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // The tray owns this selection, as the system tray protocol says.
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const bool owned = XGetSelectionOwner(display, XInternAtom(display, name.constData(), False)) != None;
    XCloseDisplay(display);
    return owned;
}

SystemTray::~SystemTray()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

bool SystemTray::isInstalled()
{
    return !QStandardPaths::findExecutable(TRAY_PROGRAM).isEmpty();
}

bool SystemTray::start(int timeoutMs)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(TRAY_PROGRAM, {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                                   QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                                   QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--heighttype"),
                                   QStringLiteral("pixel"), QStringLiteral("--height"), QStringLiteral("24")});
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!hasSystemTray()) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(POLL_MS);
    }
    return true;
}

} // namespace testsupport

/*
 * Looks at and changes an X server through short Xlib connections, and runs a tray program as a
 * child process. Each public function that needs the server opens the default display for itself
 * and closes it before it returns. Window ids travel as decimal strings: visibleWindows produces
 * them, closeWindow and describeWindow parse them back. Xlib has one error handler for the whole
 * process, so the functions that replace it put the previous one back before they return.
 * SystemTray::start polls hasSystemTray to learn when its program is ready.
 */
#include "testsupport/XDesktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>

namespace testsupport {

namespace {

const QString TRAY_PROGRAM = QStringLiteral("trayer");
constexpr int POLL_MS = 20;
// XGetWindowProperty counts lengths in 32-bit units, so this reads up to 4096 bytes of a title.
constexpr long TITLE_WORDS = 1024;

// Xlib ignores the returned value; the call that failed reports it through its own status, which
// the window walk checks.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// An Xlib error handler gets no pointer from its caller, so noteRefusal hands its finding to
// bindKey through this variable. bindKey clears it before each request.
bool refused = false;

int noteRefusal(Display*, XErrorEvent*)
{
    refused = true;
    return 0;
}

// The title as the window system shows it: _NET_WM_NAME, else WM_NAME.
QString titleOf(Display* display, ::Window window)
{
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, TITLE_WORDS, False, utf8,
                           &type, &format, &count, &left, &data) == Success && data) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
        // Freed before the type is checked, so that a property of another type, which falls
        // through to WM_NAME, is released as well.
        XFree(data);
        if (type == utf8 && format == 8)
            return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || !name)
        return {};
    const QString title = QString::fromLocal8Bit(name);
    XFree(name);
    return title;
}

} // namespace

QStringList visibleWindows(const QString& title)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    // Xlib's own handler ends the process on an error about a window that
    // went away during the walk (as xdotool then ends finding nothing).
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    QStringList found;
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Lists the direct children of the root window only. With no window manager to put frames
    // around them, these are the programs' own top-level windows.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes = {};
            // The order matters: a window that is already gone gives status 0 here, and its title
            // is then not asked for.
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable
                && titleOf(display, children[i]) == title)
                found.append(QString::number(children[i]));
        }
        XFree(children);
    }
    // Waits for the server to handle all requests, so that an error still under way meets the
    // ignoring handler and not the restored one.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return found;
}

bool closeWindow(const QString& window)
{
    bool ok = false;
    // Text that is no decimal number leaves the display null, so the function returns false
    // without connecting.
    const ::Window id = window.toULong(&ok);
    Display* display = ok ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    // The message has the form the window manager conventions set: type WM_PROTOCOLS, 32-bit
    // items, first the protocol's atom, then a time stamp.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the event to the client that created the window, whatever events
    // it selected. A non-zero result tells only that the event could be encoded, not that the
    // window closed.
    const bool sent = XSendEvent(display, id, False, NoEventMask, &event) != 0;
    XCloseDisplay(display);
    return sent;
}

bool bindKey(int keycode, const QVector<quint32>& levels)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // KeySym is an unsigned long, which may be wider than quint32, so the values are copied one by
    // one and the array is not cast.
    QVector<KeySym> keysyms(levels.begin(), levels.end());
    // An empty list becomes one NoSymbol, so the request still carries an entry and the key ends
    // up with no symbol.
    if (keysyms.isEmpty())
        keysyms.append(NoSymbol);
    // Xlib tells a refusal only to the error handler.
    refused = false;
    const XErrorHandler previous = XSetErrorHandler(noteRefusal);
    XChangeKeyboardMapping(display, keycode, keysyms.size(), keysyms.data(), 1);
    // The mapping request has no reply of its own. This round trip makes a refusal arrive while
    // noteRefusal is installed and before the flag is read.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return !refused;
}

bool hasSystemTray()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // The tray owns this selection, as the system tray protocol says.
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    // For screen 0 the selection is _NET_SYSTEM_TRAY_S0; an owner of None means that no tray runs.
    const bool owned = XGetSelectionOwner(display, XInternAtom(display, name.constData(), False)) != None;
    XCloseDisplay(display);
    return owned;
}

SystemTray::~SystemTray()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the program to end first and kills it only after 5 seconds; the last wait collects a
    // killed process.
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
    // The deadline starts after the program did, so the two waits each get timeoutMs: with the
    // default of 10000 the call can take about 20 seconds.
    const QDeadlineTimer deadline(timeoutMs);
    while (!hasSystemTray()) {
        // A program that ended can no longer become the tray, so the wait stops early. After a
        // timeout the process may still run; the destructor ends it.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(POLL_MS);
    }
    return true;
}

QString describeWindow(const QString& window)
{
    bool ok = false;
    const ::Window id = window.toULong(&ok);
    Display* display = ok ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return QStringLiteral("no display");
    XWindowAttributes attributes = {};
    QString text = QStringLiteral("window %1 gone").arg(window);
    if (XGetWindowAttributes(display, id, &attributes) != 0) {
        static const char* const states[] = {"unmapped", "unviewable", "viewable"};
        // Xlib numbers the map states 0 to 2 in the order of the table; the modulo keeps any other
        // value inside it.
        text = QStringLiteral("window %1 %2, protocols:").arg(window, QLatin1String(states[attributes.map_state % 3]));
        Atom* protocols = nullptr;
        int count = 0;
        // A window that sets no WM_PROTOCOLS gives 0, and the text then ends at "protocols:".
        // Otherwise it reads like "window 4194305 viewable, protocols: WM_DELETE_WINDOW".
        if (XGetWMProtocols(display, id, &protocols, &count) != 0) {
            for (int i = 0; i < count; ++i) {
                char* name = XGetAtomName(display, protocols[i]);
                text += QLatin1Char(' ') + QLatin1String(name);
                XFree(name);
            }
            XFree(protocols);
        }
    }
    XCloseDisplay(display);
    return text;
}

} // namespace testsupport

#pragma once

#include <QProcess>
#include <QString>

namespace testsupport::demo {

// The demo device's screen: a private X server with a VNC server of its own
// (Xvnc, a separate program) on a loopback port, showing a small desktop: an
// xterm whose shell writes every line typed into it to a file, and xclock.
// The VNC server asks for no password: it answers on loopback only, for
// the demo's host program. GUI thread.
class DemoScreen
{
public:
    DemoScreen() = default;
    ~DemoScreen();
    DemoScreen(const DemoScreen&) = delete;
    DemoScreen& operator=(const DemoScreen&) = delete;

    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

    // The programs it needs that are not installed, empty when all are.
    static QStringList missingPrograms();

    // Starts the X server, then the desktop, their messages in `logFile`;
    // false with error() after stopping what had started.
    bool start(const QString& typedFile, const QString& logFile);
    void stop();
    // Whether the X server runs.
    bool isRunning() const;
    QString error() const { return m_error; }

    // The X display (":N") and the VNC server's port on 127.0.0.1.
    QString display() const { return m_display; }
    quint16 port() const { return m_port; }

private:
    bool startServer();
    bool startClient(QProcess& process, const QString& program, const QStringList& arguments);
    bool fail(const QString& why);

    QProcess m_server;
    QProcess m_terminal;
    QProcess m_clock;
    QString m_logFile;
    QString m_display;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace testsupport::demo

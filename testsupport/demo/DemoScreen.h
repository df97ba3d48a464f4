#pragma once

#include <QProcess>
#include <QString>

namespace testsupport::demo {

// The demo device's screen: a private X server with a VNC server of its own
// (Xvnc, a separate program) on a loopback port, showing a small desktop: an
// xterm whose shell writes every line typed into it to a file, and xclock.
// Both servers are the user's alone: the VNC server answers on loopback
// only and asks for the password of a file in a private folder (handed to
// the demo's host program, never to a command line), and the X server
// lets in only the holders of the cookie of an authority file beside it.
// GUI thread.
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

    // Writes a fresh password file and authority file into `secretsFolder`
    // (which only the user may enter), starts the X server, then the
    // desktop, their messages in `logFile`; false with error() after
    // stopping what had started.
    bool start(const QString& typedFile, const QString& logFile, const QString& secretsFolder);
    void stop();
    // Whether the X server runs.
    bool isRunning() const;
    QString error() const { return m_error; }

    // The X display (":N") and the VNC server's port on 127.0.0.1.
    QString display() const { return m_display; }
    quint16 port() const { return m_port; }
    // The VNC password file (TigerVNC's format) and the X authority file
    // (what XAUTHORITY names for a client of the display).
    QString passwordFile() const { return m_passwordFile; }
    QString authorityFile() const { return m_authorityFile; }

private:
    bool writeSecrets(const QString& secretsFolder);
    bool startServer();
    bool startClient(QProcess& process, const QString& program, const QStringList& arguments);
    bool fail(const QString& why);

    QProcess m_server;
    QProcess m_terminal;
    QProcess m_clock;
    QString m_logFile;
    QString m_passwordFile;
    QString m_authorityFile;
    QString m_display;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace testsupport::demo

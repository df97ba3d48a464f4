/*
 * Runs the turnserver program as a child process on loopback ports for tests that need a real TURN
 * server. start() picks ports, launches the process and waits until it listens, trying again with
 * new ports if that fails. stop() ends the process, and the destructor calls it too. The server's
 * files lie in m_dir, from which logText() reads the logs.
 */
#include "testsupport/TurnServer.h"

#include "testsupport/FreePort.h"

#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUdpSocket>

namespace testsupport {

namespace {

QString turnProgram()
{
    // With directories given, only these are searched and not PATH. The result is empty if the
    // program is in neither.
    return QStandardPaths::findExecutable(QStringLiteral("turnserver"),
                                          {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")});
}

// A UDP port on loopback that was free a moment ago.
quint16 freeUdpPort()
{
    // The port is released when the socket goes out of scope, so another process can take it
    // before the server binds it; the repeated attempts in start() allow for this.
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

} // namespace

TurnServer::TurnServer() = default;

TurnServer::~TurnServer()
{
    stop();
}

bool TurnServer::isAvailable()
{
    return !turnProgram().isEmpty();
}

bool TurnServer::start()
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freeUdpPort();
        m_relayMin = freeUdpPort();
        m_process = std::make_unique<QProcess>();
        // Merged channels send stderr to stdout.log as well. Both settings must be made before the
        // process starts.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(m_dir.filePath(QStringLiteral("stdout.log")));
        const QStringList args{
            QStringLiteral("-n"), QStringLiteral("--no-cli"), QStringLiteral("--no-tls"), QStringLiteral("--no-dtls"),
            QStringLiteral("--listening-ip=127.0.0.1"), QStringLiteral("--relay-ip=127.0.0.1"),
            QStringLiteral("--listening-port=%1").arg(m_port), QStringLiteral("--allow-loopback-peers"),
            QStringLiteral("--lt-cred-mech"), QStringLiteral("--realm=kv.test"), QStringLiteral("--fingerprint"),
            QStringLiteral("--user=%1:%2").arg(user(), password()),
            QStringLiteral("--userdb=%1").arg(m_dir.filePath(QStringLiteral("turndb"))),
            QStringLiteral("--pidfile=%1").arg(m_dir.filePath(QStringLiteral("turn.pid"))),
            QStringLiteral("--log-file=%1").arg(m_dir.filePath(QStringLiteral("turn.log"))),
            QStringLiteral("--simple-log"), QStringLiteral("--no-rfc5780"), QStringLiteral("--verbose"),
            QStringLiteral("--min-port=%1").arg(m_relayMin), QStringLiteral("--max-port=%1").arg(relayMaxPort()),
        };
        m_process->start(turnProgram(), args);
        if (!m_process->waitForStarted(5000))
            continue;
        // Up once it listens on TCP as well as UDP.
        if (waitForListening(m_port, 5000))
            return true;
        // This process started but did not listen in time; it has to be gone before m_process is
        // replaced in the next attempt.
        stop();
    }
    return false;
}

void TurnServer::stop()
{
    if (!m_process)
        return;
    // Asks the server to quit first and kills it if it is still there after three seconds. Without
    // a process the method has already returned, so repeated calls do nothing.
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    m_process.reset();
}

bool TurnServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString TurnServer::logText() const
{
    QString text;
    // A log that cannot be opened adds nothing, so the text may be empty or hold just one of the
    // two.
    for (const QString& name : {QStringLiteral("turn.log"), QStringLiteral("stdout.log")}) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(file.readAll());
    }
    return text;
}

} // namespace testsupport

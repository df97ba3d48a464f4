#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// A coturn TURN server for one test on a free loopback port: long-term
// credentials for one user, relaying to loopback peers, its own database
// and log in a temporary folder, no CLI and no TLS. The log is verbose: it
// tells each allocation's life.
class TurnServer
{
public:
    TurnServer();
    ~TurnServer();

    static bool isAvailable();
    bool start();
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QString user() const { return QStringLiteral("kvturn"); }
    QString password() const { return QStringLiteral("kvturnpass"); }
    // The range the server takes relayed ports from.
    quint16 relayMinPort() const { return m_relayMin; }
    quint16 relayMaxPort() const { return quint16(m_relayMin + 50); }
    // The server's log, then what it wrote to its console.
    QString logText() const;

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    quint16 m_relayMin = 0;
    std::unique_ptr<QProcess> m_process;
};

} // namespace testsupport

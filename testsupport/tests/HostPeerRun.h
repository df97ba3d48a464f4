#pragma once

// Runs kv_hostpeer for a test against a prosody server: its password and
// job token in files of its own, its output read all the time (a full pipe
// would stop the program in its log), ready once it prints its JID.

#include "testsupport/ChildProcess.h"
#include "testsupport/ProsodyServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class HostPeerRun
{
public:
    HostPeerRun(const testsupport::ProsodyServer& server, const QString& password, const QString& jobToken)
        : m_server(server)
        , m_password(password)
        , m_jobToken(jobToken)
    {
    }

    // Starts the program with the sign-in arguments and `extra`; true once ready.
    bool start(const QStringList& extra, int timeoutMs)
    {
        return startAs(m_server.jid("device.acme") + "/host", extra, timeoutMs);
    }

    // The same, signed in as `fullJid`.
    bool startAs(const QString& fullJid, const QStringList& extra, int timeoutMs)
    {
        m_peer.reset();
        const QStringList arguments =
            QStringList{"--jid", fullJid, "--server",
                        QStringLiteral("%1:%2").arg(m_server.host()).arg(m_server.port()), "--tls", "1",
                        "--password-file", secretFile("password", m_password), "--token-file",
                        secretFile("token", m_jobToken)}
            + extra;
        m_peer = std::make_unique<testsupport::ChildProcess>(testsupport::testProgramPath("kv_hostpeer"), arguments);
        m_output.clear();
        QProcess* process = &m_peer->process();
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [this, process] { m_output += process->readAllStandardOutput(); });
        if (!m_peer->start())
            return false;
        const bool ready = QTest::qWaitFor(
            [&] {
                const int at = m_output.indexOf("HOSTPEER READY ");
                return at >= 0 && m_output.indexOf('\n', at) > at;
            },
            timeoutMs);
        if (!ready) {
            qWarning("kv_hostpeer did not get ready: %s %s", m_output.constData(),
                     m_peer->process().readAllStandardError().constData());
            return false;
        }
        const int at = m_output.indexOf("HOSTPEER READY ") + 15;
        m_jid = QString::fromUtf8(m_output.mid(at, m_output.indexOf('\n', at) - at)).trimmed();
        return true;
    }

    void stop() { m_peer.reset(); }
    bool running() const { return bool(m_peer); }
    testsupport::ChildProcess& child() { return *m_peer; }
    const QString& jid() const { return m_jid; }
    QByteArray& output() { return m_output; }

private:
    QString secretFile(const QString& name, const QString& text)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(text.toUtf8() + "\n");
        return path;
    }

    const testsupport::ProsodyServer& m_server;
    QString m_password;
    QString m_jobToken;
    QTemporaryDir m_files;
    std::unique_ptr<testsupport::ChildProcess> m_peer;
    QByteArray m_output;
    QString m_jid;
};

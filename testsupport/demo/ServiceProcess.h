#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>

#include <csignal>
#include <sys/types.h>

// The demo service's program as a child of a test, read as its users read
// it: the JSON line it prints once every part runs, its messages, its end.
// It leads the process group of everything it starts. Header-only: the
// tests that run the program build it in.
namespace testsupport::demo {

class ServiceProcess
{
public:
    static constexpr int START_MS = 240000;
    static constexpr int WAIT_MS = 60000;

    // `program` is the path of kv_demoservice.
    ServiceProcess(const QString& program, const QStringList& arguments)
    {
        m_process.start(program, arguments);
        if (m_process.waitForStarted(WAIT_MS))
            m_group = pid_t(m_process.processId());
    }
    ~ServiceProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(WAIT_MS))
                m_process.kill();
        }
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // The JSON line, empty when the service ended first.
    QJsonObject waitForDescription()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning && waited.elapsed() < START_MS)
            m_process.waitForReadyRead(200);
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }
    bool waitForEnd() { return m_process.waitForFinished(WAIT_MS) || m_process.state() == QProcess::NotRunning; }
    void signal(int number)
    {
        if (m_group > 0)
            ::kill(m_group, number);
    }
    // The service leads its group: its process id, kept after its end.
    pid_t group() const { return m_group; }
    QProcess& process() { return m_process; }
    QString errors() { return QString::fromUtf8(m_errors += m_process.readAllStandardError()); }

private:
    QProcess m_process;
    pid_t m_group = 0;
    QByteArray m_errors;
};

inline bool answersOnLoopback(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(5000);
}

} // namespace testsupport::demo

/*
 * Runs a helper program as a child process and gathers what it prints. The constructor stores
 * program, arguments and a copy of the system environment, which callers may alter until start()
 * hands it over. Output drained from the process collects in one buffer, shared by
 * waitForFinished() and readAllOutput().
 */
#include "testsupport/ChildProcess.h"

#include <QDir>
#include <QFile>

namespace testsupport {

QString programPath(const QString& name)
{
    QString dir = qEnvironmentVariable("KV_BIN_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(KV_BUILD_DIR "/bin");
    return QDir(dir).absoluteFilePath(name);
}

QString testProgramPath(const QString& name)
{
    return QDir(QStringLiteral(KV_BUILD_DIR "/tests")).absoluteFilePath(name);
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments)
    : m_program(program)
    , m_arguments(arguments)
    , m_env(QProcessEnvironment::systemEnvironment())
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

ChildProcess::~ChildProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ChildProcess::start(int startTimeoutMs)
{
    m_process.setProcessEnvironment(m_env);
    m_process.start(m_program, m_arguments);
    return m_process.waitForStarted(startTimeoutMs);
}

bool ChildProcess::waitForFinished(int timeoutMs)
{
    if (m_process.waitForFinished(timeoutMs)) {
        // Reading drains the process, so the output is appended to keep what earlier calls already
        // took.
        m_output += m_process.readAll();
        return true;
    }
    m_process.kill();
    m_process.waitForFinished(5000);
    m_output += m_process.readAll();
    return false;
}

QByteArray ChildProcess::readAllOutput()
{
    m_output += m_process.readAll();
    return m_output;
}

bool ChildProcess::catchesSignal(int signal) const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    // The process id is 0 before a start and after the end, so there is no status to read.
    if (m_process.processId() <= 0 || !status.open(QIODevice::ReadOnly))
        return false;
    // "SigCgt:" holds the mask of caught signals in hexadecimal, signal n at bit n - 1.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        // The range check keeps the shift within 0 to 63. For signal 15, a mask of 0x4000 shifted
        // right by 14 leaves 1, so it is caught.
        return ok && signal > 0 && signal <= 64 && (caught >> (signal - 1) & 1u);
    }
    return false;
}

} // namespace testsupport

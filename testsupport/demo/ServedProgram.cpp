#include "testsupport/demo/ServedProgram.h"

#include "testsupport/demo/EndProcess.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport::demo {

namespace {

constexpr int WATCH_MS = 100;
constexpr int START_MS = 30000;

QString executableOf(pid_t pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

// The exit code of a child that ended, -1 while it runs.
int reapedCode(pid_t pid)
{
    int status = 0;
    const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
    if (reaped == 0)
        return -1;
    if (reaped == pid && WIFEXITED(status))
        return WEXITSTATUS(status);
    // Killed by a signal, or no longer ours to wait for.
    return 1;
}

} // namespace

ServedProgram::ServedProgram(QObject* parent)
    : QObject(parent)
{
    connect(&m_first, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) { onEnded(status == QProcess::NormalExit ? code : 1); });
    m_watch.setInterval(WATCH_MS);
    connect(&m_watch, &QTimer::timeout, this, &ServedProgram::watchRestarted);
}

ServedProgram::~ServedProgram()
{
    end(5000);
}

bool ServedProgram::start(const QProcessEnvironment& environment, const QString& program,
                          const QStringList& arguments, QString& error)
{
    // Orphaned descendants come to this process instead of init.
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        error = QStringLiteral("cannot follow the restarts of %1").arg(program);
        return false;
    }
    m_first.setProcessEnvironment(environment);
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(program, arguments);
    if (!m_first.waitForStarted(START_MS)) {
        error = QStringLiteral("%1 did not start: %2").arg(program, m_first.errorString());
        return false;
    }
    m_executable = executableOf(pid_t(m_first.processId()));
    return true;
}

void ServedProgram::onEnded(int exitCode)
{
    // The restarted process is this one's child before the one that
    // started it ends: the detaching process in between ended first.
    if (followRestarted())
        return;
    m_watch.stop();
    emit sigEnded(exitCode);
}

bool ServedProgram::followRestarted()
{
    if (m_executable.isEmpty())
        return false;
    // A detached start has a session of its own; what the program left
    // running in the background stays in the demo's.
    const pid_t session = ::getsid(0);
    for (pid_t child : childrenOf(::getpid())) {
        if (child != pid_t(m_first.processId()) && ::getsid(child) != session
            && executableOf(child) == m_executable) {
            m_restarted = child;
            const pid_t group = ::getpgid(child);
            if (group > 1 && group != ::getpgrp() && !m_restartedGroups.contains(group))
                m_restartedGroups.append(group);
            m_watch.start();
            return true;
        }
    }
    return false;
}

void ServedProgram::watchRestarted()
{
    if (m_restarted <= 0)
        return;
    const int code = reapedCode(m_restarted);
    if (code < 0)
        return;
    m_restarted = 0;
    onEnded(code);
}

void ServedProgram::end(int graceMs)
{
    m_watch.stop();
    endProcess(m_first, graceMs);
    if (m_restarted > 0) {
        // Unreaped, the process keeps its id: signals reach no other one.
        bool ended = reapedCode(m_restarted) >= 0;
        if (!ended) {
            ::kill(m_restarted, SIGTERM);
            QElapsedTimer waited;
            waited.start();
            while (!(ended = reapedCode(m_restarted) >= 0) && waited.elapsed() < graceMs)
                QThread::msleep(50);
        }
        if (!ended) {
            ::kill(m_restarted, SIGKILL);
            ::waitpid(m_restarted, nullptr, 0);
        }
        m_restarted = 0;
    }
    // What the restarted ones started (the viewers) goes too.
    for (pid_t group : qAsConst(m_restartedGroups))
        endGroupMembers(group, graceMs);
    m_restartedGroups.clear();
}

} // namespace testsupport::demo

/*
 * Forks a child that reports over a pipe, with one byte, whether its setup worked, and then sleeps
 * until a signal ends it. The constructor blocks on that byte, so a test does not signal a
 * half-prepared child. Waiting goes through reap(), which keeps the outcome because a child can be
 * collected only once.
 */
#include "remote/tests/support/IdleChild.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>

#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

IdleChild::IdleChild(const QByteArray& name, Setting setting)
{
    // getpwnam is not async-signal-safe, so the lookup is done before the fork.
    uid_t nobody = 65534;
    gid_t nobodyGroup = 65534;
    if (const passwd* entry = ::getpwnam("nobody")) {
        nobody = entry->pw_uid;
        nobodyGroup = entry->pw_gid;
    }
    int ready[2];
    if (::pipe(ready) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        // Only async-signal-safe calls from here on.
        ::close(ready[0]);
        ::prctl(PR_SET_NAME, name.constData(), 0, 0, 0);
        // The test framework's handlers came along with the fork.
        for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            ::signal(number, SIG_DFL);
        sigset_t all;
        ::sigfillset(&all);
        ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
        // Must follow the reset loop, which would put SIGTERM back to its default.
        if (setting == IgnoringTerm)
            ::signal(SIGTERM, SIG_IGN);
        bool ok = true;
        // Group first: once setuid has given up root, setgid would no longer be permitted.
        if (setting == AsNobody)
            ok = ::setgid(nobodyGroup) == 0 && ::setuid(nobody) == 0;
        const char state = ok ? 'y' : 'n';
        if (::write(ready[1], &state, 1) != 1 || !ok)
            ::_exit(1);
        ::close(ready[1]);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char state = 'n';
    // Our write end is closed by now, so a child that dies early gives end of file here, not a
    // hang.
    const bool started = m_pid > 0 && ::read(ready[0], &state, 1) == 1 && state == 'y';
    ::close(ready[0]);
    if (m_pid > 0 && !started) {
        reap(0);
        ::kill(m_pid, SIGKILL);
        reap();
        m_pid = -1;
    }
}

IdleChild::~IdleChild()
{
    if (m_pid <= 0 || m_reaped)
        return;
    ::kill(m_pid, SIGKILL);
    reap();
}

bool IdleChild::running()
{
    if (m_pid <= 0 || m_reaped)
        return false;
    // reap() also gives 0 for a child that exited without a signal, so m_reaped must be checked
    // after it.
    return reap(0) == 0 && !m_reaped;
}

int IdleChild::reap(int timeoutMs)
{
    if (m_pid <= 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    while (!m_reaped) {
        int status = 0;
        const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
        if (got == m_pid) {
            m_reaped = true;
            m_endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        if (got < 0 || timer.elapsed() >= timeoutMs)
            return 0;
        QThread::msleep(5);
    }
    return m_endSignal;
}

} // namespace testsupport

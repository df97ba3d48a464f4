/*
 * Ends one process by narrowing down what may be signalled: the id is checked, a handle is opened,
 * then the name and the policy are tested against the identity read from proc. Only after that are
 * SIGTERM and SIGKILL sent, each followed by a wait. ProcessHandle hides whether the kernel offers
 * a pidfd; without one it signals by id and polls proc.
 */
#include "remote/services/process/ProcessEnding.h"

#include "remote/services/process/ProcessTable.h"

#include <QtDebug>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace remote::process {

namespace {

using Clock = std::chrono::steady_clock;

// Used only without a pidfd. A wait can overrun by about one step: with 50 ms the process is
// looked up at roughly 0, 20, 40 and 60 ms.
constexpr auto kPollStep = std::chrono::milliseconds(20);

// A handle on the process itself where the kernel has one, else the id.
class ProcessHandle
{
public:
    explicit ProcessHandle(pid_t pid) : m_pid(pid)
    {
#ifdef SYS_pidfd_open
        m_fd = int(::syscall(SYS_pidfd_open, pid, 0));
        // errno is saved at once, before another call can change it. Where the system call is not
        // known at build time, m_error stays ENOSYS, so vanished() is false and the id is used.
        m_error = m_fd < 0 ? errno : 0;
#endif
    }
    ~ProcessHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    // The process was gone before the handle was opened.
    bool vanished() const { return m_fd < 0 && m_error == ESRCH; }

    // 0, or the errno of the refusal; ESRCH counts as ended.
    int signal(int number) const
    {
#ifdef SYS_pidfd_send_signal
        if (m_fd >= 0)
            return ::syscall(SYS_pidfd_send_signal, m_fd, number, nullptr, 0) == 0 ? 0 : errno;
#endif
        return ::kill(m_pid, number) == 0 ? 0 : errno;
    }

    // Waits up to `ms` for the process to end (a zombie has ended).
    bool waitGone(const procfs::ProcFs& fs, int ms) const
    {
        // A pidfd becomes readable when its process ends, so poll returns as soon as that happens.
        if (m_fd >= 0) {
            pollfd ready{m_fd, POLLIN, 0};
            int got;
            do {
                got = ::poll(&ready, 1, ms);
            } while (got < 0 && errno == EINTR);
            // A timeout (0) and an error (-1) both count as not gone.
            return got > 0;
        }
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        ProcessIdentity identity;
        // The lookup comes before the clock, so a process that has already gone is reported even
        // with a wait of 0.
        while (ProcessTable::identify(fs, quint32(m_pid), identity)) {
            if (Clock::now() >= until)
                return false;
            std::this_thread::sleep_for(kPollStep);
        }
        return true;
    }

private:
    pid_t m_pid;
    int m_fd = -1;
    int m_error = ENOSYS;
};

base::Error notFound()
{
    return base::Error(base::NOT_FOUND, QStringLiteral("Process not found"));
}

} // namespace

base::Error endProcess(quint32 pid, const QString& name, const ProcessKillPolicy& policy, const procfs::ProcFs& fs)
{
    const base::Error idRefused = ProcessKillPolicy::checkId(pid);
    if (idRefused.errorCode() != base::OK)
        return idRefused;
    // Must come before identify(). If the id is reused in between, the checks see the new process,
    // but the pidfd still means the old one and the signal returns ESRCH.
    const ProcessHandle handle{pid_t(pid)};
    ProcessIdentity identity;
    if (handle.vanished() || !ProcessTable::identify(fs, pid, identity))
        return notFound();
    if (identity.name != name)
        return base::Error(base::INVALID_ARG, QStringLiteral("Process name does not match"));
    const base::Error refused = policy.checkProcess(identity);
    if (refused.errorCode() != base::OK)
        return refused;

    qDebug("Ending process %u (%s)", pid, qPrintable(name));
    for (const auto& [number, graceMs] : {std::pair<int, int>{SIGTERM, policy.termGraceMs}, {SIGKILL, policy.killGraceMs}}) {
        const int failed = handle.signal(number);
        // The process ended by itself after the checks or between the two signals, which is the
        // result asked for.
        if (failed == ESRCH)
            return base::Error();
        if (failed == EPERM)
            return base::Error(base::NOT_PERMITTED, QStringLiteral("Process belongs to another user"));
        // Another refusal would not change with a stronger signal, so SIGKILL is not tried and the
        // answer is FAIL.
        if (failed != 0)
            break;
        if (handle.waitGone(fs, graceMs))
            return base::Error();
    }
    return base::Error(base::FAIL, QStringLiteral("Process did not end"));
}

} // namespace remote::process

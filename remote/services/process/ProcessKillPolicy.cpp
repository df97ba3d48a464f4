/*
 * Judges in two steps whether a process may be ended. The first step needs only the bare id; the
 * second looks at the owner, kind and command name a caller has read for it. The combined check
 * stops at the first refusal, and the allow-list and user it judges by are set at construction.
 */
#include "remote/services/process/ProcessKillPolicy.h"

#include <limits>

#include <unistd.h>

namespace remote::process {

ProcessKillPolicy::ProcessKillPolicy()
    : ProcessKillPolicy(QStringList())
{
}

ProcessKillPolicy::ProcessKillPolicy(const QStringList& allowedNames)
    : m_allowed(allowedNames.cbegin(), allowedNames.cend())
    , m_hostUser(::geteuid())
{
    // A list of nothing but empty names thereby counts as empty, and a process with no name can
    // never match.
    m_allowed.remove(QString());
}

base::Error ProcessKillPolicy::checkId(quint32 pid)
{
    // Above the signed range the id would name a process group (kill(-n)).
    if (pid == 0 || pid == 1 || pid > quint32(std::numeric_limits<pid_t>::max()))
        return base::Error(base::INVALID_ARG, QStringLiteral("Invalid process id"));
    // The range check above comes first so that the cast to the signed pid_t keeps the value.
    if (pid_t(pid) == ::getpid() || pid_t(pid) == ::getppid())
        return base::Error(base::NOT_PERMITTED, QStringLiteral("The host's own process cannot be ended"));
    return base::Error();
}

base::Error ProcessKillPolicy::checkProcess(const ProcessIdentity& process) const
{
    if (process.owner != m_hostUser || process.kernelThread)
        return base::Error(base::NOT_PERMITTED, QStringLiteral("Process belongs to another user"));
    if (m_allowed.isEmpty())
        return base::Error(base::NOT_PERMITTED, QStringLiteral("Ending processes is not enabled on this host"));
    if (!m_allowed.contains(process.name))
        return base::Error(base::NOT_PERMITTED, QStringLiteral("Process is not in the host's allow-list"));
    return base::Error();
}

bool ProcessKillPolicy::accepts(const ProcessIdentity& process) const
{
    return checkId(process.pid).errorCode() == base::OK && checkProcess(process).errorCode() == base::OK;
}

} // namespace remote::process

/*
 * Passes both process calls, callback included, to whatever delegate() returns at that moment;
 * without one the call ends there and the callback is not run.
 */
#include "remote/services/process/RemoteProcessInfoProvider.h"

namespace remote::process {

void RemoteProcessInfoProvider::fetchProcessList(ProcessListCallback cb)
{
    if (const auto target = delegate())
        target->fetchProcessList(std::move(cb));
}

void RemoteProcessInfoProvider::killProcess(quint32 pid, const QString& name, KillCallback cb)
{
    if (const auto target = delegate())
        target->killProcess(pid, name, std::move(cb));
}

} // namespace remote::process

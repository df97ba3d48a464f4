/*
 * Moves both operations off the calling thread by giving the pool a job and the caller's callback.
 * A job holds copies of the policy and roots, or a share of the table, and not the provider
 * itself.
 */
#include "remote/services/process/LocalProcessInfoProvider.h"

#include "remote/services/PoolCall.h"
#include "remote/services/process/ProcessEnding.h"
#include "remote/services/process/ProcessTable.h"

namespace remote::process {

using services::runOnPool;

// `fs` is copied into m_fs before it is moved into the table; this relies on m_fs being declared
// before m_table.
LocalProcessInfoProvider::LocalProcessInfoProvider(ProcessKillPolicy policy, procfs::ProcFs fs)
    : ProcessInfoProvider(LOCAL)
    , m_policy(std::move(policy))
    , m_fs(fs)
    , m_table(std::make_shared<ProcessTable>(std::move(fs)))
{
}

LocalProcessInfoProvider::~LocalProcessInfoProvider() = default;

void LocalProcessInfoProvider::fetchProcessList(ProcessListCallback cb)
{
    runOnPool<ProcessListResult>([table = m_table, policy = m_policy] { return table->list(policy); }, std::move(cb));
}

void LocalProcessInfoProvider::killProcess(quint32 pid, const QString& name, KillCallback cb)
{
    runOnPool<base::Error>([pid, name, policy = m_policy, fs = m_fs] { return endProcess(pid, name, policy, fs); },
                           std::move(cb));
}

} // namespace remote::process

#pragma once

#include "remote/services/platform/ProcFs.h"
#include "remote/services/process/ProcessInfoProvider.h"
#include "remote/services/process/ProcessKillPolicy.h"

namespace remote::process {

class ProcessTable;

// This machine's processes. Both operations run on the global thread pool
// and answer once, after the call has returned, on the calling thread. A
// kill follows the policy its creator gives, which by default refuses
// everything; `killable` in the list tells what it would accept. Calls in
// flight outlive the provider.
class LocalProcessInfoProvider : public ProcessInfoProvider
{
public:
    explicit LocalProcessInfoProvider(ProcessKillPolicy policy = ProcessKillPolicy(),
                                      procfs::ProcFs fs = procfs::ProcFs());
    ~LocalProcessInfoProvider() override;

    void fetchProcessList(ProcessListCallback cb) override;
    void killProcess(quint32 pid, const QString& name, KillCallback cb) override;

    const ProcessKillPolicy& policy() const { return m_policy; }

private:
    ProcessKillPolicy m_policy;
    procfs::ProcFs m_fs;
    std::shared_ptr<ProcessTable> m_table;
};

} // namespace remote::process

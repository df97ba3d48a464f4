#pragma once

#include "remote/services/platform/ProcFs.h"
#include "remote/services/process/ProcessInfoProvider.h"
#include "remote/services/process/ProcessKillPolicy.h"

#include <QHash>

#include <mutex>
#include <unordered_map>

namespace remote::process {

// Lists this machine's processes from /proc: each stat file read once, the
// owner from one fstatat of the process's folder, user names cached. A
// process that vanishes meanwhile is left out. `cpuUsage` is the share of
// all processors since the previous list of this table (since the process
// started, on the first), `memUsage` the resident share of MemTotal, both in
// percent. Any thread; one list at a time.
class ProcessTable
{
public:
    explicit ProcessTable(procfs::ProcFs fs = procfs::ProcFs());

    // FAIL, with a debug line naming it, when /proc or its stat or meminfo
    // cannot be read.
    ProcessListResult list(const ProcessKillPolicy& policy);

    // The current command name, owner and kind of one process; false when it
    // is gone (or a zombie).
    static bool identify(const procfs::ProcFs& fs, quint32 pid, ProcessIdentity& identity);

private:
    struct Sample
    {
        quint64 startTicks = 0;
        quint64 ticks = 0;
    };

    QString userName(uid_t uid);

    std::mutex m_mutex;
    procfs::ProcFs m_fs;
    std::unordered_map<quint32, Sample> m_previous;
    quint64 m_previousAt = 0; // in clock ticks since boot; 0 before the first list
    QHash<uid_t, QString> m_users;
};

} // namespace remote::process

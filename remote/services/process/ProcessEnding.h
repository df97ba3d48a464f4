#pragma once

#include "remote/base/Error.h"
#include "remote/services/platform/ProcFs.h"
#include "remote/services/process/ProcessKillPolicy.h"

#include <QString>

namespace remote::process {

// Ends process `pid` for a peer when the policy allows it and it still has
// the command name `name`: SIGTERM, then SIGKILL after the policy's grace,
// through a pidfd opened before any check so that a reused id is never hit.
// Blocks for up to both graces: call it on a pool thread. OK once the
// process is gone; otherwise, in this order, INVALID_ARG or NOT_PERMITTED
// for the id, NOT_FOUND "Process not found", INVALID_ARG "Process name does
// not match", NOT_PERMITTED from the policy, or FAIL "Process did not end".
base::Error endProcess(quint32 pid, const QString& name, const ProcessKillPolicy& policy,
                       const procfs::ProcFs& fs = procfs::ProcFs());

} // namespace remote::process

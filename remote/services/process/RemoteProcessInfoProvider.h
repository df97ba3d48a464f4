#pragma once

#include "remote/services/process/ProcessInfoProvider.h"

namespace remote::process {

// The processes of the device at the other end of a session: every call goes
// to the session's transmitter, and is dropped without an answer once the
// session's handler is gone.
class RemoteProcessInfoProvider : public ProcessInfoProvider
{
public:
    RemoteProcessInfoProvider() : ProcessInfoProvider(REMOTE) {}

    void fetchProcessList(ProcessListCallback cb) override;
    void killProcess(quint32 pid, const QString& name, KillCallback cb) override;
};

} // namespace remote::process

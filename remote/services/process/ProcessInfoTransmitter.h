#pragma once

#include "remote/handler/DataTransmitter.h"
#include "remote/services/process/ProcessInfoProvider.h"

namespace remote::handler {

// The sending end of the "remote-process" commands of one session. A list
// answer without "list" gives an empty list, one without "error" OK; the
// callback runs whatever the error. Without a session to carry it a query is
// dropped and its callback never run. GUI thread only.
class ProcessInfoTransmitter : public DataTransmitter, public process::ProcessInfoProvider
{
public:
    ProcessInfoTransmitter() : process::ProcessInfoProvider(LOCAL) {}

    void fetchProcessList(process::ProcessListCallback cb) override;
    // Sends the id as a signed 32-bit number; the reply is not read.
    void killProcess(quint32 pid, const QString& name, process::KillCallback cb) override;
};

} // namespace remote::handler

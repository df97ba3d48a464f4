#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/services/process/ProcessInfoProvider.h"

namespace remote::handler {

class ProcessInfoTransmitter;

// The data handler of the "remote-process" content of one session. Over a
// remote provider (the asking side) it makes the session's transmitter and
// links the provider to it, and refuses the peer's commands. Over a local
// provider it serves "proc-list" (right list) and "proc-kill" (right kill);
// it checks no value itself: the provider's error goes to the peer. GUI
// thread only.
class ProcessInfoHandler : public ProviderDataHandler<process::ProcessInfoProvider>
{
public:
    ProcessInfoHandler(const std::shared_ptr<process::ProcessInfoProvider>& provider, proto::ClientType clientType);
    ~ProcessInfoHandler() override;

    // Kept here and in the provider.
    void setImpersonation(proto::ImpersonationType type) override;

    // Empty over a local provider.
    const std::shared_ptr<ProcessInfoTransmitter>& transmitter() const { return m_transmitter; }

private:
    void onProcessList(const QJsonObject& data, ReplyFunction reply);
    // Echoes the "pid" and "name" it read, 0 and "" when absent.
    void onProcessKill(const QJsonObject& data, ReplyFunction reply);

    std::shared_ptr<ProcessInfoTransmitter> m_transmitter;
};

} // namespace remote::handler

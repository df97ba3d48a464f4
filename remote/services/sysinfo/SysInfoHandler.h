#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/services/sysinfo/SysInfoProvider.h"

namespace remote::handler {

class SysInfoTransmitter;

// The data handler of the "remote-info" content of one session. Over a
// remote provider (the asking side) it makes the session's transmitter and
// links the provider to it; the peer's "system-info" and "sysinfo-metrics"
// are then refused. Over a local provider it serves both from it (right
// list), answering {"reply": {<command>: record}, "error"} whatever the
// error, and can send nothing. GUI thread only.
class SysInfoHandler : public ProviderDataHandler<sysinfo::SysInfoProvider>
{
public:
    SysInfoHandler(const std::shared_ptr<sysinfo::SysInfoProvider>& provider, proto::ClientType clientType);
    ~SysInfoHandler() override;

    // Empty over a local provider.
    const std::shared_ptr<SysInfoTransmitter>& transmitter() const { return m_transmitter; }

private:
    void onSystemInfo(const QJsonObject& data, ReplyFunction reply);
    void onSystemMetrics(const QJsonObject& data, ReplyFunction reply);

    std::shared_ptr<SysInfoTransmitter> m_transmitter;
};

} // namespace remote::handler

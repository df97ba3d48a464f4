#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/services/syslog/SysLogProvider.h"

namespace remote::handler {

class SysLogTransmitter;

// The data handler of the "remote-syslog" content of one session. Over a
// remote provider (the asking side) it makes the session's transmitter and
// links the provider to it, and refuses the peer's commands. Over a local
// provider it serves the five commands: reading needs the right list,
// clearing a log needs control, since it destroys the log and writes a
// backup to a path of the peer's choosing. Missing or mistyped query members
// take their defaults. The session's account has no effect here. GUI thread
// only.
class SysLogHandler : public ProviderDataHandler<syslog::SysLogProvider>
{
public:
    SysLogHandler(std::shared_ptr<syslog::SysLogProvider> provider, proto::ClientType clientType);
    ~SysLogHandler() override;

    // Empty over a local provider.
    const std::shared_ptr<SysLogTransmitter>& transmitter() const { return m_transmitter; }

private:
    void onLogList(const QJsonObject& data, ReplyFunction reply);
    void onLogEntryList(const QJsonObject& data, ReplyFunction reply);
    void onLogEntryListByFilter(const QJsonObject& data, ReplyFunction reply);
    void onLogClear(const QJsonObject& data, ReplyFunction reply);
    void onLogSettings(const QJsonObject& data, ReplyFunction reply);

    std::shared_ptr<SysLogTransmitter> m_transmitter;
};

} // namespace remote::handler

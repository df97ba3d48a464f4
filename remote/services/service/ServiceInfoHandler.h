#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/services/service/ServiceInfoProvider.h"

namespace remote::handler {

class ServiceInfoTransmitter;

// The data handler of the "remote-service" content of one session. It always
// makes the session's transmitter and gives it to the provider as its
// delegate: the side running a command pushes the command's final state
// through it. Listing and the two queries need the right list; the state
// changes, "serv-command-status" and the "serv-progress" push need control.
// Over a remote provider (the asking side) only the push is served, so a
// peer's request never reaches back into this side. "serv-config" is not
// served. The handler checks no value itself: the provider's error goes to
// the peer. GUI thread only.
class ServiceInfoHandler : public ProviderDataHandler<service::ServiceInfoProvider>
{
public:
    ServiceInfoHandler(std::shared_ptr<service::ServiceInfoProvider> provider, proto::ClientType clientType);
    ~ServiceInfoHandler() override;

    // Kept here and in the provider.
    void setImpersonation(proto::ImpersonationType type) override;

    const std::shared_ptr<ServiceInfoTransmitter>& transmitter() const { return m_transmitter; }

private:
    void onServiceList(const QJsonObject& data, ReplyFunction reply);
    // Always the by-request form, with the command bound at registration.
    void onServiceChange(const QJsonObject& data, ReplyFunction reply, service::Service::Command command);
    void onCommandStatus(const QJsonObject& data, ReplyFunction reply);
    // Answered with {} once the provider has the push.
    void onCommandProgress(const QJsonObject& data, ReplyFunction reply);

    std::shared_ptr<ServiceInfoTransmitter> m_transmitter;
};

} // namespace remote::handler

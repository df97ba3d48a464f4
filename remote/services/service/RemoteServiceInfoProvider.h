#pragma once

#include "remote/services/service/ServiceInfoProvider.h"

#include <QHash>

namespace remote::service {

// The services of the device at the other end of a session: every call goes
// to the session's transmitter, and is dropped without an answer once the
// session's handler is gone. Pushed states reach the subscription of their
// token; the first subscription of a token stays for the provider's life.
// GUI thread only.
class RemoteServiceInfoProvider : public ServiceInfoProvider
{
public:
    RemoteServiceInfoProvider() : ServiceInfoProvider(REMOTE) {}

    void fetchServiceList(ServiceListCallback cb) override;
    void changeServiceState(const QString& name, Service::Command command, ServiceCallback cb) override;
    void changeServiceState(const ServiceRequest& request, ServiceCallback cb) override;
    void configService(const ConfigServiceRequest& request, ServiceCallback cb) override;
    void commandStatus(const QString& token, ServiceCallback cb) override;
    // Runs the subscription of the response's token, if there is one.
    void commandProgress(const ServiceResponse& response) override;
    // Keeps an earlier subscription of the token; true either way.
    bool subscribeOnProgress(const QString& token, ServiceCallback cb) override;

private:
    QHash<QString, ServiceCallback> m_subscriptions;
};

} // namespace remote::service

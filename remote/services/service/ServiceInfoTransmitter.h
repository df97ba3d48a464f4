#pragma once

#include "remote/handler/DataTransmitter.h"
#include "remote/services/service/ServiceInfoProvider.h"

namespace remote::handler {

// The sending end of the "remote-service" commands of one session: the
// asking side's requests, and the serving side's pushes of a command's final
// state ("serv-progress", whose answer is ignored). An answer without
// "reply" gives an empty list or a record with every field absent, one
// without "error" OK; the callback runs whatever the error. Without a
// session to carry it a query is dropped and its callback never run. GUI
// thread only.
class ServiceInfoTransmitter : public DataTransmitter, public service::ServiceInfoProvider
{
public:
    ServiceInfoTransmitter() : service::ServiceInfoProvider(LOCAL) {}

    void fetchServiceList(service::ServiceListCallback cb) override;
    // The short request: "servname" alone.
    void changeServiceState(const QString& name, service::Service::Command command, service::ServiceCallback cb) override;
    void changeServiceState(const service::ServiceRequest& request, service::ServiceCallback cb) override;
    void configService(const service::ConfigServiceRequest& request, service::ServiceCallback cb) override;
    void commandStatus(const QString& token, service::ServiceCallback cb) override;
    void commandProgress(const service::ServiceResponse& response) override;
    // Subscriptions belong to the asking side's provider: always true here.
    bool subscribeOnProgress(const QString& token, service::ServiceCallback cb) override;
};

} // namespace remote::handler

#pragma once

#include "foundation/common/Callback.h"
#include "foundation/common/DeclarePtr.h"
#include "foundation/tasks/ImpersonationType.h"
#include "remote/base/Provider.h"
#include "remote/base/Result.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/service/ServiceRecords.h"

#include <QString>

#include <memory>

namespace remote::service {

using ServiceListCallback = std::shared_ptr<common::Callback<ServiceListResult>>;
using ServiceCallback = std::shared_ptr<common::Callback<ServiceResponse>>;

// The service-control contract, for this machine
// (LocalServiceInfoProvider), a device (RemoteServiceInfoProvider) and the
// session's sending end (handler::ServiceInfoTransmitter). Every operation
// returns at once and runs its callback at most once, later, on the calling
// thread; a call that can no longer be answered releases the callback unrun.
// A state change runs under a token: its first state answers the request,
// its final one (stage 6 or 7) reaches the asking side as a push through
// commandProgress. Always owned by a shared pointer.
class ServiceInfoProvider : public base::Provider<ServiceInfoProvider>,
                            public common::DeclarePtr<ServiceInfoProvider>,
                            public std::enable_shared_from_this<ServiceInfoProvider>
{
public:
    static constexpr proto::MessageDataType kDataType = proto::DATA_SERVICE_VIEW;

    explicit ServiceInfoProvider(ProviderType type) : base::Provider<ServiceInfoProvider>(type) {}

    virtual void fetchServiceList(ServiceListCallback cb) = 0;
    virtual void changeServiceState(const QString& name, Service::Command command, ServiceCallback cb) = 0;
    virtual void changeServiceState(const ServiceRequest& request, ServiceCallback cb) = 0;
    virtual void configService(const ConfigServiceRequest& request, ServiceCallback cb) = 0;
    // The last state of the command named by `token`.
    virtual void commandStatus(const QString& token, ServiceCallback cb) = 0;
    // A state pushed for a running command.
    virtual void commandProgress(const ServiceResponse& response) = 0;
    // `cb` gets every later state of the command; true when it is registered.
    virtual bool subscribeOnProgress(const QString& token, ServiceCallback cb) = 0;

    // Set by the command handler from the session's payload.
    proto::ImpersonationType impersonation() const { return m_impersonation; }
    void setImpersonation(proto::ImpersonationType type) { m_impersonation = type; }

protected:
    proto::ImpersonationType m_impersonation = proto::IMPERSONATION_NONE;
};

} // namespace remote::service

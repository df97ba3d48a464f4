#pragma once

#include "foundation/tasks/TaskRunner.h"
#include "remote/services/service/ServiceInfoProvider.h"
#include "remote/services/PoolCall.h"
#include "remote/services/service/ServiceTask.h"

namespace remote::service {

class ServiceBackend;

// This machine's services, controlled through the backend its creator
// gives. Every state change and query runs as a ServiceTask on a task
// runner of the provider's own, under the request's token (a new one when it
// is empty); its first state answers the request and its final one is pushed
// to the peer through the delegate (the session's transmitter). At most ten
// commands may wait for their first state at once. A finished command stays
// known to "serv-command-status", and its token taken, for the runner's
// removal delay (four hours). Without a backend every call answers
// NOT_SUPPORTED and nothing runs. Refusals and statuses are answered on a
// later event-loop turn, and dropped once the provider is gone; the list,
// read on the thread pool, comes also after. GUI thread only.
class LocalServiceInfoProvider : public ServiceInfoProvider
{
public:
    static constexpr int kMaxPreparingTasks = 10;

    explicit LocalServiceInfoProvider(std::shared_ptr<const ServiceBackend> backend = nullptr);
    ~LocalServiceInfoProvider() override;

    void fetchServiceList(ServiceListCallback cb) override;
    // A request with an empty token.
    void changeServiceState(const QString& name, Service::Command command, ServiceCallback cb) override;
    void changeServiceState(const ServiceRequest& request, ServiceCallback cb) override;
    // Not offered by any backend: NOT_SUPPORTED.
    void configService(const ConfigServiceRequest& request, ServiceCallback cb) override;
    void commandStatus(const QString& token, ServiceCallback cb) override;
    // Pushes from the peer mean nothing here.
    void commandProgress(const ServiceResponse& response) override;
    bool subscribeOnProgress(const QString& token, ServiceCallback cb) override;

    // Runs `cb` with every service response the controller reports, on
    // this thread after the report; false for an empty controller.
    bool subscribeProgress(const std::shared_ptr<base::TaskController>& controller, ServiceCallback cb);

    const std::shared_ptr<const ServiceBackend>& backend() const { return m_backend; }
    const std::shared_ptr<base::TaskRunner>& taskRunner() const { return m_runner; }
    // For tests: shorter command limits apply to commands started afterwards.
    void setTaskTiming(ServiceTask::Timing timing) { m_timing = timing; }

private:
    // Runs `cb` with the result on a later turn, unless the provider is gone
    // by then (the runner goes with it, and with the runner the call).
    template <typename Result>
    void answerLater(std::shared_ptr<common::Callback<Result>> cb, Result result)
    {
        services::answerLater(std::move(cb), std::move(result), m_runner.get());
    }
    base::Error admit(ServiceRequest& request) const;

    std::shared_ptr<const ServiceBackend> m_backend;
    std::shared_ptr<base::TaskRunner> m_runner;
    ServiceTask::Timing m_timing;
};

} // namespace remote::service

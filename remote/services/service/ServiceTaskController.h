#pragma once

#include "foundation/tasks/TaskController.h"
#include "remote/services/service/ServiceInfoProvider.h"
#include "remote/services/service/ServiceTask.h"

namespace remote::service {

// Runs one ServiceTask on its own thread. The first service response the
// task reports answers the request through the callback; later reports
// reach only the controller's progress subscribers. GUI thread.
class ServiceTaskController : public base::TaskController
{
    Q_OBJECT
public:
    ServiceTaskController(const ServiceRequest& request, proto::ImpersonationType impersonation, ServiceCallback cb,
                          std::shared_ptr<const ServiceBackend> backend, ServiceTask::Timing timing);

    // A controller for a new task of `request` (whose token must be set).
    static std::shared_ptr<ServiceTaskController> runChangeState(const ServiceRequest& request,
                                                                 proto::ImpersonationType impersonation,
                                                                 ServiceCallback cb,
                                                                 std::shared_ptr<const ServiceBackend> backend = nullptr,
                                                                 ServiceTask::Timing timing = ServiceTask::Timing());
    // "remote::service::ServiceTask": the class the task runner files these under.
    static QString className();

    void doProgress(remote::base::RunnableTask::Stage stage, QVariant progress) override;

private:
    ServiceCallback m_callback;
};

} // namespace remote::service

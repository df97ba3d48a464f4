/*
 * Builds a controller around a new ServiceTask and passes the task's answer back to whoever made
 * the request. The constructor gives the base class the request's token and the task, and keeps
 * only the callback. Progress reports then arrive in doProgress, which looks for a ServiceResponse
 * and uses up the callback on the first one.
 */
#include "remote/services/service/ServiceTaskController.h"

namespace remote::service {

ServiceTaskController::ServiceTaskController(const ServiceRequest& request, proto::ImpersonationType impersonation,
                                             ServiceCallback cb, std::shared_ptr<const ServiceBackend> backend,
                                             ServiceTask::Timing timing)
    : base::TaskController(request.token, className(), impersonation,
                           new ServiceTask(request, std::move(backend), timing))
    , m_callback(std::move(cb))
{
}

std::shared_ptr<ServiceTaskController> ServiceTaskController::runChangeState(const ServiceRequest& request,
                                                                             proto::ImpersonationType impersonation,
                                                                             ServiceCallback cb,
                                                                             std::shared_ptr<const ServiceBackend> backend,
                                                                             ServiceTask::Timing timing)
{
    return std::make_shared<ServiceTaskController>(request, impersonation, std::move(cb), std::move(backend), timing);
}

QString ServiceTaskController::className()
{
    return QString::fromLatin1(ServiceTask::staticMetaObject.className());
}

void ServiceTaskController::doProgress(base::RunnableTask::Stage, QVariant progress)
{
    // A report of another type leaves m_callback in place, so a later ServiceResponse can still
    // answer.
    if (!m_callback || progress.userType() != registerServiceResponseType())
        return;
    // The member is emptied before the call, so a report that comes in while the callback runs
    // finds nothing to call and the request is not answered twice.
    const ServiceCallback callback = std::move(m_callback);
    m_callback.reset();
    (*callback)(progress.value<ServiceResponse>());
}

} // namespace remote::service

/*
 * Answers service requests on the machine that owns the services. A state change gets a token if
 * it has none, passes the admission check, becomes a controller, receives its progress
 * subscription and only then runs; a refused one is answered with the error and creates no
 * controller. Status queries and later subscriptions find the command again in the runner by its
 * token. Progress travels as a QVariant, so its type id is compared with the registered one before
 * a response is taken out.
 */
#include "remote/services/service/LocalServiceInfoProvider.h"

#include "foundation/common/Identifiers.h"
#include "remote/services/PoolCall.h"
#include "remote/services/service/ServiceBackend.h"
#include "remote/services/service/ServiceTaskController.h"

namespace remote::service {

namespace {

base::Error notAvailable()
{
    return base::Error(base::NOT_SUPPORTED, QStringLiteral("Service control is not available on this host"));
}

} // namespace

LocalServiceInfoProvider::LocalServiceInfoProvider(std::shared_ptr<const ServiceBackend> backend)
    : ServiceInfoProvider(LOCAL)
    , m_backend(std::move(backend))
    , m_runner(std::make_shared<base::TaskRunner>())
{
    registerServiceResponseType();
}

LocalServiceInfoProvider::~LocalServiceInfoProvider() = default;

void LocalServiceInfoProvider::fetchServiceList(ServiceListCallback cb)
{
    if (!m_backend) {
        answerLater<ServiceListResult>(std::move(cb), {ServiceList(), notAvailable()});
        return;
    }
    // The lambda holds its own reference to the backend, which therefore outlives the read even if
    // the provider is destroyed meanwhile.
    services::runOnPool<ServiceListResult>([backend = m_backend] { return backend->listServices(); }, std::move(cb));
}

void LocalServiceInfoProvider::changeServiceState(const QString& name, Service::Command command, ServiceCallback cb)
{
    // The empty token makes the other overload create one.
    changeServiceState(ServiceRequest{QString(), name, command}, std::move(cb));
}

// Changes the request: on success its name is the unit the backend resolved, which is what the
// task must be started with. The checks run from the backend's verdict to the token to the number
// of waiting tasks, and the first failure is the answer.
base::Error LocalServiceInfoProvider::admit(ServiceRequest& request) const
{
    if (!m_backend)
        return notAvailable();
    QString unit;
    const base::Error admitted = m_backend->admit(request.name, request.command, unit);
    if (admitted.errorCode() != base::OK)
        return admitted;
    request.name = unit;
    // The token is the key for status queries and subscriptions, so two commands known to the
    // runner cannot share one.
    if (m_runner->getTask(request.token))
        return base::Error(base::INVALID_ARG, QStringLiteral("Duplicate token"));
    // Counts only tasks still preparing, and this one is not among them yet: with nine waiting it
    // is admitted as the tenth, with ten it is refused.
    if (m_runner->getPreparingTaskCount(ServiceTaskController::className()) >= kMaxPreparingTasks)
        return base::Error(base::FAIL, QStringLiteral("No more simultaneous service tasks can be run"));
    return base::Error();
}

void LocalServiceInfoProvider::changeServiceState(const ServiceRequest& request, ServiceCallback cb)
{
    // A copy, because both the token and the name may be replaced before the task is created.
    ServiceRequest admitted = request;
    if (admitted.token.isEmpty())
        admitted.token = common::createUniqueIdShort(false);
    const base::Error error = admit(admitted);
    if (error.errorCode() != base::OK) {
        answerLater<ServiceResponse>(std::move(cb), {Service(), error});
        return;
    }
    // Gets the admitted copy, not `request`, whose token may be empty and whose name is
    // unresolved. From here on the callback belongs to the controller.
    auto controller = ServiceTaskController::runChangeState(admitted, m_impersonation, std::move(cb), m_backend, m_timing);
    // Only a command's final state goes to the peer.
    subscribeProgress(controller, common::makeCallback<ServiceResponse>(
                                      [transmitter = m_delegate](const ServiceResponse& response) {
                                          // The transmitter is captured as a weak pointer, so a
                                          // running command does not keep the session's handler
                                          // alive; once that is gone, the final state is dropped.
                                          const qint32 stage = response.first.stage;
                                          if (stage != base::RunnableTask::Completed
                                              && stage != base::RunnableTask::Failed)
                                              return;
                                          if (const auto target = transmitter.lock())
                                              target->commandProgress(response);
                                      }));
    // Comes after the subscription, so that no report can be made before someone listens.
    m_runner->runTask(controller);
}

void LocalServiceInfoProvider::configService(const ConfigServiceRequest&, ServiceCallback cb)
{
    answerLater<ServiceResponse>(std::move(cb), {Service(), m_backend ? base::Error(base::NOT_SUPPORTED,
                                                                   QStringLiteral("Service configuration is not "
                                                                                  "available on this host"))
                                                     : notAvailable()});
}

void LocalServiceInfoProvider::commandStatus(const QString& token, ServiceCallback cb)
{
    if (!m_backend) {
        answerLater<ServiceResponse>(std::move(cb), {Service(), notAvailable()});
        return;
    }
    const QVariant progress = m_runner->reportTask(token);
    if (progress.isNull()) {
        // The token goes back with the error, so the asker can tell which command was not found.
        Service named;
        named.token = token;
        answerLater<ServiceResponse>(std::move(cb), {named, base::Error(base::NOT_FOUND)});
    } else if (progress.userType() == registerServiceResponseType()) {
        answerLater<ServiceResponse>(std::move(cb), progress.value<ServiceResponse>());
    }
}

void LocalServiceInfoProvider::commandProgress(const ServiceResponse&)
{
}

bool LocalServiceInfoProvider::subscribeOnProgress(const QString& token, ServiceCallback cb)
{
    const std::shared_ptr<base::TaskController> controller = m_runner->getTask(token);
    // An unknown token gives false and the callback is let go without being run.
    return controller && subscribeProgress(controller, std::move(cb));
}

bool LocalServiceInfoProvider::subscribeProgress(const std::shared_ptr<base::TaskController>& controller,
                                                 ServiceCallback cb)
{
    if (!controller)
        return false;
    // The subscription must not keep the provider alive, hence the weak pointer. It works only for
    // a provider owned by a shared_ptr; for any other it is empty and every report would be
    // dropped.
    const std::weak_ptr<ServiceInfoProvider> self = weak_from_this();
    controller->subscribeOnProgress(
        m_runner.get(),
        [self, cb = std::move(cb)](base::RunnableTask::Stage, const QVariant& progress) {
            // The type check comes before the conversion, since value() on a variant of an
            // unrelated type would yield a default response that looks like a real one.
            if (!cb || !self.lock() || progress.userType() != registerServiceResponseType())
                return;
            (*cb)(progress.value<ServiceResponse>());
        },
        base::TaskController::StoppedStages | base::TaskController::WorkingStages | base::TaskController::EveryReport);
    return true;
}

} // namespace remote::service

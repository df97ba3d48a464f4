/*
 * Runs one service command and reports each state it passes through. start leads to runCommand,
 * which finishes a query in one read and leaves a change to the poll timer. Results, errors and
 * the timeout all go through updateResponse, the one place that stores a response, reports it and
 * ends the task. Both timers need the thread's event loop, so they cannot fire while a backend
 * call is blocking it.
 */
#include "remote/services/service/ServiceTask.h"

#include "remote/services/service/ServiceBackend.h"

namespace remote::service {

namespace {

bool isFinal(qint32 stage)
{
    return stage == base::RunnableTask::Completed || stage == base::RunnableTask::Failed;
}

// The pending states and STATE_NONE are not settled, so polling goes on through them.
bool isSettled(qint32 state)
{
    return state == Service::STOPPED || state == Service::RUNNING || state == Service::PAUSED;
}

} // namespace

ServiceTask::ServiceTask(const ServiceRequest& request, std::shared_ptr<const ServiceBackend> backend, Timing timing)
    : m_token(request.token)
    , m_name(request.name)
    , m_command(request.command)
    , m_response(Service(), base::Error())
    , m_backend(std::move(backend))
    , m_timing(timing)
{
    registerServiceResponseType();
    m_timer.setSingleShot(true);
    m_timer.setInterval(m_timing.timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &ServiceTask::onTimeout);
    m_pollTimer.setInterval(m_timing.pollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &ServiceTask::poll);
}

void ServiceTask::start()
{
    m_response.first.stage = Running;
    // Started ahead of the command so that time spent in the backend counts towards the limit; a
    // timeout that falls due during a blocking call is handled after it returns.
    m_timer.start();
    if (m_backend)
        runCommand();
}

void ServiceTask::abort()
{
    base::RunnableTask::abort();
    emit sig_AbortReply();
}

ServiceResponse ServiceTask::responseOf(Service service, Stage stage, const base::Error& error) const
{
    service.token = m_token;
    // Keeps the response tied to its unit when the backend returns a record without a name, or
    // when the record is built here with just a state.
    if (service.name.isEmpty())
        service.name = m_name;
    service.stage = stage;
    return {std::move(service), error};
}

void ServiceTask::runCommand()
{
    const auto cancelled = [this] { return isAborted(); };
    if (ServiceBackend::isQuery(m_command)) {
        const ServiceResponse read = m_backend->queryService(m_name, cancelled);
        updateResponse(responseOf(read.first, Completed, read.second));
        return;
    }
    const base::Error sent = m_backend->runCommand(m_name, m_command, cancelled);
    // No state has been read yet, so the expected one is reported: START gives START_PENDING, and
    // RESTART gives STOP_PENDING because it stops first. If `sent` holds an error, updateResponse
    // turns the stage into Failed.
    Service pending;
    pending.state = Service::commandPendingState(m_command);
    updateResponse(responseOf(pending, Running, sent));
    // A refused command has already ended the task inside updateResponse. Reading the member is
    // still valid then, since deleteLater destroys the object only once control is back in the
    // event loop.
    if (!m_ended)
        m_pollTimer.start();
}

void ServiceTask::poll()
{
    if (m_ended || isAborted())
        return;
    const ServiceResponse read = m_backend->queryService(m_name, [this] { return isAborted(); });
    // A failed read counts as not settled, yet it does not lead to another poll: updateResponse
    // replaces Running with Failed when there is an error.
    const bool settled = read.second.errorCode() == base::OK && isSettled(read.first.state);
    updateResponse(responseOf(read.first, settled ? Completed : Running, read.second));
}

void ServiceTask::updateResponse(const ServiceResponse& response)
{
    if (m_ended)
        return;
    m_response = response;
    // An error outranks the stage passed in, so even a query marked Completed ends as Failed when
    // its read went wrong.
    if (m_response.second.errorCode() != base::OK)
        m_response.first.stage = Failed;
    report();
    if (isFinal(m_response.first.stage)) {
        m_ended = true;
        m_timer.stop();
        m_pollTimer.stop();
        deleteLater();
    }
}

void ServiceTask::report()
{
    setStageProgress(Stage(m_response.first.stage), QVariant::fromValue(m_response));
}

void ServiceTask::onTimeout()
{
    // Keeps the last known state in the failure, so a stop that hangs is reported as STOP_PENDING
    // at stage 7 with the timeout error.
    Service last = m_response.first;
    updateResponse(responseOf(last, Failed,
                              base::Error(base::SERVICE_REQUEST_TIMEOUT,
                                          QStringLiteral("The service did not reach its state in time"))));
}

} // namespace remote::service

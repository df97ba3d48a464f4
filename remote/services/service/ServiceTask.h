#pragma once

#include "foundation/tasks/RunnableTask.h"
#include "remote/services/service/ServiceRecords.h"

#include <QTimer>

#include <memory>

namespace remote::service {

class ServiceBackend;

// How long a service command may take, and how often its state is read.
struct ServiceTaskTiming
{
    int timeoutMs = 10000;
    int pollMs = 250;
};

// One state-change or query command, run on its task thread. Each state is
// handed to updateResponse and reported as a ServiceResponse; the task ends
// itself at stage 6 (done) or 7 (failed). With a backend, start() runs the
// command: a query reads the unit once; a change is handed to the manager,
// reported at stage 3 with the command's pending state, then read every
// `pollMs` until the state settles. A command that has not ended `timeoutMs`
// after start() fails with SERVICE_REQUEST_TIMEOUT. Without a backend the
// task only records its start.
class ServiceTask : public base::RunnableTask
{
    Q_OBJECT
public:
    using Timing = ServiceTaskTiming;

    explicit ServiceTask(const ServiceRequest& request, std::shared_ptr<const ServiceBackend> backend = nullptr,
                         Timing timing = Timing());

    void start() override;
    void abort() override;

    // Takes `response` whole; an error makes it final (stage 7). Reports it,
    // and at stage 6 or 7 stops and schedules the task's deletion. Later
    // responses are ignored. Task thread only.
    void updateResponse(const ServiceResponse& response);
    void report();

    const ServiceResponse& response() const { return m_response; }

signals:
    void sig_AbortReply();

private slots:
    void onTimeout();

private:
    void runCommand();
    void poll();
    // The response with this task's token and name over `service`.
    ServiceResponse responseOf(Service service, Stage stage, const base::Error& error = base::Error()) const;

    QString m_token;
    QString m_name;
    Service::Command m_command;
    ServiceResponse m_response;
    std::shared_ptr<const ServiceBackend> m_backend;
    Timing m_timing;
    // Children, so they move to the task's thread with it.
    QTimer m_timer{this};
    QTimer m_pollTimer{this};
    bool m_ended = false;
};

} // namespace remote::service

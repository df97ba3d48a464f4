/*
 * Serves scripted results under one mutex, while commands can be parked on a semaphore that the
 * test opens. A command is recorded before it waits, so a test can see it in commands() and then
 * release or cancel it.
 */
#include "remote/tests/support/ScriptedServiceBackend.h"

#include <QMutexLocker>

namespace testsupport {

using namespace remote;
using service::Service;

ScriptedServiceBackend::ScriptedServiceBackend(const QStringList& allowed)
    : ServiceBackend(service::ServiceAllowList(allowed))
{
}

service::ServiceListResult ScriptedServiceBackend::listServices(const Cancelled&) const
{
    QMutexLocker lock(&m_mutex);
    return m_list;
}

service::ServiceResponse ScriptedServiceBackend::queryService(const QString& unit, const Cancelled&) const
{
    QMutexLocker lock(&m_mutex);
    m_queried.append(unit);
    // With nothing scripted, whatever unit is asked for is reported as stopped, without an error.
    if (m_queries.isEmpty()) {
        Service named;
        named.name = unit;
        named.state = Service::STOPPED;
        return {named, base::Error()};
    }
    // Takes from the front until one is left: with responses A and B, three queries get A, B, B.
    return m_queries.size() > 1 ? m_queries.takeFirst() : m_queries.first();
}

base::Error ScriptedServiceBackend::runCommand(const QString& unit, Service::Command command,
                                               const Cancelled& cancelled) const
{
    // Copied under the lock, which is dropped before the wait so that the test can still use the
    // other methods. A later holdCommands(false) does not free a command already waiting.
    bool hold = false;
    {
        QMutexLocker lock(&m_mutex);
        m_commands.append({unit, command});
        hold = m_hold;
    }
    // Wakes at least every 50 ms to look for cancellation.
    while (hold && !m_gate.tryAcquire(1, 50)) {
        if (cancelled && cancelled())
            return base::Error(base::CANCELED);
    }
    // Read after the wait, so an error set during the hold counts.
    QMutexLocker lock(&m_mutex);
    return m_commandError;
}

void ScriptedServiceBackend::setList(const service::ServiceListResult& list)
{
    QMutexLocker lock(&m_mutex);
    m_list = list;
}

void ScriptedServiceBackend::setQueries(const QList<service::ServiceResponse>& responses)
{
    QMutexLocker lock(&m_mutex);
    m_queries = responses;
}

void ScriptedServiceBackend::setCommandError(const base::Error& error)
{
    QMutexLocker lock(&m_mutex);
    m_commandError = error;
}

void ScriptedServiceBackend::holdCommands(bool hold)
{
    QMutexLocker lock(&m_mutex);
    m_hold = hold;
}

void ScriptedServiceBackend::release(int count)
{
    // Permits add up: released ahead of time, they let later held commands straight through.
    m_gate.release(count);
}

QList<QPair<QString, Service::Command>> ScriptedServiceBackend::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

QStringList ScriptedServiceBackend::queries() const
{
    QMutexLocker lock(&m_mutex);
    return m_queried;
}

} // namespace testsupport

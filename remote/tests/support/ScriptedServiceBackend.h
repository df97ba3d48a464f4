#pragma once

#include "remote/services/service/ServiceBackend.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QSemaphore>

namespace testsupport {

// A service backend that controls nothing: it answers with what the test
// set and records every command. Queries take the scripted responses in
// turn, the last one again once the others are used. With `holdCommands`
// each command waits until the test releases it (or its task is
// cancelled). Safe to call from any thread.
class ScriptedServiceBackend : public remote::service::ServiceBackend
{
public:
    explicit ScriptedServiceBackend(const QStringList& allowed = {});

    remote::service::ServiceListResult listServices(const Cancelled& cancelled = {}) const override;
    remote::service::ServiceResponse queryService(const QString& unit, const Cancelled& cancelled = {}) const override;
    remote::base::Error runCommand(const QString& unit, remote::service::Service::Command command,
                                   const Cancelled& cancelled = {}) const override;

    void setList(const remote::service::ServiceListResult& list);
    void setQueries(const QList<remote::service::ServiceResponse>& responses);
    void setCommandError(const remote::base::Error& error);
    void holdCommands(bool hold);
    // Lets `count` held commands go on.
    void release(int count);

    QList<QPair<QString, remote::service::Service::Command>> commands() const;
    QStringList queries() const;

private:
    mutable QMutex m_mutex;
    mutable QSemaphore m_gate;
    remote::service::ServiceListResult m_list;
    mutable QList<remote::service::ServiceResponse> m_queries;
    remote::base::Error m_commandError;
    bool m_hold = false;
    mutable QList<QPair<QString, remote::service::Service::Command>> m_commands;
    mutable QStringList m_queried;
};

} // namespace testsupport

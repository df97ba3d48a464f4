/*
 * Answers provider calls from public fields that the test fills, through the one helper answer().
 * Where a call is recorded, that happens before the answer, so with `immediate` set a callback
 * already finds its own call noted. Shell output takes another path: it goes straight to the
 * token's subscriber, whatever `immediate` says.
 */
#include "remote/tests/support/ScriptedSysServices.h"

#include <QTimer>

namespace testsupport {

using namespace remote;

namespace {

// Without a callback nothing is answered, though the caller may already have recorded the call.
// The deferred form copies the result, so a field changed afterwards affects only later calls:
// with `info` set to A, a fetch, then `info` set to B, the callback still gets A. The timer has no
// context object, so the answer does not depend on the provider still existing, but the calling
// thread must run an event loop.
template <typename Result>
void answer(bool immediate, std::shared_ptr<common::Callback<Result>> cb, const Result& result)
{
    if (!cb)
        return;
    if (immediate) {
        (*cb)(result);
        return;
    }
    QTimer::singleShot(0, [cb, result] { (*cb)(result); });
}

} // namespace

void ScriptedSysInfoProvider::fetchSystemInfo(sysinfo::SystemInfoCallback cb)
{
    ++infoCalls;
    answer(immediate, std::move(cb), info);
}

void ScriptedSysInfoProvider::fetchSystemMetrics(sysinfo::SystemMetricsCallback cb)
{
    ++metricsCalls;
    answer(immediate, std::move(cb), metrics);
}

void ScriptedProcessInfoProvider::fetchProcessList(process::ProcessListCallback cb)
{
    ++listCalls;
    answer(immediate, std::move(cb), list);
}

void ScriptedProcessInfoProvider::killProcess(quint32 pid, const QString& name, process::KillCallback cb)
{
    kills.append({pid, name});
    answer(immediate, std::move(cb), killAnswer);
}

void ScriptedShellProvider::startShell(const shell::RemoteShellStartParams& params, shell::ShellStartCallback cb)
{
    starts.append(params);
    answer(immediate, std::move(cb), startAnswer);
}

void ScriptedShellProvider::stopShell(const QString& token, shell::ShellTokenCallback cb)
{
    stops.append(token);
    // The result is built now, so a later change of tokenError does not reach an answer still
    // waiting. The token's subscription stays in place.
    answer(immediate, std::move(cb), shell::ShellTokenResult(token, tokenError));
}

void ScriptedShellProvider::sendInputSequence(const QString& token, const QByteArray& input,
                                              shell::ShellTokenCallback cb)
{
    inputs.append({token, input});
    answer(immediate, std::move(cb), shell::ShellTokenResult(token, tokenError));
}

void ScriptedShellProvider::sendOutputSequence(const QString& token, const shell::ShellOutput& output)
{
    outputs.append({token, output});
    // A token without a subscription gives null, and the output is then only recorded.
    if (const auto subscription = m_subscriptions.value(token))
        (*subscription)(output);
}

void ScriptedShellProvider::subscribeOnOutputSequence(const QString& token, shell::ShellOutputCallback cb)
{
    // One subscriber per token: a second subscription replaces the first.
    m_subscriptions.insert(token, std::move(cb));
}

void ScriptedShellProvider::push(const QString& token, const QByteArray& bytes, const base::Error& error)
{
    // Goes out through the delegate, not through m_subscriptions; with no delegate set the output
    // is dropped.
    if (const auto transmitter = delegate())
        transmitter->sendOutputSequence(token, shell::ShellOutput(bytes, error));
}

void ScriptedServiceInfoProvider::fetchServiceList(service::ServiceListCallback cb)
{
    ++listCalls;
    answer(immediate, std::move(cb), list);
}

void ScriptedServiceInfoProvider::changeServiceState(const QString& name, service::Service::Command command,
                                                     service::ServiceCallback cb)
{
    ++byNameCalls;
    // Shares one list with the other form, in call order: one call by name and two by request give
    // three changes and a byNameCalls of 1.
    changes.append(service::ServiceRequest{QString(), name, command});
    answer(immediate, std::move(cb), response);
}

void ScriptedServiceInfoProvider::changeServiceState(const service::ServiceRequest& request,
                                                     service::ServiceCallback cb)
{
    changes.append(request);
    answer(immediate, std::move(cb), response);
}

void ScriptedServiceInfoProvider::configService(const service::ConfigServiceRequest&, service::ServiceCallback cb)
{
    // Leaves no record; a test sees this call only through its callback.
    answer(immediate, std::move(cb), response);
}

void ScriptedServiceInfoProvider::commandStatus(const QString& token, service::ServiceCallback cb)
{
    statuses.append(token);
    answer(immediate, std::move(cb), response);
}

void ScriptedServiceInfoProvider::commandProgress(const service::ServiceResponse& response)
{
    // The parameter hides the member of the same name, so this stores what was pushed, not the
    // scripted answer.
    pushes.append(response);
}

bool ScriptedServiceInfoProvider::subscribeOnProgress(const QString&, service::ServiceCallback)
{
    // Declines and drops the callback, so progress is seen only in `pushes`.
    return false;
}

void ScriptedSysLogProvider::fetchLogs(syslog::LogListCallback cb)
{
    answer(immediate, std::move(cb), logs);
}

void ScriptedSysLogProvider::fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen,
                                             qint32 readCount, syslog::LogEntriesCallback cb)
{
    pageCalls.append(PageCall{logName, reverseRead, lastSeen, readCount, false, {}});
    // No paging is applied: the scripted page comes back whole, whatever lastSeen and readCount
    // ask for.
    answer(immediate, std::move(cb), page);
}

void ScriptedSysLogProvider::fetchLogEntriesByFilter(const QString& logName, const syslog::LogFilterInfo& filter,
                                                     bool reverseRead, qint32 lastSeen, qint32 readCount,
                                                     syslog::LogEntriesCallback cb)
{
    // The filter is only recorded, not applied; the `true` tells this call from an unfiltered one
    // in the shared list.
    pageCalls.append(PageCall{logName, reverseRead, lastSeen, readCount, true, filter});
    answer(immediate, std::move(cb), page);
}

void ScriptedSysLogProvider::clearLogEntries(const QString& logName, const QString& backupPath,
                                             syslog::LogClearCallback cb)
{
    clears.append({logName, backupPath});
    answer(immediate, std::move(cb), clearAnswer);
}

void ScriptedSysLogProvider::getLogSettings(const QString& logName, syslog::LogSettingsCallback cb)
{
    settingsCalls.append(logName);
    answer(immediate, std::move(cb), settings);
}

} // namespace testsupport

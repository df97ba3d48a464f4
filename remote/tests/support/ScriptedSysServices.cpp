#include "remote/tests/support/ScriptedSysServices.h"

#include <QTimer>

namespace testsupport {

using namespace remote;

namespace {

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
    if (const auto subscription = m_subscriptions.value(token))
        (*subscription)(output);
}

void ScriptedShellProvider::subscribeOnOutputSequence(const QString& token, shell::ShellOutputCallback cb)
{
    m_subscriptions.insert(token, std::move(cb));
}

void ScriptedShellProvider::push(const QString& token, const QByteArray& bytes, const base::Error& error)
{
    if (const auto transmitter = delegate())
        transmitter->sendOutputSequence(token, shell::ShellOutput(bytes, error));
}

} // namespace testsupport

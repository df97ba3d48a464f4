#pragma once

#include "remote/services/process/ProcessInfoProvider.h"
#include "remote/services/service/ServiceInfoProvider.h"
#include "remote/services/shell/ShellProvider.h"
#include "remote/services/syslog/SysLogProvider.h"
#include "remote/services/sysinfo/SysInfoProvider.h"

#include <QList>
#include <QMap>
#include <QPair>

// Providers of the system services that do no work on this machine: they
// answer with what the test set and record every call. Answers come on a
// later event-loop turn, as a real provider's do, unless `immediate` is set.

namespace testsupport {

class ScriptedSysInfoProvider : public remote::sysinfo::SysInfoProvider
{
public:
    ScriptedSysInfoProvider() : SysInfoProvider(LOCAL) {}

    void fetchSystemInfo(remote::sysinfo::SystemInfoCallback cb) override;
    void fetchSystemMetrics(remote::sysinfo::SystemMetricsCallback cb) override;

    remote::sysinfo::SystemInfoResult info;
    remote::sysinfo::SystemMetricsResult metrics;
    bool immediate = false;
    int infoCalls = 0;
    int metricsCalls = 0;
};

class ScriptedProcessInfoProvider : public remote::process::ProcessInfoProvider
{
public:
    ScriptedProcessInfoProvider() : ProcessInfoProvider(LOCAL) {}

    void fetchProcessList(remote::process::ProcessListCallback cb) override;
    void killProcess(quint32 pid, const QString& name, remote::process::KillCallback cb) override;

    remote::process::ProcessListResult list;
    remote::base::Error killAnswer;
    bool immediate = false;
    int listCalls = 0;
    QList<QPair<quint32, QString>> kills;
};

// Plays both sides of a shell: on the serving side `push` sends output
// through the delegate (the transmitter); on the asking side output that
// arrives reaches the subscription of its token.
class ScriptedShellProvider : public remote::shell::ShellProvider
{
public:
    ScriptedShellProvider() : ShellProvider(LOCAL) {}

    void startShell(const remote::shell::RemoteShellStartParams& params, remote::shell::ShellStartCallback cb) override;
    void stopShell(const QString& token, remote::shell::ShellTokenCallback cb) override;
    void sendInputSequence(const QString& token, const QByteArray& input, remote::shell::ShellTokenCallback cb) override;
    void sendOutputSequence(const QString& token, const remote::shell::ShellOutput& output) override;
    void subscribeOnOutputSequence(const QString& token, remote::shell::ShellOutputCallback cb) override;

    // Output of a shell this side runs, to the peer.
    void push(const QString& token, const QByteArray& bytes, const remote::base::Error& error = {});

    remote::shell::ShellStartResult startAnswer;
    remote::base::Error tokenError; // for stop and input
    bool immediate = false;
    QList<remote::shell::RemoteShellStartParams> starts;
    QStringList stops;
    QList<QPair<QString, QByteArray>> inputs;
    QList<QPair<QString, remote::shell::ShellOutput>> outputs;

private:
    QMap<QString, remote::shell::ShellOutputCallback> m_subscriptions;
};

// Answers every service call with `response` (the list with `list`) and
// records the calls; pushes reach `pushes`.
class ScriptedServiceInfoProvider : public remote::service::ServiceInfoProvider
{
public:
    ScriptedServiceInfoProvider() : ServiceInfoProvider(LOCAL) {}

    void fetchServiceList(remote::service::ServiceListCallback cb) override;
    void changeServiceState(const QString& name, remote::service::Service::Command command,
                            remote::service::ServiceCallback cb) override;
    void changeServiceState(const remote::service::ServiceRequest& request, remote::service::ServiceCallback cb) override;
    void configService(const remote::service::ConfigServiceRequest& request, remote::service::ServiceCallback cb) override;
    void commandStatus(const QString& token, remote::service::ServiceCallback cb) override;
    void commandProgress(const remote::service::ServiceResponse& response) override;
    bool subscribeOnProgress(const QString& token, remote::service::ServiceCallback cb) override;

    remote::service::ServiceListResult list;
    remote::service::ServiceResponse response;
    bool immediate = false;
    int listCalls = 0;
    // Both forms of changeServiceState; the by-name one with an empty token.
    QList<remote::service::ServiceRequest> changes;
    int byNameCalls = 0;
    QStringList statuses;
    QList<remote::service::ServiceResponse> pushes;
};

// Answers the five log calls with what the test set and records their
// arguments.
class ScriptedSysLogProvider : public remote::syslog::SysLogProvider
{
public:
    struct PageCall
    {
        QString logName;
        bool reverseRead = false;
        qint32 lastSeen = 0;
        qint32 readCount = 0;
        bool filtered = false;
        remote::syslog::LogFilterInfo filter;
    };

    ScriptedSysLogProvider() : SysLogProvider(LOCAL) {}

    void fetchLogs(remote::syslog::LogListCallback cb) override;
    void fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount,
                         remote::syslog::LogEntriesCallback cb) override;
    void fetchLogEntriesByFilter(const QString& logName, const remote::syslog::LogFilterInfo& filter, bool reverseRead,
                                 qint32 lastSeen, qint32 readCount, remote::syslog::LogEntriesCallback cb) override;
    void clearLogEntries(const QString& logName, const QString& backupPath, remote::syslog::LogClearCallback cb) override;
    void getLogSettings(const QString& logName, remote::syslog::LogSettingsCallback cb) override;

    remote::syslog::LogListResult logs;
    remote::syslog::LogEntriesResult page;
    remote::base::Error clearAnswer;
    remote::syslog::LogSettingsResult settings;
    bool immediate = false;
    QList<PageCall> pageCalls;
    QList<QPair<QString, QString>> clears;
    QStringList settingsCalls;
};

} // namespace testsupport

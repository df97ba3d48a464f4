#pragma once

#include "remote/client/RemotingClient.h"
#include "remote/services/process/ProcessInfoProvider.h"
#include "remote/services/sysinfo/SysInfoProvider.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/ProsodyServer.h"

#include <QJsonObject>
#include <QXmppClient.h>

#include <memory>

class HostThread;

// The whole road of "proc-list" and "sysinfo-metrics" on one loopback prosody
// of its own: the console's RemotingClient, and two devices to ask, the host
// program in this process on a thread of its own (as it has its own GUI
// thread in its own process) and a FakeHost that answers with a body made
// beforehand. GUI thread.
class SessionRoad
{
public:
    SessionRoad();
    ~SessionRoad();

    // Starts the server, signs everyone in and opens an info and a process
    // session to each device.
    bool start(QString& error);

    // What the FakeHost answers, as the host's handlers write it.
    void setEchoAnswers(const remote::process::ProcessList& list, const remote::sysinfo::SystemMetrics& metrics);

    // One call to callback in ms, or a negative value with `error` set.
    double hostList(QString& error, size_t* entries = nullptr);
    double hostMetrics(QString& error);
    double echoList(QString& error);
    double echoMetrics(QString& error);

    // The longest gap of a 1 ms timer on the host's thread, from watchHost()
    // to hostGap().
    void watchHost();
    double hostGap();

private:
    struct Device
    {
        std::shared_ptr<remote::process::ProcessInfoProvider> processes;
        std::shared_ptr<remote::sysinfo::SysInfoProvider> info;
    };
    bool open(const QString& jid, Device& device, QString& error);
    static double list(Device& device, QString& error, size_t* entries);
    static double metrics(Device& device, QString& error);

    testsupport::ProsodyServer m_server;
    std::unique_ptr<QXmppClient> m_console;
    std::shared_ptr<remote::proto::RemoteSessionManager> m_manager;
    remote::client::RemotingClient::_ptr m_client;
    std::unique_ptr<HostThread> m_hostThread;
    std::unique_ptr<testsupport::FakeAgent> m_agent;
    std::unique_ptr<testsupport::FakeHost> m_echo;
    QJsonObject m_listAnswer;
    QJsonObject m_metricsAnswer;
    Device m_host;
    Device m_fake;
    std::vector<remote::client::ConnectionToHost::_ptr> m_connections;
};

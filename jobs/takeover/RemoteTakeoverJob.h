#pragma once

#include "jobs/core/RemoteJobPolicy.h"
#include "jobs/takeover/TakeoverJob.h"
#include "remote/client/RemotingClient.h"

// A takeover over the remote-session protocol (variants 3 and 4): a
// remote-takeover session to the device's agent, authenticated by the
// link's token and carrying the takeover settings. The viewer starts when
// the device's host process reports "ready"; "restart" starts the session
// anew. The session's end ends the takeover, unless a lost session of a
// linked job restarts it.
class RemoteTakeoverJob : public TakeoverJob, public RemoteJobPolicy
{
    Q_OBJECT

public:
    RemoteTakeoverJob();
    ~RemoteTakeoverJob() override;

    // Before the job runs; without a client the job has no connection.
    void setClient(remote::client::RemotingClient::_ptr client) { m_client = std::move(client); }

protected:
    void proceed() override;
    void doStop(remote::proto::SessionError error) override;
    void doRestart() override;

private:
    void onPolicyProgress(ConnectionJobProgress progress, remote::proto::SessionError sessionError) override;
    void onPolicyHostReport(const QJsonObject& status) override;
    void openConnection();

    remote::client::RemotingClient::_ptr m_client;
};

#pragma once

#include "jobs/data/RemoteDataJob.h"

#include <functional>

// The job of one file-transfer session with a device. Its file manager
// window opens as soon as the device accepts the session (approval still
// to come), when the negotiated contents hold remote-file, and closes when
// the job finishes; the window holds the job and finishes it when the user
// closes it.
class RemoteFileJob : public RemoteDataJob
{
    Q_OBJECT

public:
    RemoteFileJob();

    RemoteToolType tool() const override { return RemoteToolType::RemoteFile; }

    // Asks the portal for the relay address of file transfers; calls back
    // later, or at once with "" when there is no portal.
    void getRelayUrl(const std::function<void(const QString&)>& callback) const;
    // The address fetched before the first connection.
    const QString& relayUrl() const { return m_relayUrl; }

protected:
    void prepareConnection(std::function<void()> ready) override;
    ConnectionPtr openConnection(remote::client::RemotingClient& client, const QString& jid,
                                 const QJsonObject& auth) override;
    void doOnConnecting() override;
    void doRaiseWindow() override;
    void doFinish() override;

private:
    QString m_relayUrl;
};

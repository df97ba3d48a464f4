#pragma once

#include "jobs/core/ConnectionJob.h"
#include "jobs/core/RemoteJobPolicy.h"
#include "remote/client/RemotingClient.h"

#include <QJsonObject>

#include <functional>
#include <memory>

namespace jobs {
class JobWindow;
}
namespace portal {
class PortalRequests;
}
namespace qmltransport {
class QmlResponse;
}
namespace remote::client {
class RemoteConnectionToHost;
}

// A job whose session carries data services (file transfer, device
// information). Its start: the session token from the portal's link for
// the tool (or from a link given at init), then a session to the agent of
// the device-list JID with the resource that the device's presence names,
// authenticated by {"token": the link's token}. The link names no address
// the console would use: only its token counts.
class RemoteDataJob : public ConnectionJob, public RemoteJobPolicy
{
    Q_OBJECT

public:
    // `linkText`: a session link whose token opens the session; without a
    // valid one the job asks the portal. Without a client the job has no
    // connection. The job keeps the portal only weakly.
    void init(const QString& deviceToken, const QString& linkText, remote::client::RemotingClient::_ptr client,
              const std::shared_ptr<portal::PortalRequests>& portal);

    // The session's connection; empty while there is none.
    std::shared_ptr<remote::client::RemoteConnectionToHost> connection() const;

    // The token of a link answer: its data is the link text or {"link"}.
    static QString linkToken(const qmltransport::QmlResponse& answer);

protected:
    explicit RemoteDataJob(QObject* parent = nullptr);

    std::shared_ptr<portal::PortalRequests> portal() const { return m_portal.lock(); }

    // Runs once the token is known, before the first connection; calls
    // `ready` when the job may connect.
    virtual void prepareConnection(std::function<void()> ready) { ready(); }
    virtual ConnectionPtr openConnection(remote::client::RemotingClient& client, const QString& jid,
                                         const QJsonObject& auth) = 0;

    // Shows the job's window and marks the job linked; a host without a
    // window ends the job.
    void showWindow(jobs::JobWindow* window);

    void doStart() override;
    void doStop(remote::proto::SessionError error) override;
    void doRestart() override;

private:
    void onPolicyProgress(ConnectionJobProgress progress, remote::proto::SessionError sessionError) override;
    void onLinkAnswer(const qmltransport::QmlResponse& answer);
    void connectToDevice();
    void prepareThenConnect();

    remote::client::RemotingClient::_ptr m_client;
    std::weak_ptr<portal::PortalRequests> m_portal;
    QString m_linkToken;
    // The agent resource last seen; kept for restarts while the device
    // shows no presence.
    QString m_resource;
};

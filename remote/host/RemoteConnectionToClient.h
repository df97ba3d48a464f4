#pragma once

#include "remote/handler/SessionDataDispatcher.h"
#include "remote/host/ConnectionToClient.h"
#include "remote/host/HostProviders.h"
#include "remote/host/SessionLimits.h"
#include "remote/proto/RemoteSession.h"

#include <memory>

namespace remote::host {

// The connection of every session but a takeover: it follows the session's
// states (AUTHENTICATING, AUTHENTICATED, SUSPENDED and CLOSED reach the
// state handler; RESUMING leaves "connected" as it was), answers expiry by
// the session's idle time, and installs the data dispatcher that serves the
// negotiated contents from the host's providers. GUI thread.
class RemoteConnectionToClient : public ConnectionToClient, public proto::Session::StateHandler
{
public:
    // Serves remote-info, remote-file (only with a shared folder),
    // remote-process and remote-service, one handler per content, made when
    // the session is authenticated; other contents get none and their
    // requests "Data content is not supported". The peer's payload cannot
    // choose the account the work runs under: its "impersonation" is
    // dropped and the host's own content set gives it (none by default). An
    // answer whose encoded body would pass the answer budget becomes FAIL
    // "Answer too large", so a long list cannot make the server drop the
    // host's connection (prosody refuses stanzas above 256 KiB).
    class RemoteDispatcher : public handler::SessionDataDispatcher
    {
    public:
        static constexpr int kAnswerBudgetBytes = 240 * 1024;

        RemoteDispatcher(std::shared_ptr<const HostProviders> providers,
                         std::shared_ptr<const proto::RemoteConfig> ownContents);

        void doStart() override;
        void handle(MessagePtr message, ReplyFunction reply) override;

        // Bytes the body takes in the stanza.
        static int encodedSize(const proto::MessageData& data);

    private:
        QJsonObject hostPayload(proto::ContentType content, QJsonObject payload) const;

        std::shared_ptr<const HostProviders> m_providers;
        std::shared_ptr<const proto::RemoteConfig> m_ownContents;
    };

    // Without providers it serves what a default HostProviders does.
    explicit RemoteConnectionToClient(const std::shared_ptr<proto::Session>& session,
                                      std::shared_ptr<const HostProviders> providers = nullptr,
                                      std::shared_ptr<const proto::RemoteConfig> ownContents = nullptr,
                                      ExpiryLimits expiry = ExpiryLimits());
    ~RemoteConnectionToClient() override;

    void setStateHandler(ConnectionToClient::StateHandler* handler) override { m_stateHandler = handler; }
    std::shared_ptr<proto::Session> session() override { return m_session; }
    void Disconnect(proto::SessionError error) override;
    bool suspend() override;
    // AUTHENTICATED, protocol 2, a console peer and the session's
    // suspend-on-connection-loss flag.
    bool isSuspensionPossible() const override;
    bool isExpired() override;
    bool isConnected() override { return m_connected; }
    QString connectionId() const override;
    QJsonObject toJson() override;

    void onStateChanged(proto::Session::State previous, proto::Session::State current) override;

    // Whether a session idle for `idleMs` (-1: its clock never ran) in
    // `state` has expired.
    static bool isExpiredAfter(proto::Session::State state, qint64 idleMs, const ExpiryLimits& limits);

    const std::shared_ptr<RemoteDispatcher>& dispatcher() const { return m_dispatcher; }

private:
    bool m_connected = false;
    std::shared_ptr<proto::RemoteSession> m_session;
    std::shared_ptr<RemoteDispatcher> m_dispatcher;
    ConnectionToClient::StateHandler* m_stateHandler = nullptr;
    ExpiryLimits m_expiry;
};

} // namespace remote::host

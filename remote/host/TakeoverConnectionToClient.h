#pragma once

#include "remote/host/ConnectionToClient.h"
#include "remote/host/HostObserver.h"
#include "remote/host/HostTransmitter.h"
#include "remote/proto/Session.h"

#include <QElapsedTimer>

#include <memory>

namespace remote::host {

// The connection of a takeover session. It picks the session-info handler
// that serves the takeover (the viewer link's SlaveHostHandler when the
// content's control lists lumov over webrtc, else a RavuzeHostHandler on the
// screen host), turns the host's events into connection events for its
// owner, and reports itself expired when the client does not authenticate
// within 150000 ms of acceptance or reach the screen host within 60000 ms
// of authentication (or of leaving it). GUI thread.
class TakeoverConnectionToClient : public ConnectionToClient,
                                   public proto::Session::StateHandler,
                                   public HostObserver::StateHandler
{
public:
    static constexpr qint64 kInitializingLimitMs = 10000;
    static constexpr qint64 kAuthenticationLimitMs = 150000;
    static constexpr qint64 kConnectLimitMs = 60000;

    TakeoverConnectionToClient(const std::shared_ptr<proto::Session>& session,
                               const std::weak_ptr<HostTransmitter>& transmitter);
    ~TakeoverConnectionToClient() override;

    void setStateHandler(ConnectionToClient::StateHandler* handler) override { m_stateHandler = handler; }
    std::shared_ptr<proto::Session> session() override { return m_session; }
    void Disconnect(proto::SessionError error) override;
    bool isExpired() override;
    bool isConnected() override { return m_connected; }
    QString connectionId() const override;
    QJsonObject toJson() override;

    void onStateChanged(proto::Session::State previous, proto::Session::State current) override;

    void onHostConnected() override {}
    void onHostError() override;
    void onHostDisconnected() override;
    void onHostClientConnected() override;
    void onHostClientUpdated() override {}
    void onHostClientDisconnected(proto::SessionError error) override;

    // Whether the connection has expired in `state` with the expiry clock at
    // `clockMs` (-1: stopped) and `sinceCreatedMs` since construction.
    static bool isExpiredAfter(proto::Session::State state, qint64 clockMs, qint64 sinceCreatedMs);

    const std::shared_ptr<handler::SessionInfoHandler>& infoHandler() const { return m_infoHandler; }

private:
    void channelsDown();

    bool m_connected = false;
    std::shared_ptr<proto::Session> m_session;
    ConnectionToClient::StateHandler* m_stateHandler = nullptr;
    std::shared_ptr<handler::SessionInfoHandler> m_infoHandler;
    QElapsedTimer m_expiry;
    // A session that never leaves INITIALIZING expires from here.
    QElapsedTimer m_created;
};

} // namespace remote::host

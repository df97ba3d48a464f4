#pragma once

#include "remote/handler/SessionHandler.h"
#include "remote/host/DelayedSteps.h"
#include "remote/host/HostObserver.h"
#include "remote/host/HostTransmitter.h"

#include <atomic>
#include <functional>
#include <memory>

namespace remote::host {

// The session-info handler of a takeover served by the screen-host program:
// once the client is authenticated it starts a host session on the screen
// host, tells the client {"Pellor": {"status": "ready" | "restart"}} when the
// host's signalling is up, and passes the host's client events to the
// takeover connection, its observer. The last live handler stops the host
// session. Always owned through a shared pointer; GUI thread.
class RavuzeHostHandler : public handler::SessionInfoHandler,
                          public HostTransmitter::StateHandler,
                          public std::enable_shared_from_this<RavuzeHostHandler>
{
public:
    RavuzeHostHandler(const std::weak_ptr<HostTransmitter>& transmitter, HostObserver::StateHandler* observer);
    ~RavuzeHostHandler() override;

    void init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType clientType) override;
    void start(const QString& sessionId, SendFunction send) override;
    void pause() override {}
    void handle(MessagePtr, ReplyFunction) override {}
    void handleReply(MessagePtr, const base::Error&) override {}

    void onHostSignalingConnected(bool restart) override;
    void onHostSignalingDisconnected() override {}
    void onHostClientConnected() override;
    void onHostClientDisconnected(int reason) override;

    // On a later event-loop turn; dropped if this handler goes first.
    void runDelayed(std::function<void()> step);

    static int liveHandlers() { return s_counter.load(); }

private:
    SendFunction m_send;
    QString m_sessionId;
    std::weak_ptr<HostTransmitter> m_transmitter;
    std::shared_ptr<proto::RemoteConfig> m_config;
    DelayedSteps m_delayed;
    HostObserver::StateHandler* m_observer;

    static std::atomic_int s_counter;
};

} // namespace remote::host

#pragma once

#include "remote/handler/SessionHandler.h"
#include "remote/host/DelayedSteps.h"
#include "remote/host/HostObserver.h"

#include <QObject>

#include <functional>
#include <memory>

namespace remote::host {

// The session-info handler of a takeover that runs over the viewer link: it
// turns the peer's channel reports {"channel": "connected" | "updated" |
// "disconnected", "data"} (compared case-sensitively) into the screen-host
// events of the takeover connection, its observer. It answers nothing.
// Always owned through a shared pointer; GUI thread.
class SlaveHostHandler : public handler::SessionInfoHandler, public std::enable_shared_from_this<SlaveHostHandler>
{
public:
    explicit SlaveHostHandler(HostObserver::StateHandler* observer);
    ~SlaveHostHandler() override;

    void init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType clientType) override;
    void start(const QString& sid, SendFunction send) override;
    void pause() override {}
    void handle(MessagePtr message, ReplyFunction reply) override;
    void handleReply(MessagePtr, const base::Error&) override {}

    // On a later event-loop turn; dropped if this handler goes first.
    void runDelayed(std::function<void()> step);

    void setObserver(HostObserver::StateHandler* observer) { m_observer = observer; }
    const QString& sessionId() const { return m_sid; }
    const std::shared_ptr<proto::RemoteConfig>& config() const { return m_config; }
    const SendFunction& sender() const { return m_send; }

private:
    SendFunction m_send;
    QString m_sid;
    std::shared_ptr<proto::RemoteConfig> m_config;
    DelayedSteps m_delayed;
    HostObserver::StateHandler* m_observer;
};

} // namespace remote::host

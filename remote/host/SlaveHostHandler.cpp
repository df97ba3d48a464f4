/*
 * Translates the peer's channel reports into calls on the observer, which is held as a plain
 * pointer and not owned. init() and start() only store what they are given; nothing is sent from
 * here.
 */
#include "remote/host/SlaveHostHandler.h"

#include "remote/helper/SessionFields.h"
#include "remote/proto/MessageJson.h"

namespace remote::host {

SlaveHostHandler::SlaveHostHandler(HostObserver::StateHandler* observer)
    : m_observer(observer)
{
}

SlaveHostHandler::~SlaveHostHandler() = default;

void SlaveHostHandler::init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType)
{
    m_config = config;
}

void SlaveHostHandler::start(const QString& sid, SendFunction send)
{
    m_sid = sid;
    m_send = std::move(send);
}

void SlaveHostHandler::handle(MessagePtr message, ReplyFunction)
{
    // Without an observer the report is dropped, not queued. A channel value that matches none of
    // the three names is ignored as well.
    if (!message || !m_observer)
        return;
    const QString channel = message->json.value(helper::CHANNEL_FIELD).toString();
    if (channel == helper::CHANNEL_CONNECTED)
        m_observer->onHostClientConnected();
    else if (channel == helper::CHANNEL_DISCONNECTED)
        m_observer->onHostClientDisconnected(proto::OK);
    else if (channel == helper::CHANNEL_UPDATED)
        m_observer->onHostClientUpdated();
}

void SlaveHostHandler::runDelayed(std::function<void()> step)
{
    m_delayed.run(std::move(step));
}

} // namespace remote::host

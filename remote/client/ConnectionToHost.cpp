#include "remote/client/ConnectionToHost.h"

#include "remote/helper/SessionFields.h"

namespace remote::client {

QJsonObject ConnectionToHost::toJson() const
{
    const auto current = session();
    if (!current)
        return {};
    QJsonObject json = current->toJson();
    json.insert(helper::CONNECTION_ACTIVE_FIELD, m_ready);
    json.insert(helper::CONNECTION_STATE_FIELD, static_cast<int>(m_state));
    return json;
}

std::shared_ptr<proto::RemoteConfig> ConnectionToHost::config() const
{
    const auto current = session();
    return current ? current->config() : nullptr;
}

void ConnectionToHost::addObserver(const std::shared_ptr<StateHandler>& observer)
{
    if (observer)
        m_observers.append(observer);
}

void ConnectionToHost::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    // A connection not owned by a shared pointer has no one to tell.
    const auto self = weak_from_this().lock();
    if (!self)
        return;
    const ConnectionObservable observers = m_observers;
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock())
            observer->onConnectionStateChanged(self, state);
    }
}

void ConnectionToHost::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    const auto self = weak_from_this().lock();
    if (!self)
        return;
    const ConnectionObservable observers = m_observers;
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock())
            observer->onConnectionReady(self, ready);
    }
}

} // namespace remote::client

/*
 * Holds the state and readiness that the kinds of connection share and passes changes on to the
 * observers. Subclasses call setState, setReady and reportHost, which all go through
 * notifyObservers; session data is read through the virtual session(), which may give null.
 */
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
    // Null is ignored, but nothing checks for duplicates: an observer added twice is told twice.
    if (observer)
        m_observers.append(observer);
}

template <typename Call>
void ConnectionToHost::notifyObservers(Call call)
{
    // The strong pointer also keeps this connection alive until the last observer has been told,
    // even if one of them drops the other references.
    const auto self = weak_from_this().lock();
    if (!self)
        return;
    // A snapshot: an observer may add or drop observers while being told.
    const ConnectionObservable observers = m_observers;
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock())
            call(*observer, self);
    }
}

void ConnectionToHost::setState(State state)
{
    if (state == m_state)
        return;
    // Stored before the observers are told, so one that asks state() during the call gets the new
    // value.
    m_state = state;
    notifyObservers([state](StateHandler& observer, const std::shared_ptr<ConnectionToHost>& self) {
        observer.onConnectionStateChanged(self, state);
    });
}

void ConnectionToHost::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    notifyObservers([ready](StateHandler& observer, const std::shared_ptr<ConnectionToHost>& self) {
        observer.onConnectionReady(self, ready);
    });
}

void ConnectionToHost::reportHost(const QJsonObject& status)
{
    notifyObservers([&status](StateHandler& observer, const std::shared_ptr<ConnectionToHost>& self) {
        observer.onConnectionHostReport(self, status);
    });
}

} // namespace remote::client

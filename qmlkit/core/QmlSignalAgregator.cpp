#include "qmlkit/core/QmlSignalAgregator.h"

namespace qml {

QmlSignalAgregator::QmlSignalAgregator(QObject* parent)
    : QObject(parent)
{
}

QmlSignalAgregator::~QmlSignalAgregator() = default;

bool QmlSignalAgregator::notificationEnabled() const
{
    return m_notificationEnabled;
}

void QmlSignalAgregator::setNotificationEnabled(bool enabled)
{
    if (enabled == m_notificationEnabled)
        return;
    m_notificationEnabled = enabled;
    emit notificationEnabledChanged();
    if (enabled)
        notify();
}

void QmlSignalAgregator::enqueue(const SignalDescriptor& descriptor, std::function<void()> call)
{
    auto found = m_index.find(descriptor);
    if (found != m_index.end()) {
        m_queue.erase(found->second);
        found->second = m_nextNumber;
    } else {
        m_index.emplace(descriptor, m_nextNumber);
    }
    m_queue.emplace(m_nextNumber, std::move(call));
    ++m_nextNumber;
}

void QmlSignalAgregator::notify()
{
    // Emissions made by receivers during the replay while disabled wait for
    // the next replay: the pending calls are taken out before any runs.
    auto pending = std::move(m_queue);
    m_queue.clear();
    m_index.clear();
    m_nextNumber = 0;
    for (auto& entry : pending) {
        auto call = entry.second;
        call();
    }
}

} // namespace qml

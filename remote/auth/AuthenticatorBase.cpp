/*
 * Provides the event plumbing for the concrete authenticators. Channel messages and deferred calls
 * both run through m_context on a later event loop turn, and both check a weak reference to
 * m_alive first, so neither reaches an authenticator that has been destroyed.
 */
#include "remote/auth/AuthenticatorBase.h"

#include <QTimer>
#include <QtDebug>

namespace remote::proto {

AuthenticatorBase::AuthenticatorBase(signaling::AuthRemoteInterface* channel, const QJsonObject&)
    : m_alive(std::make_shared<bool>(true))
    , m_context(std::make_unique<QObject>())
    , m_channel(channel)
{
}

AuthenticatorBase::~AuthenticatorBase()
{
    if (m_observerConnection)
        QObject::disconnect(m_observerConnection);
    qDebug("AuthenticatorBase::~AuthenticatorBase()");
    // Calls already queued in the context must not run into a dead object.
    m_context.release()->deleteLater();
    // The context outlives this object until its deferred deletion, so a queued call can still
    // fire; it then finds the flag expired and does nothing.
    m_alive.reset();
}

// Leaves m_state as it is; a subclass that can start over has to set it itself.
void AuthenticatorBase::resetAuthenticator()
{
    clearAuthKey();
    clearResolveReasons();
}

void AuthenticatorBase::clearResolveReasons()
{
    m_acceptingReason = 0;
    m_rejectionReason = 0;
}

void AuthenticatorBase::registerObserver(std::function<void(QJsonObject)> observer)
{
    if (!m_channel || !m_context)
        return;
    // One observer at a time: a new one replaces the old, so an answer is not delivered twice
    // after repeated registration.
    if (m_observerConnection)
        QObject::disconnect(m_observerConnection);
    std::weak_ptr<bool> alive = m_alive;
    // Queued, so the observer does not run inside the channel's emit, even when the answer comes
    // during sendToHost().
    m_observerConnection = QObject::connect(
        m_channel.data(), &signaling::AuthRemoteInterface::sigSendToClient, m_context.get(),
        [alive, observer = std::move(observer)](QJsonObject message) {
            if (alive.lock() && observer)
                observer(message);
        },
        Qt::QueuedConnection);
}

void AuthenticatorBase::unregisterObserver()
{
    if (m_context && m_observerConnection)
        QObject::disconnect(m_observerConnection);
}

void AuthenticatorBase::runDelayed(std::function<void()> call)
{
    if (!m_context)
        return;
    std::weak_ptr<bool> alive = m_alive;
    QTimer::singleShot(0, m_context.get(), [alive, call = std::move(call)] {
        if (alive.lock() && call)
            call();
    });
}

void AuthenticatorBase::sendToHost(const QJsonObject& message)
{
    // Without a channel the message is dropped silently and the caller gets no sign of it.
    if (m_channel)
        m_channel->sendToHost(message);
}

} // namespace remote::proto

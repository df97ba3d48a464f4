#pragma once

#include "remote/auth/Authenticator.h"
#include "remote/signaling/AuthRemoteInterface.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace remote::proto {

// Common state of every concrete authenticator: the decision, the key, the
// deferred calls and the link to an in-process validation channel.
class AuthenticatorBase : public Authenticator
{
public:
    AuthenticatorBase(signaling::AuthRemoteInterface* channel, const QJsonObject& data);
    ~AuthenticatorBase() override;

    State state() const override { return m_state; }
    bool started() const override { return m_state == WAITING_MESSAGE; }
    int accepting_reason() const override { return m_acceptingReason; }
    int rejection_reason() const override { return m_rejectionReason; }
    QString authKey() const override { return m_authKey; }
    void resetAuthenticator() override;

    void clearAuthKey() { m_authKey.clear(); }
    void clearResolveReasons();

    void registerObserver(std::function<void(QJsonObject)> observer);
    void unregisterObserver();
    // On a later turn of the event loop; dropped once this authenticator is gone.
    void runDelayed(std::function<void()> call);
    void sendToHost(const QJsonObject& message);

protected:
    QString m_hostName;
    QString m_hostData;
    State m_state = MESSAGE_READY;
    QString m_authKey;
    qint32 m_acceptingReason = 0;
    qint32 m_rejectionReason = 0;
    QMetaObject::Connection m_observerConnection;
    std::shared_ptr<bool> m_alive;
    std::unique_ptr<QObject> m_context;
    QPointer<signaling::AuthRemoteInterface> m_channel;
};

} // namespace remote::proto

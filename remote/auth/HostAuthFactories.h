#pragma once

#include "remote/auth/Authenticator.h"
#include "remote/signaling/AuthRemoteInterface.h"

#include <QPointer>

namespace remote::proto {

// Both give authenticators only for sessions the peer opens: an
// authenticator that decides about a peer has no place in a session this
// side opens. The validation channel serves the inner (token) step, the
// approval channel the outer one; a channel that is gone is passed as none,
// and the session then runs into its own time limit.

// Makes VeskHostAuthenticator over VeskValidatingAuthenticator.
class VeskHostAuthFactory : public AuthenticatorFactory
{
public:
    VeskHostAuthFactory(signaling::AuthRemoteInterface* validation, signaling::AuthRemoteInterface* approval);

    std::unique_ptr<Authenticator> CreateAuthenticator(const QJsonObject& data) override;
    std::unique_ptr<Authenticator> CreateIncomingAuthenticator(const QJsonObject& data) override;

    // Whether the one-step path (approval without a token) may admit a
    // peer; off unless a host asks for it.
    void setOneStepAllowed(bool allowed) { m_oneStepAllowed = allowed; }
    bool oneStepAllowed() const { return m_oneStepAllowed; }

private:
    QPointer<signaling::AuthRemoteInterface> m_validation;
    QPointer<signaling::AuthRemoteInterface> m_approval;
    bool m_oneStepAllowed = false;
};

// Makes AccessHostAuthenticator over ValidatingAuthenticator.
class HostAuthFactory : public AuthenticatorFactory
{
public:
    HostAuthFactory(signaling::AuthRemoteInterface* validation, signaling::AuthRemoteInterface* approval);

    std::unique_ptr<Authenticator> CreateAuthenticator(const QJsonObject& data) override;
    std::unique_ptr<Authenticator> CreateIncomingAuthenticator(const QJsonObject& data) override;

private:
    QPointer<signaling::AuthRemoteInterface> m_validation;
    QPointer<signaling::AuthRemoteInterface> m_approval;
};

} // namespace remote::proto

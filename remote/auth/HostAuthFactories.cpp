/*
 * Builds the host's two-step authenticators for incoming sessions: a validating authenticator on
 * the validation channel, wrapped in one that asks the approval channel. Each session gets its own
 * pair, while the channels are shared and not owned.
 */
#include "remote/auth/HostAuthFactories.h"

#include "remote/auth/HostAuthenticators.h"
#include "remote/auth/ValidatingAuthenticators.h"

namespace remote::proto {

VeskHostAuthFactory::VeskHostAuthFactory(signaling::AuthRemoteInterface* validation,
                                         signaling::AuthRemoteInterface* approval)
    : m_validation(validation)
    , m_approval(approval)
{
}

// Null tells the caller that this host role cannot open a session itself.
std::unique_ptr<Authenticator> VeskHostAuthFactory::CreateAuthenticator(const QJsonObject&)
{
    return nullptr;
}

std::unique_ptr<Authenticator> VeskHostAuthFactory::CreateIncomingAuthenticator(const QJsonObject& data)
{
    // The one-step setting is passed by value, so a later setOneStepAllowed() affects new sessions
    // only. A destroyed channel reads as null from its QPointer.
    return std::make_unique<VeskHostAuthenticator>(std::make_unique<VeskValidatingAuthenticator>(m_validation.data()),
                                                   m_approval.data(), data, m_oneStepAllowed);
}

HostAuthFactory::HostAuthFactory(signaling::AuthRemoteInterface* validation, signaling::AuthRemoteInterface* approval)
    : m_validation(validation)
    , m_approval(approval)
{
}

std::unique_ptr<Authenticator> HostAuthFactory::CreateAuthenticator(const QJsonObject&)
{
    return nullptr;
}

std::unique_ptr<Authenticator> HostAuthFactory::CreateIncomingAuthenticator(const QJsonObject& data)
{
    // There is no one-step setting here, as this authenticator requires both steps.
    return std::make_unique<AccessHostAuthenticator>(std::make_unique<ValidatingAuthenticator>(m_validation.data()),
                                                     m_approval.data(), data);
}

} // namespace remote::proto

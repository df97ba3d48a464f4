#pragma once

#include "remote/auth/AuthenticatorBase.h"

namespace remote::proto {

// The console's side: proves its right to the device with a digest of the
// job's token, then waits turn by turn until the device decides.
class VeskClientAuthenticator : public AuthenticatorBase
{
public:
    static const QString kAuthMethod;
    static const QString kAwaitingApproval;
    static const QString kTokenField;

    explicit VeskClientAuthenticator(const QJsonObject& data);

    QJsonObject GetNextMessage() override;
    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    void resetAuthenticator() override;

private:
    bool m_firstMessagePending = true;
    QString m_userToken;
};

class VeskClientAuthFactory : public AuthenticatorFactory
{
public:
    std::unique_ptr<Authenticator> CreateAuthenticator(const QJsonObject& data) override;
};

} // namespace remote::proto

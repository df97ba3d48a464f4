#pragma once

#include "remote/auth/AuthenticatorBase.h"

namespace remote::proto {

// The host's first step: the peer's "user-token" goes with the session's
// JSON to the authorisation service, whose answer {"sid", "auth-key"} is
// taken for this session only. The token must equal the lower-case SHA-1 of
// the key (Latin-1); then this side makes a fresh key of its own and sends
// it as {"auth-key"}. Rejection reasons: 3 no token, 2 no key in the answer,
// 1 a token that does not match.
class TokenCheckingAuthenticator : public AuthenticatorBase
{
public:
    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;
    void setData(const QJsonObject& data) override;

protected:
    // `deferRefusal`: whether the completion of a message without a token
    // runs on a later turn (otherwise inside the call).
    TokenCheckingAuthenticator(signaling::AuthRemoteInterface* validation, bool deferRefusal);

    void onValidateComplete(const QJsonObject& answer);

    QString m_userToken;
    QJsonObject m_hostData;
    Completion m_done;

private:
    bool m_deferRefusal;
};

// The step inside VeskHostAuthenticator; a reset makes it wait for a new token.
class VeskValidatingAuthenticator : public TokenCheckingAuthenticator
{
public:
    explicit VeskValidatingAuthenticator(signaling::AuthRemoteInterface* validation);

    void resetAuthenticator() override;
};

// The step inside AccessHostAuthenticator.
class ValidatingAuthenticator : public TokenCheckingAuthenticator
{
public:
    explicit ValidatingAuthenticator(signaling::AuthRemoteInterface* validation);
};

} // namespace remote::proto

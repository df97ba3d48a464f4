#pragma once

#include "remote/auth/AuthenticatorBase.h"

#include <memory>

namespace remote::proto {

// The host's two steps around an inner validating authenticator: the
// inner one proves the peer's token, then the authorisation service
// approves the session (the session's JSON goes out unchanged; its answers
// {"sid", "status", "status_reason"} are taken for this session only:
// "approving" keeps waiting, "ok" admits, anything else rejects with reason
// 4, or 5 when the reason is "by_timeout"). Until approval the peer is
// answered with a waiting message and asks again.
class ApprovingAuthenticator : public AuthenticatorBase
{
public:
    ~ApprovingAuthenticator() override;

    bool started() const override;
    QString authKey() const override;
    void setData(const QJsonObject& data) override;

protected:
    ApprovingAuthenticator(std::unique_ptr<Authenticator> inner, signaling::AuthRemoteInterface* approval,
                           const QJsonObject& data, bool reasonOnApproval);

    // The inner authenticator took the message and finished it.
    void updateState();
    void requestApproval();
    void onValidateComplete(const QJsonObject& answer);
    // Rejects with `reason` and completes on a later turn.
    void reject(int reason);
    void completeLater();
    // The inner's last message, taken out.
    QJsonObject takeNextMessage();

    bool m_approved = false;
    QJsonObject m_hostData;
    QJsonObject m_nextMessage;
    std::unique_ptr<Authenticator> m_inner;
    Completion m_done;

private:
    bool m_reasonOnApproval;
};

// The host of a console's session: token validation by an inner
// VeskValidatingAuthenticator ("auth-method" "twostep_secret_shared"), then
// approval; the final message carries the inner's key, the method and the
// accepting reason (3 by rule, 1 by the user, 2 by time-out).
//
// A first message without "auth-method" asks for the one-step path, which
// skips the token check: an approval by rule would then admit a peer that
// proved nothing, so it is refused (reason 3) unless the factory allowed it;
// its final message carries "onestep_secret_dummy" and no key.
class VeskHostAuthenticator : public ApprovingAuthenticator
{
public:
    // The method of the one-step path; the two-step one is the console's
    // (VeskClientAuthenticator::kAuthMethod).
    static const QString kOneStepMethod;

    VeskHostAuthenticator(std::unique_ptr<Authenticator> inner, signaling::AuthRemoteInterface* approval,
                          const QJsonObject& data, bool oneStepAllowed = false);

    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;
    void resetAuthenticator() override;

private:
    enum Method : int { METHOD_NONE = 0, METHOD_ONE_STEP = 1, METHOD_TWO_STEP = 2 };

    const QString& methodName() const;

    Method m_method = METHOD_NONE;
    bool m_oneStepAllowed;
};

// The host of a password client (AccessClientAuthenticator): token
// validation by an inner ValidatingAuthenticator, then approval, without a
// method or an accepting reason.
class AccessHostAuthenticator : public ApprovingAuthenticator
{
public:
    static const QString kWaitApproving;

    AccessHostAuthenticator(std::unique_ptr<Authenticator> inner, signaling::AuthRemoteInterface* approval,
                            const QJsonObject& data);

    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;
};

} // namespace remote::proto

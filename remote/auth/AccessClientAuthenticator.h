#pragma once

#include "remote/auth/AuthenticatorBase.h"

#include <QObject>

namespace remote::proto {

// A client that proves itself with a password: its token is the
// lower-case SHA-1 of data["password"] (Latin-1; of the empty text when
// there is none), sent once as {"user-token"}; afterwards it asks again
// with {"user-info": "wait approving"} until the host sends its key.
class AccessClientAuthenticator : public AuthenticatorBase
{
public:
    static const QString kPasswordField;

    explicit AccessClientAuthenticator(const QJsonObject& data);

    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;

private:
    bool m_firstMessagePending = true;
    QString m_token;
};

// Makes AccessClientAuthenticator for the sessions this side opens.
class ClientAuthFactory : public QObject, public AuthenticatorFactory
{
    Q_OBJECT

public:
    using QObject::QObject;

    std::unique_ptr<Authenticator> CreateAuthenticator(const QJsonObject& data) override;
};

} // namespace remote::proto

#pragma once

#include "remote/signaling/AuthRemoteInterface.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace remote::proto {

// Has a third party's token checked and tells the shared secret it stands
// for with the authentication message that carried it.
class TokenValidator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void ValidateThirdPartyToken(const QJsonObject& message, const QString& token) = 0;

signals:
    void sigTokenValidated(QJsonObject message, QString sharedSecret);
};

// Asks the authorisation service behind a validation channel: its own end,
// piped to the service's end, sends {"token"} (or {"token", "auth_key":
// shared info} when the message has "shared-info") and takes the answer with
// the same token on a later event-loop turn, also when the service answers
// at once. Answers for other tokens are ignored. GUI thread.
class PortalTokenValidator : public TokenValidator
{
    Q_OBJECT

public:
    explicit PortalTokenValidator(signaling::AuthRemoteInterface* host);

    void ValidateThirdPartyToken(const QJsonObject& message, const QString& token) override;

private:
    void tokenValidated(const QJsonObject& answer);

    signaling::AuthRemoteInterface m_channel;
    QString m_token;
    QJsonObject m_message;
};

// The token in an XMPP user name: the last run of 32 to 40 letters and
// digits that follows a "-" and comes before a "."; empty when there is none.
QString ExtractTokenFromQadUsername(const QString& userName);

} // namespace remote::proto

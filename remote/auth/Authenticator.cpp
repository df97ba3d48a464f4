/*
 * Holds the field names and JSON helpers shared by the authenticators, plus defaults for the
 * optional virtual methods. Concrete classes build and read their messages through getField() and
 * setField(), and pass them through toLogString() before logging.
 */
#include "remote/auth/Authenticator.h"

#include "foundation/common/Identifiers.h"
#include "foundation/common/JsonText.h"

#include <QJsonDocument>

namespace remote::proto {

const QString Authenticator::kUserTokenTag = QStringLiteral("user-token");
const QString Authenticator::kAuthMethodTag = QStringLiteral("auth-method");
const QString Authenticator::kUserInfoTag = QStringLiteral("user-info");
const QString Authenticator::kAuthKeyTag = QStringLiteral("auth-key");
const QString Authenticator::kAcceptingReason = QStringLiteral("accepting-reason");
const QString Authenticator::kSharedInfoTag = QStringLiteral("shared-info");
const QString Authenticator::kKeyTag = QStringLiteral("key");

// The default neither reads the message nor calls the completion, so a class whose caller waits
// for it must override this.
void Authenticator::ProcessMessage(const QJsonObject&, Completion) {}

void Authenticator::setData(const QJsonObject&) {}

const char* Authenticator::stateName(State state)
{
    switch (state) {
    case WAITING_MESSAGE:
        return "WAITING_MESSAGE";
    case MESSAGE_READY:
        return "MESSAGE_READY";
    case ACCEPTED:
        return "ACCEPTED";
    case REJECTED:
        return "REJECTED";
    case PROCESSING_MESSAGE:
        return "PROCESSING_MESSAGE";
    }
    // Reached only for a number cast to State that matches no enumerator.
    return "INVALID_STATE";
}

Authenticator::Message Authenticator::CreateAuthenticatorMessage(const QJsonObject& message)
{
    // The caller owns the copy, which is independent of the message passed in.
    return std::make_unique<QJsonObject>(message);
}

QString Authenticator::toString(const QJsonObject& message)
{
    return common::jsonToString(message);
}

QString Authenticator::toLogString(const QJsonObject& message)
{
    QJsonObject shown = message;
    // Only members that are present get blanked, so the log still shows which ones were sent:
    // {"user-token": "abc"} is logged with an empty value, and no "key" is added.
    for (const QString& secret : {kAuthKeyTag, kUserTokenTag, kKeyTag}) {
        if (shown.contains(secret))
            shown.insert(secret, QString());
    }
    return toString(shown);
}

QString Authenticator::getField(const QJsonObject& message, const QString& key)
{
    // A missing member and one that is not a string both read as empty. A numeric accepting-reason
    // of 2, for example, gives an empty string here.
    return message.value(key).toString();
}

void Authenticator::setField(QJsonObject& message, const QString& key, const QString& value)
{
    message.insert(key, value);
}

QString Authenticator::generateKey()
{
    return common::createToken();
}

std::unique_ptr<Authenticator> AuthenticatorFactory::CreateIncomingAuthenticator(const QJsonObject&)
{
    // Factories that do not override this refuse sessions opened by the peer.
    return nullptr;
}

} // namespace remote::proto

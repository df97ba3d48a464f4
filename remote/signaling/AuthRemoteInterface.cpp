/*
 * Builds and reads the token messages of the validation channel. The validate calls send their
 * message at once, while an approval or a rejection is only returned, for the caller to send.
 */
#include "remote/signaling/AuthRemoteInterface.h"

#include "remote/signaling/TokenFields.h"

namespace remote::signaling {

void AuthRemoteInterface::validateToken(const QString& token)
{
    sendToHost(QJsonObject{{kTokenField, token}});
}

void AuthRemoteInterface::validateTokenInfo(const QString& token, const QString& info)
{
    sendToHost(QJsonObject{{kTokenField, token}, {kResultKeyField, info}});
}

void AuthRemoteInterface::validateUserInfo(const QString& token, const QString& user)
{
    sendToHost(QJsonObject{{kTokenField, token}, {kUserInfoField, user}});
}

QJsonObject AuthRemoteInterface::getApproved(const QString& token, const QString& key)
{
    // An empty key is replaced because isTokenApproved reads an empty one as a refusal:
    // getApproved(token, "") carries "approved" and passes.
    return QJsonObject{{kTokenField, token}, {kResultKeyField, key.isEmpty() ? kDefaultResultKey : key}};
}

QJsonObject AuthRemoteInterface::getRejected(const QString& token)
{
    // Leaving out the result key is what makes this a rejection.
    return QJsonObject{{kTokenField, token}};
}

QString AuthRemoteInterface::getClientToken(const QJsonObject& message)
{
    // A field that is missing or not a string reads as an empty string, here and in the getters
    // below.
    return message.value(kTokenField).toString();
}

QString AuthRemoteInterface::getHostToken(const QJsonObject& message)
{
    return message.value(kTokenField).toString();
}

QString AuthRemoteInterface::getUserInfo(const QJsonObject& message)
{
    return message.value(kUserInfoField).toString();
}

QString AuthRemoteInterface::getResultKey(const QJsonObject& message)
{
    return message.value(kResultKeyField).toString();
}

bool AuthRemoteInterface::isTokenApproved(const QJsonObject& message)
{
    return !getResultKey(message).isEmpty();
}

} // namespace remote::signaling

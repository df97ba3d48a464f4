#pragma once

#include "remote/signaling/MessagePipe.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace remote::signaling {

// The validation channel between the host role's authenticators (the client
// end) and an authorisation service (the host end): one signal per
// direction. Two ends in one process are joined with bindToHost. Besides
// the plain sends it builds the channel's own token messages, {"token",
// "auth_key", "user"}, and reads them. Lives on the thread of its users.
class AuthRemoteInterface : public QObject, public TMessagePipe<AuthRemoteInterface>
{
    Q_OBJECT

public:
    using QObject::QObject;

    void sendToHost(const QJsonObject& message) { emit sigSendToHost(message); }
    void sendToClient(const QJsonObject& message) { emit sigSendToClient(message); }

    // {"token"} towards the service.
    void validateToken(const QString& token);
    // {"token", "auth_key": info} towards the service.
    void validateTokenInfo(const QString& token, const QString& info);
    // {"token", "user"} towards the service.
    void validateUserInfo(const QString& token, const QString& user);

    // {"token", "auth_key": key, or "approved" when key is empty}.
    static QJsonObject getApproved(const QString& token, const QString& key);
    // {"token"}.
    static QJsonObject getRejected(const QString& token);
    static QString getClientToken(const QJsonObject& message);
    static QString getHostToken(const QJsonObject& message);
    static QString getUserInfo(const QJsonObject& message);
    static QString getResultKey(const QJsonObject& message);
    // "auth_key" is there and not empty.
    static bool isTokenApproved(const QJsonObject& message);

signals:
    void sigSendToHost(QJsonObject message);
    void sigSendToClient(QJsonObject message);
};

} // namespace remote::signaling

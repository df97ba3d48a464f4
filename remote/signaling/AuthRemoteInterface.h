#pragma once

#include <QJsonObject>
#include <QObject>

namespace remote::signaling {

// Pipes authentication messages between a client-side and a host-side party
// living in one process.
class AuthRemoteInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void sendToHost(QJsonObject message) { emit sigSendToHost(message); }
    void sendToClient(QJsonObject message) { emit sigSendToClient(message); }

signals:
    void sigSendToHost(QJsonObject message);
    void sigSendToClient(QJsonObject message);
};

} // namespace remote::signaling

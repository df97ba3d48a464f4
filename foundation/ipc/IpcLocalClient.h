/*
 * Opens a local-socket connection by server name and reports its state, on top of the socket held
 * by IpcClientBase.
 */
#pragma once

#include "foundation/ipc/IpcClientBase.h"

#include <QLocalSocket>
#include <QString>

namespace remote::ipc {

// Local-socket client for NUL-framed UTF-8 messages.
class IpcLocalClient : public IpcClientBase
{
    Q_OBJECT
public:
    explicit IpcLocalClient(QObject* parent = nullptr);

    bool doOpen(const QString& name);
    bool isOpen() const;

protected slots:
    void socketError(QLocalSocket::LocalSocketError error);

private:
    // The static cast relies on the constructor handing the base a QLocalSocket.
    QLocalSocket* localSocket() const { return static_cast<QLocalSocket*>(socket()); }

    QString m_serverName;
};

} // namespace remote::ipc

#pragma once

#include "foundation/ipc/IpcServerBase.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

namespace remote::ipc {

// Local-socket server for NUL-framed UTF-8 messages; one socket per client.
// The socket is open to its owner only.
class IpcLocalServer : public IpcServerBase
{
    Q_OBJECT
public:
    explicit IpcLocalServer(QObject* parent = nullptr);

    void setName(const QString& name);
    QString name() const { return m_name; }
    // Where the socket lives (the name inside the user's runtime folder).
    QString fullServerName() const;

    bool doOpen();
    bool isOpen() const;
    bool doClose();

private slots:
    void onIncomingConnection();
    void onClientSocketError(QLocalSocket::LocalSocketError error);

private:
    QLocalServer* m_server;
    QString m_name;
};

} // namespace remote::ipc

/*
 * Tells whether the console at the other end runs under this user, by passing the connected
 * socket's descriptor to the peer helpers. A socket of another type counts as a mismatch.
 */
#include "viewer/ipc/ConsoleIpcClient.h"

#include "foundation/ipc/PeerCredentials.h"

#include <QLocalSocket>

ConsoleIpcClient::ConsoleIpcClient(QObject* parent)
    : remote::ipc::IpcLocalClient(parent)
{
}

bool ConsoleIpcClient::peerIsSameUser() const
{
    const auto* local = qobject_cast<const QLocalSocket*>(socket());
    if (!local || local->state() != QLocalSocket::ConnectedState)
        return false;
    return remote::ipc::peerRunsAs(local->socketDescriptor(), remote::ipc::currentUserId());
}

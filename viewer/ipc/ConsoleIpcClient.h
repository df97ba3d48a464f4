#pragma once

#include "foundation/ipc/IpcLocalClient.h"

// The viewer's connection to the console: the local client of the console's
// per-user socket, which also tells whether the console at the other end
// runs under this user.
class ConsoleIpcClient : public remote::ipc::IpcLocalClient
{
    Q_OBJECT

public:
    explicit ConsoleIpcClient(QObject* parent = nullptr);

    // False when the socket is not connected or its peer is another user.
    bool peerIsSameUser() const;
};

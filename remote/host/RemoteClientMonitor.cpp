/*
 * Turns connection callbacks into signals that carry a JSON snapshot of the connection, or an
 * empty object for a null one. A state change emits the signal of that state first and then the
 * general one.
 */
#include "remote/host/RemoteClientMonitor.h"

#include <QMetaMethod>

namespace remote::host {

using client::ConnectionToHost;

void RemoteClientMonitor::onConnectionStateChanged(std::shared_ptr<ConnectionToHost> connection, ConnectionToHost::State state)
{
    const QJsonObject json = connection ? connection->toJson() : QJsonObject();
    switch (state) {
    case ConnectionToHost::CONNECTING:
        emit sigConnectingState(json);
        break;
    case ConnectionToHost::APPROVING:
        emit sigApprovingState(json);
        break;
    case ConnectionToHost::CONNECTED:
        emit sigConnectedState(json);
        break;
    case ConnectionToHost::CLOSED:
        emit sigClosedState(json);
        break;
    // Other states return here, so they do not reach sigStateChanged either.
    default:
        return;
    }
    emit sigStateChanged(state, json);
}

void RemoteClientMonitor::onConnectionReady(std::shared_ptr<ConnectionToHost> connection, bool ready)
{
    // The description is built only when someone listens to sigActiveChanged; without listeners
    // the call costs no toJson().
    if (isSignalConnected(QMetaMethod::fromSignal(&RemoteClientMonitor::sigActiveChanged)))
        emit sigActiveChanged(ready, connection ? connection->toJson() : QJsonObject());
}

} // namespace remote::host

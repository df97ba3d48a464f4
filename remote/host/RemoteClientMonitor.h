/*
 * Declares a monitor that receives connection callbacks and republishes them as signals, so
 * listeners need not implement the callback interface.
 */
#pragma once

#include "remote/client/ConnectionToHost.h"
#include "remote/host/DataHandlerMonitor.h"

namespace remote::host {

// Connection events as Qt signals, each with the connection's description.
class RemoteClientMonitor : public DataHandlerMonitor, public client::ConnectionToHost::StateHandler
{
    Q_OBJECT

public:
    using DataHandlerMonitor::DataHandlerMonitor;

    void onConnectionStateChanged(std::shared_ptr<client::ConnectionToHost> connection,
                                  client::ConnectionToHost::State state) override;
    void onConnectionReady(std::shared_ptr<client::ConnectionToHost> connection, bool ready) override;

signals:
    // The state type is written with its full namespace because moc records parameter types as
    // text, and string-based connections and queued delivery look the type up by that text.
    void sigStateChanged(remote::client::ConnectionToHost::State state, QJsonObject connection);
    void sigActiveChanged(bool ready, QJsonObject connection);
    void sigConnectingState(QJsonObject connection);
    void sigApprovingState(QJsonObject connection);
    void sigConnectedState(QJsonObject connection);
    void sigClosedState(QJsonObject connection);
};

} // namespace remote::host

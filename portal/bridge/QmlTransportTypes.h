#pragma once

#include <QObject>

// The numbers the QML portal client and the native side exchange; QML reads
// them from the module "QmlTransportTypes" 1.0 (ActionType.RemoteFile).
namespace QmlTransportTypes {
Q_NAMESPACE

// The tool a remote action on a device starts: the takeover variants (0-4)
// take the value of the takeover type they start.
enum ActionType {
    Takeover = 0,
    TakeoverQadOnProtoQad = 1,
    TakeoverVncOnProtoQad = 2,
    TakeoverQadOnProtoRemote = 3,
    TakeoverVncOnProtoRemote = 4,
    RemoteFile = 5,
    RemoteDeviceInfo = 6,
};
Q_ENUM_NS(ActionType)

bool isActionType(int value);

// Registers the module; repeating it is harmless.
void registerTypes();

} // namespace QmlTransportTypes

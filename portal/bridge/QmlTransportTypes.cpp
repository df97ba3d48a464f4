/*
 * Checks action numbers and registers the enum with the meta type system and with QML.
 */
#include "portal/bridge/QmlTransportTypes.h"

#include <QQmlEngine>

namespace QmlTransportTypes {

bool isActionType(int value)
{
    // Relies on the enum running from 0 to 6 without a gap: -1 and 7 are refused.
    return value >= Takeover && value <= RemoteDeviceInfo;
}

void registerTypes()
{
    qRegisterMetaType<ActionType>("QmlTransportTypes::ActionType");
    qmlRegisterUncreatableMetaObject(staticMetaObject, "QmlTransportTypes", 1, 0, "ActionType",
                                     QStringLiteral("ActionType holds numbers only"));
}

} // namespace QmlTransportTypes

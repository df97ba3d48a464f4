#pragma once

class QObject;
class QQmlEngine;

namespace qml {

// Installs the whole QML library into an engine: the "DebugMode" context
// property, the registered types, the tool globals and then the notification
// list "globalNotificationsModel" and queue "Notifications". Call it once per
// engine; it is the only place that installs these globals.
class QmlUiInitializer
{
public:
    static void instanceAsJsExtention(QQmlEngine& engine, QObject* parent);
};

} // namespace qml

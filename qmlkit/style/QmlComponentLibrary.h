#pragma once

class QObject;
class QQmlEngine;

namespace qml {

// Makes the component, script, image and style resources of the library
// reachable (they live in static libraries).
void initQmlKitResources();

// Installs what the QML components need into an engine: the resources, the
// style file access type, the notification list "globalNotificationsModel" and
// queue "Notifications", and stand-ins for the shell's "ui" and "DebugMode"
// context properties when the shell has not set them. Returns the list model.
QObject* installComponentLibrary(QQmlEngine& engine);

} // namespace qml

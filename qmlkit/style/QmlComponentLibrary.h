#pragma once

class QObject;
class QQmlEngine;

namespace qml {

// Makes the component, script, image and style resources of the library
// reachable (they live in static libraries).
void initQmlKitResources();

// Readies an engine that hosts the QML components without the console shell:
// the resources and translation, a stand-in for the shell's "ui" context
// property when it is not set, and then the whole library through
// QmlUiInitializer (so call this instead of the initializer, not besides it).
// Returns the notification list model "globalNotificationsModel".
QObject* installComponentLibrary(QQmlEngine& engine);

} // namespace qml

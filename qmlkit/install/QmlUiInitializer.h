#pragma once

class QObject;
class QQmlEngine;

namespace qml {

// Installs the whole QML library into an engine: the "DebugMode" context
// property, the registered types and the JS globals.
class QmlUiInitializer
{
public:
    static void instanceAsJsExtention(QQmlEngine& engine, QObject* parent);
};

} // namespace qml

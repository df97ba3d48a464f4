#pragma once

class QObject;
class QQmlEngine;

namespace qml {

// Registers the "QmlExtentions" and "QmlFile" types and installs the tool
// globals into an engine, in a fixed order.
class QmlExtentions
{
public:
    static void instanceAsJsExtention(QQmlEngine& engine, QObject* parent);
};

} // namespace qml

#pragma once

#include <QQmlEngine>

namespace qml {

// A type that QML may hold in properties and arguments but not create.
template <typename T>
void registerAnonymousType()
{
    qmlRegisterAnonymousType<T>("QmlExtentions", 1);
}

} // namespace qml

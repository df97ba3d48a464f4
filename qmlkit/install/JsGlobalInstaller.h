#pragma once

#include <QJSValue>
#include <QQmlEngine>

namespace qml {

// Creates a tool for the engine, hands it to JavaScript with the given
// ownership and sets it as a property of the engine's global object.
// `beforeWrap` runs between creation and wrapping, `afterOwnership` after the
// ownership is set and `afterInstall` once the global exists.
template <typename T, typename BeforeWrap, typename AfterOwnership, typename AfterInstall>
T* installJsGlobal(QQmlEngine& engine, QObject* parent, QQmlEngine::ObjectOwnership ownership,
                   const char* name, BeforeWrap beforeWrap, AfterOwnership afterOwnership,
                   AfterInstall afterInstall)
{
    auto* tool = new T(engine, parent);
    beforeWrap();
    QJSValue wrapper = engine.newQObject(tool);
    QQmlEngine::setObjectOwnership(tool, ownership);
    afterOwnership();
    engine.globalObject().setProperty(QString::fromLatin1(name), wrapper);
    afterInstall();
    return tool;
}

template <typename T>
T* installJsGlobal(QQmlEngine& engine, QObject* parent, QQmlEngine::ObjectOwnership ownership, const char* name)
{
    auto nothing = [] {};
    return installJsGlobal<T>(engine, parent, ownership, name, nothing, nothing, nothing);
}

} // namespace qml

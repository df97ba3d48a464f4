/*
 * Hands the helper to installJsGlobal() under its global name and answers isCallback() with a
 * meta-object cast, which accepts subclasses of QmlCallback too.
 */
#include "qmlkit/tools/QmlCallbackHelper.h"

#include "qmlkit/install/JsGlobalInstaller.h"
#include "qmlkit/tools/QmlCallback.h"

namespace qml {

QmlCallbackHelper::QmlCallbackHelper(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlCallbackHelper* QmlCallbackHelper::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                            QQmlEngine::ObjectOwnership ownership)
{
    return installJsGlobal<QmlCallbackHelper>(engine, parent, ownership, "QmlCallbackHelper");
}

bool QmlCallbackHelper::isCallback(QJSValue object)
{
    if (!object.isQObject())
        return false;
    // The cast gives null for a null pointer, so a wrapper whose object is gone is no callback.
    return QmlCallback::staticMetaObject.cast(object.toQObject()) != nullptr;
}

} // namespace qml

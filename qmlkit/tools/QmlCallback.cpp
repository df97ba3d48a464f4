#include "qmlkit/tools/QmlCallback.h"

#include "qmlkit/install/JsGlobalInstaller.h"
#include "qmlkit/tools/QmlGarbageCollection.h"

namespace qml {

QmlCallback::QmlCallback(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QJSValue QmlCallback::call(QJSValue argumentList)
{
    QJSValue result = callHandler(argumentList);
    if (QQmlEngine* engine = getEngine())
        QmlGarbageCollection::schedule(*engine);
    return result;
}

QJSValue QmlCallback::callHandler(const QJSValue&)
{
    return QJSValue();
}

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
    return QmlCallback::staticMetaObject.cast(object.toQObject()) != nullptr;
}

} // namespace qml

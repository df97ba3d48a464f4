/*
 * Builds helper objects for scripts through one shared template, which binds each new object to
 * the current engine. An undefined value comes back if there is no engine.
 */
#include "qmlkit/tools/QmlSyncTools.h"

#include "qmlkit/install/JsGlobalInstaller.h"
#include "qmlkit/tools/QmlRenderWaiter.h"
#include "qmlkit/tools/QmlTrigger.h"
#include "qmlkit/tools/QmlTriggerWaiter.h"
#include "qmlkit/tools/QmlWaiter.h"

namespace qml {

QmlSyncTools::QmlSyncTools(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlSyncTools* QmlSyncTools::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                  QQmlEngine::ObjectOwnership ownership)
{
    return installJsGlobal<QmlSyncTools>(engine, parent, ownership, "SyncTools");
}

// T needs a constructor taking an engine and a parent. The template is defined in this source
// file, so it can be instantiated only here.
template <typename T>
QJSValue QmlSyncTools::create()
{
    QQmlEngine* engine = getEngine();
    if (!engine)
        return QJSValue();
    // With no parent, the new object belongs to the JS garbage collector.
    return engine->newQObject(new T(*engine, nullptr));
}

QJSValue QmlSyncTools::createWaiter()
{
    return create<QmlWaiter>();
}

QJSValue QmlSyncTools::createTrigger()
{
    return create<QmlTrigger>();
}

QJSValue QmlSyncTools::createTriggerWaiter()
{
    return create<QmlTriggerWaiter>();
}

QJSValue QmlSyncTools::createRenderWaiter()
{
    return create<QmlRenderWaiter>();
}

} // namespace qml

/*
 * Gives scripts one-off delayed calls and reusable timer objects. One-off calls keep the callback
 * inside a lambda until it fires, while the create calls hand a QmlTimer to the script. A callback
 * that cannot be called is ignored, or gives undefined from the create calls.
 */
#include "qmlkit/tools/QmlTimerTools.h"

#include "qmlkit/install/JsGlobalInstaller.h"
#include "qmlkit/tools/JsArguments.h"
#include "qmlkit/tools/QmlTimer.h"

#include <QTimer>

namespace qml {


QmlTimerTools::QmlTimerTools(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlTimerTools* QmlTimerTools::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                    QQmlEngine::ObjectOwnership ownership)
{
    auto nothing = [] {};
    return installJsGlobal<QmlTimerTools>(
        engine, parent, ownership, "QmlTimerTools", nothing,
        [] { qmlRegisterType<QmlTimer>("QmlExtentions", 1, 0, "QmlTimer"); }, nothing);
}

void QmlTimerTools::singleShot(int timeout, QJSValue cb)
{
    QQmlEngine* engine = getEngine();
    if (!cb.isCallable() || !engine)
        return;
    // The engine is the context so that a call never outlives its engine.
    QTimer::singleShot(timeout, engine, [cb]() mutable { cb.call(); });
}

void QmlTimerTools::singleShotWithArgs(int timeout, QJSValue args, QJSValue cb)
{
    QQmlEngine* engine = getEngine();
    if (!cb.isCallable() || !engine)
        return;
    // The array is converted when the timer fires, so changes that the script makes to it before
    // then are seen by the callback.
    QTimer::singleShot(timeout, engine, [cb, args]() mutable { cb.call(jsArgumentList(args)); });
}

QJSValue QmlTimerTools::createTimer(QJSValue cb)
{
    QQmlEngine* engine = getEngine();
    if (!cb.isCallable() || !engine)
        return QJSValue();
    // The timer is returned stopped, so the script has to start it. It has no parent and belongs
    // to the garbage collector, so the script should keep a reference while it needs the timer.
    return engine->newQObject(new QmlTimer(*engine, cb, nullptr));
}

QJSValue QmlTimerTools::createTimerWithArgs(QJSValue args, QJSValue cb)
{
    QQmlEngine* engine = getEngine();
    if (!cb.isCallable() || !engine)
        return QJSValue();
    // Arguments that are not an array are accepted here, but the timer then calls back without
    // them.
    return engine->newQObject(new QmlTimer(*engine, cb, args, nullptr));
}

} // namespace qml

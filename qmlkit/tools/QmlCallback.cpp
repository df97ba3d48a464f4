/*
 * Runs the handler first and then asks for a deferred garbage collection, provided an engine is
 * still there; the base handler returns undefined.
 */
#include "qmlkit/tools/QmlCallback.h"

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

} // namespace qml

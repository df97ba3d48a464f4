/*
 * Emits a signal that carries a JS value; activating without data sends undefined.
 */
#include "qmlkit/tools/QmlTrigger.h"

namespace qml {

QmlTrigger::QmlTrigger(QQmlEngine& engine, QObject* parent)
    : QmlEngineDependant(engine, parent)
{
}

void QmlTrigger::activate()
{
    emit activated(QJSValue());
}

void QmlTrigger::activate(QJSValue data)
{
    emit activated(data);
}

} // namespace qml

/*
 * Keeps a pointer to a QML engine and refreshes it on demand: getEngine looks the engine up once
 * the object has a QML context and rebinds if it differs from the stored one.
 */
#include "qmlkit/core/QmlEngineDependant.h"

#include <QQmlEngine>

namespace qml {

QmlEngineDependant::QmlEngineDependant(QQmlEngine& engine, QObject* parent)
    : QmlQObject(parent)
{
    bindEngine(&engine);
}

QmlEngineDependant::QmlEngineDependant(QObject* parent)
    : QmlQObject(parent)
{
}

QQmlEngine* QmlEngineDependant::getEngine() const
{
    if (!QQmlEngine::contextForObject(this))
        return m_engine;
    QQmlEngine* found = qmlEngine(this);
    if (!found)
        found = qobject_cast<QQmlEngine*>(qjsEngine(this));
    if (!found || found == m_engine)
        return m_engine;
    bindEngine(found);
    return m_engine;
}

void QmlEngineDependant::bindEngine(QQmlEngine* engine) const
{
    auto* self = const_cast<QmlEngineDependant*>(this);
    // Without this, the destruction of the previous engine would clear the pointer to the new one.
    if (m_engine)
        disconnect(m_engine, &QObject::destroyed, self, &QmlEngineDependant::onEngineDeleted);
    m_engine = engine;
    connect(engine, &QObject::destroyed, self, &QmlEngineDependant::onEngineDeleted, Qt::DirectConnection);
}

void QmlEngineDependant::onEngineDeleted(QObject*)
{
    m_engine = nullptr;
}

} // namespace qml

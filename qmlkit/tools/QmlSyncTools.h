#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QQmlEngine>

namespace qml {

// "SyncTools": makes the waiters and triggers of blocking script waits; the
// JS side owns what it makes.
class QmlSyncTools : public IQmlExtention
{
    Q_OBJECT

public:
    QmlSyncTools(QQmlEngine& engine, QObject* parent);

    static QmlSyncTools* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                               QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE QJSValue createWaiter();
    Q_INVOKABLE QJSValue createTrigger();
    Q_INVOKABLE QJSValue createTriggerWaiter();
    Q_INVOKABLE QJSValue createRenderWaiter();

private:
    template <typename T>
    QJSValue create();
};

} // namespace qml

#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

#include <QJSValue>

namespace qml {

// A signal that carries a JS value, for trigger waiters.
class QmlTrigger : public QmlEngineDependant
{
    Q_OBJECT

public:
    explicit QmlTrigger(QQmlEngine& engine, QObject* parent = nullptr);

    Q_INVOKABLE void activate();
    Q_INVOKABLE void activate(QJSValue data);

signals:
    void activated(QJSValue data);
};

} // namespace qml

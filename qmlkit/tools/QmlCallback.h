#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QQmlEngine>

namespace qml {

// Base of native callbacks handed to JavaScript: script code calls `call`, the
// handler runs and a garbage collection of the engine is scheduled.
class QmlCallback : public IQmlExtention
{
    Q_OBJECT

public:
    QmlCallback(QQmlEngine& engine, QObject* parent);

    Q_INVOKABLE QJSValue call(QJSValue argumentList);

protected:
    virtual QJSValue callHandler(const QJSValue& value);
};

} // namespace qml

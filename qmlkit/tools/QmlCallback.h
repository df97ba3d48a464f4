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

// "QmlCallbackHelper": tells script code whether a value is a native callback.
class QmlCallbackHelper : public IQmlExtention
{
    Q_OBJECT

public:
    QmlCallbackHelper(QQmlEngine& engine, QObject* parent);

    static QmlCallbackHelper* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                    QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE bool isCallback(QJSValue object);
};

} // namespace qml

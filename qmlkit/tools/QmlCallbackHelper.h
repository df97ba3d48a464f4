#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QQmlEngine>

namespace qml {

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

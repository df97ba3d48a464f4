/*
 * Declares what a script can call to run a JS callback after a delay, either as a single shot or
 * through a timer object handed back to it, each with a variant that takes arguments too.
 */
#pragma once

#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QQmlEngine>

namespace qml {

// "QmlTimerTools": delayed JS calls and created timers.
class QmlTimerTools : public IQmlExtention
{
    Q_OBJECT

public:
    QmlTimerTools(QQmlEngine& engine, QObject* parent);

    static QmlTimerTools* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE void singleShot(int timeout, QJSValue cb);
    Q_INVOKABLE void singleShotWithArgs(int timeout, QJSValue args, QJSValue cb);
    Q_INVOKABLE QJSValue createTimer(QJSValue cb);
    Q_INVOKABLE QJSValue createTimerWithArgs(QJSValue args, QJSValue cb);
};

} // namespace qml

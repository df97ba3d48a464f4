/*
 * Wraps a QTimer and calls a JS function on each timeout. Starting, stopping and timing out all
 * pass through announce(), which compares the timer's state with the last one reported and signals
 * a change. The callback gets the stored arguments if they form an array; otherwise it may get the
 * timer itself as its this value.
 */
#include "qmlkit/tools/QmlTimer.h"

#include "qmlkit/tools/JsArguments.h"

#include <QDebug>
#include <QQmlEngine>

namespace qml {

QmlTimer::QmlTimer(QObject* parent)
    : QmlEngineDependant(parent)
{
    // A timer that QML declares calls its callback too.
    connect(&m_timer, &QTimer::timeout, this, &QmlTimer::onTimeout);
}

// Undefined arguments are not an array, so onTimeout calls the callback without any.
QmlTimer::QmlTimer(QQmlEngine& engine, const QJSValue& cb, QObject* parent)
    : QmlTimer(engine, cb, QJSValue(), parent)
{
}

QmlTimer::QmlTimer(QQmlEngine& engine, const QJSValue& cb, const QJSValue& args, QObject* parent)
    : QmlEngineDependant(engine, parent)
    , m_cb(cb)
    , m_args(args)
{
    connect(&m_timer, &QTimer::timeout, this, &QmlTimer::onTimeout);
}

void QmlTimer::setInterval(int value)
{
    if (value == m_timer.interval())
        return;
    m_timer.setInterval(value);
    emit intervalChanged();
}

int QmlTimer::getInterval() const
{
    return m_timer.interval();
}

bool QmlTimer::getSingleShot() const
{
    return m_timer.isSingleShot();
}

void QmlTimer::setSingleShot(bool value)
{
    if (value == m_timer.isSingleShot())
        return;
    m_timer.setSingleShot(value);
    emit singleShotChanged();
}

bool QmlTimer::isActive() const
{
    return m_timer.isActive();
}

int QmlTimer::getRemainingTime() const
{
    return m_timer.remainingTime();
}

void QmlTimer::stop()
{
    m_timer.stop();
    announce();
}

void QmlTimer::start()
{
    m_timer.start();
    announce();
}

void QmlTimer::start(QJSValue interval)
{
    // A value that is not a number, such as the string "500", starts the timer with its current
    // interval.
    if (interval.isNumber() && !interval.isUndefined() && !interval.isNull())
        m_timer.start(interval.toInt());
    else
        m_timer.start();
    announce();
}

QJSValue QmlTimer::cb() const
{
    return m_cb;
}

void QmlTimer::setCb(const QJSValue& value)
{
    if (value.equals(m_cb))
        return;
    m_cb = value;
    emit cbChanged();
}

void QmlTimer::announce()
{
    // Restarting a running timer leaves the state active, so no signal is sent.
    if (m_active == m_timer.isActive())
        return;
    m_active = m_timer.isActive();
    emit activeChanged();
}

QJSEngine* QmlTimer::callEngine() const
{
    // A timer made from C++ has no QML context and uses the engine it was constructed with. One
    // declared in QML got no engine there, so its engine is looked up through the object.
    if (!QQmlEngine::contextForObject(this))
        return getEngine();
    if (QQmlEngine* engine = qmlEngine(this))
        return engine;
    if (QJSEngine* engine = qjsEngine(this))
        return engine;
    return getEngine();
}

void QmlTimer::onTimeout()
{
    // A single-shot timer is already inactive at this point, so activeChanged is emitted before
    // the callback runs. A repeating timer is still active and emits nothing.
    announce();
    if (!m_cb.isCallable())
        return;
    QJSValue result;
    if (m_args.isArray() && !m_args.isNull()) {
        result = m_cb.call(jsArgumentList(m_args));
    } else if (QQmlEngine::objectOwnership(this) == QQmlEngine::JavaScriptOwnership && callEngine()) {
        // Passing the timer as this lets the callback call this.stop().
        result = m_cb.callWithInstance(callEngine()->newQObject(this));
    } else {
        result = m_cb.call();
    }
    // An exception thrown by the callback comes back as an error value; it is logged and the timer
    // is left as it is.
    if (result.isError())
        qDebug() << "qml: [WARNING]" << result.toString();
}

} // namespace qml

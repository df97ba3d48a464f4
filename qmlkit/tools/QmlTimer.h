/*
 * Declares a timer that works both as a declared QML element and as an object made in C++ for a
 * script. Its settings live in the inner QTimer, while the callback and its arguments are kept as
 * JS values.
 */
#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

#include <QJSValue>
#include <QTimer>

namespace qml {

// A restartable timer that calls a JS callback, optionally with fixed
// arguments.
class QmlTimer : public QmlEngineDependant
{
    Q_OBJECT
    Q_PROPERTY(int interval READ getInterval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool singleShot READ getSingleShot WRITE setSingleShot NOTIFY singleShotChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(int remainingTime READ getRemainingTime)
    Q_PROPERTY(QJSValue cb READ cb WRITE setCb NOTIFY cbChanged)

public:
    // Used for QML declarations; the callback is then set through the cb property.
    explicit QmlTimer(QObject* parent = nullptr);
    QmlTimer(QQmlEngine& engine, const QJSValue& cb, QObject* parent);
    QmlTimer(QQmlEngine& engine, const QJSValue& cb, const QJSValue& args, QObject* parent);

    Q_INVOKABLE void setInterval(int value);
    Q_INVOKABLE int getInterval() const;
    Q_INVOKABLE bool getSingleShot() const;
    Q_INVOKABLE void setSingleShot(bool value);
    Q_INVOKABLE bool isActive() const;
    // Gives -1 while the timer is inactive. The property has no notify signal, so a binding does
    // not follow the countdown.
    Q_INVOKABLE int getRemainingTime() const;
    Q_INVOKABLE void stop();
    Q_INVOKABLE void start();
    Q_INVOKABLE void start(QJSValue interval);

    QJSValue cb() const;
    void setCb(const QJSValue& value);

signals:
    void intervalChanged();
    void singleShotChanged();
    void activeChanged();
    void cbChanged();

protected slots:
    void onTimeout();

private:
    void announce();
    QJSEngine* callEngine() const;

    // Parented so that it moves between threads with its owner.
    QTimer m_timer{this};
    // The last state announced to listeners, which isActive() does not read.
    bool m_active = false;
    QJSValue m_cb;
    QJSValue m_args;
};

} // namespace qml

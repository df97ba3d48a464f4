/*
 * Declares date helpers that can be used as an installed global object or created as a QML type,
 * hence the two constructors.
 */
#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

#include <QDateTime>
#include <QQmlEngine>

namespace qml {

// "QmlTime": date comparisons and time-spec conversions. The reference time
// comes first (now), the other time second (to).
class QmlTimeTools : public QmlEngineDependant
{
    Q_OBJECT

public:
    explicit QmlTimeTools(QObject* parent = nullptr);
    QmlTimeTools(QQmlEngine& engine, QObject* parent);

    static QmlTimeTools* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                               QQmlEngine::ObjectOwnership ownership);

    Q_INVOKABLE bool isToday(QDateTime now, QDateTime to);
    Q_INVOKABLE bool isTomorrow(QDateTime now, QDateTime to);
    Q_INVOKABLE bool isYesterday(QDateTime now, QDateTime to);
    // Counts whole spans of 24 hours between the two instants, ignoring calendar dates.
    Q_INVOKABLE int daysToFromNow(QDateTime now, QDateTime to);
    // Counts from calendar dates and times of day, so it can differ from daysToFromNow when a
    // clock change lies between the two.
    Q_INVOKABLE int fullDaysToFromNow(QDateTime now, QDateTime to);
    Q_INVOKABLE QDateTime toLocal(QDateTime dateTime);
    Q_INVOKABLE QDateTime toUTC(QDateTime dateTime);
    Q_INVOKABLE QDateTime nowLocal();
    Q_INVOKABLE QDateTime nowUTC();
};

} // namespace qml

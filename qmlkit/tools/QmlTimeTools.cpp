/*
 * Compares two date-times by calendar date or by elapsed time, and converts between local time and
 * UTC. The methods keep no state, and the current time is passed in by the caller.
 */
#include "qmlkit/tools/QmlTimeTools.h"

#include "qmlkit/install/JsGlobalInstaller.h"

namespace qml {

// QML creates registered types without arguments, so this constructor takes no engine.
QmlTimeTools::QmlTimeTools(QObject* parent)
    : QmlEngineDependant(parent)
{
}

QmlTimeTools::QmlTimeTools(QQmlEngine& engine, QObject* parent)
    : QmlEngineDependant(engine, parent)
{
}

QmlTimeTools* QmlTimeTools::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                  QQmlEngine::ObjectOwnership ownership)
{
    auto nothing = [] {};
    return installJsGlobal<QmlTimeTools>(
        engine, parent, ownership, "QmlTime", nothing,
        [] { qmlRegisterType<QmlTimeTools>("QmlExtentions", 1, 0, "QmlTimeTools"); }, nothing);
}

bool QmlTimeTools::isToday(QDateTime now, QDateTime to)
{
    // date() is read in each value's own time spec, so both should use the same one.
    return now.date() == to.date();
}

bool QmlTimeTools::isTomorrow(QDateTime now, QDateTime to)
{
    return now.date().daysTo(to.date()) == 1;
}

bool QmlTimeTools::isYesterday(QDateTime now, QDateTime to)
{
    return now.date().daysTo(to.date()) == -1;
}

int QmlTimeTools::daysToFromNow(QDateTime now, QDateTime to)
{
    const long double seconds = static_cast<long double>(to.toSecsSinceEpoch() - now.toSecsSinceEpoch());
    // The cast drops the fraction towards zero: 36 hours give 1, while 23 hours ahead or behind
    // give 0.
    return int(seconds / 86400.0L);
}

int QmlTimeTools::fullDaysToFromNow(QDateTime now, QDateTime to)
{
    // Calendar days between the dates, less the last one when it has not
    // fully elapsed by the time of day.
    const qint64 days = now.date().daysTo(to.date());
    // Monday 20:00 to Wednesday 08:00 is 2 calendar days, but 20:00 is later than 08:00, so the
    // result is 1. The opposite direction starts at -2 and ends at -1.
    if (days > 0 && now.time() > to.time())
        return int(days - 1);
    if (days < 0 && now.time() < to.time())
        return int(days + 1);
    return int(days);
}

QDateTime QmlTimeTools::toLocal(QDateTime dateTime)
{
    // The instant stays the same; only its representation changes.
    return dateTime.toTimeSpec(Qt::LocalTime);
}

QDateTime QmlTimeTools::toUTC(QDateTime dateTime)
{
    return dateTime.toTimeSpec(Qt::UTC);
}

QDateTime QmlTimeTools::nowLocal()
{
    return QDateTime::currentDateTime();
}

QDateTime QmlTimeTools::nowUTC()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace qml

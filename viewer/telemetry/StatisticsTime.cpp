/*
 * Formats the local date and UTC offset as text, both from one clock reading so that they belong
 * to the same moment.
 */
#include "viewer/telemetry/StatisticsTime.h"

#include <QDateTime>

namespace telemetry::statistics {

QString timeZoneText(int offsetSeconds)
{
    // Integer division drops the minutes: 19800 seconds give 5, hence "+5".
    const int hours = offsetSeconds / 3600;
    return offsetSeconds > 0 ? QStringLiteral("+%1").arg(hours) : QString::number(hours);
}

void currentDateAndZone(QString& date, QString& zone)
{
    const QDateTime now = QDateTime::currentDateTime();
    date = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    zone = timeZoneText(now.offsetFromUtc());
}

} // namespace telemetry::statistics

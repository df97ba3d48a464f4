#pragma once

#include <QString>

// The date and time-zone texts of the session-statistics records.
namespace telemetry::statistics {

// Whole hours of a UTC offset, truncated toward zero, with "+" whenever the
// offset is positive (UTC+0:30 gives "+0", UTC gives "0", UTC-3:30 "-3").
QString timeZoneText(int offsetSeconds);

// The local date and time ("yyyy-MM-ddTHH:mm:ss.zzz") and its zone text, of
// one reading of the clock.
void currentDateAndZone(QString& date, QString& zone);

} // namespace telemetry::statistics

#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace qml::device_info {

// The display texts of the device-information models (context
// "LocalizedStrings").
class LocalizedStrings
{
    Q_DECLARE_TR_FUNCTIONS(LocalizedStrings)

public:
    // What a value without a usable source shows: "N/A".
    static QString notAvailable();

    // A date-time as "yyyy/MM/dd HH:mm:ss AP" (24-hour clock, then AM or
    // PM). A number is milliseconds since 1970 UTC (text that is no number
    // reads as 0), else a QDateTime in its own time spec; a null QVariant when
    // neither gives a valid date-time.
    static QVariant dateTime(const QVariant& value);
};

} // namespace qml::device_info

/*
 * Makes translated display texts; an unusable date-time yields an invalid QVariant, which
 * KeyMapper::valueOf() turns into its default text.
 */
#include "deviceinfo/models/LocalizedStrings.h"

#include <QDateTime>

namespace qml::device_info {

QString LocalizedStrings::notAvailable()
{
    return tr("N/A");
}

QVariant LocalizedStrings::dateTime(const QVariant& value)
{
    QDateTime time;
    if (value.canConvert<qlonglong>())
        time = QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
    else if (value.canConvert<QDateTime>())
        time = value.toDateTime();
    if (!time.isValid())
        return QVariant();
    // The pattern is translatable so that a language can swap date and time.
    return tr("%1 %2").arg(time.toString(QStringLiteral("yyyy/MM/dd")), time.toString(QStringLiteral("HH:mm:ss AP")));
}

} // namespace qml::device_info

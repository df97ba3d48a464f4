#include "foundation/common/DisplayFormat.h"

#include <QCoreApplication>

namespace common {

QString quelmarIdFromJid(const QString& jid)
{
    const int at = jid.indexOf(QLatin1Char('@'));
    return at < 0 ? jid : jid.left(at);
}

QString insertGroupDelimeters(const QString& text, int groupSize, QChar delimiter)
{
    QString result;
    result.reserve(text.size() + (groupSize > 0 ? text.size() / groupSize : 0));
    int kept = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (groupSize > 0 && kept > 0 && kept % groupSize == 0)
            result.append(delimiter);
        result.append(c);
        ++kept;
    }
    return result;
}

QString quelmarUserFromId(const QString& id)
{
    return QStringLiteral("Quelmar ID:") + insertGroupDelimeters(id, 3, QLatin1Char(' '));
}

QString sessionTimeFormat(qint64 milliseconds)
{
    const qint64 seconds = milliseconds < 0 ? -((-milliseconds + 500) / 1000) : (milliseconds + 500) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, zero)
        .arg(minutes, 2, 10, zero)
        .arg(rest, 2, 10, zero);
}

int getIntDefault(const QVariant& value, int defaultValue)
{
    if (value.isNull())
        return defaultValue;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

bool getBoolDefault(const QVariant& value, bool defaultValue)
{
    return value.isNull() ? defaultValue : value.toBool();
}

QString getUserAgent()
{
    return QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

} // namespace common

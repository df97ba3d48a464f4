/*
 * Reads single members out of a session's JSON by the names in SessionFields.h. Most readers fall
 * back to a default silently; time and duration go through getStringChecked(), which logs a value
 * that is not text.
 */
#include "remote/helper/SessionFieldReaders.h"

#include "foundation/common/JsonText.h"
#include "remote/helper/SessionFields.h"

#include <QJsonValue>
#include <QtDebug>

namespace remote::helper {

namespace {
// Text and fractions also give 0: both "3" and 2.5 read as 0, so 0 may mean a real zero or an
// unusable value.
int integerOf(const QJsonObject& json, const QString& field)
{
    return json.value(field).toInt(0);
}
} // namespace

QString getStringChecked(const QJsonObject& json, const QString& field)
{
    const QJsonValue value = json.value(field);
    if (!value.isString())
        qDebug().noquote() << QStringLiteral("getStringChecked field:") + field + QStringLiteral(", json:")
                                  + common::jsonToString(json);
    return value.toString();
}

QString getGuid(const QJsonObject& json)
{
    return json.value(GUID_FIELD).toString();
}

QString getSid(const QJsonObject& json)
{
    return json.value(SID_FIELD).toString();
}

QString getJid(const QJsonObject& json)
{
    return json.value(JID_FIELD).toString();
}

QString getToken(const QJsonObject& json)
{
    return json.value(TOKEN_FIELD).toString();
}

QString getUser(const QJsonObject& json)
{
    return json.value(USER_FIELD).toString();
}

// Empty or malformed text gives an invalid QDateTime, which callers can test with isValid().
QDateTime getTime(const QJsonObject& json)
{
    return QDateTime::fromString(getStringChecked(json, TIME_FIELD), Qt::ISODate);
}

// The text "90" gives 90, while "1.5" gives 0. The JSON number 90 is not text, so it is logged and
// gives 0 as well.
qint64 getDuration(const QJsonObject& json)
{
    bool converted = false;
    const qint64 duration = getStringChecked(json, DURATION_FIELD).toLongLong(&converted, 10);
    return converted ? duration : 0;
}

int getState(const QJsonObject& json)
{
    return integerOf(json, STATE_FIELD);
}

int getType(const QJsonObject& json)
{
    return integerOf(json, TYPE_FIELD);
}

int getError(const QJsonObject& json)
{
    return integerOf(json, ERROR_FIELD);
}

int getConnectionState(const QJsonObject& json)
{
    return integerOf(json, CONNECTION_STATE_FIELD);
}

// Only a JSON true counts; the number 1 or the text "true" reads as false.
bool getConnectionActivity(const QJsonObject& json)
{
    return json.value(CONNECTION_ACTIVE_FIELD).toBool(false);
}

} // namespace remote::helper

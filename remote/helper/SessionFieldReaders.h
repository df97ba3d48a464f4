#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// Readers of the members of a session's JSON description (Session::toJson
// and the connections' toJson), by which the host role's authenticators and
// session managers match answers to sessions. None fails: a missing or
// mistyped member reads as empty, 0, false or an invalid time.
namespace remote::helper {

QString getGuid(const QJsonObject& json);
QString getSid(const QJsonObject& json);
QString getJid(const QJsonObject& json);
QString getToken(const QJsonObject& json);
QString getUser(const QJsonObject& json);
// "time" as ISO 8601 text, the form Session::toJson writes.
QDateTime getTime(const QJsonObject& json);
// "duration" as decimal text (toJson writes it so); 0 when it is not.
qint64 getDuration(const QJsonObject& json);
int getState(const QJsonObject& json);
int getType(const QJsonObject& json);
int getError(const QJsonObject& json);
int getConnectionState(const QJsonObject& json);
bool getConnectionActivity(const QJsonObject& json);

// A member that must be text; any other value (a missing one too) is logged
// with the object and reads as empty.
QString getStringChecked(const QJsonObject& json, const QString& field);

} // namespace remote::helper

#pragma once

#include <QJsonObject>
#include <QString>

// The bridge's share of the ciphered settings store: the values QML keeps
// (under a group of their own, so a key can never reach another setting)
// and the stored login record "AuthData". Nothing read or written here is
// ever logged.
namespace portal::ciphered {

void setValue(const QString& key, const QString& text);
// Empty when absent or unreadable.
QString value(const QString& key);

void setAuthData(const QJsonObject& record);
// An empty object when nothing readable is stored.
QJsonObject authData();

} // namespace portal::ciphered

/*
 * Builds JSON input for tests: device() makes one object, list() wraps an array of them and text()
 * turns the result into compact UTF-8 JSON.
 */
#pragma once

// Portal device objects and list answers for the device model tests.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace fixtures {

inline QJsonObject device(const QString& token, const QString& name, int id, const QJsonObject& extra = {})
{
    QJsonObject object{
        {"id", id},
        {"name", name},
        {"mdm_token", token},
        {"os_type", 4},
        {"tools", 3},
        {"login_on_xmpp", token + "@devices.example"},
        {"company", QJsonObject{{"id", 12}, {"name", "Acme"}}},
        {"owner", QJsonObject{{"id", 7}, {"username", "owner"}}},
    };
    // insert() replaces a value already under the key, so passing {"tools", 0} turns the default 3
    // into 0. A nested object such as "company" is replaced whole, not merged.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

inline QString text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline QString list(const QJsonArray& data, const QJsonArray& info = {})
{
    QJsonObject object{{"data", data}};
    if (!info.isEmpty())
        object.insert("info", info);
    return text(object);
}

} // namespace fixtures

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace app {

// The stored login record "AuthData" as the QML sign-in writes it; the
// members the native side reads. Holds the session token: never log it.
struct LoginRecord
{
    explicit LoginRecord(const QJsonObject& json);

    // The record in the ciphered store (empty when there is none).
    static LoginRecord stored();
    // Replaces the stored record by an empty one.
    static void wipe();

    bool isEmpty() const { return json.isEmpty(); }
    // A remembered sign-in: logged in with automatic login on. Only such a
    // record outlives the program.
    bool remembered() const { return isLoggedIn && autoLoginEnabled; }

    QJsonObject json;
    bool isLoggedIn = false;
    bool autoLoginEnabled = false;
    QString companySubDomain;
    QString authType;    // the portal's X-AUTH-TYPE, as text
    QString ssoToken;
    QJsonValue userId;
    QString accountName;
    QString displayName;
};

} // namespace app

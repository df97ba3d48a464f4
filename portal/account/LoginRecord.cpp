/*
 * Turns the stored JSON login into typed members and reads or empties it through the settings
 * store. A missing key or a value of another type gives false or an empty string, so an empty
 * record reads as nobody logged in.
 */
#include "portal/account/LoginRecord.h"

#include "foundation/settings/ConfigData.h"

#include <QVariant>

namespace app {

namespace {

const QString KEY_IS_LOGGED_IN = QStringLiteral("isLoggedIn");
const QString KEY_AUTO_LOGIN = QStringLiteral("autoLoginEnabled");
const QString KEY_COMPANY_SUBDOMAIN = QStringLiteral("companySubDomain");
const QString KEY_AUTH_TYPE = QStringLiteral("authType");
const QString KEY_SSO_TOKEN = QStringLiteral("ssoToken");
const QString KEY_USER_ID = QStringLiteral("userId");
const QString KEY_ACCOUNT_NAME = QStringLiteral("accountName");
const QString KEY_DISPLAY_NAME = QStringLiteral("displayName");

// Numbers as the decimal text a header carries.
QString textOf(const QJsonValue& value)
{
    // The number 2 becomes "2" and a string stays as it is; any other type gives an empty string.
    return value.isDouble() ? value.toVariant().toString() : value.toString();
}

} // namespace

LoginRecord::LoginRecord(const QJsonObject& record)
    : json(record)
    , isLoggedIn(record.value(KEY_IS_LOGGED_IN).toBool())
    , autoLoginEnabled(record.value(KEY_AUTO_LOGIN).toBool())
    , companySubDomain(record.value(KEY_COMPANY_SUBDOMAIN).toString())
    , authType(textOf(record.value(KEY_AUTH_TYPE)))
    , ssoToken(record.value(KEY_SSO_TOKEN).toString())
    , userId(record.value(KEY_USER_ID))
    , accountName(record.value(KEY_ACCOUNT_NAME).toString())
    , displayName(record.value(KEY_DISPLAY_NAME).toString())
{
}

LoginRecord LoginRecord::stored()
{
    return LoginRecord(settings::ConfigData().getAuthData());
}

void LoginRecord::wipe()
{
    // After this stored() returns a record whose isEmpty() is true.
    settings::ConfigData().setAuthData(QJsonObject());
}

} // namespace app

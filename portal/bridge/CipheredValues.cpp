/*
 * Keeps QML's texts and the login record, as JSON in UTF-8, in one ciphered store shared through
 * GSettings.
 */
#include "portal/bridge/CipheredValues.h"

#include "foundation/common/JsonText.h"
#include "foundation/settings/GSettings.h"

#include <QtDebug>

namespace portal::ciphered {

namespace {

const QString GROUP = QStringLiteral("QmlValues/");

EncryptedSettings& store()
{
    // init() precedes get() on every access, so callers need no set-up step of their own.
    GSettings::enc_settings.init();
    return *GSettings::enc_settings.get();
}

} // namespace

void setValue(const QString& key, const QString& text)
{
    if (key.isEmpty()) {
        qDebug("setValue: a value needs a key");
        return;
    }
    store().setValue(GROUP + key, text);
}

QString value(const QString& key)
{
    // An empty key would address the bare group name, so it reads as absent.
    if (key.isEmpty())
        return QString();
    return store().value(GROUP + key, QString()).toString();
}

void setAuthData(const QJsonObject& record)
{
    store().setAuthData(common::jsonToString(record).toUtf8());
}

QJsonObject authData()
{
    return common::stringToJson(QString::fromUtf8(store().getAuthData()));
}

} // namespace portal::ciphered

#include "signalling/jid/SignallingSecrets.h"

#include "foundation/settings/GSettings.h"

namespace signalling::secrets {

const QString KEY_XMPP_DEFAULT_PASSWORD = QStringLiteral("xmpp/default_password");
const QString KEY_XMPP_OTP_KEY = QStringLiteral("xmpp/otp_key");

namespace {

// Deployments that never stored a password of their own keep this one.
const QString kBuiltInDefaultPassword = QStringLiteral("vrelt509");

QString storedText(const QString& key, const QString& fallback)
{
    GSettings::enc_settings.init();
    return GSettings::enc_settings->value(key, fallback).toString();
}

} // namespace

QString defaultXmppPassword()
{
    const QString stored = storedText(KEY_XMPP_DEFAULT_PASSWORD, kBuiltInDefaultPassword);
    return stored.isEmpty() ? kBuiltInDefaultPassword : stored;
}

QString otpKeyBase64()
{
    return storedText(KEY_XMPP_OTP_KEY, QString());
}

} // namespace signalling::secrets

#pragma once

#include <QByteArray>
#include <QString>

// Secrets of the signalling, kept in the ciphered settings store and never
// written to a log.
namespace signalling::secrets {

// Key of the password used for XMPP accounts that were given none.
extern const QString KEY_XMPP_DEFAULT_PASSWORD;
// Key of the Base64 AES-256 key of the one-time XMPP passwords.
extern const QString KEY_XMPP_OTP_KEY;

// The stored default password, or the built-in one while none is stored.
QString defaultXmppPassword();
// The stored one-time password key text; empty while none is stored.
QString otpKeyBase64();

} // namespace signalling::secrets

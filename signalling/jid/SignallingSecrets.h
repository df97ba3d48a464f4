#pragma once

#include "foundation/settings/EncryptedSettingsKeys.h"

#include <QByteArray>
#include <QString>

// Secrets of the signalling, kept in the ciphered settings store and never
// written to a log.
namespace signalling::secrets {

// Key of the password used for XMPP accounts that were given none.
using settings::keys::KEY_XMPP_DEFAULT_PASSWORD;
// Key of the Base64 AES-256 key of the one-time XMPP passwords.
using settings::keys::KEY_XMPP_OTP_KEY;

// The stored one-time password key text; empty while none is stored.
QString otpKeyBase64();

} // namespace signalling::secrets

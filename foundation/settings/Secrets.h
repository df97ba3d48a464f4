#pragma once

#include <QString>

// Secrets of the settings store, kept only as cipher text. Each call opens
// the user store itself, so any thread may read them.
namespace settings::secrets {

// The clear text of the ciphered value under key, or fallback while none is
// stored. A clear value an earlier release left under oldClearKey (a full
// path; empty for none) is read once: ciphered under key and removed.
QString readCiphered(const QString& key, const QString& oldClearKey, const QString& fallback);

// The password both programs use for XMPP accounts that were given none:
// the stored one, or the built-in one while none (or an empty one) is stored.
// Takes over the viewer's old clear-text setting.
QString defaultXmppPassword();

// The key of the QML code's request signatures: the stored one when it has
// its 15 characters, else the built-in one.
QString requestSigningKey();
inline constexpr int REQUEST_SIGNING_KEY_LENGTH = 15;

} // namespace settings::secrets

/*
 * Fetches the secrets of the user store through readCiphered, which first moves a leftover
 * clear-text value under its ciphered key and then deciphers what is there. Each getter checks the
 * result again and falls back to its built-in value.
 */
#include "foundation/settings/Secrets.h"

#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/TypedWrite.h"

namespace settings::secrets {

namespace {
// Deployments that never stored a password of their own keep this one.
const QString kBuiltInXmppPassword = QStringLiteral("vrelt509");
const QString kBuiltInRequestSigningKey = QStringLiteral("Qw7nZr3Lx9Tb5Kd");
} // namespace

QString readCiphered(const QString& key, const QString& oldClearKey, const QString& fallback)
{
    auto store = openUserStore();
    if (!oldClearKey.isEmpty() && store->contains(oldClearKey)) {
        // A non-empty old value replaces whatever key already holds. An empty one is only removed,
        // so it cannot overwrite a ciphered value.
        const QString clear = store->value(oldClearKey).toString();
        store->remove(oldClearKey);
        if (!clear.isEmpty())
            typed::writeCiphered(*store, key, clear);
        store->sync();
    }
    if (!store->contains(key))
        return fallback;
    return typed::readCiphered(*store, key);
}

QString defaultXmppPassword()
{
    const QString stored = readCiphered(keys::KEY_XMPP_DEFAULT_PASSWORD,
                                        VISTREL_KEY + QLatin1Char('/') + VISTREL_OLD_XMPP_PASSWORD,
                                        kBuiltInXmppPassword);
    // An absent key has already given the fallback, so an empty text here means a stored value
    // that is empty or does not decipher.
    return stored.isEmpty() ? kBuiltInXmppPassword : stored;
}

QString requestSigningKey()
{
    const QString stored = readCiphered(keys::KEY_REQUEST_SIGNING_KEY, QString(), kBuiltInRequestSigningKey);
    // A stored text of 14 or 16 characters gives the built-in key, as does the empty text of a
    // failed deciphering.
    return stored.size() == REQUEST_SIGNING_KEY_LENGTH ? stored : kBuiltInRequestSigningKey;
}

} // namespace settings::secrets

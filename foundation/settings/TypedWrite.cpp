/*
 * Moves single fields between group records and the store, leaving alone what is absent or
 * unchanged, and passes ciphered values through ICrypt. Keys are relative to the group the caller
 * has opened.
 */
#include "foundation/settings/TypedWrite.h"

#include "foundation/crypt/ICrypt.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/TypedValue.h"

namespace settings::typed {

void readIfPresent(const QSettings& store, const QString& key, bool& field)
{
    if (store.contains(key))
        field = readBool(store, key, field);
}

void readIfPresent(const QSettings& store, const QString& key, int& field)
{
    if (store.contains(key))
        field = readInt(store, key, field);
}

void readIfPresent(const QSettings& store, const QString& key, QString& field)
{
    if (store.contains(key))
        field = readText(store, key, field);
}

void writeIfChanged(QSettings& store, const QString& key, bool value)
{
    // Compared as bool, so a stored "1" counts as true and is not rewritten as "true".
    if (!store.contains(key) || readBool(store, key, !value) != value)
        store.setValue(key, value);
}

void writeIfChanged(QSettings& store, const QString& key, int value)
{
    // Compared as text, so that a stored text that is no number is replaced.
    if (!store.contains(key) || store.value(key).toString() != QString::number(value))
        store.setValue(key, value);
}

void writeIfChanged(QSettings& store, const QString& key, const QString& value)
{
    // An absent key reads as empty text, so without the contains test an empty value would not be
    // stored.
    if (!store.contains(key) || readText(store, key) != value)
        store.setValue(key, value);
}

void writeCiphered(QSettings& store, const QString& key, const QString& clearText)
{
    // Sets the key on each call, without comparing it with the stored value first.
    store.setValue(key, Orm::Ifaces::ICrypt::encrypt(clearText));
}

QString readCiphered(const QSettings& store, const QString& key)
{
    const QString clear = Orm::Ifaces::ICrypt::decryptSetting(fullKey(store, key), store.value(key).toString());
    // Turns a null result into an empty, non-null string, so callers need only test for emptiness.
    return clear.isNull() ? QString(QLatin1String("")) : clear;
}

} // namespace settings::typed

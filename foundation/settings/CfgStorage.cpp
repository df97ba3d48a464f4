/*
 * Gives short-lived access to one group of a shared QSettings store, synchronising when the view
 * is destroyed. The encrypted variant ciphers values on the way in and deciphers them on the way
 * out, while keys stay readable.
 */
#include "foundation/settings/CfgStorage.h"

#include "foundation/crypt/ICrypt.h"
#include "foundation/settings/Store.h"

#include <utility>

namespace settings {

CfgStoragePlain::CfgStoragePlain(std::shared_ptr<QSettings> store, const QString& group)
    : m_store(std::move(store))
{
    if (!group.isEmpty())
        m_store->beginGroup(group);
}

CfgStoragePlain::~CfgStoragePlain()
{
    // An empty group means none was opened, and endGroup without a matching beginGroup makes Qt
    // warn.
    if (!m_store->group().isEmpty())
        m_store->endGroup();
    m_store->sync();
}

void CfgStoragePlain::setValue(const QString& key, const QVariant& value)
{
    m_store->setValue(key, value);
}

QVariant CfgStoragePlain::value(const QString& key, const QVariant& defaultValue) const
{
    return m_store->value(key, defaultValue);
}

void CfgStoragePlain::remove(const QString& key)
{
    m_store->remove(key);
}

void CfgStorageEncrypted::setValue(const QString& key, const QVariant& value)
{
    m_store->setValue(key, Orm::Ifaces::ICrypt::encrypt(value.toString()));
}

QVariant CfgStorageEncrypted::value(const QString& key, const QVariant& defaultValue) const
{
    const QVariant stored = m_store->value(key, QVariant());
    // Tested before deciphering, so the caller's default comes back untouched.
    if (stored.isNull())
        return defaultValue;
    const QString clear = Orm::Ifaces::ICrypt::decryptSetting(fullKey(*m_store, key), stored.toString());
    // A null result becomes empty but non-null text, which sets it apart from an absent entry.
    return QVariant(clear.isNull() ? QString(QLatin1String("")) : clear);
}

} // namespace settings

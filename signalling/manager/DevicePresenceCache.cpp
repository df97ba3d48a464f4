#include "signalling/manager/DevicePresenceCache.h"

#include "foundation/common/BareJid.h"

const DevicePresenceCache::Entry* DevicePresenceCache::find(const QString& token) const
{
    const auto it = m_entries.constFind(token);
    return it == m_entries.cend() ? nullptr : &it.value();
}

void DevicePresenceCache::put(const QString& token, const QString& bareJid, const QString& observerKey)
{
    const QString key = common::bareJidKey(bareJid);
    auto it = m_entries.find(token);
    if (it == m_entries.end()) {
        m_entries.insert(token, Entry{key, observerKey});
        m_tokensByJid[key].append(token);
        return;
    }
    if (it->bareJid != key) {
        forgetToken(it->bareJid, token);
        m_tokensByJid[key].append(token);
    }
    *it = Entry{key, observerKey};
}

void DevicePresenceCache::erase(const QString& token)
{
    const auto it = m_entries.find(token);
    if (it == m_entries.end())
        return;
    forgetToken(it->bareJid, token);
    m_entries.erase(it);
}

QStringList DevicePresenceCache::tokensOf(const QString& bareJid) const
{
    return m_tokensByJid.value(common::bareJidKey(bareJid));
}

void DevicePresenceCache::reserve(int entries)
{
    m_entries.reserve(entries);
    m_tokensByJid.reserve(entries);
}

void DevicePresenceCache::clear()
{
    m_entries.clear();
    m_tokensByJid.clear();
}

void DevicePresenceCache::forgetToken(const QString& bareJid, const QString& token)
{
    const auto it = m_tokensByJid.find(bareJid);
    if (it == m_tokensByJid.end())
        return;
    it->removeOne(token);
    if (it->isEmpty())
        m_tokensByJid.erase(it);
}

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which bare JID and observer serve each device token, and back: the
// tokens a presence belongs to. The server writes addresses normalised, the
// portal as it likes, so bare JIDs are kept as common::bareJidKey gives
// them and any spelling finds its tokens. GUI thread only.
class DevicePresenceCache
{
public:
    struct Entry
    {
        QString bareJid;
        QString observerKey;
    };

    const Entry* find(const QString& token) const;
    // Stores or replaces the token's entry; the bare JID is stored as its key.
    void put(const QString& token, const QString& bareJid, const QString& observerKey);
    void erase(const QString& token);
    // The tokens whose devices have this bare JID, in the order they came.
    QStringList tokensOf(const QString& bareJid) const;

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return m_entries.size(); }
    void reserve(int entries);
    void clear();

private:
    void forgetToken(const QString& bareJid, const QString& token);

    QHash<QString, Entry> m_entries;
    QHash<QString, QStringList> m_tokensByJid;
};

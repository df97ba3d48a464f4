/*
 * Counts uses per direction and path and remembers each token's entry, so that forgetting one task
 * leaves the paths others still use.
 */
#include "transfer/queue/UnfinishedPaths.h"

void UnfinishedPaths::add(QHash<Key, int>& counts, const Key& key)
{
    ++counts[key];
}

void UnfinishedPaths::remove(QHash<Key, int>& counts, const Key& key)
{
    const auto found = counts.find(key);
    if (found == counts.end())
        return;
    // touches() asks only whether a key exists, so it must go at zero: two tasks on one path count
    // 2, and the first to leave makes it 1.
    if (--found.value() <= 0)
        counts.erase(found);
}

void UnfinishedPaths::track(unsigned long long token, TransferType type, const QString& source,
                            const QString& destination)
{
    forget(token);
    m_entries.insert(token, Entry{type, source, destination});
    add(m_writes, Key(qint32(type), destination));
    add(m_reads, Key(qint32(type), source));
}

void UnfinishedPaths::forget(unsigned long long token)
{
    const auto found = m_entries.find(token);
    if (found == m_entries.end())
        return;
    remove(m_writes, Key(qint32(found->type), found->destination));
    remove(m_reads, Key(qint32(found->type), found->source));
    m_entries.erase(found);
}

void UnfinishedPaths::clear()
{
    m_entries.clear();
    m_writes.clear();
    m_reads.clear();
}

bool UnfinishedPaths::touches(TransferType type, const QString& path) const
{
    // A tracked upload reading /a therefore matches a new download to /a.
    const TransferType other = type == TransferType::Download ? TransferType::Upload : TransferType::Download;
    return m_writes.contains(Key(qint32(type), path)) || m_reads.contains(Key(qint32(other), path));
}

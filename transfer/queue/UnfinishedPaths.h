#pragma once

#include "transfer/TransferState.h"

#include <QHash>
#include <QPair>
#include <QString>

// The paths that the queue's unfinished tasks write and read, counted, so
// that a window checking each of many new items against a long queue pays
// a constant time per item instead of a walk of the queue.
class UnfinishedPaths
{
public:
    // Counts the task under these paths, in place of what it was counted
    // under before.
    void track(unsigned long long token, TransferType type, const QString& source, const QString& destination);
    void forget(unsigned long long token);
    void clear();

    // Whether a tracked task writes `path` in the direction `type`, or reads
    // it in the other one.
    bool touches(TransferType type, const QString& path) const;

private:
    using Key = QPair<qint32, QString>; // direction, path

    struct Entry
    {
        TransferType type;
        QString source;
        QString destination;
    };

    static void add(QHash<Key, int>& counts, const Key& key);
    static void remove(QHash<Key, int>& counts, const Key& key);

    QHash<unsigned long long, Entry> m_entries;
    QHash<Key, int> m_writes; // by the task's direction and destination
    QHash<Key, int> m_reads;  // by the task's direction and source
};

/*
 * Gathers the values of a new table row in one TransferInfo through chained setters and hands out
 * a copy, so a builder can go on being used after build().
 */
#include "transfer/queue/TransferInfo.h"

#include <QDateTime>

TransferInfoBuilder::TransferInfoBuilder(unsigned long long id, unsigned long long batchId)
{
    m_info.id = id;
    m_info.batchId = batchId;
    // Sorting by this value follows the order of queuing only while ids are handed out in rising
    // order.
    m_info.globalIndex = id;
    queuedAt(QDateTime::currentMSecsSinceEpoch());
}

TransferInfoBuilder& TransferInfoBuilder::type(TransferType type)
{
    m_info.type = type;
    return *this;
}

TransferInfoBuilder& TransferInfoBuilder::source(const QString& path, const QString& folder)
{
    m_info.sourcePath = path;
    m_info.sourceFolder = folder;
    return *this;
}

TransferInfoBuilder& TransferInfoBuilder::destination(const QString& path, const QString& folder)
{
    m_info.destinationPath = path;
    m_info.destinationFolder = folder;
    return *this;
}

TransferInfoBuilder& TransferInfoBuilder::file(const remote::filesys::File& file)
{
    m_info.file = file;
    m_info.totalSize = file.size;
    m_info.sizeKnown = !file.isDir();
    return *this;
}

TransferInfoBuilder& TransferInfoBuilder::conflictResolution(qint32 resolution, bool overwrite)
{
    m_info.conflictResolution = resolution;
    m_info.overwrite = overwrite;
    return *this;
}

TransferInfoBuilder& TransferInfoBuilder::queuedAt(qint64 ms)
{
    m_info.time = ms;
    // Moves together with the queuing time, so a later queuedAt() replaces both values that the
    // constructor set.
    m_info.progressSampleTime = ms;
    return *this;
}

TransferInfo TransferInfoBuilder::build() const
{
    return m_info;
}

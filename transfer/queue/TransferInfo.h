#pragma once

#include "remote/base/Error.h"
#include "transfer/queue/TransferData.h"

#include <memory>
#include <unordered_map>

// One row of a window's transfer table: the queued item and what the table
// shows of it. The rows live in the controller's row store beside the queue.
struct TransferInfo : TransferData
{
    QString sourceFolder;      // shown in the source panel when queued
    QString destinationFolder; // shown in the destination panel when queued
    qint64 time = 0;           // when queued, milliseconds since the epoch
    qint64 progressSampleTime = 0;
    qint64 transferredBytes = 0; // as of the latest sample: the speed
    qint64 doneBytes = 0;        // the percentage
    qint64 totalSize = 0;
    bool sizeKnown = true; // a folder's total is final only once it is listed
    unsigned long long globalIndex = 0; // order of queuing, the last tie-break of sorting
    remote::base::Error error;
    TransferSide errorSide = TransferSide::None;
};

// The row store: id → row. The controller owns it; the table model holds it
// weakly and locks it for each access. A row may stand under two ids for a
// moment (a restarted row under its new id before the old one goes).
using TransferInfoMap = std::unordered_map<unsigned long long, std::shared_ptr<TransferInfo>>;
using TransferInfoStore = std::shared_ptr<TransferInfoMap>;

// The initial values of a new row: Pending, queued now, nothing moved, the
// file's size as total (final unless it is a folder), the id as global index.
class TransferInfoBuilder
{
public:
    TransferInfoBuilder(unsigned long long id, unsigned long long batchId);

    TransferInfoBuilder& type(TransferType type);
    TransferInfoBuilder& source(const QString& path, const QString& folder);
    TransferInfoBuilder& destination(const QString& path, const QString& folder);
    TransferInfoBuilder& file(const remote::filesys::File& file);
    TransferInfoBuilder& conflictResolution(qint32 resolution, bool overwrite);
    // Default: the time the builder was made.
    TransferInfoBuilder& queuedAt(qint64 ms);

    TransferInfo build() const;

private:
    TransferInfo m_info;
};

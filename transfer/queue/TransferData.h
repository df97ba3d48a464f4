#pragma once

#include "remote/filesys/FileRecords.h"
#include "transfer/TransferState.h"

#include <QString>

// One item as the queue takes it (TransferManager::appendItem); the leading
// part of its table row (TransferInfo).
struct TransferData
{
    unsigned long long id = 0;      // becomes the task's token
    unsigned long long batchId = 0; // shared by the items of one queuing call
    TransferState state = TransferState::Pending;
    TransferType type = TransferType::Download;
    QString destinationPath;
    QString sourcePath;
    remote::filesys::File file; // the source item's listing record
    qint32 conflictResolution = conflictresolution::None;
    bool overwrite = false;
};

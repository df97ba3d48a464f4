#pragma once

#include "remote/filesys/FileSysResults.h"
#include "transfer/TransferState.h"

#include <QString>

#include <memory>

class TransferProviderTask;

// What the queue's tasks need moved or made on either side: the bytes of one
// file, a folder, and pages of a recursive listing. Implemented over the
// relay (TransferManagerProviderRelay); outlives every task it served.
class TransferManagerProvider
{
public:
    struct TransferParams
    {
        TransferType type = TransferType::Download;
        QString source;
        QString destination;
        remote::filesys::File file; // the source item's listing record
        qint32 conflictResolution = conflictresolution::None;
        bool overwrite = false;
    };

    struct EntryListParams
    {
        QString token; // of the listing on the serving side
        TransferSide side = TransferSide::None;
        QString path;
        quint32 offset = 0;
        quint32 count = 0;
        bool clearAfterFetching = false;
    };

    TransferManagerProvider() = default;
    virtual ~TransferManagerProvider() = default;
    TransferManagerProvider(const TransferManagerProvider&) = delete;
    TransferManagerProvider& operator=(const TransferManagerProvider&) = delete;

    // A task that already started.
    virtual std::unique_ptr<TransferProviderTask> transfer(const TransferParams& params) = 0;
    virtual void makeDir(const QString& path, remote::filesys::File::Flags flags,
                         remote::filesys::File::Permissions permissions, TransferSide side,
                         remote::filesys::FileOperationCallback callback) = 0;
    virtual void getEntryList(const EntryListParams& params, remote::filesys::FileListCallback callback) = 0;
};

#pragma once

#include "foundation/common/Callback.h"
#include "remote/base/Result.h"
#include "remote/filesys/EraseRecords.h"
#include "remote/filesys/ListingRecords.h"
#include "remote/filesys/TransferRecords.h"

#include <memory>
#include <utility>

// The result pairs of the file-system contract and the callbacks they reach.
namespace remote::filesys {

using Error = base::Error;

using FileListResult = std::pair<FileListResponse, Error>;
using VolumeListResult = std::pair<VolumeList, Error>;
using PathResult = std::pair<QString, Error>;
using FileOperationResult = std::pair<FileOperationResponse, Error>;
using FileTransferResponseResult = std::pair<FileTransferResponse, Error>;
using MultipleItemsEraseResponseResult = std::pair<MultipleItemsEraseResponse, Error>;

template <typename Result>
using CallbackPtr = std::shared_ptr<common::Callback<Result>>;

using FileListCallback = CallbackPtr<FileListResult>;
using VolumeListCallback = CallbackPtr<VolumeListResult>;
using PathCallback = CallbackPtr<PathResult>;
using FileOperationCallback = CallbackPtr<FileOperationResult>;
using FileTransferCallback = CallbackPtr<FileTransferResponseResult>;
using MultipleItemsEraseCallback = CallbackPtr<MultipleItemsEraseResponseResult>;

// Registers the names under which progress pairs travel in QVariants and
// queued signals; safe to call often.
void registerFileSysMetaTypes();

} // namespace remote::filesys

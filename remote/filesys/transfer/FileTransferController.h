#pragma once

#include "remote/filesys/FirstReportController.h"
#include "remote/filesys/transfer/TransferLimits.h"

#include <memory>

namespace remote::filesys {

class FileTransfer;

// Runs one relay upload or download on a thread of its own, named after the
// task's class, and hands the task's first report to the result callback,
// once. Neither factory registers the controller: the caller's task runner
// does, and starts it.
class FileTransferController : public FirstReportController<FileTransferResponseResult>
{
public:
    static std::shared_ptr<FileTransferController> runUpload(const FileTransferRequest& request,
                                                             proto::ImpersonationType impersonation,
                                                             FileTransferCallback resultCb,
                                                             const TransferLimits& limits = TransferLimits());
    static std::shared_ptr<FileTransferController> runDownload(const FileTransferRequest& request,
                                                               proto::ImpersonationType impersonation,
                                                               FileTransferCallback resultCb,
                                                               const TransferLimits& limits = TransferLimits());
    // The class names under which uploads and downloads are counted.
    static QString classUploadName();
    static QString classDownloadName();

    FileTransferController(const QString& token, FileTransfer* task, proto::ImpersonationType impersonation,
                           FileTransferCallback resultCb);
};

} // namespace remote::filesys

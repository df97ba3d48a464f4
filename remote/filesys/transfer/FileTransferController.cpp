/*
 * Pairs a newly made upload or download task with the token, impersonation and callback it runs
 * under, and leaves all running and reporting to the base class. The kind of transfer is told only
 * by the task's class name, which the two name functions give without needing a task.
 */
#include "remote/filesys/transfer/FileTransferController.h"

#include "remote/filesys/transfer/FileTransferDownload.h"
#include "remote/filesys/transfer/FileTransferUpload.h"

namespace remote::filesys {

std::shared_ptr<FileTransferController> FileTransferController::runUpload(const FileTransferRequest& request,
                                                                          proto::ImpersonationType impersonation,
                                                                          FileTransferCallback resultCb,
                                                                          const TransferLimits& limits)
{
    return std::make_shared<FileTransferController>(request.token, new FileTransferUpload(request, limits),
                                                    impersonation, std::move(resultCb));
}

std::shared_ptr<FileTransferController> FileTransferController::runDownload(const FileTransferRequest& request,
                                                                            proto::ImpersonationType impersonation,
                                                                            FileTransferCallback resultCb,
                                                                            const TransferLimits& limits)
{
    // The download copies what it needs from the request and the limits into its own members, so
    // neither has to outlive this call. Controller and task get the same token.
    return std::make_shared<FileTransferController>(request.token, new FileTransferDownload(request, limits),
                                                    impersonation, std::move(resultCb));
}

QString FileTransferController::classUploadName()
{
    // Read from the meta-object, not spelled out, so it stays equal to the name the constructor
    // passes on.
    return QString::fromLatin1(FileTransferUpload::staticMetaObject.className());
}

QString FileTransferController::classDownloadName()
{
    return QString::fromLatin1(FileTransferDownload::staticMetaObject.className());
}

// The task must not be null: its class name is read before the base is built. metaObject() is
// virtual, so a FileTransfer pointer still yields the derived class's name.
FileTransferController::FileTransferController(const QString& token, FileTransfer* task,
                                               proto::ImpersonationType impersonation, FileTransferCallback resultCb)
    : FirstReportController(token, QString::fromLatin1(task->metaObject()->className()), impersonation, task,
                            std::move(resultCb))
{
}

} // namespace remote::filesys

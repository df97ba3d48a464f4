#pragma once

#include "remote/filesys/FileRecords.h"
#include "transfer/tasks/DeleteLater.h"
#include "transfer/tasks/TransferManagerProvider.h"
#include "transfer/tasks/TransferProviderTask.h"
#include "transfer/tasks/TransferTask.h"

// One file moved by one provider task at a time. A queued file ends a
// failure in Error (errors final); a file of a folder task ends every
// failure in Conflict, for the folder task to decide on. An existing
// destination (code 9) always asks. GUI thread only.
class FileTransferTask : public TransferTask
{
    Q_OBJECT
public:
    struct FileTransferTaskParams
    {
        unsigned long long token = 0;
        QString source;
        QString destination;
        TransferType type = TransferType::Download;
        remote::filesys::File file;                // its size is the expected total
        TransferManagerProvider* provider = nullptr; // not owned, outlives the task
        qint32 conflictResolution = conflictresolution::None;
        bool overwrite = false;
        bool errorsAreFinal = false;
    };

    explicit FileTransferTask(const FileTransferTaskParams& params);
    ~FileTransferTask() override;

    void start() override;
    void pause() override;
    void forceSuspend() override;
    void prepareForResume() override;
    void resolve(TransferFailDecision decision, bool applyToAll) override;
    void cancel() override;
    void prepareForRestart() override;
    TaskProgress progress() const override;
    int taskType() const override { return 0; }

    qint32 conflictResolution() const { return m_conflictResolution; }
    bool overwrite() const { return m_overwrite; }

private slots:
    void onFileTransferCompleted();
    void onFileTransferPaused(bool pausedWithProgress);
    void onFileTransferTransferring();
    void onFileTransferFailed(remote::base::Error error, TransferSide errorSide);
    void onFileTransferDestination(QString destination);
    void onFileTransferProgress(qlonglong transferred, qlonglong total);
    void onFileTransferFinishing();

private:
    void dropProviderTask();
    void clean();

    qint64 m_transferred = 0;
    remote::filesys::File m_file;
    LaterPtr<TransferProviderTask> m_providerTask;
    TransferManagerProvider* m_provider;
    qint32 m_conflictResolution;
    bool m_overwrite;
    bool m_errorsAreFinal;
};

#pragma once

#include "remote/filesys/ListingRecords.h"
#include "transfer/tasks/DeleteLater.h"
#include "transfer/tasks/FileTransferTask.h"

#include <QPointer>

#include <memory>

// One folder with everything below it, copied entry by entry: the source is
// listed recursively in pages of 500, the destination folder is made, then
// the listing is walked in order, each sub-folder made and each file moved
// by a child FileTransferTask, one at a time. The children's failures are
// the folder's conflicts; skip-all answers cover the later ones. An entry
// lands only below the destination: one whose name does not lie below the
// listed folder, or whose relative part has an empty, "." or ".." name, is
// a failure of its own (1013) and nothing is written for it. A folder that
// cannot be made is a plain failure (FAIL), unless a limit stopped it: the
// path too long (NAME_TOO_LONG) or no space left (NO_SPACE) is kept, so the
// user is told which. GUI thread only.
class DirTransferTask : public TransferTask
{
    Q_OBJECT
public:
    struct DirTransferTaskParams
    {
        unsigned long long token = 0;
        QString source;
        QString destination;
        TransferType type = TransferType::Download;
        TransferManagerProvider* provider = nullptr; // not owned, outlives the task
        remote::filesys::File::Flags flags = remote::filesys::File::FLAG_NOT_SET;
        remote::filesys::File::Permissions permissions = remote::filesys::File::PERMISSIONS_NOT_SET;
        qint32 conflictResolution = conflictresolution::None;
        bool overwrite = false;
    };

    // The step the task is in; the questions are chosen by it.
    enum Operation : quint32 {
        OperationNone = 0,
        OperationListing = 1,
        OperationTopLevelDir = 2,
        OperationSubDir = 3,
        OperationFile = 4,
    };

    static constexpr quint32 kPageSize = 500;

    explicit DirTransferTask(const DirTransferTaskParams& params);
    ~DirTransferTask() override;

    void start() override;
    void pause() override;
    void forceSuspend() override;
    void prepareForResume() override;
    void resolve(TransferFailDecision decision, bool applyToAll) override;
    void cancel() override;
    void prepareForRestart() override;
    TaskProgress progress() const override;
    int taskType() const override { return 1; }

    quint32 currentOperation() const { return m_operation; }
    // Where an entry of the listing goes; empty for one that does not lie
    // below the listed folder or whose relative part is unsafe.
    QString destinationPath(const remote::filesys::File& entry) const;

    // The listing token, made first when there is none.
    QString entriesToken();
    TransferSide sideForDirCreation() const { return destinationSide(type()); }
    void createTopLevelDir();
    // Adds a non-zero delta to the listing's byte total.
    void updateSize(qint64 delta);
    // The current entry's name and destination, or the task's own paths
    // while no listing is held.
    QString currentEntrySource() const;
    QString currentEntryDestination() const;

private slots:
    void onFileTransferProgress(const TransferTask& task);
    void onFileTransferStateChanged(const TransferTask& task);
    void onFileTransferTotalSizeChanged(const TransferTask& task);

private:
    TransferSide listingSide() const { return sourceSide(type()); }
    const remote::filesys::File* currentEntry() const;

    // Listing.
    void beginListing();
    void requestPage(quint32 offset, quint32 count);
    void onPage(const QString& token, const remote::filesys::FileListResult& result);
    void clearListing();
    // Folders.
    void createDir(const QString& path, remote::filesys::File::Flags flags,
                   remote::filesys::File::Permissions permissions);
    void onDirCreated(quint64 request, quint32 operation, const remote::base::Error& error);
    void finishDirStep(bool takeNextStep);
    // The walk.
    void nextStep();
    void transferFile(const remote::filesys::File& entry, const QString& destination);
    // The current file is passed over: its size leaves the total when it
    // does not exist, otherwise counts as skipped.
    void skipCurrentFile(remote::base::ErrorCode code);
    void advance();
    void dropFileTask();
    void reset();

    QString m_entriesToken;
    quint32 m_operation = OperationNone;
    quint32 m_index = 0;
    qint64 m_doneBytes = 0;
    qint64 m_skippedBytes = 0;
    qint64 m_totalSize = 0;
    quint64 m_folderRequest = ~quint64(0);
    LaterPtr<FileTransferTask> m_fileTask;
    std::unique_ptr<remote::filesys::FileListResponse> m_entries;
    TransferManagerProvider* m_provider;
    QString m_destinationBase;
    qint32 m_fileConflictResolution;
    remote::filesys::File::Flags m_topFlags;
    remote::filesys::File::Permissions m_topPermissions;
    bool m_fileOverwrite;
    bool m_skipAllFailedFiles = false;
    bool m_skipAllExistingFiles = false;
    bool m_skipAllFailedFolders = false;
    bool m_lastPageFlagged = false;
};

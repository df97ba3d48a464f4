#pragma once

#include "remote/filesys/FileSysProvider.h"
#include "remote/filesys/transfer/TransferLimits.h"

#include <memory>

namespace remote::base {
class TaskController;
class TaskRunner;
} // namespace remote::base

namespace remote::filesys {

// This computer's file system. Short operations run on the global thread
// pool and answer on the calling thread after the call has returned; a
// listing is read and sorted whole once, kept in a listing cache, and paged
// from there (a page found in the cache is answered inside the call). Long
// work (multi-item deletions, and the relay transfers) runs as tasks of the
// provider's own task runner, one thread each, addressed by token; their
// progress goes to the peer (the session's transmitter, when a command
// handler serves this provider) and to the caller's progress callback.
// Made, called and destroyed on the GUI thread, always in a shared pointer.
class LocalFileSysProvider : public FileSysProvider
{
public:
    LocalFileSysProvider();
    ~LocalFileSysProvider() override;

    // Pauses every active task.
    void freezeProvider() override;

    void fetchFiles(const QString& path, FileListCallback cb) override;
    void fetchFilesEx(const FileListRequest& request, FileListCallback cb) override;
    void fetchVolumes(VolumeListCallback cb) override;
    void canonicalizePath(const QString& path, PathCallback cb) override;
    void erase(const QString& path, FileOperationCallback cb) override;
    void rename(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb) override;
    void copy(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb) override;
    void makeDir(const MakeDirRequest& request, FileOperationCallback cb) override;
    // Relay transfers, each a task of its own (FileTransferUpload,
    // FileTransferDownload). A token must be new (also to transfers that
    // ended less than four hours ago); of each direction at most 3 run, and
    // a new one starts only while no other of its direction prepares.
    // Refusals answer resultCb on the next turn of the event loop; otherwise
    // resultCb gets the task's first report and progressCb the reports that
    // the request's progress strategy passes (1 when it gives 0).
    void upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                FileTransferCallback progressCb) override;
    void download(const FileTransferRequest& request, FileTransferCallback resultCb,
                  FileTransferCallback progressCb) override;
    // The last report of the task of the token, inside the call; stage 0
    // and OK for a task that has not reported yet, NOT_FOUND with the token
    // when there is no such task.
    void transferStatus(const QString& token, FileTransferCallback cb) override;
    void transferCancel(const QString& token, FileTransferCallback cb) override;
    void transferProgress(const FileTransferResponseResult& progress) override;
    void transferAdjust(const FileTransferResponseResult& adjustment) override;
    void transferPause(const FileTransferPauseRequest& request) override;
    void transferResume(const FileTransferResumeRequest& request) override;
    // One deletion at a time; a token must be new (also to deletions that
    // ended less than four hours ago).
    void eraseMultiple(const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback resultCb,
                       MultipleItemsEraseCallback progressCb) override;
    void eraseMultipleCancel(const QString& token) override;
    void eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress) override;
    void eraseMultipleAdjust(const QString& token, const QJsonObject& decision) override;

    const std::shared_ptr<base::TaskRunner>& taskRunner() const { return m_taskRunner; }

    // Limits of the transfers started from now on.
    void setTransferLimits(const TransferLimits& limits) { m_transferLimits = limits; }
    const TransferLimits& transferLimits() const { return m_transferLimits; }
    // Listings and packed folders from now on hold nothing from outside
    // `folder`, whatever links lead there (FolderWalk.h), and erase, rename,
    // make-dir, the items of a deletion and a transfer's files are reached
    // from the folder's descriptor, never through a link (EntryResolver.h).
    // A host serving its shared folder sets it, held open as it was
    // checked; this computer's own operations follow every link.
    void setWalkBound(const BoundFolder& folder) { m_transferLimits.walkBound = folder; }
    // The folder `folder` leads to now, held from here on.
    void setWalkBound(const QString& folder) { setWalkBound(BoundFolder(folder)); }
    // From now on (without a bound) the folders that make-dir makes and
    // the files that downloads write are placed from the folders placed in
    // last (RecentFolders.h), and may lie deeper than a path can name: a
    // folder download into this computer costs the same at every depth.
    // Make-dir then answers the path as it was reached, not its canonical
    // form, and says which limit stopped a folder (folderFailure).
    void setDeepPlacing(bool on);

private:
    // Runs `work` on the pool under the current impersonation and hands its
    // pair to `cb` on this thread.
    template <typename Result, typename Work>
    void runInBackground(CallbackPtr<Result> cb, Work work);
    // Answers `cb` with an empty record and `error` on the next turn, unless
    // the provider is gone by then.
    template <typename Result>
    void refuseLater(CallbackPtr<Result> cb, const base::Error& error);
    base::Error admitToken(const QString& token) const;
    base::Error admitDeletion(const QString& token) const;
    base::Error admitTransfer(const QString& token, const QString& className) const;
    // Hands the controller's progress pairs first to `notify` (the peer),
    // then to progressCb, while the provider lives.
    template <typename Result>
    void watchProgress(base::TaskController& controller, CallbackPtr<Result> progressCb, quint32 strategy,
                       void (FileSysProvider::*notify)(const Result&));
    void startTransfer(const std::shared_ptr<base::TaskController>& controller, const FileTransferRequest& request,
                       FileTransferCallback progressCb);

    std::shared_ptr<base::TaskRunner> m_taskRunner;
    TransferLimits m_transferLimits;
    std::shared_ptr<RecentFolders> m_recentFolders; // with deep placing only
};

} // namespace remote::filesys

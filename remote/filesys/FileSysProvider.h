#pragma once

#include "foundation/common/DeclarePtr.h"
#include "foundation/common/Synchronized.h"
#include "remote/base/Provider.h"
#include "remote/filesys/FileSysResults.h"
#include "remote/proto/ProtocolTypes.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <mutex>

namespace remote::filesys {

class Cache;

// A listing cache behind its one mutex, held around one lookup, update or
// erase and never while a callback runs.
using SynchronizedCache = common::folly::Synchronized<Cache, std::mutex>;

// The one asynchronous file-system contract, for this computer's files
// (LocalFileSysProvider), a device's files (RemoteFileSysProvider) and the
// session's sending end (handler::FileSysTransmitter). Every operation returns
// at once and answers later through its callback, on the calling thread.
// Uploads, downloads and multi-item deletions answer their result callback
// once, with the task's first report; later reports reach only the progress
// callback. Always owned by a shared pointer.
class FileSysProvider : public base::Provider<FileSysProvider>,
                        public common::DeclarePtr<FileSysProvider>,
                        public std::enable_shared_from_this<FileSysProvider>
{
public:
    static constexpr proto::MessageDataType kDataType = proto::DATA_FILE_TRANSFER;

    explicit FileSysProvider(ProviderType type);
    ~FileSysProvider() override;

    virtual void fetchFiles(const QString& path, FileListCallback cb) = 0;
    virtual void fetchFilesEx(const FileListRequest& request, FileListCallback cb) = 0;
    virtual void fetchVolumes(VolumeListCallback cb) = 0;
    virtual void canonicalizePath(const QString& path, PathCallback cb) = 0;
    virtual void erase(const QString& path, FileOperationCallback cb) = 0;
    virtual void rename(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb) = 0;
    virtual void copy(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb) = 0;
    virtual void makeDir(const MakeDirRequest& request, FileOperationCallback cb) = 0;
    virtual void upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                        FileTransferCallback progressCb) = 0;
    virtual void download(const FileTransferRequest& request, FileTransferCallback resultCb,
                          FileTransferCallback progressCb) = 0;
    virtual void transferStatus(const QString& token, FileTransferCallback cb) = 0;
    virtual void transferCancel(const QString& token, FileTransferCallback cb) = 0;
    // A progress notification pushed by the side that runs the transfer.
    virtual void transferProgress(const FileTransferResponseResult& progress) = 0;
    // Data for a running transfer, such as the digest a download checks.
    virtual void transferAdjust(const FileTransferResponseResult& adjustment) = 0;
    virtual void transferPause(const FileTransferPauseRequest& request) = 0;
    virtual void transferResume(const FileTransferResumeRequest& request) = 0;
    virtual void eraseMultiple(const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback resultCb,
                               MultipleItemsEraseCallback progressCb) = 0;
    virtual void eraseMultipleCancel(const QString& token) = 0;
    virtual void eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress) = 0;
    // The decision after a failed item: {"action": "retry" or "skip", "remember": bool}.
    virtual void eraseMultipleAdjust(const QString& token, const QJsonObject& decision) = 0;

    // Both are set by the command handler; a provider that wraps another
    // passes them on to it.
    proto::ImpersonationType impersonation() const { return m_impersonation; }
    virtual void setImpersonation(proto::ImpersonationType type) { m_impersonation = type; }
    // The peer: the session transmitter's face.
    virtual void setPeer(const std::shared_ptr<FileSysProvider>& peer) { setDelegate(peer); }
    std::shared_ptr<FileSysProvider> peer() const { return delegate(); }

    // Listings of empty tokens (one hour, 128 entries) and of tokens (4
    // entries that never expire in practice).
    const std::shared_ptr<SynchronizedCache>& listingCache() const { return m_listingCache; }
    const std::shared_ptr<SynchronizedCache>& tokenListingCache() const { return m_tokenListingCache; }

protected:
    proto::ImpersonationType m_impersonation = proto::IMPERSONATION_NONE;
    std::shared_ptr<SynchronizedCache> m_listingCache;
    std::shared_ptr<SynchronizedCache> m_tokenListingCache;
};

} // namespace remote::filesys

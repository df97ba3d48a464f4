#pragma once

#include "remote/filesys/FileSysProvider.h"
#include "remote/host/SessionRelay.h"
#include "remote/host/SharedFolder.h"

#include <memory>

namespace remote::host {

// A host's files as its peers see them: every operation of the contract goes
// on to the wrapped provider (this machine's, as a rule) only with paths
// that the shared folder admits, passed on in their resolved form; a refused
// one is answered ACCESS_DENIED on a later event-loop turn and reaches
// nothing. This check is the early answer, not the guard: a folder of an
// admitted path can be swapped for a link before the work runs, so the
// wrapped provider is bound to the folder too and reaches each entry again
// from the folder's descriptor (LocalFileSysProvider::setWalkBound). The
// folder is the one volume. A transfer, and the resumption of
// one, goes on only when its address is the session's relay (SessionRelay);
// a refused start is answered NETWORK_NOT_PERMITTED the same way, a refused
// resumption is dropped. Other operations that name a transfer or a
// deletion by its token only pass unchanged, as do the peer and the
// impersonation, which the wrapped provider needs for its own pushes and
// work. Made, called and destroyed on the GUI thread, in a shared pointer.
class ConfinedFileSysProvider : public filesys::FileSysProvider
{
public:
    // `inner` must not be null. `relay`: the relay address this host was
    // configured with; empty lets the session's first transfer name it.
    ConfinedFileSysProvider(const SharedFolder& folder, std::shared_ptr<filesys::FileSysProvider> inner,
                            const QString& relay = QString());
    // The shared folder taken from its path now.
    ConfinedFileSysProvider(const QString& folder, std::shared_ptr<filesys::FileSysProvider> inner,
                            const QString& relay = QString())
        : ConfinedFileSysProvider(SharedFolder(folder), std::move(inner), relay)
    {
    }

    const SharedFolder& folder() const { return m_folder; }
    const std::shared_ptr<filesys::FileSysProvider>& inner() const { return m_inner; }

    void freezeProvider() override;
    void setImpersonation(proto::ImpersonationType type) override;
    void setPeer(const std::shared_ptr<filesys::FileSysProvider>& peer) override;

    void fetchFiles(const QString& path, filesys::FileListCallback cb) override;
    void fetchFilesEx(const filesys::FileListRequest& request, filesys::FileListCallback cb) override;
    void fetchVolumes(filesys::VolumeListCallback cb) override;
    void canonicalizePath(const QString& path, filesys::PathCallback cb) override;
    void erase(const QString& path, filesys::FileOperationCallback cb) override;
    void rename(const QString& path, const QString& newPath, bool overwrite, filesys::FileOperationCallback cb) override;
    void copy(const QString& path, const QString& newPath, bool overwrite, filesys::FileOperationCallback cb) override;
    void makeDir(const filesys::MakeDirRequest& request, filesys::FileOperationCallback cb) override;
    void upload(const filesys::FileTransferRequest& request, filesys::FileTransferCallback resultCb,
                filesys::FileTransferCallback progressCb) override;
    void download(const filesys::FileTransferRequest& request, filesys::FileTransferCallback resultCb,
                  filesys::FileTransferCallback progressCb) override;
    void transferStatus(const QString& token, filesys::FileTransferCallback cb) override;
    void transferCancel(const QString& token, filesys::FileTransferCallback cb) override;
    void transferProgress(const filesys::FileTransferResponseResult& progress) override;
    void transferAdjust(const filesys::FileTransferResponseResult& adjustment) override;
    void transferPause(const filesys::FileTransferPauseRequest& request) override;
    void transferResume(const filesys::FileTransferResumeRequest& request) override;
    void eraseMultiple(const filesys::MultipleItemsEraseRequest& request, filesys::MultipleItemsEraseCallback resultCb,
                       filesys::MultipleItemsEraseCallback progressCb) override;
    void eraseMultipleCancel(const QString& token) override;
    void eraseMultipleProgress(const filesys::MultipleItemsEraseResponseResult& progress) override;
    void eraseMultipleAdjust(const QString& token, const QJsonObject& decision) override;

private:
    using TransferStart = void (filesys::FileSysProvider::*)(const filesys::FileTransferRequest&,
                                                             filesys::FileTransferCallback,
                                                             filesys::FileTransferCallback);

    // An upload or download with its local path resolved in the folder.
    void startTransfer(TransferStart start, const filesys::FileTransferRequest& request,
                       filesys::FileTransferCallback resultCb, filesys::FileTransferCallback progressCb);
    // Answers `cb` with `record` and `error` on the next turn, unless this
    // provider is gone by then.
    template <typename Result>
    void answerLater(filesys::CallbackPtr<Result> cb, typename Result::first_type record, const base::Error& error);

    SharedFolder m_folder;
    std::shared_ptr<filesys::FileSysProvider> m_inner;
    SessionRelay m_relay;
    std::unique_ptr<QObject> m_context;
};

} // namespace remote::host

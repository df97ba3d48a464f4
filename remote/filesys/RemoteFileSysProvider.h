#pragma once

#include "remote/filesys/FileSysProvider.h"

#include <QHash>

namespace remote::filesys {

// The file system of the device at the other end of a session: every call
// goes to the session's transmitter (the peer). Listings are answered from
// the one-hour listing cache when they can be, and every listing the peer
// returns is stored there under the path the peer wrote; a request that
// asks the peer to drop its listing (clear-after-fetching) always reaches
// the peer and drops the copy here. Progress that the peer pushes for a
// transfer or deletion started here reaches the progress callback
// registered under its token, until a report at stage 6 or 7, or a start
// the peer refused. Once the session's handler is gone every call is
// dropped without answer. GUI thread only.
class RemoteFileSysProvider : public FileSysProvider
{
public:
    RemoteFileSysProvider();

    void fetchFiles(const QString& path, FileListCallback cb) override;
    void fetchFilesEx(const FileListRequest& request, FileListCallback cb) override;
    void fetchVolumes(VolumeListCallback cb) override;
    void canonicalizePath(const QString& path, PathCallback cb) override;
    void erase(const QString& path, FileOperationCallback cb) override;
    void rename(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb) override;
    void copy(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb) override;
    void makeDir(const MakeDirRequest& request, FileOperationCallback cb) override;
    void upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                FileTransferCallback progressCb) override;
    void download(const FileTransferRequest& request, FileTransferCallback resultCb,
                  FileTransferCallback progressCb) override;
    void transferStatus(const QString& token, FileTransferCallback cb) override;
    void transferCancel(const QString& token, FileTransferCallback cb) override;
    void transferProgress(const FileTransferResponseResult& progress) override;
    void transferAdjust(const FileTransferResponseResult& adjustment) override;
    void transferPause(const FileTransferPauseRequest& request) override;
    void transferResume(const FileTransferResumeRequest& request) override;
    void eraseMultiple(const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback resultCb,
                       MultipleItemsEraseCallback progressCb) override;
    void eraseMultipleCancel(const QString& token) override;
    void eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress) override;
    void eraseMultipleAdjust(const QString& token, const QJsonObject& decision) override;

    int pendingTransferCallbacks() const { return m_transferProgressCallbacks.size(); }
    int pendingEraseCallbacks() const { return m_eraseProgressCallbacks.size(); }

private:
    using TransferStart = void (FileSysProvider::*)(const FileTransferRequest&, FileTransferCallback,
                                                    FileTransferCallback);
    void startTransfer(TransferStart start, const FileTransferRequest& request, FileTransferCallback resultCb,
                       FileTransferCallback progressCb);

    QHash<QString, FileTransferCallback> m_transferProgressCallbacks;
    QHash<QString, MultipleItemsEraseCallback> m_eraseProgressCallbacks;
};

} // namespace remote::filesys

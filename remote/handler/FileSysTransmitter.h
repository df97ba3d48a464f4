#pragma once

#include "remote/filesys/FileSysProvider.h"
#include "remote/handler/DataTransmitter.h"

namespace remote::handler {

// The sending end of the "remote-file" commands of one session: each call
// becomes one query to the peer, and the peer's answer becomes the record and
// error of the caller's callback. Holds no state between calls; an answer
// carries its own copy of the callback, so it is delivered even after the
// transmitter is gone. Without a session to carry it a query is dropped and
// its callback never called. GUI thread only.
class FileSysTransmitter : public DataTransmitter, public filesys::FileSysProvider
{
public:
    FileSysTransmitter();

    void fetchFiles(const QString& path, filesys::FileListCallback cb) override;
    void fetchFilesEx(const filesys::FileListRequest& request, filesys::FileListCallback cb) override;
    void fetchVolumes(filesys::VolumeListCallback cb) override;
    // Not sent: nothing in this program asks a peer for these.
    void canonicalizePath(const QString& path, filesys::PathCallback cb) override;
    void erase(const QString& path, filesys::FileOperationCallback cb) override;
    void rename(const QString& path, const QString& newPath, bool overwrite, filesys::FileOperationCallback cb) override;
    // Not sent: the command is reserved and no peer serves it. Answered
    // NOT_SUPPORTED "Data request is not supported" on the next turn of
    // the event loop, as a peer would answer it.
    void copy(const QString& path, const QString& newPath, bool overwrite, filesys::FileOperationCallback cb) override;
    void makeDir(const filesys::MakeDirRequest& request, filesys::FileOperationCallback cb) override;
    // The progress callbacks are not used: the peer's progress arrives as
    // notifications through the command handler.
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
    // A query whose answer nobody waits for.
    void notify(const QString& command, const QJsonObject& query, const QJsonObject& extra = {});
};

} // namespace remote::handler

#pragma once

#include "remote/filesys/transfer/FileHash.h"
#include "remote/filesys/transfer/FileTransfer.h"

#include <QPointer>

#include <memory>

class QTemporaryDir;

namespace remote::filesys {

class MultipartPost;
class PrerollHelper;

// Sends one local file, or a folder packed into a temporary ZIP archive, to
// the relay in one multipart POST whose only part is "transfer_binary",
// streamed from disk through libcurl (MultipartPost). At a resume offset it
// first hashes the prefix the receiver holds and goes on only when that
// digest matches the receiver's. The final report carries the SHA-256 of the
// whole file. A pause ends the upload (the receiver continues it later with
// a new upload at an offset).
class FileTransferUpload : public FileTransfer
{
    Q_OBJECT
public:
    FileTransferUpload(const FileTransferRequest& request, const TransferLimits& limits = TransferLimits());
    ~FileTransferUpload() override;

public slots:
    void start() override;
    void abort() override;
    void pause() override;

private:
    void startUpload();
    // Whether the source is there, and a folder (isDir_).
    base::Error findSource();
    base::Error startUploadFolder();
    // Opens the file to send (the source, or the packed folder's archive).
    base::Error openSource(FileHashFile& file) const;
    base::Error openFailure(const FileHashFile& file) const;
    // The flags and permissions the console is told, read from the file
    // opened for sending, never by its path again.
    void describeOpenFile(int fd);
    base::Error startUploadFile();
    void sendUploadRequest();
    void onUploadProgress(qint64 bytesTransfered, qint64 bytesTotal);
    void onUploadFinished();
    void onPrerollFailed();
    void onPrerollCancelled();
    void onPrerollFinished();
    void onStalled() override;
    void dropPreroll();
    FileHashFile* hashingFile() const;

    QString uploadName_;
    std::unique_ptr<QTemporaryDir> archiveFolder_;
    QPointer<PrerollHelper> preroll_;
    QPointer<MultipartPost> post_;
    qint64 offset_;
    QByteArray expectedPrefixHash_;
    bool stalled_ = false;
};

} // namespace remote::filesys

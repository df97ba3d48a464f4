#pragma once

#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/transfer/FileHash.h"
#include "remote/filesys/transfer/FileTransfer.h"

#include <QPointer>
#include <QTimer>

#include <sys/types.h>

namespace remote::filesys {

class RelayGet;

// Fetches one relay address into a temporary file beside the target and,
// once the data is complete (and matches the uploader's digest when asked),
// puts it in place with one rename. The target is never written before
// that: an existing target that may be replaced is only locked, so a failed,
// cancelled or mismatching download leaves it as it was and removes its
// temporary file. A new file is never put over one that appeared meanwhile.
// The temporary file is held by its descriptor from when it is made until
// it is in place, and only that file is checked, given its mode and put in
// place: its name is one that whoever may write the target's folder can
// give to another file. The result keeps an existing target's mode without
// set-user and set-group, and on a root host its owner and group; a new
// file gets 0644 less the umask. With the unpack flag the received archive is unpacked into a
// staging folder beside the target and its items are moved into the target's
// folder only when all of it unpacked. A pause keeps what arrived; resume
// appends the rest from a new address.
class FileTransferDownload : public FileTransfer
{
    Q_OBJECT
public:
    FileTransferDownload(const FileTransferRequest& request, const TransferLimits& limits = TransferLimits());
    ~FileTransferDownload() override;

public slots:
    void start() override;
    void pause() override;
    void resume(QVariant value) override;
    void abort() override;
    // A "remote::filesys::FileTransferResponseResult" of the uploader: its
    // digest, for the check of the received data.
    void adjust(QVariant value) override;
    void onSetHashToValidate(QByteArray hash);

private:
    void startDownload();
    void sendDownloadRequest();
    void onHeadersReceived(qint64 contentLength);
    // Called from inside the request; false stops it.
    bool takeData(const char* data, qint64 size);
    void onDownloadFinished(RelayGet* get);
    void onHashValidationTimeout();
    void onStalled() override;
    void validateHash();
    void postProcessed();
    // The received file through its descriptor: its folder still in the
    // walk bound, and still the bytes whose digest was taken.
    base::Error checkReceived() const;
    // What the received file takes from the file it replaces: the mode
    // (a new file's without one), and on a root host its owner and group.
    base::Error takeOverReplaced(int fd) const;
    base::Error putInPlace();
    base::Error unpackInPlace();
    FileHashTempFile* temporary() const;

    QTimer hashWaitTimer_;
    QByteArray hashToValidate_;
    qint64 resumeBase_ = 0;
    int conflictResolution_;
    bool unpack_;
    bool overwrite_;
    bool checkHash_;
    bool waitingForHash_ = false;
    // Paused after all data arrived: a resume goes back to the digest check.
    bool pausedVerifying_ = false;
    bool stalled_ = false;
    int targetMode_ = -1;
    uid_t targetOwner_ = uid_t(-1);
    gid_t targetGroup_ = gid_t(-1);
    // The target by its name in its folder, which is open since the start.
    PlacedEntry target_;
    QPointer<RelayGet> get_;
    // Why the received data could not be taken; ends the task once the
    // request has stopped.
    base::Error dataError_;
};

} // namespace remote::filesys

/*
 * Takes one upload from its local source to the final report. A folder is first packed into a
 * temporary archive, which then replaces the source in localPath_; files and archives meet in
 * startUploadFile(), which opens and measures the file. It sends at once from offset 0, and
 * otherwise has a PrerollHelper read the prefix so that its digest can be compared first. The
 * prefix check, the request body and the final digest share the open file in file_, so it must
 * stay open until the request is over. Early errors are returned up to startUpload(), later ones
 * go to finish() from the signal handlers.
 */
#include "remote/filesys/transfer/FileTransferUpload.h"

#include "remote/base/QtErrorCode.h"
#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/transfer/MultipartPost.h"
#include "remote/filesys/transfer/PrerollHelper.h"
#include "remote/filesys/transfer/RelayTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

const QByteArray kPartName = QByteArrayLiteral("transfer_binary");
const QByteArray kPartType = QByteArrayLiteral("application/octet-stream");
const QByteArray kFileSizeHeader = QByteArrayLiteral("X-FILE-SIZE");

} // namespace

FileTransferUpload::FileTransferUpload(const FileTransferRequest& request, const TransferLimits& limits)
    : FileTransfer(request.path, request.url, request.token, limits)
    , offset_(request.offset)
    , expectedPrefixHash_(request.hash)
{
    // The request's values stand until describeOpenFile() replaces them with those of the opened
    // file; a task that fails earlier keeps them.
    flags_ = request.flags;
    permissions_ = request.permissions;
}

// The base class is destroyed after this class's own members, so without the resets archiveFolder_
// would be removed while the base still holds the archive open.
FileTransferUpload::~FileTransferUpload()
{
    // The archive goes with its private folder; close it first.
    file_.reset();
    tempDevice_.reset();
}

FileHashFile* FileTransferUpload::hashingFile() const
{
    // The cast holds because startUploadFile() puts a FileHashFile, and nothing else, into file_.
    return static_cast<FileHashFile*>(file_.get());
}

void FileTransferUpload::start()
{
    if (checkStart())
        startUpload();
}

void FileTransferUpload::startUpload()
{
    base::Error error = findSource();
    if (isOk(error))
        error = isDir_ ? startUploadFolder() : startUploadFile();
    if (!isOk(error))
        finish(error);
}

base::Error FileTransferUpload::findSource()
{
    if (limits_.walkBound.isEmpty()) {
        const QFileInfo info(localPath_);
        isDir_ = info.isDir();
        return info.exists() ? base::Error() : base::Error(base::NOT_FOUND);
    }
    // Within a bound the source is what its path names as it is reached
    // from the bound, never through a link.
    const Descriptor source(limits_.walkBound.openInside(localPath_, O_PATH));
    // Kept at once, since a later call may change errno.
    const int error = errno;
    struct stat info = {};
    // EXDEV and ELOOP are taken as a path that leaves the bound or runs through a link. Other
    // failures, a missing permission among them, are told as not found.
    if (!source.isOpen())
        return error == EXDEV || error == ELOOP ? outsideSharedFolder() : base::Error(base::NOT_FOUND);
    // An O_PATH descriptor serves fstat() but not reading, so it settles the type here and
    // openSource() has to open the file anew.
    if (::fstat(source.get(), &info) != 0)
        return base::Error(base::NOT_FOUND);
    isDir_ = S_ISDIR(info.st_mode);
    return base::Error();
}

base::Error FileTransferUpload::openSource(FileHashFile& file) const
{
    // isDir_ stays true after packing, so the archive is opened by its path even when a bound is
    // set.
    if (isDir_ || limits_.walkBound.isEmpty())
        return file.openRead(true) ? base::Error() : openFailure(file);
    // Taken from its folder as that is reached from the bound: a file whose
    // path was swapped for a link after it was checked is never opened.
    auto [entry, error] = EntryResolver(limits_.walkBound).place(localPath_);
    if (!entry.folder.isOpen())
        return isOutsideSharedFolder(error) ? error : openFailure(file);
    if (file.openReadAt(entry.folder.get(), entry.name, O_NOFOLLOW, true))
        return base::Error();
    // O_NOFOLLOW refuses a link in the last place of the path. The entry is looked at again just
    // to choose the error: a link counts as outside the shared folder, the rest as a plain open
    // failure.
    struct stat info = {};
    const bool isLink = ::fstatat(entry.folder.get(), entry.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
                        && S_ISLNK(info.st_mode);
    return isLink ? outsideSharedFolder() : openFailure(file);
}

base::Error FileTransferUpload::openFailure(const FileHashFile& file) const
{
    // The file holds no error of its own when its folder could not be reached and it was not asked
    // to open. OpenError then stands in, so the report does not carry the code for no error.
    const int value = file.error() != QFileDevice::NoError ? int(file.error()) : int(QFileDevice::OpenError);
    return base::Error(base::IO_FAILURE,
                       QStringLiteral("Error opening file '%1' for reading: %2 (%3)")
                           .arg(localPath_, file.errorString())
                           .arg(value),
                       value);
}

base::Error FileTransferUpload::startUploadFolder()
{
    // The archive lives in a folder only this user can enter.
    archiveFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kv-folder-XXXXXX"));
    auto* archive = new TempFile(archiveFolder_->path() + QLatin1Char('/') + QDir(localPath_).dirName()
                                 + QStringLiteral(".zip.XXXXXX"));
    tempDevice_.reset(archive);
    const int fd = archiveFolder_->isValid() ? archive->createExclusive() : -1;
    if (fd < 0 || !archive->open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        return base::Error(base::IO_FAILURE, relaytexts::tempFileFailed(QString::fromLocal8Bit(strerror(error)), error),
                           error);
    }
    setStage(Preparing);
    // Packing runs inside this call, so startUpload() returns after the archive is complete or has
    // failed. The skipped names are added before the error check and so are kept in both cases.
    auto [error, skipped] = zipFolder(localPath_, archive);
    skippedEntries_ += skipped;
    if (!isOk(error))
        return error;
    localPath_ = archive->fileName();
    // Dropping the last suffix gives the name the receiver is told: docs.zip.Ab12Cd becomes
    // docs.zip.
    uploadName_ = QFileInfo(localPath_).completeBaseName();
    // Otherwise letting go of tempDevice_ would delete the archive before startUploadFile() opens
    // it again by name. The temporary folder removes it at the end instead.
    archive->setAutoRemove(false);
    tempDevice_.reset();
    return startUploadFile();
}

void FileTransferUpload::describeOpenFile(int fd)
{
    // This user's rights as access(2) gives them, as Qt reads a path's.
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        flags_ = File::FLAG_NOT_SET;
        permissions_ = 0;
        return;
    }
    // The three rights are separate bits (4, 2 and 1 on Linux), so a file this user may read and
    // write but not run gives 6. The empty name asks about the opened file itself, and a failed
    // call counts as a missing right.
    int user = 0;
    for (const int bit : {R_OK, W_OK, X_OK}) {
        if (::faccessat(fd, "", bit, AT_EMPTY_PATH) == 0)
            user |= bit;
    }
    flags_ = File::FLAG_NONE;
    if (S_ISDIR(info.st_mode))
        flags_ |= File::FLAG_DIRECTORY;
    if (user & X_OK)
        flags_ |= File::FLAG_EXECUTABLE;
    if (QFileInfo(nativePath_).fileName().startsWith(QLatin1Char('.')))
        flags_ |= File::FLAG_HIDDEN;
    permissions_ = File::permissionsOf(info.st_mode, user);
}

base::Error FileTransferUpload::startUploadFile()
{
    auto* file = new FileHashFile(localPath_);
    file_.reset(file);
    nativePath_ = QDir::toNativeSeparators(QDir::cleanPath(localPath_));
    // The packed folder's archive is this side's own, outside any bound.
    const base::Error notOpened = openSource(*file);
    if (!isOk(notOpened))
        return notOpened;
    fileSize_ = file->size();
    // Equal sizes pass: 500 bytes at offset 500 leave an empty rest to send, while 499 bytes
    // cannot hold the prefix the receiver has.
    if (fileSize_ < offset_)
        return base::Error(base::INTEGRITY_ERROR,
                           QStringLiteral("The file '%1' size (%2) less than starting position (%3)")
                               .arg(localPath_)
                               .arg(fileSize_)
                               .arg(offset_));
    // The limit applies to what is still to be sent, not to the file: 900 bytes at offset 400
    // count as 500.
    if (fileSize_ - offset_ > limits_.maxUploadBytes)
        return base::Error(base::FILE_TOO_LARGE, QStringLiteral("The file '%1' size (%2) exceeds limit (%3)")
                                                     .arg(localPath_)
                                                     .arg(fileSize_)
                                                     .arg(limits_.maxUploadBytes));
    describeOpenFile(file->handle());
    if (offset_ == 0) {
        initNetwork();
        sendUploadRequest();
        reportStage(Running, base::Error());
        return base::Error();
    }
    reportStage(Preparing, base::Error());
    auto* preroll = new PrerollHelper(file, offset_, this);
    preroll_ = preroll;
    connect(preroll, &PrerollHelper::failed, this, &FileTransferUpload::onPrerollFailed);
    connect(preroll, &PrerollHelper::cancelled, this, &FileTransferUpload::onPrerollCancelled);
    connect(preroll, &PrerollHelper::finished, this, &FileTransferUpload::onPrerollFinished);
    // When start() refuses, the helper is deleted here; preroll_ is a QPointer and clears itself,
    // so a later abort() does not reach the dead object.
    if (!preroll->start()) {
        delete preroll;
        return base::Error(base::INTEGRITY_ERROR, QStringLiteral("The file '%1' failed to preroll").arg(localPath_));
    }
    return base::Error();
}

// Called from slots the helper itself triggers, so the helper is freed later by the event loop.
// preroll_ is cleared at once, which makes abort() turn to the request from then on.
void FileTransferUpload::dropPreroll()
{
    if (preroll_)
        preroll_->deleteLater();
    preroll_.clear();
}

void FileTransferUpload::onPrerollFailed()
{
    dropPreroll();
    finish(base::Error(base::FAIL, QStringLiteral("failed to preroll")));
}

void FileTransferUpload::onPrerollCancelled()
{
    dropPreroll();
    finish(base::Error(base::CANCELED, QStringLiteral("preroll cancelled")));
}

void FileTransferUpload::onPrerollFinished()
{
    dropPreroll();
    const auto [digest, hashed] = FileHashFile::getHash(file_.get());
    // A resume that brings no digest is refused too, since the rest could otherwise be appended to
    // a different beginning.
    if (expectedPrefixHash_.isEmpty() || digest != expectedPrefixHash_) {
        finish(base::Error(base::INTEGRITY_ERROR, relaytexts::integrityError()));
        return;
    }
    // Progress starts at the prefix instead of zero. A non-zero count also keeps the direct retry
    // in onUploadFinished() to uploads that began at offset 0.
    bytesTransfered_ = hashed;
    lastReported_ = hashed;
    initNetwork();
    sendUploadRequest();
    reportStage(Running, base::Error());
}

void FileTransferUpload::sendUploadRequest()
{
    FileHashFile* file = hashingFile();
    // A direct retry reads the same open file once more, so it goes back to the start. At an
    // offset nothing is moved: the body continues where the preroll stopped reading.
    if (offset_ == 0)
        file->seek(0);
    const qint64 offset = offset_;
    MultipartPost::Part part;
    part.name = kPartName;
    part.fileName = uploadName_.isEmpty() ? QFileInfo(localPath_).fileName() : uploadName_;
    part.contentType = kPartType;
    part.size = fileSize_ - offset_;
    part.read = [file](char* buffer, qint64 size) { return file->read(buffer, size); };
    // The part counts from its own start, the file from byte 0: with offset 4096, a rewind to 0
    // seeks to 4096. Both lambdas hold a bare pointer, so file_ must outlive the post.
    part.rewind = [file, offset](qint64 at) { return file->seek(offset + at); };

    auto* post = new MultipartPost(this);
    post_ = post;
    post->setUrl(QUrl(url_));
    post->setProxy(proxy_);
    post->addHeader(kFileSizeHeader, QByteArray::number(fileSize_ - offset_));
    post->addHeader(QByteArrayLiteral("Expect"), QByteArrayLiteral("100-continue"));
    post->setPart(part);
    qDebug("Upload URL: %s, proxy: %s", qUtf8Printable(relaytexts::withoutQuery(url_)),
           qUtf8Printable(relaytexts::proxyName(proxy_)));
    // Queued, so the handlers run after this method and the caller's Running report are done, even
    // if the request fails inside start().
    connect(post, &MultipartPost::uploadProgress, this, &FileTransferUpload::onUploadProgress, Qt::QueuedConnection);
    connect(post, &MultipartPost::sslErrorOccurred, this, &FileTransferUpload::reportSslError, Qt::QueuedConnection);
    connect(post, &MultipartPost::finished, this, &FileTransferUpload::onUploadFinished, Qt::QueuedConnection);
    connect(this, &FileTransfer::sig_AbortReply, post, &MultipartPost::abort);
    post->start();
    createAndStartProgressTimer(500);
}

void FileTransferUpload::onUploadProgress(qint64 bytesTransfered, qint64 bytesTotal)
{
    // The post counts its own bytes, so the prefix is added: 1000 sent at offset 4096 show as
    // 5096. A zero is ignored and leaves the count set after the preroll.
    if (bytesTransfered > 0)
        bytesTransfered_ = bytesTransfered + offset_;
    if (bytesTotal != 0)
        bytesTotal_ = bytesTotal;
}

void FileTransferUpload::onUploadFinished()
{
    MultipartPost* post = post_.data();
    if (!post)
        return;
    post->deleteLater();
    post_.clear();
    resetProgressTimer();
    const QNetworkReply::NetworkError error = post->error();
    // An abort or a stall also ends in a network error, so both are ruled out before the failure
    // is blamed on the proxy. With proxy_ set to NoProxy the condition cannot hold again, which
    // limits this to one retry.
    if (!isAborted() && !stalled_ && directFallback_ && proxy_.type() != QNetworkProxy::NoProxy
        && error != QNetworkReply::NoError && bytesTransfered_ == 0) {
        // The proxy failed before a byte left: once more, directly.
        proxy_ = QNetworkProxy(QNetworkProxy::NoProxy);
        QTimer::singleShot(0, this, &FileTransferUpload::sendUploadRequest);
        return;
    }
    // Comes before the reply is judged: a stall ends the request by aborting it, and that abort's
    // error would hide the cause.
    if (stalled_) {
        finish(relaytexts::stalled(limits_.stallTimeoutMs));
        return;
    }
    if (post->readFailed()) {
        finish(base::Error(base::IO_FAILURE, QStringLiteral("Error reading file '%1'").arg(localPath_)));
        return;
    }
    const ReplyStatus status = relayStatus(post->httpStatus(), post->reasonPhrase(), post->body());
    // Both are needed, as a connection can break after a 200 was received. The network error, if
    // there is one, decides the code; the HTTP status travels along as the detail.
    if (status.status != 200 || error != QNetworkReply::NoError) {
        qDebug("reply error: %d %s", status.status, qUtf8Printable(status.reason));
        const base::ErrorCode code =
            error != QNetworkReply::NoError ? base::QtErrorCodeToErrorCode(error) : relaytexts::kUnexpectedStatus;
        finish(base::Error(code, status.reason.isEmpty() ? QStringLiteral("Error") : status.reason, status.status));
        return;
    }
    const auto [digest, hashed] = FileHashFile::getHash(file_.get());
    hash_ = digest;
    if (hashed != fileSize_)
        qDebug("sizes don't match: hashed %lld, size %lld, transferred %lld, total %lld", hashed, fileSize_,
               bytesTransfered_, bytesTotal_);
    finish(base::Error());
}

void FileTransferUpload::onStalled()
{
    // Set before the signal, because onUploadFinished() reads it to tell a stall from other
    // aborted requests.
    stalled_ = true;
    emit sig_AbortReply();
}

void FileTransferUpload::abort()
{
    RunnableTask::abort();
    // During the preroll there is no request yet, so the helper is stopped and its cancelled
    // signal ends the task. Once Running, the signal reaches the post, whose finished signal leads
    // to onUploadFinished().
    if (preroll_)
        preroll_->abort();
    else if (stage() == Running)
        emit sig_AbortReply();
}

void FileTransferUpload::pause()
{
    abort();
}

} // namespace remote::filesys

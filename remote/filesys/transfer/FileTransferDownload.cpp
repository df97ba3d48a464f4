#include "remote/filesys/transfer/FileTransferDownload.h"

#include "remote/base/QtErrorCode.h"
#include "remote/filesys/FileOperations.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/transfer/FolderArchive.h"
#include "remote/filesys/transfer/LockedOpen.h"
#include "remote/filesys/transfer/RelayTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace remote::filesys {

namespace {

// Bounds what the network layer holds for us beyond what was written.
constexpr qint64 kReadBufferBytes = 2 << 20;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `data`. A short write is tried again, so that the failure
// comes with the system's reason: a disk that fills up first writes short.
bool writeWhole(QFileDevice& device, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = device.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Qt tells a full disk (ENOSPC) as a resource error.
base::Error writeError(const QFileDevice& device)
{
    const int value = int(device.error());
    const base::ErrorCode code = device.error() == QFileDevice::ResourceError ? base::NO_SPACE : base::IO_FAILURE;
    return base::Error(code, QStringLiteral("Error writing file: %1 (%2)").arg(device.errorString()).arg(value), value);
}

bool pathIsThere(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

FileTransferDownload::FileTransferDownload(const FileTransferRequest& request, const TransferLimits& limits)
    : FileTransfer(request.path, request.url, request.token, limits)
    , hashWaitTimer_(this)
    , conflictResolution_(request.conflictResolution)
    , unpack_(request.unpack)
    , overwrite_(request.overwrite)
    , checkHash_(request.checkHash)
{
    flags_ = request.flags;
    permissions_ = request.permissions;
    if (request.size >= 0)
        fileSize_ = request.size;
    hashWaitTimer_.setSingleShot(true);
    connect(&hashWaitTimer_, &QTimer::timeout, this, &FileTransferDownload::onHashValidationTimeout);
}

FileTransferDownload::~FileTransferDownload()
{
    if (reply_)
        reply_->disconnect(this);
    // The temporary file removes itself unless it went into place.
    tempDevice_.reset();
    file_.reset();
}

FileHashTempFile* FileTransferDownload::temporary() const
{
    return static_cast<FileHashTempFile*>(tempDevice_.get());
}

void FileTransferDownload::start()
{
    if (checkStart())
        startDownload();
}

void FileTransferDownload::startDownload()
{
    nativePath_ = QDir::toNativeSeparators(QDir::cleanPath(localPath_));
    bool replacing = false;
    if (pathIsThere(localPath_)) {
        if (conflictResolution_ == 1 && overwrite_) {
            replacing = true;
        } else if (conflictResolution_ == 2) {
            const QString version = getAvailableVersion(localPath_);
            if (version.isEmpty()) {
                finish(base::Error(kInvalidObjectName,
                                   QStringLiteral("The file '%1' already exists and no available version found.")
                                       .arg(localPath_),
                                   relaytexts::kTargetExistsDetail));
                return;
            }
            localPath_ = QDir::cleanPath(version);
            nativePath_ = QDir::toNativeSeparators(localPath_);
        } else {
            finish(relaytexts::targetExists(localPath_));
            return;
        }
    }
    QDir().mkpath(QFileInfo(localPath_).absolutePath());

    // An existing target is locked, never emptied: it stays whole until the
    // new data replaces it, and no other transfer reads or writes it meanwhile.
    if (replacing && !unpack_) {
        const int fd = openLocked(localPath_, O_RDWR, 0, FileLock::Exclusive);
        if (fd < 0) {
            const int error = errno;
            finish(base::Error(base::IO_FAILURE,
                               QStringLiteral("Error opening file '%1' for writing: %2 (%3)")
                                   .arg(localPath_, systemError(error))
                                   .arg(error),
                               error));
            return;
        }
        struct stat info = {};
        if (::fstat(fd, &info) == 0)
            targetMode_ = int(info.st_mode & 07777);
        auto* target = new QFile();
        target->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        file_.reset(target);
    }

    auto* temporary = new FileHashTempFile(localPath_ + QStringLiteral(".XXXXXX"));
    tempDevice_.reset(temporary);
    if (!temporary->openWrite()) {
        const int value = int(QFileDevice::OpenError);
        finish(base::Error(base::IO_FAILURE, relaytexts::tempFileFailed(temporary->errorString(), value), value));
        return;
    }
    // Made next to the target: the target's folder must still lie where it
    // was checked.
    if (liesOutsideBound(*temporary)) {
        finish(outsideSharedFolder());
        return;
    }
    initNetwork();
    createNetworkManager();
    sendDownloadRequest();
    reportStage(Running, base::Error());
}

QNetworkReply* FileTransferDownload::sendDownloadRequest()
{
    QNetworkRequest request{QUrl(url_)};
    qDebug("Download URL: %s, proxy: %s", qUtf8Printable(relaytexts::withoutQuery(url_)),
           qUtf8Printable(relaytexts::proxyName(manager_->proxy())));
    QNetworkReply* reply = manager_->get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    reply_ = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { onMetaDataChanged(reply); },
            Qt::QueuedConnection);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onDownloadReadyRead(reply); },
            Qt::QueuedConnection);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onDownloadFinished(reply); },
            Qt::QueuedConnection);
    connect(this, &FileTransfer::sig_AbortReply, reply, &QNetworkReply::abort);
    createAndStartProgressTimer(500);
    return reply;
}

void FileTransferDownload::onMetaDataChanged(QNetworkReply* reply)
{
    if (hasEnded() || reply != reply_)
        return;
    noteActivity();
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length >= 0)
        fileSize_ = length + resumeBase_;
}

void FileTransferDownload::failNow(QNetworkReply* reply, const base::Error& error)
{
    // The aborted reply's own end is not reported again.
        reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    if (tempDevice_)
        tempDevice_->close();
    finish(error);
}

void FileTransferDownload::onDownloadReadyRead(QNetworkReply* reply)
{
    if (hasEnded() || reply != reply_)
        return;
    // Only a 200 carries the file; other bodies are the relay's error text.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return;
    const QByteArray data = reply->read(available);
    if (fileSize_ >= 0 && bytesTransfered_ + data.size() > fileSize_) {
        failNow(reply, base::Error(base::INTEGRITY_ERROR,
                                   QStringLiteral("The relay sent more than the expected %1 bytes").arg(fileSize_)));
        return;
    }
    FileHashTempFile* temporary = this->temporary();
    if (!writeWhole(*temporary, data)) {
        failNow(reply, writeError(*temporary));
        return;
    }
    bytesTransfered_ += data.size();
}

void FileTransferDownload::onDownloadFinished(QNetworkReply* reply)
{
    if (hasEnded() || reply != reply_)
        return;
    // Bytes that came with the end were not read yet.
    onDownloadReadyRead(reply);
    if (hasEnded())
        return;
    reply->deleteLater();
    reply_.clear();
    resetProgressTimer();
    QNetworkReply::NetworkError error = reply->error();
    // Through an HTTP proxy the only connection made is the proxy's.
    if (error == QNetworkReply::ConnectionRefusedError && manager_->proxy().type() != QNetworkProxy::NoProxy)
        error = QNetworkReply::ProxyConnectionRefusedError;
    if (!isAborted() && !isPaused() && !stalled_ && directFallback_
        && manager_->proxy().type() != QNetworkProxy::NoProxy && error != QNetworkReply::NoError && fileSize_ < 0
        && bytesTransfered_ == 0) {
        // The proxy failed before anything arrived: once more, directly.
        manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QTimer::singleShot(0, this, [this] { sendDownloadRequest(); });
        return;
    }
    if (stalled_) {
        tempDevice_->close();
        finish(relaytexts::stalled(limits_.stallTimeoutMs));
        return;
    }
    ReplyStatus status = replyStatus(reply);
    FileHashTempFile* temporary = this->temporary();
    const qint64 received = temporary->size();
    if (!isAborted() && error == QNetworkReply::OperationCanceledError && isPaused()
        && (fileSize_ < 0 || received < fileSize_)) {
        const auto [digest, hashed] = FileHashTempFile::getHash(temporary);
        hash_ = digest;
        hashToValidate_.clear();
        resumeBase_ = hashed;
        reportStage(Paused, base::Error());
        return;
    }
    temporary->close();
    qDebug("Expected size: %lld; actual size: %lld", fileSize_, received);
    const bool sizeMatches = fileSize_ == -1 || fileSize_ == received;
    const bool complete = status.status == 200 && sizeMatches
                          && (error == QNetworkReply::NoError || (isPaused() && fileSize_ >= 0));
    if (status.status == 200 && !sizeMatches) {
        qDebug("Incomplete transfer, status 500 assumed");
        status.status = 500;
        status.reason = QStringLiteral("INCOMPLETE");
    }
    if (!complete) {
        qDebug("reply error: %s, status: %d, reason: %s", qUtf8Printable(reply->errorString()), status.status,
               qUtf8Printable(status.reason));
        const base::ErrorCode code =
            error != QNetworkReply::NoError ? base::QtErrorCodeToErrorCode(error) : relaytexts::kUnexpectedStatus;
        finish(base::Error(code, status.reason, status.status));
        return;
    }
    hash_ = FileHashTempFile::getHash(temporary).first;
    if (checkHash_) {
        waitingForHash_ = true;
        validateHash();
    } else {
        postProcessed();
    }
}

void FileTransferDownload::onStalled()
{
    stalled_ = true;
    emit sig_AbortReply();
}

// ---- digest check -------------------------------------------------------------

void FileTransferDownload::validateHash()
{
    if (!waitingForHash_ || !hashToValidate_.isEmpty()) {
        waitingForHash_ = false;
        hashWaitTimer_.stop();
        if (!hashToValidate_.isEmpty() && hashToValidate_ == hash_)
            postProcessed();
        else
            finish(base::Error(base::INTEGRITY_ERROR, relaytexts::integrityError()));
        return;
    }
    reportStage(Verifying, base::Error());
    hashWaitTimer_.start(limits_.digestWaitMs);
}

void FileTransferDownload::adjust(QVariant value)
{
    if (value.isNull() || !value.canConvert<FileTransferResponseResult>())
        return;
    const FileTransferResponseResult result = value.value<FileTransferResponseResult>();
    if (!isOk(result.second))
        return;
    const QByteArray hash = result.first.hash;
    QTimer::singleShot(0, this, [this, hash] { onSetHashToValidate(hash); });
}

void FileTransferDownload::onSetHashToValidate(QByteArray hash)
{
    // The first digest wins.
    if (!checkHash_ || hash.isEmpty() || !hashToValidate_.isEmpty() || hasEnded())
        return;
    hashToValidate_ = hash;
    if (waitingForHash_ && stage() == Verifying) {
        waitingForHash_ = false;
        validateHash();
    }
}

void FileTransferDownload::onHashValidationTimeout()
{
    if (stage() != Verifying)
        return;
    waitingForHash_ = false;
    if (hashToValidate_.isEmpty())
        qDebug("hash hasn't been set within timeout");
    validateHash();
}

// ---- putting the result in place ------------------------------------------------

void FileTransferDownload::postProcessed()
{
    // Releases the lock on the target that the data replaces.
    if (file_)
        file_->close();
    base::Error error;
    if (unpack_) {
        setStage(Finishing);
        error = unpackInPlace();
    } else {
        error = putInPlace();
    }
        finish(error);
}

base::Error FileTransferDownload::putInPlace()
{
    FileHashTempFile* temporary = this->temporary();
    const int mode = targetMode_ >= 0 ? targetMode_ : defaultFileMode();
    ::chmod(QFile::encodeName(temporary->fileName()).constData(), mode_t(mode));
    if (temporary->rename(localPath_, overwrite_))
        return base::Error();
    const int error = temporary->renameError();
    if (error == EEXIST)
        return relaytexts::targetExists(localPath_);
    return base::Error(base::IO_FAILURE,
                       QStringLiteral("Unable to rename temporary file: %1 (%2)").arg(systemError(error)).arg(error),
                       error);
}

base::Error FileTransferDownload::unpackInPlace()
{
    const QString folder = QFileInfo(localPath_).absolutePath();
    QTemporaryDir staging(folder + QStringLiteral("/.kv-unpack-XXXXXX"));
    if (!staging.isValid())
        return base::Error(base::IO_FAILURE, QStringLiteral("Couldn't create directory path: '%1'").arg(folder));
    QFile archive(temporary()->fileName());
    const base::Error unpacked = extractArchive(staging.path(), &archive, [this] { return isAborted(); });
    if (!isOk(unpacked))
        return unpacked;
    // All of it, or nothing: an item that exists already is never replaced.
    const QStringList items =
        QDir(staging.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& item : items) {
        const QString target = QDir(folder).filePath(item);
        if (pathIsThere(target))
            return relaytexts::targetExists(target);
    }
    QStringList moved;
    for (const QString& item : items) {
        const QString target = QDir(folder).filePath(item);
        if (!moveWithoutReplacing(QDir(staging.path()).filePath(item), target)) {
            const int error = errno;
            for (const QString& back : qAsConst(moved))
                moveWithoutReplacing(QDir(folder).filePath(back), QDir(staging.path()).filePath(back));
            return error == EEXIST ? relaytexts::targetExists(target)
                                   : base::Error(base::IO_FAILURE,
                                                 QStringLiteral("Unable to move '%1' into place: %2 (%3)")
                                                     .arg(target, systemError(error))
                                                     .arg(error),
                                                 error);
        }
        moved.append(item);
    }
    return base::Error();
}

// ---- commands ---------------------------------------------------------------------

void FileTransferDownload::pause()
{
    if (isAborted() || isPaused())
        return;
    RunnableTask::pause();
    if (stage() == Running) {
        emit sig_AbortReply();
    } else if (stage() == Verifying) {
        hashWaitTimer_.stop();
        resumeBase_ = temporary()->size();
        pausedVerifying_ = true;
        reportStage(Paused, base::Error());
    }
}

void FileTransferDownload::resume(QVariant value)
{
    if (stage() != Paused)
        return;
    RunnableTask::resume(value);
    if (pausedVerifying_) {
        // Everything had arrived: only the digest check is left.
        pausedVerifying_ = false;
        waitingForHash_ = true;
        validateHash();
        return;
    }
    const FileTransferResumeRequest request = value.value<FileTransferResumeRequest>();
    if (!isRelayAddress(request.url)) {
        tempDevice_->close();
        finish(relaytexts::notRelayAddress());
        return;
    }
    url_ = request.url;
    if (request.size >= 0)
        fileSize_ = request.size;
    hash_.clear();
    sendDownloadRequest();
    reportStage(Running, base::Error());
}

void FileTransferDownload::abort()
{
    RunnableTask::abort();
    if (stage() == Running) {
        emit sig_AbortReply();
    } else if (stage() == Verifying || stage() == Paused) {
        hashWaitTimer_.stop();
        tempDevice_->close();
                finish(base::Error(base::CANCELED));
    }
}

} // namespace remote::filesys

#include "remote/filesys/transfer/FileTransferDownload.h"

#include "remote/base/QtErrorCode.h"
#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/FileOperations.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/transfer/FolderArchive.h"
#include "remote/filesys/transfer/LockedOpen.h"
#include "remote/filesys/transfer/RelayGet.h"
#include "remote/filesys/transfer/RelayTexts.h"
#include "remote/filesys/transfer/Sha256.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `data`. A short write is tried again, so that the failure
// comes with the system's reason: a disk that fills up first writes short.
bool writeWhole(QFileDevice& device, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 written = device.write(data + done, size - done);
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

// A folder made beside the target for unpacking, and removed with what is
// left in it, both by its name in the target's folder.
class StagingFolder
{
public:
    explicit StagingFolder(int folderFd)
        : m_folderFd(folderFd)
    {
        m_name = claimFreeName(QStringLiteral(".kv-unpack-XXXXXX"), [folderFd](const QByteArray& name) {
            return ::mkdirat(folderFd, name.constData(), 0700);
        });
        if (!m_name.isEmpty())
            m_fd.reset(::openat(folderFd, m_name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    ~StagingFolder()
    {
        if (!m_name.isEmpty())
            removeTree(m_folderFd, m_name);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    int fd() const { return m_fd.get(); }
    const QByteArray& name() const { return m_name; }

private:
    int m_folderFd;
    QByteArray m_name;
    Descriptor m_fd;
};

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
    if (get_)
        get_->disconnect(this);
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
    // The target's folder is reached once, and made where missing; from here
    // on the download acts on names in it, whatever happens to its path.
    const bool bounded = !limits_.walkBound.isEmpty();
    auto [target, placeError] = entryResolverOf(limits_).place(localPath_, true);
    if (!target.folder.isOpen()) {
        const int value = int(QFileDevice::OpenError);
        finish(isOutsideSharedFolder(placeError)
                   ? placeError
                   : base::Error(base::IO_FAILURE, relaytexts::tempFileFailed(placeError.text(), value), value));
        return;
    }
    target_ = std::move(target);
    bool replacing = false;
    struct stat existing = {};
    if (statEntry(target_, existing)) {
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
            target_.name = QFile::encodeName(QFileInfo(localPath_).fileName());
            target_.path = localPath_;
        } else {
            finish(relaytexts::targetExists(localPath_));
            return;
        }
    }

    // An existing target is locked, never emptied: it stays whole until the
    // new data replaces it, and no other transfer reads or writes it meanwhile.
    if (replacing && !unpack_) {
        const int fd = openLockedAt(target_.folder.get(), target_.name, O_RDWR | (bounded ? O_NOFOLLOW : 0), 0,
                                    FileLock::Exclusive);
        if (fd < 0) {
            const int error = errno;
            finish(base::Error(base::IO_FAILURE,
                               QStringLiteral("Error opening file '%1' for writing: %2 (%3)")
                                   .arg(localPath_, systemError(error))
                                   .arg(error),
                               error));
            return;
        }
        // Set-user and set-group belong to the program that had them, never
        // to bytes that came from the network.
        struct stat info = {};
        if (::fstat(fd, &info) == 0) {
            targetMode_ = int(info.st_mode & 07777 & ~(S_ISUID | S_ISGID));
            targetOwner_ = info.st_uid;
            targetGroup_ = info.st_gid;
        }
        auto* target = new QFile();
        target->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        file_.reset(target);
    }

    auto* temporary = new FileHashTempFile(localPath_ + QStringLiteral(".XXXXXX"));
    temporary->placeIn(target_.folder.get());
    tempDevice_.reset(temporary);
    if (!temporary->openWrite()) {
        const int value = int(QFileDevice::OpenError);
        finish(base::Error(base::IO_FAILURE, relaytexts::tempFileFailed(temporary->errorString(), value), value));
        return;
    }
    // Made in the target's folder: that folder must still lie in the bound,
    // not have been moved out of it since it was reached.
    if (liesOutsideBound(target_.folder.get())) {
        finish(outsideSharedFolder());
        return;
    }
    initNetwork();
    sendDownloadRequest();
    reportStage(Running, base::Error());
}

void FileTransferDownload::sendDownloadRequest()
{
    qDebug("Download URL: %s, proxy: %s", qUtf8Printable(relaytexts::withoutQuery(url_)),
           qUtf8Printable(relaytexts::proxyName(proxy_)));
    auto* get = new RelayGet(this);
    get_ = get;
    get->setUrl(QUrl(url_));
    get->setProxy(proxy_);
    get->setHeadersHandler([this](qint64 contentLength) { onHeadersReceived(contentLength); });
    get->setSink([this](const char* data, qint64 size) { return takeData(data, size); });
    connect(get, &RelayGet::sslErrorOccurred, this, &FileTransferDownload::reportSslError, Qt::QueuedConnection);
    connect(get, &RelayGet::finished, this, [this, get] { onDownloadFinished(get); }, Qt::QueuedConnection);
    connect(this, &FileTransfer::sig_AbortReply, get, &RelayGet::abort);
    get->start();
    createAndStartProgressTimer(500);
}

void FileTransferDownload::onHeadersReceived(qint64 contentLength)
{
    if (hasEnded())
        return;
    noteActivity();
    if (contentLength >= 0)
        fileSize_ = contentLength + resumeBase_;
}

// Straight from the connection's buffer into the temporary file, whose
// device adds the bytes to its digest.
bool FileTransferDownload::takeData(const char* data, qint64 size)
{
    if (hasEnded() || !isOk(dataError_))
        return false;
    if (fileSize_ >= 0 && bytesTransfered_ + size > fileSize_) {
        dataError_ = base::Error(base::INTEGRITY_ERROR,
                                 QStringLiteral("The relay sent more than the expected %1 bytes").arg(fileSize_));
        return false;
    }
    FileHashTempFile* temporary = this->temporary();
    if (!writeWhole(*temporary, data, size)) {
        dataError_ = writeError(*temporary);
        return false;
    }
    bytesTransfered_ += size;
    return true;
}

void FileTransferDownload::onDownloadFinished(RelayGet* get)
{
    if (hasEnded() || get != get_)
        return;
    get->deleteLater();
    get_.clear();
    resetProgressTimer();
    if (!isOk(dataError_)) {
        // The data could not be taken: that is the failure, not the stopped request.
        tempDevice_->close();
        finish(dataError_);
        return;
    }
    QNetworkReply::NetworkError error = get->error();
    // Through an HTTP proxy the only connection made is the proxy's.
    if (error == QNetworkReply::ConnectionRefusedError && proxy_.type() != QNetworkProxy::NoProxy)
        error = QNetworkReply::ProxyConnectionRefusedError;
    if (!isAborted() && !isPaused() && !stalled_ && directFallback_ && proxy_.type() != QNetworkProxy::NoProxy
        && error != QNetworkReply::NoError && fileSize_ < 0 && bytesTransfered_ == 0) {
        // The proxy failed before anything arrived: once more, directly.
        proxy_ = QNetworkProxy(QNetworkProxy::NoProxy);
        QTimer::singleShot(0, this, [this] { sendDownloadRequest(); });
        return;
    }
    if (stalled_) {
        tempDevice_->close();
        finish(relaytexts::stalled(limits_.stallTimeoutMs));
        return;
    }
    ReplyStatus status = relayStatus(get->httpStatus(), get->reasonPhrase(), get->body());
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
    // The temporary file stays open until it is in place: its name may be
    // given to another file meanwhile, the descriptor never.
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
        qDebug("reply error: %s, status: %d, reason: %s", qUtf8Printable(get->errorString()), status.status,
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
    // Already on this transfer's thread: the digest is kept before the
    // bytes still to come are read, so a digest that came early is never
    // waited for.
    onSetHashToValidate(result.first.hash);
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

base::Error FileTransferDownload::checkReceived() const
{
    // The folder it goes into, not the file: the file's name may have been
    // taken from it (the rename below then refuses), but the folder must not
    // have been moved out of the bound during the digest wait.
    const FileHashTempFile& temporary = *this->temporary();
    if (liesOutsideBound(target_.folder.get()))
        return outsideSharedFolder();
    if (Sha256::hashOpenFile(temporary.handle()) != hash_)
        return base::Error(base::INTEGRITY_ERROR,
                           QStringLiteral("The file received for '%1' changed before it was put in place")
                               .arg(localPath_));
    return base::Error();
}

base::Error FileTransferDownload::takeOverReplaced(int fd) const
{
    // Root's file with the user's rights on it would be the user's to fill
    // and root's to run.
    struct stat received = {};
    if (::geteuid() == 0 && targetOwner_ != uid_t(-1) && ::fstat(fd, &received) == 0
        && (received.st_uid != targetOwner_ || received.st_gid != targetGroup_)
        && ::fchown(fd, targetOwner_, targetGroup_) != 0) {
        const int error = errno;
        return base::Error(base::IO_FAILURE,
                           QStringLiteral("Unable to give the file received for '%1' the owner of the file it "
                                          "replaces: %2 (%3)")
                               .arg(localPath_, systemError(error))
                               .arg(error),
                           error);
    }
    ::fchmod(fd, mode_t(targetMode_ >= 0 ? targetMode_ : defaultFileMode()));
    return base::Error();
}

base::Error FileTransferDownload::putInPlace()
{
    FileHashTempFile* temporary = this->temporary();
    base::Error ready = checkReceived();
    if (isOk(ready))
        ready = takeOverReplaced(temporary->handle());
    if (!isOk(ready))
        return ready;
    if (temporary->rename(localPath_, overwrite_))
        return base::Error();
    if (temporary->renameFoundAnotherFile())
        return base::Error(base::INTEGRITY_ERROR,
                           QStringLiteral("The file received for '%1' was replaced at its temporary name before it "
                                          "was put in place")
                               .arg(localPath_));
    const int error = temporary->renameError();
    if (error == EEXIST)
        return relaytexts::targetExists(localPath_);
    return base::Error(base::IO_FAILURE,
                       QStringLiteral("Unable to rename temporary file: %1 (%2)").arg(systemError(error)).arg(error),
                       error);
}

base::Error FileTransferDownload::unpackInPlace()
{
    const base::Error received = checkReceived();
    if (!isOk(received))
        return received;
    const QString folder = QFileInfo(localPath_).absolutePath();
    const int folderFd = target_.folder.get();
    const StagingFolder staging(folderFd);
    if (staging.fd() < 0)
        return base::Error(base::IO_FAILURE, QStringLiteral("Couldn't create directory path: '%1'").arg(folder));
    // The archive that was received and checked, read through a descriptor of its own.
    QFile archive;
    const int archiveFd = ::fcntl(temporary()->handle(), F_DUPFD_CLOEXEC, 0);
    if (archiveFd < 0 || !archive.open(archiveFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
        || !archive.seek(0)) {
        const int error = errno;
        if (archiveFd >= 0 && !archive.isOpen())
            ::close(archiveFd);
        return base::Error(base::IO_FAILURE, relaytexts::tempFileFailed(systemError(error), error), error);
    }
    const QString stagingPath = QDir(folder).filePath(QFile::decodeName(staging.name()));
    const base::Error unpacked = extractArchive(staging.fd(), stagingPath, &archive, [this] { return isAborted(); });
    if (!isOk(unpacked))
        return unpacked;
    // All of it, or nothing: an item that exists already is never replaced.
    const QList<QByteArray> items = entryNames(staging.fd());
    for (const QByteArray& item : items) {
        struct stat existing = {};
        if (::fstatat(folderFd, item.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
            return relaytexts::targetExists(QDir(folder).filePath(QFile::decodeName(item)));
    }
    QList<QByteArray> moved;
    for (const QByteArray& item : items) {
        if (moveWithoutReplacing(staging.fd(), item, folderFd, item) != 0) {
            const int error = errno;
            for (const QByteArray& back : qAsConst(moved))
                moveWithoutReplacing(folderFd, back, staging.fd(), back);
            const QString target = QDir(folder).filePath(QFile::decodeName(item));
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

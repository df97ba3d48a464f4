/*
 * Holds what a relay transfer needs around the moving of the bytes: the check before the start,
 * the stage reports, the watch for stalls and the end. checkStart() comes first and either moves
 * to Starting or ends the transfer through finish(). While bytes move, the progress timer compares
 * bytesTransfered_ with what was last reported, and sends a report or looks for a stall. finish()
 * stops that timer, sends the last report and schedules the object's deletion, so nothing should
 * use the transfer after it.
 */
#include "remote/filesys/transfer/FileTransfer.h"

#include "foundation/tasks/ImpersonationWrapper.h"
#include "remote/filesys/FolderBound.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/transfer/FolderArchive.h"
#include "remote/filesys/transfer/RelayTexts.h"
#include "remote/helper/Configurator.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace remote::filesys {

namespace {

constexpr int kMaxReasonPhrase = 200;

// What a peer's reason phrase may put into our texts and logs.
QString printableReason(const QString& reason)
{
    QString cut;
    for (const QChar c : reason) {
        if (cut.size() == kMaxReasonPhrase)
            break;
        // Line breaks and other control characters are dropped, so a peer's text cannot start a
        // log line of its own. Dropped characters do not count towards the limit.
        if (c.isPrint())
            cut.append(c);
    }
    return cut;
}

} // namespace

FileTransfer::FileTransfer(const QString& path, const QString& url, const QString& token,
                           const TransferLimits& limits)
    : localPath_(path)
    , url_(url)
    , token_(token)
    , limits_(limits)
{
    registerFileSysMetaTypes();
    // Once: every registration by name searches all the process's types,
    // which a console with its QML interface has thousands of.
    static const int sslErrorType = qRegisterMetaType<QSslError>("QSslError");
    Q_UNUSED(sslErrorType);
}

FileTransfer::~FileTransfer() = default;

std::pair<base::Error, QStringList> FileTransfer::zipFolder(const QString& folderPath, QFile* archive)
{
    // The qualifier is needed: without it the name would find this member and not the free
    // function.
    return filesys::zipFolder(folderPath, archive, limits_.maxUploadBytes, [this] { return isAborted(); },
                              limits_.walkBound);
}

base::Error FileTransfer::zipFolderContent(const QString& folderPath, QuaZip& zip, QStringList& skipped)
{
    return filesys::zipFolderContent(folderPath, zip, skipped, limits_.maxUploadBytes,
                                     [this] { return isAborted(); }, limits_.walkBound);
}

base::Error FileTransfer::unzipFiles(const QString& destination, QFile* archive)
{
    // Extraction goes into the folder that holds the destination: /data/photos unpacks into /data.
    return extractArchive(QFileInfo(destination).absolutePath(), archive, [this] { return isAborted(); });
}

FileTransfer::ReplyStatus FileTransfer::relayStatus(int status, const QString& reason, const QByteArray& body)
{
    ReplyStatus result;
    result.status = status;
    result.reason = printableReason(reason);
    result.relayError = relaytexts::relayError(body);
    if (!result.relayError.isEmpty())
        qDebug("vuqa-relay error: %s", qUtf8Printable(printableReason(result.relayError)));
    return result;
}

FileTransferResponse FileTransfer::response(Stage stage) const
{
    FileTransferResponse response;
    response.token = token_;
    response.size = fileSize_;
    response.hash = hash_;
    response.transferred = bytesTransfered_;
    response.skippedEntries = skippedEntries_;
    response.progressStage = stage;
    response.isDir = isDir_;
    response.nativePath = nativePath_;
    response.flags = flags_;
    response.permissions = permissions_;
    return response;
}

void FileTransfer::reportStage(Stage stage, const base::Error& error)
{
    setStageProgress(stage, QVariant::fromValue(base::make_result(response(stage), error)));
}

bool FileTransfer::checkStart()
{
    // An unset property reads as 0, which means not refused. A nonzero code wins over the address
    // check. When the result is false, finish() has already run and the caller must just return.
    const int refused = property("error_code").toInt();
    base::Error error;
    if (refused != 0) {
        error = base::Error(base::ErrorCode(refused));
    } else if (!isRelayAddress(url_)) {
        error = relaytexts::notRelayAddress();
    }
    if (isOk(error)) {
        setStage(Starting);
        return true;
    }
    finish(error);
    return false;
}

bool FileTransfer::isRelayAddress(const QString& url)
{
    // QUrl lowers the scheme, so HTTPS in capitals passes too; an address without a scheme is
    // refused.
    const QString scheme = QUrl(url).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool FileTransfer::liesOutsideBound(int fd) const
{
    // With no bound set, nothing counts as outside.
    if (limits_.walkBound.isEmpty())
        return false;
    return !descriptorLiesIn(fd, limits_.walkBound);
}

void FileTransfer::finish(const base::Error& error)
{
    m_ended = true;
    resetProgressTimer();
    reportStage(isOk(error) ? Completed : Failed, error);
    deleteLater();
}

void FileTransfer::createAndStartProgressTimer(int intervalMs)
{
    m_progressTimer = std::make_unique<QTimer>();
    connect(m_progressTimer.get(), &QTimer::timeout, this, &FileTransfer::onTimeout);
    m_progressTimer->setInterval(intervalMs);
    m_progressTimer->start();
    noteActivity();
}

void FileTransfer::resetProgressTimer()
{
    m_progressTimer.reset();
}

void FileTransfer::onTimeout()
{
    if (bytesTransfered_ > lastReported_) {
        reportStage(stage(), base::Error());
        lastReported_ = bytesTransfered_;
        noteActivity();
        return;
    }
    // Stalls are noticed on a tick only: with a 1000 ms interval and a limit of 2500 ms,
    // onStalled() comes at the tick about 3000 ms after growth was last seen.
    if (m_activity.isValid() && m_activity.elapsed() >= limits_.stallTimeoutMs)
        onStalled();
}

void FileTransfer::initNetwork()
{
    helper::Configurator* configurator = helper::Configurator::instance();
    proxy_ = configurator->getNetworkProxy();
    directFallback_ = configurator->networkProxyFallback();
}

void FileTransfer::reportSslError(const QSslError& error)
{
    // Reported under the current stage; the transfer does not end here.
    reportStage(stage(), base::Error(base::SSL_ERROR, error.errorString(), int(error.error())));
}

} // namespace remote::filesys

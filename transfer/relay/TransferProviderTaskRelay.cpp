/*
 * Drives one file through the relay as two linked steps, each with its own state. The relay
 * address is fetched first, then the upload starts, and its first running report starts or resumes
 * the download; the end of the upload hands the receiver the digest to check. Pausing goes through
 * the receiver, whose offset and hash are the point to resume from, and without a hash the
 * receiver is asked for its status first. States are changed before the providers are called, and
 * counters and tokens captured by the callbacks decide which replies still count.
 */
#include "transfer/relay/TransferProviderTaskRelay.h"

#include "foundation/common/Identifiers.h"
#include "remote/base/Result.h"
#include "remote/filesys/transfer/RelayTexts.h"
#include "transfer/relay/ServiceUrlGetter.h"

#include <QDebug>
#include <QPointer>

using remote::base::Error;
using remote::base::ErrorCodeToString;
using remote::filesys::FileTransferRequest;
using remote::filesys::FileTransferResponse;
using Stage = remote::base::RunnableTask::Stage;

namespace {

// Progress strategies: every report for the step on this machine, only the
// changes of stage for the one on the device, so the session carries little.
constexpr qint32 kEveryReport = 7;
constexpr qint32 kStageChanges = 3;

// Takes the reply to a cancel and drops it. It holds no pointer to the task, so the reply may come
// after the task is gone.
remote::filesys::FileTransferCallback ignored()
{
    return common::makeCallback<remote::filesys::FileTransferResponseResult>(
        [](const remote::filesys::FileTransferResponseResult&) {});
}

} // namespace

TransferProviderTaskRelay::TransferProviderTaskRelay(
    const TransferManagerProvider::TransferParams& params, ServiceUrlGetter* getter, const QString& serviceUrl,
    const std::shared_ptr<remote::filesys::FileSysProvider>& downloadProvider,
    const std::shared_ptr<remote::filesys::FileSysProvider>& uploadProvider)
    : m_downloadProvider(downloadProvider)
    , m_uploadProvider(uploadProvider)
    , m_getter(getter)
    , m_serviceUrl(serviceUrl)
    , m_params(params)
{
    m_timer.setSingleShot(true);
    // A progress signal never comes earlier than the refresh timeout.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TransferProviderTaskRelay::onTimeout);
    m_statusWait.setSingleShot(true);
    m_statusWait.setInterval(kStatusAnswerWaitMs);
    connect(&m_statusWait, &QTimer::timeout, this, [this] {
        // An unanswered query must not leave the task resuming for ever.
        if (!m_resumePending || m_downloadState != DownloadPaused)
            return;
        qDebug("transfer status: no answer");
        // Moves the counter on, so an answer to the abandoned query no longer matches and is
        // dropped if it comes after all.
        ++m_statusQuery;
        m_resumePending = false;
        retryStatus();
    });
}

TransferProviderTaskRelay::~TransferProviderTaskRelay()
{
    // Cancels whatever still runs. After an earlier abort() the states are already cancelled, so
    // nothing is sent twice.
    abort();
}

void TransferProviderTaskRelay::setStatusTimings(int answerWaitMs, int retryDelayMs)
{
    m_statusWait.setInterval(answerWaitMs);
    m_statusRetryDelayMs = retryDelayMs;
}

TransferSide TransferProviderTaskRelay::transferSide(bool downloadStep) const
{
    return downloadStep ? destinationSide(m_params.type) : sourceSide(m_params.type);
}

qint64 TransferProviderTaskRelay::progressValue() const
{
    return uploadRunsHere() ? m_uploadedBytes : m_downloadedBytes;
}

QString TransferProviderTaskRelay::address(const QString& path) const
{
    return remote::filesys::relaytexts::relayAddress(m_serviceUrl, path, m_uploadToken, m_params.file.name);
}

void TransferProviderTaskRelay::updateSize(qint64 size)
{
    // A negative size leaves the known one as it is; a new size is signalled at once, outside the
    // refresh timeout, because the total has changed.
    if (size < 0 || size == m_params.file.size)
        return;
    m_params.file.size = size;
    emit sigProgress(progressValue(), size);
}

// ---- starting -------------------------------------------------------------------------

void TransferProviderTaskRelay::start()
{
    if (m_uploadState != UploadNotRequested || m_downloadState != DownloadNotRequested)
        return;
    emit sigPreparing();
    proceedWithTransfer(true);
}

void TransferProviderTaskRelay::proceedWithTransfer(bool newAttempt)
{
    // The counter starts at the largest quint64 value, so the first attempt wraps round to 0.
    // Raising it cuts off address answers and upload reports that captured the old number.
    if (newAttempt)
        ++m_attempt;
    getServiceUrl();
}

void TransferProviderTaskRelay::getServiceUrl()
{
    if (!m_getter) {
        doStart();
        return;
    }
    const QPointer<TransferProviderTaskRelay> guard(this);
    const quint64 attempt = m_attempt;
    m_getter->getRelayUrl([guard, attempt](const QString& url) {
        // A late or repeated answer finds another attempt or a running upload.
        if (!guard || guard->m_aborted || guard->m_attempt != attempt
            || guard->m_uploadState != UploadNotRequested)
            return;
        // An empty answer keeps the address in use, which may be the fixed one or one from an
        // earlier answer.
        if (!url.isEmpty())
            guard->m_serviceUrl = url;
        guard->doStart();
    });
}

void TransferProviderTaskRelay::doStart()
{
    // Only these two states lead to an upload. A new transfer uses one token for both steps; a
    // resumed one gives the upload a new token while the download keeps its own, so from then on
    // the two differ and must not be swapped.
    if (m_downloadState == DownloadPaused) {
        // The receiver keeps its token; the rest travels under a new one.
        m_uploadToken = common::createUniqueIdShort();
        startUpload(m_resumeOffset, m_resumeHash);
    } else if (m_downloadState == DownloadNotRequested) {
        m_downloadToken = common::createUniqueIdShort();
        m_uploadToken = m_downloadToken;
        startUpload(0, QByteArray());
    }
}

void TransferProviderTaskRelay::startUpload(qint64 offset, const QByteArray& hash)
{
    // Set before the provider is called, so a report that arrives inside the call already finds
    // the upload requested. A hash is passed only on a resume and turns on the check of the part
    // the receiver already has.
    m_uploadState = UploadRequested;
    FileTransferRequest request;
    request.token = m_uploadToken;
    request.path = m_params.source;
    request.url = address(remote::filesys::relaytexts::kUploadPath);
    request.conflictResolution = m_params.conflictResolution;
    request.overwrite = false;
    request.unpack = false;
    request.checkHash = !hash.isEmpty();
    request.progressStrategy = uploadRunsHere() ? kEveryReport : kStageChanges;
    request.offset = offset;
    request.hash = hash;
    request.size = -1;
    request.flags = remote::filesys::File::FLAG_NOT_SET;
    request.permissions = remote::filesys::File::PERMISSIONS_NOT_SET;
    const QPointer<TransferProviderTaskRelay> guard(this);
    const quint64 attempt = m_attempt;
    // One handler serves both callbacks and tells reports apart by error and stage. It is bound to
    // the attempt, since each resume makes a new upload.
    const auto handler = [guard, attempt](const Report& report) {
        if (guard && guard->m_attempt == attempt)
            guard->onUploadProgress(report);
    };
    m_uploadProvider->upload(request, common::makeCallback<Report>(handler), common::makeCallback<Report>(handler));
}

void TransferProviderTaskRelay::startDownload()
{
    // Called from the first running report of the upload, when the size, flags and permissions of
    // the source file are known. The address carries the upload's token, while the request itself
    // runs under the download's.
    m_downloadState = DownloadRequested;
    FileTransferRequest request;
    request.token = m_downloadToken;
    request.path = m_params.destination;
    request.url = address(remote::filesys::relaytexts::kDownloadPath);
    request.conflictResolution = m_params.conflictResolution;
    request.overwrite = m_params.overwrite;
    request.unpack = false;
    request.checkHash = true;
    request.progressStrategy = uploadRunsHere() ? kStageChanges : kEveryReport;
    request.offset = m_resumeOffset;
    request.size = m_params.file.size;
    request.flags = m_params.file.flags;
    request.permissions = m_params.file.permissions;
    const QPointer<TransferProviderTaskRelay> guard(this);
    const QString token = m_downloadToken;
    // Bound to the token, not to the attempt: a paused download goes on under the same token after
    // a resume, and its reports must still get through although the attempt has moved on.
    const auto handler = [guard, token](const Report& report) {
        if (guard && guard->m_downloadToken == token)
            guard->onDownloadProgress(report);
    };
    m_downloadProvider->download(request, common::makeCallback<Report>(handler),
                                 common::makeCallback<Report>(handler));
}

// ---- reports --------------------------------------------------------------------------

void TransferProviderTaskRelay::onUploadProgress(const Report& report)
{
    if (m_aborted)
        return;
    const auto& [response, error] = report;
    if (error.errorCode() != remote::base::OK) {
        qDebug() << "upload failed" << ErrorCodeToString(error.errorCode());
        if (m_downloadState == DownloadPauseRequested) {
            // The receiver's paused report completes the pause.
            qDebug() << "upload failed during pausing " << ErrorCodeToString(error.errorCode());
            return;
        }
        // An upload already cancelled here or already failed has nothing new to tell, so the error
        // that follows a cancel stays silent.
        if (m_uploadState == UploadCancelled || m_uploadState == UploadFailed)
            return;
        if (error.errorCode() == remote::base::EXPIRED && m_pauseOnRecoverableError) {
            forceSuspend();
            return;
        }
        m_uploadState = UploadFailed;
        // Whichever step fails first cancels the other and tells the failure; a download that
        // failed before has already done so.
        if (m_downloadState != DownloadFailed) {
            abortDownload();
            tellFailure(error, false);
        }
        return;
    }
    switch (response.progressStage) {
    case Stage::Completed:
        m_uploadState = UploadCompleted;
        if (m_downloadState == DownloadRequested || m_downloadState == Downloading
            || m_downloadState == DownloadPauseRequested || m_downloadState == DownloadResumeRequested
            || m_downloadState == DownloadFinishing) {
            // The digest of the whole file, for the receiver's check.
            FileTransferResponse adjustment = response;
            // The report names the upload's token, which after a resume is not the one the
            // receiver knows its download by.
            adjustment.token = m_downloadToken;
            m_downloadProvider->transferAdjust(remote::base::make_result(adjustment));
        }
        // If the download has not reported running yet, the signal is left to its first running
        // report, which checks for a completed upload.
        if (m_downloadState == Downloading)
            emit sigFinishing();
        break;
    case Stage::Running:
        // The first running report only sets up the other step; byte counts are taken from the
        // second one on.
        if (m_uploadState == UploadRequested) {
            onUploadRunning(response);
        } else if (m_uploadState == Uploading) {
            m_uploadedBytes = response.transferred;
            updateProgress();
        }
        break;
    default:
        break;
    }
}

void TransferProviderTaskRelay::onUploadRunning(const FileTransferResponse& response)
{
    m_uploadState = Uploading;
    updateSize(response.size);
    if (m_downloadState == DownloadNotRequested) {
        m_params.file.flags = response.flags;
        m_params.file.permissions = response.permissions;
        startDownload();
    } else if (m_downloadState == DownloadPaused) {
        m_downloadState = DownloadResumeRequested;
        remote::filesys::FileTransferResumeRequest resume;
        resume.token = m_downloadToken;
        // The address has to be sent again, because the rest of the file lies under the new upload
        // token.
        resume.url = address(remote::filesys::relaytexts::kDownloadPath);
        resume.size = -1;
        m_downloadProvider->transferResume(resume);
        // The resume point is used up. An empty hash is how resume() recognises a suspension, so a
        // hash left here would make it continue from an old offset without asking the receiver.
        m_resumeOffset = 0;
        m_resumeHash.clear();
    }
}

void TransferProviderTaskRelay::onDownloadProgress(const Report& report)
{
    // While paused or suspended, late reports must not move the state; resume() relies on the
    // stored point or on a fresh status instead.
    if (m_aborted || m_downloadState == DownloadPaused)
        return;
    const auto& [response, error] = report;
    if (error.errorCode() != remote::base::OK) {
        qDebug() << "download failed" << ErrorCodeToString(error.errorCode());
        // Each step's failure is told once.
        if (m_downloadState != DownloadCancelled && m_downloadState != DownloadFailed) {
            if (error.errorCode() == remote::base::EXPIRED && m_pauseOnRecoverableError) {
                forceSuspend();
            } else {
                m_downloadState = DownloadFailed;
                if (m_uploadState != UploadFailed)
                    abortUpload();
                tellFailure(error, true);
            }
        }
    }
    Stage stage = response.progressStage;
    if (stage == Stage::Running) {
        // The first running report, also after a resume, announces the destination and the
        // transfer; its byte count is not used.
        if (m_downloadState == DownloadRequested || m_downloadState == DownloadResumeRequested) {
            m_downloadState = Downloading;
            emit sigDestination(response.nativePath);
            emit sigTransferring();
            if (m_uploadState == UploadCompleted)
                emit sigFinishing();
            return;
        }
        // A running report that crosses a pause request or comes during the final check must not
        // turn the state back.
        if (m_downloadState != Downloading)
            return;
        m_downloadedBytes = response.transferred;
        updateProgress();
        // With 5000 of 5000 bytes reported, the download is treated as verifying without waiting
        // for a report of that stage.
        if (response.transferred != response.size)
            return;
        stage = Stage::Verifying; // everything arrived
    }
    switch (stage) {
    case Stage::Verifying:
        // When the upload is complete, sigFinishing was left to its report or to the first running
        // report of the download; otherwise it is signalled here, and a second verifying report
        // does not repeat it.
        if (m_uploadState != UploadCompleted && m_downloadState != DownloadFinishing)
            emit sigFinishing();
        m_downloadState = DownloadFinishing;
        break;
    case Stage::Completed:
        m_downloadState = DownloadCompleted;
        emit sigProgress(response.transferred, response.size);
        emit sigCompleted();
        break;
    case Stage::Paused:
        m_downloadState = DownloadPaused;
        // The upload goes on until the receiver confirms the pause, and is cancelled only now. It
        // may have run ahead: with 800 bytes sent and 600 received, both counters go back to 600,
        // the point from which the rest is sent.
        abortUpload();
        m_resumeHash = response.hash;
        m_resumeOffset = response.transferred;
        m_uploadedBytes = response.transferred;
        m_downloadedBytes = response.transferred;
        m_timer.stop();
        emit sigProgress(response.transferred, response.size);
        emit sigPaused(true);
        break;
    default:
        break;
    }
}

void TransferProviderTaskRelay::updateProgress()
{
    if (m_downloadState != Downloading)
        return;
    const qint64 value = progressValue();
    if (value == m_lastShown)
        return;
    // Holds the last value seen, not the last signalled. With a timeout of 1000 ms and a signal
    // 300 ms ago, the timer is set to 700 ms, and further values in that time leave it running.
    m_lastShown = value;
    if (m_elapsed.isValid() && m_elapsed.elapsed() < m_progressRefreshTimeout) {
        // The last value of a burst is shown when the timeout is over.
        if (!m_timer.isActive())
            m_timer.start(int(m_progressRefreshTimeout - m_elapsed.elapsed()));
        return;
    }
    // A tick still pending would signal the same progress again right after this one.
    m_timer.stop();
    m_elapsed.restart();
    emit sigProgress(value, m_params.file.size);
}

void TransferProviderTaskRelay::onTimeout()
{
    if (m_downloadState != Downloading)
        return;
    // Reads the counter at the moment of the tick, so it shows the newest value and not the one
    // that started the timer.
    emit sigProgress(progressValue(), m_params.file.size);
    m_elapsed.restart();
}

// ---- pause, suspension and resume -----------------------------------------------------

void TransferProviderTaskRelay::pause()
{
    // Only asks the receiver to stop; the task counts as paused when the receiver's paused report
    // brings the offset and hash.
    if (m_downloadState == DownloadRequested || m_downloadState == Downloading) {
        m_downloadState = DownloadPauseRequested;
        m_downloadProvider->transferPause({m_downloadToken});
    } else if (m_downloadState == DownloadNotRequested) {
        // Nothing reached the receiver: the transfer will start over, and an
        // address still on its way must not start it behind the pause.
        ++m_attempt;
        abortUpload();
        emit sigPaused(false);
    } else if (m_resumePending) {
        // Paused again while the status was being asked: an answer or a scheduled retry that still
        // comes finds the flag cleared and does nothing. The download stays paused, so resume()
        // can ask again.
        m_resumePending = false;
        m_statusWait.stop();
        emit sigPaused(false);
    }
}

void TransferProviderTaskRelay::forceSuspend()
{
    if (m_downloadState == DownloadPaused)
        return;
    // Unlike pause(), this does not wait for the receiver. The new attempt number cuts off the
    // upload's reports and the paused state those of the download, so no offset or hash is taken
    // in and resume() has to ask for them. No signal is emitted here.
    ++m_attempt;
    m_downloadState = DownloadPaused;
    if (!m_downloadToken.isEmpty())
        m_downloadProvider->transferPause({m_downloadToken});
    abortUpload();
}

void TransferProviderTaskRelay::resume()
{
    if (m_downloadState != DownloadNotRequested && m_downloadState != DownloadPaused)
        return;
    // The stopped upload is left as cancelled, and an address answer is accepted only while no
    // upload is requested; without this reset the resume would end there.
    m_uploadState = UploadNotRequested;
    if (m_downloadState == DownloadPaused && m_resumeHash.isEmpty()) {
        // Suspended: the receiver says where it stands.
        m_resumePending = true;
        m_statusRetries = 0;
        resumeAfterSuspension();
        return;
    }
    proceedWithTransfer(true);
}

void TransferProviderTaskRelay::resumeAfterSuspension()
{
    if (!m_resumePending || m_downloadState != DownloadPaused)
        return;
    // Only the latest query counts. The wait is started before the question is sent, so an answer
    // inside the call can stop it.
    const quint64 query = ++m_statusQuery;
    const quint64 attempt = m_attempt;
    const QPointer<TransferProviderTaskRelay> guard(this);
    m_statusWait.start();
    m_downloadProvider->transferStatus(
        m_downloadToken, common::makeCallback<Report>([guard, query, attempt](const Report& report) {
            if (guard && guard->m_statusQuery == query && guard->m_attempt == attempt)
                guard->onStatus(report);
        }));
}

void TransferProviderTaskRelay::onStatus(const Report& report)
{
    if (m_aborted || m_downloadState != DownloadPaused || !m_resumePending)
        return;
    m_statusWait.stop();
    m_resumePending = false;
    const auto& [response, error] = report;
    switch (error.errorCode()) {
    case remote::base::OK:
        break;
    case remote::base::EXPIRED:
        // The receiver could not be asked in time: the task stays paused with no resume point, and
        // a later resume() asks anew.
        emit sigPaused(false);
        return;
    case remote::base::NOT_FOUND:
        // The receiver lost the download: start over with new tokens.
        m_downloadState = DownloadNotRequested;
        getServiceUrl();
        return;
    default:
        m_downloadState = DownloadFailed;
        emit sigError(error, transferSide(true));
        return;
    }
    if (response.progressStage == Stage::Completed) {
        m_downloadState = DownloadCompleted;
        emit sigCompleted();
    } else if (response.progressStage == Stage::Paused) {
        // The same two values a normal pause stores; doStart() sends the upload on from them under
        // a new token.
        m_resumeOffset = response.transferred;
        m_resumeHash = response.hash;
        getServiceUrl();
    } else {
        retryStatus(); // still stopping
    }
}

void TransferProviderTaskRelay::retryStatus()
{
    // The first query is followed by up to nine more, and the tenth failure gives up. If none is
    // answered, the default times add up to 10 waits of 30 s and 9 delays of 3 s, 327 s in all;
    // the task then stays paused and can be resumed again.
    if (++m_statusRetries >= kStatusRetries) {
        emit sigPaused(false);
        return;
    }
    m_resumePending = true;
    QTimer::singleShot(m_statusRetryDelayMs, Qt::CoarseTimer, this, [this] { resumeAfterSuspension(); });
}

// ---- failures -------------------------------------------------------------------------

void TransferProviderTaskRelay::tellFailure(const Error& error, bool downloadStep)
{
    const int code = int(error.errorCode());
    // EXPIRED gets here only when the task is not set to suspend on it. Errors outside this range
    // are told at once, with the side of the step that failed.
    const bool network = code == remote::base::EXPIRED
                         || (code >= remote::base::CONNECTION_REFUSED && code <= remote::base::NETWORK_NOT_PERMITTED);
    if (!network) {
        emit sigError(error, transferSide(downloadStep));
        return;
    }
    // A broken relay connection or session may mean that the device went
    // away: its answer tells. The device's answer names the token (also when
    // its step failed or it lost the token); a session that could not carry
    // the question answers without a record.
    const bool deviceDownloads = uploadRunsHere();
    const auto& device = deviceDownloads ? m_downloadProvider : m_uploadProvider;
    // Copied, because the answer is compared with the token that was asked about. An empty token
    // counts as no answer.
    const QString token = deviceDownloads ? m_downloadToken : m_uploadToken;
    const quint64 check = ++m_deviceCheck;
    const QPointer<TransferProviderTaskRelay> guard(this);
    const auto conclude = [guard, check, error, downloadStep](bool deviceAnswered) {
        if (!guard || guard->m_deviceCheck != check || guard->m_aborted)
            return;
        // The answer and the timer both end here, and the first one wins: if the check was number
        // 1, the counter is now 2, and the other finds no match. An abort in the meantime silences
        // both.
        ++guard->m_deviceCheck;
        if (deviceAnswered)
            emit guard->sigError(error, guard->transferSide(downloadStep));
        else
            emit guard->sigError(Error(remote::base::EXPIRED, QStringLiteral("The device is no longer reachable")),
                                 TransferSide::Remote);
    };
    device->transferStatus(token, common::makeCallback<Report>([conclude, token](const Report& report) {
                               conclude(!token.isEmpty() && report.first.token == token);
                           }));
    QTimer::singleShot(m_deviceAnswerWaitMs, this, [conclude] { conclude(false); });
}

// ---- stopping -------------------------------------------------------------------------

void TransferProviderTaskRelay::abort()
{
    // Set first, so that reports caused by the cancels below, even inside the calls, are dropped.
    m_aborted = true;
    abortDownload();
    abortUpload();
    m_timer.stop();
    m_statusWait.stop();
}

void TransferProviderTaskRelay::abortDownload()
{
    if (m_downloadToken.isEmpty())
        return;
    // Only a download the receiver may still hold is cancelled, which includes a paused one; one
    // that was never requested or has ended is left alone.
    switch (m_downloadState) {
    case DownloadRequested:
    case Downloading:
    case DownloadPauseRequested:
    case DownloadPaused:
    case DownloadResumeRequested:
    case DownloadFinishing:
        m_downloadState = DownloadCancelled;
        m_downloadProvider->transferCancel(m_downloadToken, ignored());
        break;
    default:
        break;
    }
}

void TransferProviderTaskRelay::abortUpload()
{
    if (m_uploadToken.isEmpty() || (m_uploadState != UploadRequested && m_uploadState != Uploading))
        return;
    // Changed before the call, so an error report caused by the cancel is not taken for a failure
    // of the upload.
    m_uploadState = UploadCancelled;
    m_uploadProvider->transferCancel(m_uploadToken, ignored());
}

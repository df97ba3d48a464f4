#pragma once

#include "remote/filesys/FileSysProvider.h"
#include "transfer/tasks/TransferManagerProvider.h"
#include "transfer/tasks/TransferProviderTask.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class ServiceUrlGetter;

// One file through the relay: the side that holds it uploads, the other side
// downloads under the same relay token and checks the digest the upload
// reports at its end. Progress is that of the step running on this machine,
// signalled at most once per refresh timeout. A pause keeps what the
// receiver has; the resume uploads the rest under a new relay token. After a
// suspension (no report awaited) the receiver is asked where it stands, at
// most ten times, each answer awaited for the status wait.
// Replies of an earlier attempt or download token are dropped, so nothing
// that crosses a pause, suspension or restart moves the task. A network
// failure of either step is told only once the device has been asked for
// its step's status: a device that does not answer within the device wait,
// or whose session cannot carry the question, is told as no longer
// reachable (EXPIRED, the device's side). GUI thread only.
class TransferProviderTaskRelay : public TransferProviderTask
{
    Q_OBJECT
public:
    // Of the step on the source side.
    enum UploadState : quint32 {
        UploadNotRequested = 0,
        UploadRequested = 1,
        Uploading = 2,
        UploadCompleted = 9,
        UploadCancelled = 10,
        UploadFailed = 11,
    };
    // Of the step on the destination side.
    enum DownloadState : quint32 {
        DownloadNotRequested = 0,
        DownloadRequested = 1,
        Downloading = 2,
        DownloadPauseRequested = 3,
        DownloadPaused = 4, // or suspended
        DownloadResumeRequested = 5,
        DownloadFinishing = 8,
        DownloadCompleted = 9,
        DownloadCancelled = 10,
        DownloadFailed = 11,
    };

    static constexpr int kStatusRetries = 10;
    static constexpr int kStatusRetryDelayMs = 3000;
    static constexpr int kStatusAnswerWaitMs = 30000;
    // A device that is there answers a status question within a few round
    // trips.
    static constexpr int kDeviceAnswerWaitMs = 10000;

    // `getter` may be null and is not owned.
    TransferProviderTaskRelay(const TransferManagerProvider::TransferParams& params, ServiceUrlGetter* getter,
                              const QString& serviceUrl,
                              const std::shared_ptr<remote::filesys::FileSysProvider>& downloadProvider,
                              const std::shared_ptr<remote::filesys::FileSysProvider>& uploadProvider);
    ~TransferProviderTaskRelay() override;

    void start();
    void abort() override;
    void pause() override;
    void resume() override;
    void forceSuspend() override;

    void proceedWithTransfer(bool newAttempt);
    // EXPIRED from either step suspends the task instead of failing it.
    void setGoingToPauseOnRecoverableError(bool pause) { m_pauseOnRecoverableError = pause; }
    void setProgressRefreshTimeout(int ms) { m_progressRefreshTimeout = ms; }
    // How long a status answer is awaited before it counts as a retry, and
    // the pause before the next query.
    void setStatusTimings(int answerWaitMs, int retryDelayMs);
    void setDeviceAnswerWait(int ms) { m_deviceAnswerWaitMs = ms; }
    TransferSide transferSide(bool downloadStep) const;
    void updateSize(qint64 size);

    UploadState uploadState() const { return m_uploadState; }
    DownloadState downloadState() const { return m_downloadState; }
    const QString& uploadToken() const { return m_uploadToken; }
    const QString& downloadToken() const { return m_downloadToken; }

private slots:
    void onTimeout();

private:
    using Report = remote::filesys::FileTransferResponseResult;

    void getServiceUrl();
    void doStart();
    void startUpload(qint64 offset, const QByteArray& hash);
    void startDownload();
    void onUploadProgress(const Report& report);
    void onDownloadProgress(const Report& report);
    void onUploadRunning(const remote::filesys::FileTransferResponse& report);
    void updateProgress();
    void resumeAfterSuspension();
    void onStatus(const Report& report);
    void retryStatus();
    // Tells a step's failure, naming the device when it is the cause.
    void tellFailure(const remote::base::Error& error, bool downloadStep);
    void abortDownload();
    void abortUpload();
    qint64 progressValue() const;
    QString address(const QString& path) const;
    bool uploadRunsHere() const { return m_params.type == TransferType::Upload; }

    std::shared_ptr<remote::filesys::FileSysProvider> m_downloadProvider;
    std::shared_ptr<remote::filesys::FileSysProvider> m_uploadProvider;
    ServiceUrlGetter* m_getter;
    QString m_serviceUrl;
    TransferManagerProvider::TransferParams m_params;
    QString m_downloadToken;
    QString m_uploadToken;
    QByteArray m_resumeHash;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    UploadState m_uploadState = UploadNotRequested;
    DownloadState m_downloadState = DownloadNotRequested;
    quint64 m_attempt = ~quint64(0);
    qint64 m_lastShown = 0;
    qint64 m_resumeOffset = 0;
    qint64 m_uploadedBytes = 0;
    qint64 m_downloadedBytes = 0;
    int m_progressRefreshTimeout = 1000;
    int m_statusRetries = 0;
    bool m_resumePending = false;
    bool m_aborted = false;
    bool m_pauseOnRecoverableError = false;
    // The status query awaited, and how long it may take.
    QTimer m_statusWait;
    quint64 m_statusQuery = 0;
    int m_statusRetryDelayMs = kStatusRetryDelayMs;
    // The question to the device before a failure is told.
    quint64 m_deviceCheck = 0;
    int m_deviceAnswerWaitMs = kDeviceAnswerWaitMs;
};

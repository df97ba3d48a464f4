#pragma once

#include "foundation/tasks/RunnableTask.h"
#include "remote/filesys/FileSysResults.h"
#include "remote/filesys/transfer/TransferLimits.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QSslError>
#include <QStringList>

#include <memory>
#include <utility>

class QFile;
class QFileDevice;
class QTimer;
class QuaZip;

namespace remote::filesys {

// One file moved between this machine's disk and the HTTP relay: the part
// both directions share. Lives on its own thread under a
// FileTransferController: network, timers and zero-delay steps run on that
// thread's event loop, and commands from the controller arrive there as
// queued calls. Reports progress as "remote::filesys::FileTransferResponseResult"
// when the request is out, every 500 ms while bytes move, and once at its
// end, after which it deletes itself. A transfer that moves no byte for the
// stall timeout ends with TIMEOUT.
class FileTransfer : public base::RunnableTask
{
    Q_OBJECT
public:
    FileTransfer(const QString& path, const QString& url, const QString& token, const TransferLimits& limits);
    ~FileTransfer() override;

    // Packing for folder uploads and the unpack flag of downloads; they
    // watch this task's abort flag (FolderArchive.h).
    std::pair<base::Error, QStringList> zipFolder(const QString& folderPath, QFile* archive);
    base::Error zipFolderContent(const QString& folderPath, QuaZip& zip, QStringList& skipped);
    // Unpacks into the folder that holds `destination`.
    base::Error unzipFiles(const QString& destination, QFile* archive);

    struct ReplyStatus
    {
        int status = 0;
        QString reason;
        QString relayError;
    };
    // The HTTP status, reason phrase (at most 200 printable characters) and
    // the relay's "error" text of a finished request; the last is only logged.
    static ReplyStatus relayStatus(int status, const QString& reason, const QByteArray& body);

public slots:
    void start() override {}
    virtual void reportStage(remote::base::RunnableTask::Stage stage, const remote::base::Error& error);

signals:
    // Aborts the reply that is running.
    void sig_AbortReply();

protected:
    // The start-up checks of both directions: a thread that could not take
    // its account ("error_code"), or a relay address that is not http(s),
    // end the task at once. False when it ended.
    bool checkStart();
    void finish(const base::Error& error);
    void createAndStartProgressTimer(int intervalMs);
    void resetProgressTimer();
    // Takes the session-side proxy and its direct fallback flag.
    void initNetwork();
    void reportSslError(const QSslError& error);
    // Restarts the stall clock: something arrived or left.
    void noteActivity() { m_activity.restart(); }
    // The transfer moved nothing for the stall timeout: stop the request.
    virtual void onStalled() {}

    static bool isOk(const base::Error& error) { return error.errorCode() == base::OK; }
    // Only the relay's own schemes: a peer's address must not make this side
    // read or write anything else.
    static bool isRelayAddress(const QString& url);
    // The final report went out.
    bool hasEnded() const { return m_ended; }
    // An open file or folder of this side that lies outside the walk bound
    // (a host's shared folder, as it is held): its path was swapped for a
    // link after it was checked, or it was moved out since.
    bool liesOutsideBound(int fd) const;

    QString localPath_;
    QString url_;
    QString token_;
    QStringList skippedEntries_;
    QByteArray hash_;
    qint64 fileSize_ = -1;
    qint64 bytesTransfered_ = 0;
    qint64 lastReported_ = 0;
    qint64 bytesTotal_ = 0;
    bool isDir_ = false;
    QString nativePath_;
    std::unique_ptr<QFileDevice> file_;
    std::unique_ptr<QFileDevice> tempDevice_;
    QNetworkProxy proxy_{QNetworkProxy::NoProxy};
    bool directFallback_ = false;
    File::Permissions permissions_ = File::PERMISSIONS_NOT_SET;
    File::Flags flags_ = File::FLAG_NOT_SET;
    TransferLimits limits_;

private slots:
    void onTimeout();

private:
    FileTransferResponse response(Stage stage) const;

    std::unique_ptr<QTimer> m_progressTimer;
    QElapsedTimer m_activity;
    bool m_ended = false;
};

} // namespace remote::filesys

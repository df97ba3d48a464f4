#pragma once

#include "foundation/http/BaseHttpClient.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <atomic>
#include <map>
#include <memory>

class QFile;

namespace remote::filesys {

// A queue of relay downloads into local files, by token: at most five run at
// once, progress of every item is reported once a second, and a finished
// file can be checked against an expected SHA-256. Runs wholly on the thread
// that owns it. Items stay in the queue until removeItem(). Log lines name
// items by their file, never by token or address query.
class DownloadManager : public BaseHttpClient
{
    Q_OBJECT
public:
    enum State { Queued = 0, Downloading = 1, Completed = 2, Canceled = 3, Failed = 4 };

    struct ProgressInfo
    {
        QString token;
        int state = Queued;
        qint64 received = 0;
        qint64 total = 0;
        QDateTime started;  // UTC; null until seen running
        QDateTime finished; // UTC; null until the reply ended
    };

    struct DownloadItem
    {
        QString token;
        QString path;
        QByteArray expectedHash; // hex; empty: no check
        qint64 offset = 0;       // bytes already in the file from an earlier attempt
        ProgressInfo progress;
        std::shared_ptr<QFile> file;
        QPointer<QNetworkReply> reply;

        QString toString() const;
    };
    using queue_t = std::map<QString, DownloadItem>;

    static constexpr int maxActive = 5;

    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    // The relay service address the downloads come from.
    void setServiceUrl(const QString& url) { m_serviceUrl = url; }
    QString serviceUrl() const { return m_serviceUrl; }

    bool appendItem(const QString& token, const QString& path, qint64 offset, qint64 size);
    // False (and nothing changes) for a token already queued.
    bool appendItem(const DownloadItem& item);
    // A running request goes on; its data is then dropped.
    void removeItem(const QString& token);
    // The stored item, to change in place (e.g. its expected hash), or null.
    DownloadItem* getItem(const QString& token);
    void cancelDownload(const QString& token);
    // Cancels every item that has not ended yet.
    void cancelAllDownloads();
    // An unfinished item writes this path (compared without case).
    bool isDownloadingFile(const QString& path) const;
    int activeCount() const { return m_activeCount.load(); }

signals:
    void sigDownloadStarted(QString token);
    void sigDownloadProgress(QList<remote::filesys::DownloadManager::ProgressInfo> progressInfo);
    void sigDownloadComplete(QString token);
    void sigPendingItems(int count);
    void sigActiveItems(int count);
    void sigError(QString token, int error, QString errorString);

protected:
    void onNetworkReply(QNetworkReply* reply) override;
    void onRequestReadyRead(QNetworkReply* reply) override;
    void onDownloadProgress(QNetworkReply* reply, qint64 bytesReceived, qint64 bytesTotal) override;
    void onNetworkReplyError(QNetworkReply* reply) override;
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors) override;
    void onRequestFinished(QNetworkReply* reply) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void startDownload(DownloadItem& item);
    void startNext(queue_t::iterator position);
    void startNext();
    void changeActive(int delta);
    DownloadItem* itemOf(QNetworkReply* reply);
    QString relayErrorOf(QNetworkReply* reply) const;
    static QString describe(const DownloadItem& item);

    std::atomic_int m_activeCount{0};
    QString m_serviceUrl;
    queue_t m_queue;
    int m_timerId = 0;
};

} // namespace remote::filesys

Q_DECLARE_METATYPE(remote::filesys::DownloadManager::ProgressInfo)

#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class InetProgress;
class QFile;

// Fetches one address with an HTTP GET into a memory buffer or into a file,
// one request at a time: a new download cancels the running one without a
// notice. Lives on the thread that made it (the GUI thread) and tells its
// owner the outcome through queued notices, never from inside the network
// layer's own signals:
// - finished(): the body is in memoryBuffer() or in the file;
// - error(code): the request failed (network, proxy, TLS or HTTP error, a
//   redirect it does not follow, a memory body over MAX_MEMORY_BYTES);
// - cancelled(): the request ended with neither, because abort() was called,
//   no data came for the inactivity limit, the progress receiver said stop,
//   or the target file could not be opened (then nothing was sent).
// A failed, cancelled or refused request leaves no partial file and an
// empty buffer.
//
// Only https addresses are fetched, and plain http ones on this machine (a
// developer's or a test's feed); any other is refused with an error before
// anything is sent. Redirects are followed here, at most MAX_REDIRECTS, each
// resolved against the address it answered; one leads to http only when the
// whole chain is plain http on this machine. TLS errors are never ignored. A request through the proxy that fails before any data arrived
// is sent once more directly when the direct fallback is on.
class HttpDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_INACTIVITY_TIMEOUT_MS = 10000;
    static constexpr int MAX_REDIRECTS = 10;
    static constexpr int MAX_MEMORY_BYTES = 64 * 1024;

    explicit HttpDownloader(QObject* parent = nullptr);
    ~HttpDownloader() override;

    // Memory mode: the body goes to memoryBuffer().
    void download(const QString& url, InetProgress* progress);
    // File mode: the body goes to the file, created or truncated.
    void download(const QString& url, const QString& filePath, InetProgress* progress);
    // Uploads are not supported: false, nothing happens.
    bool upload(const QString& url, const QString& filePath, InetProgress* progress);

    // Stores the proxy and the two switches. With useProxy the manager uses
    // the proxy from now on; without it the manager goes direct.
    void setProxy(const QNetworkProxy& proxy, bool useProxy, bool directFallback);

    // Forgets the running request without a notice (it is not cancelled).
    void reset();

    const QByteArray& memoryBuffer() const { return m_buffer; }
    QString userAgent() const { return m_userAgent; }
    void setUserAgent(const QString& userAgent) { m_userAgent = userAgent; }
    int inactivityTimeout() const { return m_inactivityTimeoutMs; }
    void setInactivityTimeout(int milliseconds) { m_inactivityTimeoutMs = milliseconds; }
    bool isRunning() const { return m_reply != nullptr; }
    const QNetworkAccessManager* networkManager() const { return &m_manager; }

public slots:
    // Cancels the running request; cancelled() follows.
    void abort();

signals:
    void finished();
    void error(QNetworkReply::NetworkError code);
    void cancelled();

private slots:
    void dataTransferProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    // One download as the owner asked for it, followed through its redirects
    // and the direct retry.
    struct Chain
    {
        QUrl url;
        QString filePath; // empty in memory mode
        InetProgress* progress = nullptr;
        int redirects = 0;
        bool plainLocal = false; // the first address was http on this machine
        bool dataArrived = false;
    };

    void begin(const QUrl& url, const QString& filePath, InetProgress* progress);
    void send(const Chain& chain);
    void onReadyRead();
    void onReplyFinished();
    void followRedirect(const QUrl& target);
    bool retryDirectly();
    // Ends the running request: the reply is let go, nothing it still
    // reports is heard, and the body is thrown away.
    void drop();
    void fail(QNetworkReply::NetworkError code);
    void discardBody();
    void notify(void (HttpDownloader::*signal)());
    void notifyError(QNetworkReply::NetworkError code);

    QNetworkAccessManager m_manager;
    QNetworkProxy m_proxy;
    bool m_useProxy = false;
    bool m_directFallback = true;
    QNetworkReply* m_reply = nullptr;
    Chain m_chain;
    std::shared_ptr<QFile> m_file;
    QByteArray m_buffer;
    QString m_userAgent;
    int m_inactivityTimeoutMs = DEFAULT_INACTIVITY_TIMEOUT_MS;
    QTimer m_inactivity;
    // Counts the owner's downloads: a notice of an earlier one is dropped.
    quint64 m_generation = 0;
};

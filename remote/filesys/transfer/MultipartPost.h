#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <functional>
#include <map>

class QSocketNotifier;

namespace remote::filesys {

// One multipart/form-data POST of a single streamed part, sent by libcurl on
// the calling thread's event loop: its sockets and timer are watched with
// QSocketNotifier and QTimer, so the thread keeps handling queued calls and
// abort() stops the request at once. The request bytes are libcurl's: the
// part's file name is escaped as RFC 7578 asks, an HTTP proxy gets the
// absolute form for http and CONNECT for https, SOCKS 5 resolves names at
// the proxy. TLS trusts the CA certificates of Qt's default configuration
// (and the system's), so what Qt trusts, this trusts too.
class MultipartPost : public QObject
{
    Q_OBJECT
public:
    struct Part
    {
        QByteArray name;
        QString fileName;
        QByteArray contentType;
        qint64 size = 0;
        // Fills the buffer; 0 at the end, negative on a read error.
        std::function<qint64(char*, qint64)> read;
        // Back to the part's first byte plus `offset`; false when it cannot.
        std::function<bool(qint64)> rewind;
    };

    explicit MultipartPost(QObject* parent = nullptr);
    ~MultipartPost() override;

    void setUrl(const QUrl& url) { m_url = url; }
    void setProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }
    void addHeader(const QByteArray& name, const QByteArray& value) { m_headers.append({name, value}); }
    void setPart(const Part& part) { m_part = part; }

    // Starts the request; finished() follows in every case.
    void start();
    // Stops the request at once; finished() follows with
    // OperationCanceledError unless it had finished already.
    void abort();
    bool isRunning() const { return m_running; }

    // After finished():
    QNetworkReply::NetworkError error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    int httpStatus() const { return m_status; }
    QString reasonPhrase() const { return m_reason; }
    QByteArray body() const { return m_body; }
    // The part's read failed or ended before its size.
    bool readFailed() const { return m_readFailed; }
    qint64 partBytesRead() const { return m_partRead; }

signals:
    // Bytes of the part handed to the connection so far, of `total`.
    void uploadProgress(qint64 sent, qint64 total);
    // The relay's certificate was refused; finished() follows.
    void sslErrorOccurred(const QSslError& error);
    void finished();

private:
    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMs, void* self);
    static size_t onRead(char* buffer, size_t size, size_t count, void* self);
    static int onSeek(void* self, curl_off_t offset, int origin);
    static size_t onHeader(char* buffer, size_t size, size_t count, void* self);
    static size_t onBody(char* buffer, size_t size, size_t count, void* self);
    static int onTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    struct Watch
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    bool configure();
    void watch(curl_socket_t socket, int what);
    void drop(Watch& watch);
    void drive(curl_socket_t socket, int events);
    void collectDone();
    void complete(CURLcode code);
    void finishWith(QNetworkReply::NetworkError error, const QString& text);

    QUrl m_url;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    QList<QPair<QByteArray, QByteArray>> m_headers;
    Part m_part;

    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    curl_mime* m_mime = nullptr;
    curl_slist* m_headerList = nullptr;
    QByteArray m_caBundle;
    char m_curlError[CURL_ERROR_SIZE] = {};
    std::map<curl_socket_t, Watch> m_watches;
    QTimer m_timer;
    bool m_running = false;
    bool m_finished = false;
    bool m_viaProxy = false;

    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorString;
    int m_status = 0;
    QString m_reason;
    QByteArray m_body;
    bool m_readFailed = false;
    qint64 m_partRead = 0;
    qint64 m_lastReported = -1;
};

} // namespace remote::filesys

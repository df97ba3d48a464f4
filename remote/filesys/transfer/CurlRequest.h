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

#include <map>

class QSocketNotifier;

namespace remote::filesys {

// One HTTP request to the relay, sent by libcurl on the calling thread's
// event loop: its sockets and timer are watched with QSocketNotifier and
// QTimer, so the thread keeps handling queued calls and abort() stops the
// request at once. libcurl keeps its connections per thread: a task thread
// serves one transfer after another, and each takes up the relay connection
// of the one before. An HTTP proxy gets the absolute form for http and
// CONNECT for https, SOCKS 5 resolves names at the proxy. TLS trusts the CA
// certificates of Qt's default configuration (and the system's), so what
// Qt trusts, this trusts too. The kinds of request (MultipartPost,
// RelayGet) add their own options and take the answer's body.
class CurlRequest : public QObject
{
    Q_OBJECT
public:
    explicit CurlRequest(QObject* parent = nullptr);
    ~CurlRequest() override;

    void setUrl(const QUrl& url) { m_url = url; }
    void setProxy(const QNetworkProxy& proxy) { m_proxy = proxy; }
    void addHeader(const QByteArray& name, const QByteArray& value) { m_headers.append({name, value}); }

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
    // The start of a body the request's kind did not take: the relay's
    // error text.
    QByteArray body() const { return m_body; }

signals:
    // The relay's certificate was refused; finished() follows.
    void sslErrorOccurred(const QSslError& error);
    void finished();

protected:
    // The kind's own options on the easy handle; false when they cannot be set.
    virtual bool prepare(CURL* easy) = 0;
    // The final answer's headers are in; -1 when it has no Content-Length.
    // Called from inside libcurl: the request must not be aborted here.
    virtual void headersReceived(qint64 contentLength);
    // Bytes of the final answer's body, in libcurl's own buffer; false
    // stops the request, which then ends with an error. Called from inside
    // libcurl. Keeps the first 64 KiB unless a kind takes them.
    virtual bool takeBody(const char* data, qint64 size);

private:
    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMs, void* self);
    static size_t onHeader(char* buffer, size_t size, size_t count, void* self);
    static size_t onBody(char* buffer, size_t size, size_t count, void* self);

    struct Watch
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    bool configure();
    void headerLine(const QByteArray& line);
    void watch(curl_socket_t socket, int what);
    void drop(Watch& watch);
    void drive(curl_socket_t socket, int events);
    void collectDone();
    void complete(CURLcode code);
    void finishWith(QNetworkReply::NetworkError error, const QString& text);

    QUrl m_url;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    QList<QPair<QByteArray, QByteArray>> m_headers;

    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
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
    // The headers being read belong to the final answer (not a 100 Continue).
    bool m_finalAnswer = false;
    qint64 m_contentLength = -1;
    QByteArray m_body;
};

} // namespace remote::filesys

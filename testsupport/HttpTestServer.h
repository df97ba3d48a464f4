#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace testsupport {

// One request as the test server read it. Header names are lower case.
struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // as on the request line (a proxy sends the absolute form)
    QByteArray path;   // path and query only
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    // {method, path, headers {name: value}, body} as texts, for QML tests.
    QVariantMap toVariantMap() const;
};

// What the server does with the next request.
struct ScriptedAnswer
{
    enum Action {
        Respond,     // send status, headers and body
        Close,       // close the connection without an answer
        Hang,        // never answer
    };
    Action action = Respond;
    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;             // before the answer starts
    QList<QByteArray> chunks;    // when not empty: a chunked body of these parts (body unused)
    int chunkDelayMs = 0;        // between chunks
    // After the last chunk: end the body, close the connection instead, or
    // send nothing more (a transfer that broke off or stalled midway).
    enum BodyEnd { Complete, CutOff, Stall };
    BodyEnd bodyEnd = Complete;

    static ScriptedAnswer withStatus(int code, const QByteArray& body = QByteArray());
};

// A small HTTP/1.1 server on 127.0.0.1 that records every request and plays
// scripted answers in order; once the script is used up, a route handler
// answers when one is set, else the default answer. With TLS it serves the
// certificate of TestCertificates, or the identity given before start.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<ScriptedAnswer(const RecordedRequest& request)>;

    explicit HttpTestServer(QObject* parent = nullptr);
    ~HttpTestServer() override;

    void setTlsIdentity(const QSslCertificate& certificate, const QSslKey& key);
    bool start(bool tls = false);
    void stop();
    quint16 port() const;
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void enqueue(const ScriptedAnswer& answer) { m_script.append(answer); }
    void setDefaultAnswer(const ScriptedAnswer& answer) { m_defaultAnswer = answer; }
    // Answers every request the script leaves, on the server's thread.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }
    // Runs the event loop until `count` requests have arrived.
    bool waitForRequests(int count, int timeoutMs = 5000);
    int connectionCount() const { return m_connections; }

signals:
    void requestReceived(const testsupport::RecordedRequest& request);

private:
    class Listener;
    class Connection;
    friend class Connection;
    void accept(class QTcpSocket* socket);
    ScriptedAnswer nextAnswer(const RecordedRequest& request);
    void record(const RecordedRequest& request);

    Listener* m_listener = nullptr;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
    Handler m_handler;
    QList<ScriptedAnswer> m_script;
    ScriptedAnswer m_defaultAnswer;
    QList<RecordedRequest> m_requests;
    int m_connections = 0;
};

// Reads one HTTP/1.1 request head and body from a growing buffer; the
// proxy uses it too.
class HttpRequestParser
{
public:
    // True once a whole request is in `buffer`; it is then removed from it.
    bool take(QByteArray& buffer, RecordedRequest& request);
    // True once a request's head is in `buffer`; the head is then removed
    // from it and the body left, for a proxy to pass on as it comes.
    bool takeHead(QByteArray& buffer, RecordedRequest& request);
};

} // namespace testsupport

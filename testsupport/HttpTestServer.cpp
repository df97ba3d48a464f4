/*
 * Runs an HTTP/1.1 test server on Qt's event loop. A Listener turns each incoming descriptor into
 * a plain or TLS socket and hands it to accept(), which attaches a Connection. The Connection
 * buffers bytes until HttpRequestParser finds a whole request, has the server record it, asks
 * nextAnswer() what to do and plays that answer by timers. The server owns the script and the list
 * of requests, which outlast stop(), while sockets and connections go with the listener. Since the
 * waiting is done by timers, the owning thread must keep its event loop running.
 */
#include "testsupport/HttpTestServer.h"

#include "testsupport/TestCertificates.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace testsupport {

QVariantMap RecordedRequest::toVariantMap() const
{
    QVariantMap names;
    for (auto it = headers.begin(); it != headers.end(); ++it)
        names.insert(QString::fromLatin1(it.key()), QString::fromUtf8(it.value()));
    return {{QStringLiteral("method"), QString::fromLatin1(method)},
            {QStringLiteral("path"), QString::fromUtf8(path)},
            {QStringLiteral("headers"), names},
            {QStringLiteral("body"), QString::fromUtf8(body)}};
}

ScriptedAnswer ScriptedAnswer::withStatus(int code, const QByteArray& body)
{
    ScriptedAnswer answer;
    answer.status = code;
    // Codes other than 200 get a made-up phrase, so 404 goes out as "HTTP/1.1 404 Status 404".
    answer.reason = code == 200 ? QByteArray("OK") : QByteArray("Status ") + QByteArray::number(code);
    answer.body = body;
    return answer;
}

namespace {

// The request line and headers at the start of `buffer`; the size of the
// head with its blank line, or -1 while it is not all there.
int readHead(const QByteArray& buffer, RecordedRequest& parsed)
{
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return -1;
    // Splitting at the line feed leaves a carriage return on the lines, which the trimmed() calls
    // below take off. value() gives an empty array for a missing word, so a short request line
    // yields empty fields.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    parsed.method = first.value(0);
    parsed.target = first.value(1);
    parsed.path = parsed.target;
    if (parsed.path.startsWith("http://") || parsed.path.startsWith("https://")) {
        const int slash = parsed.path.indexOf('/', parsed.path.indexOf("//") + 2);
        parsed.path = slash < 0 ? QByteArray("/") : parsed.path.mid(slash);
    }
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // A line without a colon, or with nothing before it, is skipped. A repeated header keeps
        // its last value, because insert() replaces the earlier one.
        if (colon > 0)
            parsed.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    return headEnd + 4;
}

} // namespace

bool HttpRequestParser::takeHead(QByteArray& buffer, RecordedRequest& request)
{
    RecordedRequest parsed;
    const int headSize = readHead(buffer, parsed);
    if (headSize < 0)
        return false;
    buffer.remove(0, headSize);
    request = parsed;
    return true;
}

bool HttpRequestParser::take(QByteArray& buffer, RecordedRequest& request)
{
    // The head is parsed anew on each call and nothing is kept between calls. Until the request is
    // whole, `buffer` and `request` stay untouched, so the caller just appends more bytes and
    // tries again.
    RecordedRequest parsed;
    const int bodyStart = readHead(buffer, parsed);
    if (bodyStart < 0)
        return false;
    if (parsed.headers.value("transfer-encoding").toLower() == "chunked") {
        int at = bodyStart;
        QByteArray body;
        for (;;) {
            const int lineEnd = buffer.indexOf("\r\n", at);
            if (lineEnd < 0)
                return false;
            const int size = buffer.mid(at, lineEnd - at).trimmed().toInt(nullptr, 16);
            // The last 2 stands for the line break after the chunk's data. The closing chunk
            // "0\r\n\r\n" passes the same test with size 0, so its empty line is consumed too and
            // does not end up in front of the next request.
            if (buffer.size() < lineEnd + 2 + size + 2)
                return false;
            body.append(buffer.mid(lineEnd + 2, size));
            at = lineEnd + 2 + size + 2;
            if (size == 0)
                break;
        }
        parsed.body = body;
        buffer.remove(0, at);
    } else {
        // Without the header the length is 0, so a GET is complete as soon as its head is.
        const int length = parsed.headers.value("content-length").toInt();
        if (buffer.size() < bodyStart + length)
            return false;
        parsed.body = buffer.mid(bodyStart, length);
        buffer.remove(0, bodyStart + length);
    }
    request = parsed;
    return true;
}

// Parent of the sockets it accepts. Each Connection is in turn a child of its socket, so deleting
// the listener ends all of them.
class HttpTestServer::Listener : public QTcpServer
{
public:
    Listener(HttpTestServer* owner, bool tls, QSslCertificate certificate, QSslKey key)
        : QTcpServer(owner)
        , m_owner(owner)
        , m_tls(tls)
        , m_certificate(std::move(certificate))
        , m_key(std::move(key))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            auto* socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
            m_owner->accept(socket);
            return;
        }
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // Failed handshakes only end the connection.
        connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError>&) { socket->abort(); });
        // The Connection is attached before the handshake starts, so its signal handlers are in
        // place when the first decrypted bytes arrive.
        m_owner->accept(socket);
        socket->startServerEncryption();
    }

private:
    HttpTestServer* m_owner;
    bool m_tls;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// Reads requests from one socket and answers them one at a time, in order.
class HttpTestServer::Connection : public QObject
{
public:
    Connection(HttpTestServer* owner, QTcpSocket* socket)
        : QObject(socket)
        , m_owner(owner)
        , m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void onData()
    {
        // Bytes are collected even while an answer is under way; requests sent ahead wait in
        // m_buffer until finish() looks there.
        m_buffer.append(m_socket->readAll());
        if (m_busy)
            return;
        RecordedRequest request;
        if (!HttpRequestParser().take(m_buffer, request))
            return;
        m_owner->record(request);
        answer(m_owner->nextAnswer(request), request.headers.value("connection").toLower() == "close");
    }

    void answer(const ScriptedAnswer& script, bool closeAfter)
    {
        if (script.action == ScriptedAnswer::Hang) {
            // Staying busy for good is what makes the hang: later requests on this connection are
            // buffered but neither recorded nor answered.
            m_busy = true;
            return;
        }
        m_busy = true;
        // The timer is bound to this object, so the answer is dropped if the client disconnects
        // and the connection is deleted during the delay. The script is captured by value to last
        // that long.
        QTimer::singleShot(script.delayMs, this, [this, script, closeAfter] {
            if (script.action == ScriptedAnswer::Close) {
                m_socket->abort();
                return;
            }
            QByteArray head = "HTTP/1.1 " + QByteArray::number(script.status) + ' ' + script.reason + "\r\n";
            for (const auto& header : script.headers)
                head += header.first + ": " + header.second + "\r\n";
            if (closeAfter)
                head += "Connection: close\r\n";
            if (script.chunks.isEmpty()) {
                head += "Content-Length: " + QByteArray::number(script.body.size()) + "\r\n\r\n";
                m_socket->write(head + script.body);
                finish(closeAfter);
                return;
            }
            head += "Transfer-Encoding: chunked\r\n\r\n";
            m_socket->write(head);
            m_socket->flush();
            sendChunks(script, 0, closeAfter);
        });
    }

    // Sends one chunk per call and has a timer call it again with the next index. Sizes go out in
    // hexadecimal, so a chunk of 26 bytes is headed "1a".
    void sendChunks(const ScriptedAnswer& script, int index, bool closeAfter)
    {
        if (index == script.chunks.size()) {
            // The closing zero chunk is left out, which lets the client tell a cut body from a
            // finished one.
            if (script.bodyEnd == ScriptedAnswer::CutOff) {
                m_socket->disconnectFromHost();
                return;
            }
            // m_busy stays set and the socket open, so the client can only run into its own
            // timeout.
            if (script.bodyEnd == ScriptedAnswer::Stall)
                return;
            m_socket->write("0\r\n\r\n");
            finish(closeAfter);
            return;
        }
        const QByteArray& chunk = script.chunks.at(index);
        m_socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
        m_socket->flush();
        QTimer::singleShot(script.chunkDelayMs, this,
                           [this, script, index, closeAfter] { sendChunks(script, index + 1, closeAfter); });
    }

    void finish(bool closeAfter)
    {
        m_socket->flush();
        if (closeAfter) {
            m_socket->disconnectFromHost();
            return;
        }
        m_busy = false;
        // Bytes already moved to m_buffer raise no new readyRead, so a request waiting there has
        // to be looked for here. Going through the event loop keeps a run of requests from nesting
        // calls.
        if (!m_buffer.isEmpty())
            QTimer::singleShot(0, this, [this] { onData(); });
    }

    HttpTestServer* m_owner;
    QTcpSocket* m_socket;
    QByteArray m_buffer;
    bool m_busy = false;
};

HttpTestServer::HttpTestServer(QObject* parent)
    : QObject(parent)
{
    // Registration under the full name lets the signal's argument travel through queued
    // connections and signal spies.
    qRegisterMetaType<testsupport::RecordedRequest>("testsupport::RecordedRequest");
}

HttpTestServer::~HttpTestServer()
{
    stop();
}

void HttpTestServer::setTlsIdentity(const QSslCertificate& certificate, const QSslKey& key)
{
    m_certificate = certificate;
    m_key = key;
}

bool HttpTestServer::start(bool tls)
{
    stop();
    m_tls = tls;
    // An identity set before the start wins. The one taken from TestCertificates is stored in the
    // same members, so later TLS starts use it again.
    if (tls && m_certificate.isNull()) {
        const TestCertificates& certificates = TestCertificates::instance();
        if (!certificates.valid())
            return false;
        m_certificate = certificates.serverCertificate;
        m_key = certificates.serverKey;
    }
    m_listener = new Listener(this, tls, m_certificate, m_key);
    // Port 0 lets the system pick a free port, which port() reports afterwards.
    return m_listener->listen(QHostAddress::LocalHost, 0);
}

void HttpTestServer::stop()
{
    delete m_listener;
    m_listener = nullptr;
}

quint16 HttpTestServer::port() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

QUrl HttpTestServer::url(const QString& path) const
{
    QUrl url;
    url.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    // A TLS client compares the host in the URL with the names in the certificate, so the choice
    // between name and address matters here.
    url.setHost(m_tls ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

bool HttpTestServer::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The server lives on an event loop too, so the wait has to process events rather than sleep.
    // The count is checked again after the loop, since the last request may arrive just as the
    // time runs out.
    while (m_requests.size() < count && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    return m_requests.size() >= count;
}

void HttpTestServer::accept(QTcpSocket* socket)
{
    ++m_connections;
    new Connection(this, socket);
}

ScriptedAnswer HttpTestServer::nextAnswer(const RecordedRequest& request)
{
    // Each queued answer is used once, by whichever connection asks first.
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    return m_handler ? m_handler(request) : m_defaultAnswer;
}

void HttpTestServer::record(const RecordedRequest& request)
{
    // Appended before the signal, so a slot already finds the request in requests().
    m_requests.append(request);
    emit requestReceived(request);
}

} // namespace testsupport

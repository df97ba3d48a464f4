/*
 * Relays file uploads to downloads over HTTP or TLS on a thread of its own. A POST to /upload and
 * a GET to /download meet through a token held in Core. In Store mode the POST writes a spool file
 * and wakes the GETs, which pump() from it; in Pipe mode the POST hands its bytes straight to the
 * GET, only as many as room() allows. Knobs add delays, error answers, stalls, early closes and
 * flipped bytes. The test API reaches Core through its mutex or through blocking calls into the
 * relay thread, so start() must succeed first.
 */
#include "testsupport/LoopbackRelay.h"

#include "testsupport/TestCertificates.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace testsupport {

namespace {

// Limits both the head of a request and the head of the multipart part.
constexpr int kMaxHeadBytes = 64 * 1024;
// Limits the input a connection holds in m_in and the size of one read from the spool.
constexpr qint64 kChunkBytes = 1 << 20;

const QByteArray kPartName = "transfer_binary";

QByteArray reasonFor(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray jsonError(const QByteArray& text)
{
    // The text goes in without escaping, so callers must pass none with quotes or backslashes.
    return "{\"error\":\"" + text + "\"}";
}

// The value of `key="…"` in a header such as Content-Disposition.
QByteArray headerParameter(const QByteArray& header, const QByteArray& key)
{
    const QByteArray marker = key + "=\"";
    int at = 0;
    while ((at = header.indexOf(marker, at)) >= 0) {
        // The character in front must end the previous parameter. When looking for name=", the
        // match inside filename=" has an 'e' before it and is passed over.
        if (at == 0 || header.at(at - 1) == ' ' || header.at(at - 1) == ';') {
            const int start = at + marker.size();
            const int end = header.indexOf('"', start);
            return end < 0 ? QByteArray() : header.mid(start, end - start);
        }
        at += marker.size();
    }
    return QByteArray();
}

// A running SHA-256 over the bytes of one request. result() finalises the context, so nothing may
// be added after it; finishLog() drops the object right away.
struct Digest
{
    Digest() : context(EVP_MD_CTX_new()) { EVP_DigestInit_ex(context, EVP_sha256(), nullptr); }
    ~Digest() { EVP_MD_CTX_free(context); }
    void add(const char* data, qint64 size) { EVP_DigestUpdate(context, data, size_t(size)); }
    QByteArray result()
    {
        QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
        unsigned int length = 0;
        EVP_DigestFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()), &length);
        out.resize(int(length));
        return out;
    }
    EVP_MD_CTX* context;
};

} // namespace

// Gives the first match, still percent-encoded. An absent key and an empty value look the same.
QByteArray LoopbackRelay::LogEntry::queryValue(const QByteArray& key) const
{
    for (const auto& item : query) {
        if (item.first == key)
            return item.second;
    }
    return QByteArray();
}

class Connection;

// The relay's state; everything but the test API runs on the relay thread.
class LoopbackRelay::Core : public QObject
{
public:
    struct Token
    {
        bool posted = false;   // a POST's headers arrived (or a preload)
        bool complete = false; // all its bytes are in
        bool broken = false;   // the POST or the GET broke off
        // Announced by the POST's X-FILE-SIZE, so a GET knows the full length before the bytes are
        // in.
        qint64 size = -1;
        QString spool;
        // False for a file given by preloadFile(), which the relay must not delete.
        bool ownsSpool = true;
        // How far the spool is filled. GETs read up to this mark and no further.
        qint64 stored = 0;
        int posts = 0;
        int gets = 0;
        // The links to connections are QPointers, so they turn null when a connection is deleted.
        QPointer<Connection> post;
        QPointer<Connection> pipeGet;
        // GETs that came before the POST; wake() starts them once the token is posted.
        QList<QPointer<Connection>> waiting;
        QList<QPointer<Connection>> readers;
    };

    Mode mode = Store;
    bool tls = false;
    // Guards what the test thread touches directly: the knobs, the download wait and the log. It
    // is not recursive, so it must be free before a call that reaches editLog().
    mutable QMutex mutex;
    // The entry under the empty token is the default for tokens without knobs of their own.
    QMap<QString, Knobs> uploadKnobs;
    QMap<QString, Knobs> downloadKnobs;
    int downloadWaitMs = 10000;
    bool recordDigests = true;
    bool keepHistory = true;
    qint64 pipeBuffer = 4 << 20;
    QList<LogEntry> entries;
    // Runs parallel to `entries`: the same index tells whether that request has ended.
    QList<bool> done;
    QMap<QString, Token> tokens;
    QTemporaryDir spoolFolder;
    int spoolCount = 0;
    int connectionCount = 0;
    QTcpServer* server = nullptr;
    quint16 port = 0;
    QSslCertificate certificate;
    QSslKey key;

    bool listen();
    void accept(qintptr descriptor);
    // Tells the GETs of a token that bytes arrived or the upload ended.
    void wake(const QString& token);
    int addLog(const LogEntry& entry)
    {
        // The -1 returned without history is later ignored by editLog(), so callers need no check
        // of their own.
        if (!keepHistory)
            return -1;
        QMutexLocker lock(&mutex);
        entries.append(entry);
        done.append(false);
        return entries.size() - 1;
    }
    template <typename F>
    void editLog(int index, F edit)
    {
        QMutexLocker lock(&mutex);
        if (index >= 0 && index < entries.size())
            edit(entries[index], done[index]);
    }
    QString newSpool() { return spoolFolder.filePath(QString::number(++spoolCount)); }
    // Without history, a stored token goes once it was fetched whole and
    // nobody else reads or waits for it.
    void forgetFetched(const QString& name)
    {
        const auto token = tokens.find(name);
        if (keepHistory || mode != Store || token == tokens.end() || !token->complete || token->post
            || !token->readers.isEmpty() || !token->waiting.isEmpty())
            return;
        if (token->ownsSpool)
            QFile::remove(token->spool);
        tokens.erase(token);
    }
};

// One client connection: reads requests and answers them one at a time.
class Connection : public QObject
{
public:
    using Core = LoopbackRelay::Core;
    using Knobs = LoopbackRelay::Knobs;

    Connection(Core* core, QTcpSocket* socket)
        : QObject(core)
        , m_core(core)
        , m_socket(socket)
        , m_number(++core->connectionCount)
    {
        socket->setParent(this);
        // With a bounded read buffer, a POST that is not being read fills up and TCP holds the
        // client back. That is how a slow GET slows the upload in Pipe mode.
        socket->setReadBufferSize(core->pipeBuffer);
        connect(socket, &QTcpSocket::readyRead, this, [this] { process(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { onWritten(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { onDisconnected(); });
    }

    // POST side: takes more of the body when it can.
    void process();
    // GET side.
    void startStreaming();
    void pump();
    qint64 room() const;
    void deliver(const char* data, qint64 size);
    // The whole body is out.
    void endBody();
    void closeShort()
    {
        m_socket->disconnectFromHost();
    }
    void refuseMissing();
    bool isStreaming() const { return m_state == Streaming; }

private:
    // A POST goes Head, Waiting (its delay), Preamble, Body, Epilogue and back to Head. A GET goes
    // Head, Waiting, Streaming, then Head again or Done. Input is consumed in Head and the three
    // body states; in the others it stays where it is.
    enum State { Head, Preamble, Body, Epilogue, Waiting, Streaming, Done };

    void readMore()
    {
        if (m_in.size() < kChunkBytes)
            m_in.append(m_socket->read(kChunkBytes - m_in.size()));
    }
    bool parseHead();
    void startPost();
    void startGet();
    void takeBody();
    void answer(int status, const QByteArray& reason, const QByteArray& body, bool close);
    void finishLog(int status, bool aborted);
    void onWritten();
    void onDisconnected();
    void endDownloadEarly();
    // `count` is the number of this POST or GET for its token, starting at 1. Unless `always` is
    // set, stalls and early closes hit the first try and a retry goes through.
    bool faultsApply(int count) const { return m_knobs.always || count == 1; }
    // Points into the map and is null once the token was taken or forgotten, so it is looked up
    // afresh instead of being stored.
    Core::Token* token() { return m_core->tokens.contains(m_token) ? &m_core->tokens[m_token] : nullptr; }

    Core* m_core;
    QTcpSocket* m_socket;
    const int m_number;
    QByteArray m_in;
    State m_state = Head;
    int m_log = -1;
    QByteArray m_method;
    QByteArray m_path;
    QMap<QByteArray, QByteArray> m_headers;
    QString m_token;
    Knobs m_knobs;
    bool m_faults = false;
    std::unique_ptr<Digest> m_digest;
    qint64 m_bytes = 0;
    // POST
    QByteArray m_boundary;
    qint64 m_partLeft = 0;
    QFile m_spool;
    // GET
    qint64 m_toSend = 0;
    bool m_closeAtEnd = false;
    bool m_paced = false;
    qint64 m_pieceLeft = 0;
    QFile m_reader;
    QTimer m_waitTimer;
};

bool LoopbackRelay::Core::listen()
{
    class Listener : public QTcpServer
    {
    public:
        explicit Listener(Core* core) : QTcpServer(core), m_core(core) {}

    protected:
        void incomingConnection(qintptr descriptor) override { m_core->accept(descriptor); }

    private:
        Core* m_core;
    };
    server = new Listener(this);
    if (!server->listen(QHostAddress::LocalHost, 0))
        return false;
    port = server->serverPort();
    return true;
}

void LoopbackRelay::Core::accept(qintptr descriptor)
{
    if (!tls) {
        // Made without a parent; the Connection adopts it.
        auto* socket = new QTcpSocket;
        socket->setSocketDescriptor(descriptor);
        new Connection(this, socket);
        return;
    }
    auto* socket = new QSslSocket;
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    QObject::connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), socket,
                     [socket](const QList<QSslError>&) { socket->abort(); });
    new Connection(this, socket);
    // Started after the Connection has hooked up its signals, so no early data or disconnect is
    // missed.
    socket->startServerEncryption();
}

void LoopbackRelay::Core::wake(const QString& name)
{
    Token& token = tokens[name];
    if (token.posted) {
        const auto waiting = token.waiting;
        // Cleared before the loop, so each waiting GET is started once.
        token.waiting.clear();
        for (const QPointer<Connection>& get : waiting) {
            if (get)
                get->startStreaming();
        }
    }
    // The loop runs over a copy, because pump() can finish a download and take it off
    // token.readers.
    const auto readers = token.readers;
    for (const QPointer<Connection>& get : readers) {
        if (get)
            get->pump();
    }
}

// ---- requests ----------------------------------------------------------------------

bool Connection::parseHead()
{
    const int end = m_in.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_in.size() > kMaxHeadBytes)
            m_socket->abort();
        return false;
    }
    const QList<QByteArray> lines = m_in.left(end).split('\n');
    // What remains in m_in is the start of the body or the next request.
    m_in.remove(0, end + 4);
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    m_method = first.value(0);
    QByteArray target = first.value(1);
    // Through a proxy the request names the whole address (absolute form),
    // which a server takes as well as the bare path.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const int path = target.indexOf('/', target.indexOf("//") + 2);
        target = path < 0 ? QByteArray("/") : target.mid(path);
    }
    const int question = target.indexOf('?');
    m_path = question < 0 ? target : target.left(question);
    m_headers.clear();
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            m_headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    LoopbackRelay::LogEntry entry;
    entry.method = m_method;
    entry.path = m_path;
    entry.headers = m_headers;
    entry.connection = m_number;
    if (question >= 0) {
        // "token=a&x" gives the pairs ("token", "a") and ("x", "").
        for (const QByteArray& item : target.mid(question + 1).split('&')) {
            const int equals = item.indexOf('=');
            entry.query.append(equals < 0 ? qMakePair(item, QByteArray()) : qMakePair(item.left(equals), item.mid(equals + 1)));
        }
    }
    m_token = QString::fromUtf8(QByteArray::fromPercentEncoding(entry.queryValue("token")));
    // The entry exists from here on, but counts as done only after finishLog().
    m_log = m_core->addLog(entry);
    m_bytes = 0;
    m_digest.reset(m_core->recordDigests ? new Digest : nullptr);
    return true;
}

// Runs the state machine until it makes no more progress. readyRead is not raised again for bytes
// that were left lying, so whoever lifts a block (a delay that ends, a GET with room, a finished
// answer) has to call this again.
void Connection::process()
{
    for (;;) {
        readMore();
        if (m_state == Head) {
            if (!parseHead())
                return;
            if (m_method == "POST" && m_path == "/upload")
                startPost();
            else if (m_method == "GET" && m_path == "/download")
                startGet();
            else
                answer(404, reasonFor(404), jsonError("no such resource"), true);
            continue;
        }
        if (m_state == Preamble || m_state == Body || m_state == Epilogue) {
            const State before = m_state;
            const int size = m_in.size();
            takeBody();
            // Neither the state nor the input changed: more bytes are needed, a stall is in force,
            // or the GET in Pipe mode has no room.
            if (m_state == before && m_in.size() == size)
                return;
            continue;
        }
        return;
    }
}

void Connection::startPost()
{
    QMutexLocker lock(&m_core->mutex);
    m_knobs = m_core->uploadKnobs.value(m_token, m_core->uploadKnobs.value(QString()));
    // Released before the answers below, since answer() reaches the same mutex through finishLog()
    // and editLog().
    lock.unlock();
    Core::Token& token = m_core->tokens[m_token];
    // Refused POSTs count as well, so the try after a refusal is number 2.
    m_faults = faultsApply(++token.posts);
    if (m_token.isEmpty()) {
        answer(400, reasonFor(400), jsonError("token missing"), true);
        return;
    }
    // `posted` stays set after a broken upload, so a second POST for that token is refused too.
    if (token.posted) {
        answer(409, reasonFor(409), jsonError("token already uploaded"), true);
        return;
    }
    // A scripted status applies to each POST of the token, whatever m_faults says, and leaves it
    // unposted.
    if (m_knobs.status != 0) {
        m_state = Waiting;
        QTimer::singleShot(m_knobs.delayMs, this, [this] {
            answer(m_knobs.status, m_knobs.reason.isEmpty() ? reasonFor(m_knobs.status) : m_knobs.reason,
                   m_knobs.body, true);
        });
        return;
    }
    bool sizeOk = false;
    bool lengthOk = false;
    const qint64 size = m_headers.value("x-file-size").toLongLong(&sizeOk);
    const qint64 length = m_headers.value("content-length").toLongLong(&lengthOk);
    const QByteArray type = m_headers.value("content-type");
    const int at = type.indexOf("boundary=");
    // For multipart/form-data; boundary="abc"; x the 9 characters of "boundary=" are skipped, the
    // rest is cut at the semicolon, and the quotes come off below, which leaves abc.
    m_boundary = at < 0 ? QByteArray() : type.mid(at + 9).split(';').value(0).trimmed();
    if (m_boundary.startsWith('"'))
        m_boundary = m_boundary.mid(1, m_boundary.size() - 2);
    if (!lengthOk) {
        answer(411, reasonFor(411), jsonError("Content-Length required"), true);
        return;
    }
    if (!sizeOk || size < 0 || m_boundary.isEmpty()) {
        answer(400, reasonFor(400), jsonError("X-FILE-SIZE and a multipart body required"), true);
        return;
    }
    // Set only after all checks have passed, so a POST refused for its headers leaves the token
    // free for another.
    token.posted = true;
    token.size = size;
    token.post = this;
    m_partLeft = length; // until the preamble is read: the whole body
    if (m_core->mode == LoopbackRelay::Store) {
        token.spool = m_core->newSpool();
        m_spool.setFileName(token.spool);
        // Unbuffered, so that bytes counted in `stored` can already be read by a GET that has the
        // same file open.
        m_spool.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    m_state = Waiting;
    QTimer::singleShot(m_knobs.delayMs, this, [this] {
        // Sent after the delay, so a client that waits for it holds its body back until then.
        if (m_headers.value("expect").toLower() == "100-continue")
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        m_state = Preamble;
        m_core->wake(m_token);
        // Body bytes may have arrived during the delay without being consumed, and no new signal
        // would announce them.
        process();
    });
}

void Connection::takeBody()
{
    Core::Token* token = this->token();
    if (m_state == Preamble) {
        const int end = m_in.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_in.size() > kMaxHeadBytes)
                answer(400, reasonFor(400), jsonError("no part"), true);
            return;
        }
        const QByteArray preamble = m_in.left(end + 4);
        QByteArray disposition;
        QByteArray partType;
        for (const QByteArray& line : preamble.split('\n')) {
            const QByteArray lower = line.toLower();
            if (lower.startsWith("content-disposition:"))
                disposition = line.mid(20).trimmed();
            else if (lower.startsWith("content-type:"))
                partType = line.mid(13).trimmed();
        }
        const QByteArray name = headerParameter(disposition, "name");
        const QByteArray fileName = headerParameter(disposition, "filename");
        m_core->editLog(m_log, [&](LoopbackRelay::LogEntry& entry, bool&) {
            entry.partName = name;
            entry.fileName = fileName;
            entry.partType = partType;
        });
        // For the boundary "abc" this is 4 + 3 + 4 = 11. With a Content-Length of 200 and a
        // preamble of 120 bytes, 200 - 120 - 11 leaves 69 bytes for the file, which must equal
        // X-FILE-SIZE.
        const qint64 epilogue = 4 + m_boundary.size() + 4; // \r\n--boundary--\r\n
        const qint64 part = m_partLeft - preamble.size() - epilogue;
        if (!preamble.startsWith("--" + m_boundary + "\r\n") || name != kPartName) {
            token->broken = true;
            answer(400, reasonFor(400), jsonError("the part must be transfer_binary"), true);
            return;
        }
        if (part != token->size) {
            token->broken = true;
            answer(400, reasonFor(400), jsonError("the part's length differs from X-FILE-SIZE"), true);
            return;
        }
        m_in.remove(0, preamble.size());
        m_partLeft = part;
        m_state = m_partLeft == 0 ? Epilogue : Body;
        return;
    }
    if (m_state == Body) {
        qint64 take = std::min<qint64>(m_in.size(), m_partLeft);
        // With stallAfter 1000 and 900 bytes taken, 100 more are accepted and then none, which
        // makes process() stop while the connection stays open.
        if (m_faults && m_knobs.stallAfter >= 0)
            take = std::min(take, m_knobs.stallAfter - m_bytes);
        bool closeNow = false;
        if (m_faults && m_knobs.closeAfter >= 0 && m_bytes + take >= m_knobs.closeAfter) {
            take = m_knobs.closeAfter - m_bytes;
            closeNow = true;
        }
        Connection* get = nullptr;
        if (m_core->mode == LoopbackRelay::Pipe) {
            get = token->pipeGet.data();
            // Without a streaming GET nothing is taken; the bytes wait in m_in and in the socket.
            take = get && get->isStreaming() ? std::min(take, get->room()) : 0;
        }
        if (take > 0) {
            if (m_digest)
                m_digest->add(m_in.constData(), take);
            if (get) {
                get->deliver(m_in.constData(), take);
            } else {
                m_spool.write(m_in.constData(), take);
                QMutexLocker lock(&m_core->mutex);
                // Raised after the write, so a GET never reads past what is in the file.
                token->stored += take;
            }
            m_in.remove(0, int(take));
            m_bytes += take;
            m_partLeft -= take;
            if (!get)
                m_core->wake(m_token);
        }
        if (closeNow) {
            // The state is still Body when the disconnect is handled, which is how
            // onDisconnected() knows to mark the token broken.
            m_socket->abort();
            return;
        }
        if (m_partLeft == 0)
            m_state = Epilogue;
        return;
    }
    // Epilogue
    const QByteArray expected = "\r\n--" + m_boundary + "--\r\n";
    if (m_in.size() < expected.size())
        return;
    if (!m_in.startsWith(expected)) {
        token->broken = true;
        answer(400, reasonFor(400), jsonError("the body does not end with its boundary"), true);
        return;
    }
    m_in.remove(0, expected.size());
    m_spool.close();
    {
        QMutexLocker lock(&m_core->mutex);
        token->complete = true;
    }
    // Unlinked before the answer, so that a client closing afterwards does not count as a broken
    // upload, and so that forgetFetched() may drop the token.
    token->post.clear();
    answer(200, reasonFor(200), "{}", false);
    m_core->wake(m_token);
}

void Connection::startGet()
{
    QMutexLocker lock(&m_core->mutex);
    m_knobs = m_core->downloadKnobs.value(m_token, m_core->downloadKnobs.value(QString()));
    const int wait = m_core->downloadWaitMs;
    lock.unlock();
    // Creates the token if the GET is first; the POST then finds this entry with the GET in its
    // waiting list.
    Core::Token& token = m_core->tokens[m_token];
    m_faults = faultsApply(++token.gets);
    m_state = Waiting;
    if (m_knobs.status != 0) {
        QTimer::singleShot(m_knobs.delayMs, this, [this] {
            answer(m_knobs.status, m_knobs.reason.isEmpty() ? reasonFor(m_knobs.status) : m_knobs.reason,
                   m_knobs.body, true);
        });
        return;
    }
    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, [this] { refuseMissing(); });
    // The wait also covers the delay below: a delayMs longer than it ends in the 404. A GET that
    // wake() starts skips its own delay.
    m_waitTimer.start(wait);
    if (token.posted)
        QTimer::singleShot(m_knobs.delayMs, this, [this] { startStreaming(); });
    else
        token.waiting.append(this);
}

void Connection::refuseMissing()
{
    // A timer that fires after streaming has begun or the connection has ended does nothing.
    if (m_state != Waiting)
        return;
    answer(404, reasonFor(404), jsonError("token not found"), true);
}

void Connection::startStreaming()
{
    if (m_state != Waiting)
        return;
    m_waitTimer.stop();
    Core::Token* token = this->token();
    m_toSend = token->size;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    if (m_knobs.contentLength == Knobs::Length::Right) {
        head += "Content-Length: " + QByteArray::number(m_toSend) + "\r\n";
    } else {
        // Without a right length the end of the connection has to mark the end of the body, hence
        // the close in both remaining cases.
        if (m_knobs.contentLength == Knobs::Length::Wrong)
            head += "Content-Length: " + QByteArray::number(m_knobs.wrongLength) + "\r\n";
        head += "Connection: close\r\n";
        m_closeAtEnd = true;
    }
    m_socket->write(head + "\r\n");
    m_state = Streaming;
    m_pieceLeft = m_knobs.chunkBytes;
    // The status shows in the log while the download runs; the entry is not done yet.
    m_core->editLog(m_log, [](LoopbackRelay::LogEntry& entry, bool&) { entry.status = 200; });
    if (m_core->mode == LoopbackRelay::Pipe) {
        token->pipeGet = this;
        // The POST may already hold bytes it could not pass on, so it is prompted here. This goes
        // through the event loop because startStreaming() can be running inside that POST's own
        // wake().
        if (token->post)
            QTimer::singleShot(0, token->post.data(), [post = token->post] {
                if (post)
                    post->process();
            });
    } else {
        m_reader.setFileName(token->spool);
        m_reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        token->readers.append(this);
    }
    pump();
    // An empty file has no byte whose delivery would end its answer.
    if (m_state == Streaming && m_toSend == 0)
        endBody();
}

// How many bytes the GET takes right now. With a 4 MiB pipe buffer and 3 MiB still unsent it is 1
// MiB at most, cut further by the rest of the file, a stall point and the current piece.
qint64 Connection::room() const
{
    if (m_state != Streaming || m_paced)
        return 0;
    if (m_faults && m_knobs.stallAfter >= 0 && m_bytes >= m_knobs.stallAfter)
        return 0;
    qint64 room = std::max<qint64>(0, m_core->pipeBuffer - m_socket->bytesToWrite());
    room = std::min(room, m_toSend - m_bytes);
    if (m_faults && m_knobs.stallAfter >= 0)
        room = std::min(room, m_knobs.stallAfter - m_bytes);
    if (m_knobs.chunkBytes > 0)
        room = std::min(room, m_pieceLeft);
    return room;
}

// Sends bytes of the file, at most room() of them; both callers keep to that, and m_bytes would
// otherwise run past m_toSend and never equal it.
void Connection::deliver(const char* data, qint64 size)
{
    QByteArray piece(data, int(size));
    // With flipByte 1005, 1000 bytes sent and a piece of 10, the byte at index 5 has all its bits
    // inverted. A negative value matches nothing. This applies to each GET, not just the first.
    if (m_knobs.flipByte >= m_bytes && m_knobs.flipByte < m_bytes + size)
        piece[int(m_knobs.flipByte - m_bytes)] = char(~piece.at(int(m_knobs.flipByte - m_bytes)));
    bool closeNow = false;
    if (m_faults && m_knobs.closeAfter >= 0 && m_bytes + size >= m_knobs.closeAfter) {
        piece.truncate(int(m_knobs.closeAfter - m_bytes));
        closeNow = true;
    }
    // Taken after the flip and the cut, so the log holds the digest of what was sent, not of what
    // was uploaded.
    if (m_digest)
        m_digest->add(piece.constData(), piece.size());
    m_socket->write(piece);
    m_bytes += piece.size();
    if (closeNow) {
        // The relay's own early close ends the token as the client's would.
        finishLog(200, true);
        endDownloadEarly();
        m_state = Done;
        m_socket->disconnectFromHost();
        return;
    }
    if (m_knobs.chunkBytes > 0) {
        m_pieceLeft -= piece.size();
        // With chunkBytes 1000 and a file of 2500, pauses follow the first and second 1000; the
        // last 500 end the answer without one.
        if (m_pieceLeft == 0 && m_bytes < m_toSend) {
            m_paced = true;
            QTimer::singleShot(m_knobs.chunkDelayMs, this, [this] {
                m_paced = false;
                m_pieceLeft = m_knobs.chunkBytes;
                onWritten();
            });
        }
    }
    if (m_bytes == m_toSend)
        endBody();
}

void Connection::endBody()
{
    finishLog(200, false);
    if (Core::Token* token = this->token()) {
        token->readers.removeAll(this);
        if (token->pipeGet == this)
            token->pipeGet.clear();
    }
    m_reader.close();
    // Must follow the removal from `readers`, since a token with a reader is kept.
    m_core->forgetFetched(m_token);
    m_state = Done;
    if (m_closeAtEnd) {
        m_socket->disconnectFromHost();
    } else {
        // The connection serves the client's next request.
        m_state = Head;
        // The next request may already be buffered, which raises no signal. It is queued so that
        // the callers, which still check m_state, return first.
        QTimer::singleShot(0, this, [this] { process(); });
    }
}

void Connection::pump()
{
    if (m_state != Streaming || m_core->mode != LoopbackRelay::Store)
        return;
    Core::Token* token = this->token();
    QByteArray buffer;
    for (;;) {
        qint64 stored;
        bool ended;
        {
            QMutexLocker lock(&m_core->mutex);
            stored = token->stored;
            ended = token->complete || token->broken;
        }
        // With 1500 bytes stored and 1000 sent this is at most 500. Zero means waiting for wake()
        // or onWritten() to call again.
        const qint64 take = std::min({room(), stored - m_bytes, kChunkBytes});
        if (take <= 0) {
            // The upload broke off: what is here is all there is.
            if (ended && !token->complete && stored <= m_bytes && m_state == Streaming)
                closeShort();
            return;
        }
        buffer.resize(int(take));
        // m_bytes is both the count sent and the position in the spool.
        m_reader.seek(m_bytes);
        const qint64 got = m_reader.read(buffer.data(), take);
        if (got <= 0)
            return;
        deliver(buffer.constData(), got);
        if (m_state != Streaming)
            return;
    }
}

// Room in the socket's buffer restarts the flow: Store mode reads on from the spool, Pipe mode
// lets the POST take more of its body.
void Connection::onWritten()
{
    if (m_state != Streaming)
        return;
    if (m_core->mode == LoopbackRelay::Store) {
        pump();
        return;
    }
    if (Core::Token* token = this->token()) {
        if (token->post)
            token->post->process();
        else if (token->broken)
            closeShort();
    }
}

void Connection::answer(int status, const QByteArray& reason, const QByteArray& body, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    // A 204 carries neither a body nor a length.
    if (status != 204)
        head += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    m_socket->write(head + "\r\n" + (status == 204 ? QByteArray() : body));
    finishLog(status, false);
    if (close) {
        m_state = Done;
        m_socket->disconnectFromHost();
    } else {
        m_state = Head;
    }
}

void Connection::finishLog(int status, bool aborted)
{
    const QByteArray digest = m_digest ? m_digest->result() : QByteArray();
    m_digest.reset();
    const qint64 bytes = m_bytes;
    m_core->editLog(m_log, [&](LoopbackRelay::LogEntry& entry, bool& done) {
        // The first outcome stands. The disconnect that follows an early close reports again and
        // must not overwrite the entry.
        if (done)
            return;
        entry.status = status;
        entry.aborted = aborted;
        entry.bytes = bytes;
        entry.sha256 = digest;
        done = true;
    });
}

void Connection::endDownloadEarly()
{
    Core::Token* token = this->token();
    if (!token)
        return;
    // A GET that ends early ends its token and the upload.
    token->readers.removeAll(this);
    // If the upload was already complete, other GETs still get the whole file, because pump() ends
    // short only when `complete` is unset.
    token->broken = true;
    if (token->pipeGet == this)
        token->pipeGet.clear();
    if (Connection* post = token->post.data())
        post->m_socket->abort();
}

void Connection::onDisconnected()
{
    Core::Token* token = this->token();
    // Both sides use Waiting, so the method tells them apart.
    const bool posting = m_state == Preamble || m_state == Body || m_state == Epilogue
                         || (m_state == Waiting && m_method == "POST");
    const bool getting = m_state == Streaming || (m_state == Waiting && m_method == "GET");
    if (posting || getting)
        finishLog(m_state == Streaming ? 200 : 0, true);
    // A refused second POST for the same token is not token->post, so its disconnect leaves the
    // first upload alone.
    if (token && posting && token->post == this) {
        token->post.clear();
        token->broken = true;
        if (Connection* get = token->pipeGet.data())
            get->closeShort();
        m_core->wake(m_token);
    }
    if (token && getting) {
        token->waiting.removeAll(this);
        if (m_state == Streaming)
            endDownloadEarly();
    }
    m_state = Done;
    // Deferred, because this runs inside a signal of the socket, which is a child of this object.
    deleteLater();
}

// ---- test API ----------------------------------------------------------------------------

LoopbackRelay::LoopbackRelay(QObject* parent)
    : QObject(parent)
{
}

LoopbackRelay::~LoopbackRelay()
{
    stop();
}

bool LoopbackRelay::start(Mode mode, bool tls)
{
    stop();
    if (tls && !TestCertificates::instance().valid())
        return false;
    // Made without a parent, since an object with one cannot be moved to another thread.
    m_core = new Core;
    m_core->mode = mode;
    m_core->tls = tls;
    if (tls) {
        m_core->certificate = TestCertificates::instance().serverCertificate;
        m_core->key = TestCertificates::instance().serverKey;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("loopback_relay"));
    m_core->moveToThread(m_thread);
    // Core is deleted in its own thread as that ends, and its server and connections go with it as
    // children.
    connect(m_thread, &QThread::finished, m_core, &QObject::deleteLater);
    m_thread->start();
    bool listening = false;
    // The server must be created on the relay thread so that its sockets live there. The call
    // blocks, which keeps the reference to `listening` valid and has the port set before start()
    // returns.
    QMetaObject::invokeMethod(m_core, [this, &listening] { listening = m_core->listen(); },
                              Qt::BlockingQueuedConnection);
    if (!listening)
        stop();
    return listening;
}

void LoopbackRelay::stop()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // Core and its log are gone after this, so tests must read the log before stopping.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_core = nullptr;
}

quint16 LoopbackRelay::port() const
{
    return m_core ? m_core->port : 0;
}

QUrl LoopbackRelay::url(const QString& path) const
{
    QUrl url;
    const bool tls = m_core && m_core->tls;
    url.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(tls ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

void LoopbackRelay::setUploadKnobs(const QString& token, const Knobs& knobs)
{
    // A request copies its knobs when its head has been read, so a change reaches later requests
    // only.
    QMutexLocker lock(&m_core->mutex);
    m_core->uploadKnobs.insert(token, knobs);
}

void LoopbackRelay::setDownloadKnobs(const QString& token, const Knobs& knobs)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->downloadKnobs.insert(token, knobs);
}

void LoopbackRelay::setDownloadWait(int ms)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->downloadWaitMs = ms;
}

void LoopbackRelay::setRecordDigests(bool record)
{
    // The flag is used on the relay thread without the mutex, so it is set there. Blocking means
    // that requests read after this returns see it; the same holds for the two setters below.
    QMetaObject::invokeMethod(m_core, [core = m_core, record] { core->recordDigests = record; },
                              Qt::BlockingQueuedConnection);
}

void LoopbackRelay::setKeepHistory(bool keep)
{
    QMetaObject::invokeMethod(m_core, [core = m_core, keep] { core->keepHistory = keep; },
                              Qt::BlockingQueuedConnection);
}

void LoopbackRelay::setPipeBuffer(qint64 bytes)
{
    QMetaObject::invokeMethod(m_core, [core = m_core, bytes] { core->pipeBuffer = bytes; },
                              Qt::BlockingQueuedConnection);
}

void LoopbackRelay::preload(const QString& token, const QByteArray& data)
{
    QMetaObject::invokeMethod(m_core, [core = m_core, token, data] {
        Core::Token& state = core->tokens[token];
        state.spool = core->newSpool();
        QFile spool(state.spool);
        spool.open(QIODevice::WriteOnly);
        spool.write(data);
        spool.close();
        // Poses as a finished upload, so a GET can be served without a POST. Only Store mode reads
        // the spool.
        state.posted = state.complete = true;
        state.size = state.stored = data.size();
        core->wake(token);
    }, Qt::BlockingQueuedConnection);
}

void LoopbackRelay::preloadFile(const QString& token, const QString& path)
{
    QMetaObject::invokeMethod(m_core, [core = m_core, token, path] {
        Core::Token& state = core->tokens[token];
        state.spool = path;
        state.ownsSpool = false;
        state.posted = state.complete = true;
        // Measured once, so the file must keep its length while it is being served.
        state.size = state.stored = QFileInfo(path).size();
        core->wake(token);
    }, Qt::BlockingQueuedConnection);
}

// Hands over a finished upload and forgets its token, which can then be posted again. An unknown
// or unfinished token gives an empty array, as does an empty file.
QByteArray LoopbackRelay::take(const QString& token)
{
    QByteArray data;
    QMetaObject::invokeMethod(m_core, [core = m_core, token, &data] {
        const auto it = core->tokens.find(token);
        if (it == core->tokens.end() || !it->complete)
            return;
        QFile spool(it->spool);
        if (spool.open(QIODevice::ReadOnly))
            data = spool.readAll();
        if (it->ownsSpool)
            QFile::remove(it->spool);
        core->tokens.erase(it);
    }, Qt::BlockingQueuedConnection);
    return data;
}

QList<LoopbackRelay::LogEntry> LoopbackRelay::log() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->entries;
}

bool LoopbackRelay::waitForLog(int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        {
            QMutexLocker lock(&m_core->mutex);
            // Counts the requests that have ended, not those merely begun. Without history there
            // are no entries, so any positive count runs into the timeout.
            if (m_core->done.count(true) >= count)
                return true;
        }
        if (clock.elapsed() > timeoutMs)
            return false;
        // Keeps this thread's events going, which a client living on it needs to finish its
        // requests.
        QTest::qWait(5);
    }
}

} // namespace testsupport

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>

class QThread;

namespace testsupport {

// A real HTTP/1.1 file relay on 127.0.0.1 (a free port), plain or TLS with
// the TestCertificates server certificate, running on a thread of its own so
// that a test's event loop (or a blocked test thread) does not slow it.
//
// POST /upload?token=…&file=…&no-push=1 takes one multipart/form-data part
// named "transfer_binary" whose length must equal X-FILE-SIZE (else 400
// {"error":…}); it answers 100 Continue, streams the part in, and answers
// 200 {} once the body is in; a token already uploaded gets 409.
// GET /download?token=… is held until that token's POST headers arrive (404
// {"error":"token not found"} after the download wait), then answers 200
// with Content-Length = X-FILE-SIZE and streams the bytes as they arrive.
// Store mode spools every upload to a file (a token can then be fetched
// again); pipe mode forwards the POST to its GET through a bounded buffer.
// A GET closed early ends its token and the POST; a POST that breaks off
// closes its GET short. Per-token knobs script faults (below). All public
// calls are safe from any thread.
class LoopbackRelay : public QObject
{
    Q_OBJECT
public:
    enum Mode { Store, Pipe };

    // Faults and pacing for one token's POSTs or GETs.
    struct Knobs
    {
        int status = 0;            // answer this status at once instead (0: none)
        QByteArray reason;         // its reason phrase (empty: a standard one)
        QByteArray body;           // its body
        int delayMs = 0;           // before the answer (GET) or before 100 Continue (POST)
        qint64 chunkBytes = 0;     // GET: send the body in pieces of this size...
        int chunkDelayMs = 0;      // ...this far apart
        qint64 stallAfter = -1;    // after this many body bytes stop sending (GET) or reading (POST)
        qint64 closeAfter = -1;    // after this many body bytes close the connection
        bool always = false;       // stall/close every request of the token, not only the first
        qint64 flipByte = -1;      // GET: invert the byte at this position of the body
        enum class Length { Right, Wrong, Missing };
        Length contentLength = Length::Right; // GET's Content-Length header
        qint64 wrongLength = 0;    // the value sent with Length::Wrong
    };

    // One request as the relay saw it.
    struct LogEntry
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> query; // as sent, in order
        QMap<QByteArray, QByteArray> headers;       // names in lower case
        QByteArray partName;
        QByteArray fileName;
        QByteArray partType;
        qint64 bytes = 0;   // body bytes taken (POST part) or sent (GET)
        QByteArray sha256;  // of those bytes (raw), when digests are kept
        int status = 0;     // what the relay answered
        bool aborted = false;
        int connection = 0; // which connection carried it, numbered from 1 as accepted
        QByteArray queryValue(const QByteArray& key) const;
    };

    explicit LoopbackRelay(QObject* parent = nullptr);
    ~LoopbackRelay() override;

    bool start(Mode mode = Store, bool tls = false);
    void stop();
    quint16 port() const;
    // "http://127.0.0.1:<port>" or "https://localhost:<port>".
    QUrl url(const QString& path = QString()) const;

    // An empty token sets the knobs of every token that has none of its own
    // (for transfers whose tokens the test does not choose).
    void setUploadKnobs(const QString& token, const Knobs& knobs);
    void setDownloadKnobs(const QString& token, const Knobs& knobs);
    // How long a GET waits for its token's upload (default 10 s).
    void setDownloadWait(int ms);
    // SHA-256 of each request's bytes in the log (default on).
    void setRecordDigests(bool record);
    // Whether the relay keeps its log and, in store mode, the tokens fetched
    // whole (default on). A long benchmark turns it off, so that the relay
    // holds no more after thousands of files than after one.
    void setKeepHistory(bool keep);
    // Bound of the pipe between a POST and its GET (default 4 MiB).
    void setPipeBuffer(qint64 bytes);

    // Makes a token fetchable as if it had been uploaded (store mode).
    void preload(const QString& token, const QByteArray& data);
    void preloadFile(const QString& token, const QString& path);
    // The bytes uploaded under a token (store mode), and forgets them.
    QByteArray take(const QString& token);

    QList<LogEntry> log() const;
    // Runs the caller's event loop until `count` requests are logged and
    // done (answered or aborted).
    bool waitForLog(int count, int timeoutMs = 10000) const;

    class Core;

private:
    QThread* m_thread = nullptr;
    Core* m_core = nullptr;
};

} // namespace testsupport

// The loopback relay against the curl program: what the transfer tests and
// the speed benchmark rely on, checked with a client that is not ours.
#include "testsupport/HttpTestProxy.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::LoopbackRelay;

namespace {

// Milliseconds. Bounds the wait for a curl process in finish() and the wait for the aborted
// entries in brokenTransfersEndBothSides().
const int kWaitMs = 30000;

// The content differs on each run, so tests compare against the returned array and rely only on
// its size.
QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(QRandomGenerator::global()->bounded(256));
    return data;
}

// Gives the raw 32 digest bytes, not hex; the relay's log entry is compared in the same form.
QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// The two codes are independent: a download cut short can carry HTTP status 200 and still end with
// a nonzero curl exit code. Status stays 0 when no HTTP answer came.
struct CurlRun
{
    int exitCode = -1;
    int status = 0;
    QByteArray body;
};

} // namespace

// Each test starts a relay of its own, so tokens need to be unique only within one test. Requests
// are made by separate curl processes: startCurl() launches one and finish() collects it, which
// lets a test keep a download open while it uploads.
class TestLoopbackRelay : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests; fileWith() truncates a file whose name is used again.
    QTemporaryDir m_dir;
    QString m_curl;

    QString at(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // The token goes in unencoded, so it must consist of characters that are plain in a URL. The
    // file value is already percent-encoded, and uploadIsStoredAndLogged() expects the log to hold
    // it in that same form.
    static QString address(const LoopbackRelay& relay, const QString& path, const QString& token)
    {
        return relay.url(path).toString() + "?token=" + token + "&file=ZmlsZQ%3D%3D&no-push=1";
    }

    // Returns without waiting for the transfer. Hand the process to finish(), which reads its
    // output and deletes it.
    QProcess* startCurl(const QStringList& arguments)
    {
        auto* curl = new QProcess(this);
        curl->setProgram(m_curl);
        // The body goes to standard output, followed by a newline and the HTTP status, so a body
        // of {} with status 200 arrives as {}, a newline and 200. finish() depends on this layout.
        curl->setArguments(QStringList{"-s", "-o", "-", "-w", "\n%{http_code}"} + arguments);
        curl->start();
        return curl;
    }

    // Waits for the process, splits its output into body and status, and schedules its deletion;
    // the pointer must not be used afterwards.
    CurlRun finish(QProcess* curl)
    {
        CurlRun run;
        // The event loop keeps turning: a proxy of this thread may carry it.
        if (!QTest::qWaitFor([curl] { return curl->state() == QProcess::NotRunning; }, kWaitMs)) {
            curl->kill();
            curl->waitForFinished();
        }
        run.exitCode = curl->exitCode();
        QByteArray out = curl->readAllStandardOutput();
        // The last newline is the one startCurl() added; earlier ones may belong to a binary body.
        // With no output at all the index is -1, which leaves status 0 and an empty body.
        const int newline = out.lastIndexOf('\n');
        run.status = out.mid(newline + 1).toInt();
        run.body = out.left(newline);
        curl->deleteLater();
        return run;
    }

    // The announced size travels in a header separate from the file's real length, so a caller can
    // make the two disagree. The Expect header has curl ask for a go-ahead before it sends the
    // multipart body.
    QStringList postArguments(const LoopbackRelay& relay, const QString& token, const QString& file, qint64 size,
                              const QString& part = QStringLiteral("transfer_binary"))
    {
        return {"-H", QStringLiteral("X-FILE-SIZE: %1").arg(size), "-H", "Expect: 100-continue", "-F",
                QStringLiteral("%1=@%2;type=application/octet-stream").arg(part, file),
                address(relay, "/upload", token)};
    }

    // Blocks until the upload has ended, so a download meant to be waiting for it must be started
    // first.
    CurlRun post(const LoopbackRelay& relay, const QString& token, const QString& file, qint64 size,
                 const QString& part = QStringLiteral("transfer_binary"))
    {
        return finish(startCurl(postArguments(relay, token, file, size, part)));
    }

    // Returns an empty path when the file can't be opened. The QFile is destroyed on return, which
    // flushes and closes it before curl reads the path.
    QString fileWith(const QString& name, const QByteArray& data)
    {
        QFile file(at(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(data);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        m_curl = QStandardPaths::findExecutable("curl");
        // A skip in initTestCase() makes Qt Test skip the whole class.
        if (m_curl.isEmpty())
            QSKIP("the curl program is not installed");
        QVERIFY(m_dir.isValid());
    }

    void uploadIsStoredAndLogged()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start());
        const QByteArray data = randomBytes(500000);
        const QString file = fileWith("upload.bin", data);
        const CurlRun run = post(relay, "tok-1", file, data.size());
        QCOMPARE(run.status, 200);
        QCOMPARE(run.body, QByteArray("{}"));
        // Makes sure there is an entry before first() is called, which must not be used on an
        // empty list.
        QVERIFY(relay.waitForLog(1));
        const LoopbackRelay::LogEntry entry = relay.log().first();
        QCOMPARE(entry.method, QByteArray("POST"));
        QCOMPARE(entry.query.size(), 3);
        QCOMPARE(entry.query.at(0).first, QByteArray("token"));
        QCOMPARE(entry.queryValue("file"), QByteArray("ZmlsZQ%3D%3D"));
        QCOMPARE(entry.partName, QByteArray("transfer_binary"));
        QCOMPARE(entry.fileName, QByteArray("upload.bin"));
        QCOMPARE(entry.partType, QByteArray("application/octet-stream"));
        // Counts the file's own 500000 bytes, without the multipart framing around them.
        QCOMPARE(entry.bytes, qint64(data.size()));
        QCOMPARE(entry.sha256, sha256(data));
        QCOMPARE(entry.status, 200);
        QVERIFY(!entry.aborted);
        // The same token again is a conflict.
        QCOMPARE(post(relay, "tok-1", file, data.size()).status, 409);
        QCOMPARE(relay.take("tok-1"), data);
    }

    void badUploadsAreRefused_data()
    {
        QTest::addColumn<QString>("part");
        // Added to the real size of 1000 for the announcement: -1 announces 999, so the file is
        // longer than promised, and 1 announces 1001. The first row announces the right size,
        // leaving the part name as the only ground for refusal.
        QTest::addColumn<int>("sizeDelta");
        QTest::newRow("other part") << "other" << 0;
        QTest::newRow("longer than announced") << "transfer_binary" << -1;
        QTest::newRow("shorter than announced") << "transfer_binary" << 1;
    }

    void badUploadsAreRefused()
    {
        QFETCH(QString, part);
        QFETCH(int, sizeDelta);
        LoopbackRelay relay;
        QVERIFY(relay.start());
        const QByteArray data = randomBytes(1000);
        const CurlRun run = post(relay, "bad", fileWith("bad.bin", data), data.size() + sizeDelta, part);
        QCOMPARE(run.status, 400);
        QVERIFY(run.body.contains("\"error\""));
    }

    void downloadWaitsForItsUpload_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("store") << int(LoopbackRelay::Store);
        QTest::newRow("pipe") << int(LoopbackRelay::Pipe);
    }

    void downloadWaitsForItsUpload()
    {
        QFETCH(int, mode);
        LoopbackRelay relay;
        QVERIFY(relay.start(LoopbackRelay::Mode(mode)));
        // Far below the 3000000 bytes sent, so in Pipe mode the file can't sit whole in the buffer
        // while the download lags behind.
        relay.setPipeBuffer(64 * 1024);
        const QByteArray data = randomBytes(3000000);
        const QString file = fileWith("paired.bin", data);
        const QString headers = at("headers.txt");
        // The headers go to a file of their own, so standard output holds only the body and the
        // status.
        QProcess* get = startCurl({"-D", headers, address(relay, "/download", "pair")});
        // Gives the download time to reach the relay before its upload begins.
        QTest::qWait(300);
        // While this waits, the event loop also drains the download's output. Without that, the
        // download's curl could block on a full pipe and hold up the upload in Pipe mode.
        const CurlRun up = post(relay, "pair", file, data.size());
        const CurlRun down = finish(get);
        QCOMPARE(up.status, 200);
        QCOMPARE(down.status, 200);
        QCOMPARE(down.body, data);
        QFile head(headers);
        QVERIFY(head.open(QIODevice::ReadOnly));
        QVERIFY(head.readAll().toLower().contains("content-length: " + QByteArray::number(data.size())));
    }

    // A long benchmark's relay keeps no log, and a stored file only until
    // it was fetched whole.
    void withoutHistoryFetchedFilesGo()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start());
        relay.setKeepHistory(false);
        // A download of a token that isn't there waits for an upload; the short limit brings the
        // 404 below quickly.
        relay.setDownloadWait(200);
        const QByteArray data = randomBytes(100000);
        const QString file = fileWith("once.bin", data);
        QCOMPARE(post(relay, "fetched", file, data.size()).status, 200);
        QCOMPARE(post(relay, "kept", file, data.size()).status, 200);
        const CurlRun down = finish(startCurl({address(relay, "/download", "fetched")}));
        QCOMPARE(down.status, 200);
        QCOMPARE(down.body, data);
        QCOMPARE(finish(startCurl({address(relay, "/download", "fetched")})).status, 404);
        QCOMPARE(relay.take("kept"), data);
        QVERIFY(relay.log().isEmpty());
    }

    // A client behind an HTTP proxy names the whole address in its request
    // line; the proxy passes it on as it is.
    void transfersThroughAProxy()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start());
        testsupport::HttpTestProxy proxy;
        QVERIFY(proxy.start(testsupport::HttpTestProxy::PassThrough));
        const QStringList viaProxy{"--proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port())};
        const QByteArray data = randomBytes(2000000);
        const QString file = fileWith("proxied.bin", data);
        const CurlRun up = finish(startCurl(viaProxy + postArguments(relay, "proxied", file, data.size())));
        QCOMPARE(up.status, 200);
        const CurlRun down = finish(startCurl(viaProxy + QStringList{address(relay, "/download", "proxied")}));
        QCOMPARE(down.status, 200);
        QCOMPARE(down.body, data);
        // The request line carried the whole address, yet the log holds the path alone. The upload
        // is the first entry because it ended before the download was started.
        QCOMPARE(relay.log().first().path, QByteArray("/upload"));
    }

    // One kept connection fetches an empty file and then the next one.
    void emptyDownloadKeepsTheConnection()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start());
        relay.preload("empty", QByteArray());
        relay.preload("full", "content");
        const QString second = at("second.bin");
        // Options don't carry over --next, so -s and -o are given again. The second body goes to a
        // file, and one curl process can reuse its connection for both requests.
        const CurlRun run = finish(startCurl({address(relay, "/download", "empty"), "--next", "-s", "-o", second,
                                              address(relay, "/download", "full")}));
        QCOMPARE(run.exitCode, 0);
        QFile file(second);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("content"));
        const QList<LoopbackRelay::LogEntry> log = relay.log();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).status, 200);
        QCOMPARE(log.at(1).status, 200);
        // Equal connection values show that the empty answer didn't cost the client its
        // connection.
        QCOMPARE(log.at(1).connection, log.at(0).connection);
    }

    void unknownTokenIsNotFound()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start());
        relay.setDownloadWait(200);
        const CurlRun run = finish(startCurl({address(relay, "/download", "nobody")}));
        QCOMPARE(run.status, 404);
        QCOMPARE(run.body, QByteArray("{\"error\":\"token not found\"}"));
    }

    void downloadKnobs_data()
    {
        // Selects the case in both switches of downloadKnobs(), the one that sets the relay up and
        // the one that checks the result; keep all three in step.
        QTest::addColumn<int>("knob");
        QTest::newRow("status and reason") << 0;
        QTest::newRow("flipped byte") << 1;
        QTest::newRow("close after k") << 2;
        QTest::newRow("missing length") << 3;
        QTest::newRow("wrong length") << 4;
        QTest::newRow("paced") << 5;
    }

    void downloadKnobs()
    {
        QFETCH(int, knob);
        LoopbackRelay relay;
        QVERIFY(relay.start());
        const QByteArray data = randomBytes(200000);
        relay.preload("k", data);
        LoopbackRelay::Knobs knobs;
        switch (knob) {
        case 0: knobs.status = 503; knobs.reason = "Busy Now"; knobs.body = "{\"error\":\"busy\"}"; break;
        case 1: knobs.flipByte = 777; break;
        case 2: knobs.closeAfter = 1000; break;
        case 3: knobs.contentLength = LoopbackRelay::Knobs::Length::Missing; break;
        case 4: knobs.contentLength = LoopbackRelay::Knobs::Length::Wrong; knobs.wrongLength = data.size() + 50; break;
        // 200000 bytes in chunks of 50000 make four chunks with three pauses of 100 ms between
        // them, hence the lower bound of 300 ms checked below.
        case 5: knobs.chunkBytes = 50000; knobs.chunkDelayMs = 100; break;
        }
        relay.setDownloadKnobs("k", knobs);
        QElapsedTimer clock;
        clock.start();
        // With -i the response headers precede the body in the output, so run.body holds both and
        // is split at the first blank line.
        const CurlRun run = finish(startCurl({"-i", address(relay, "/download", "k")}));
        const int bodyAt = run.body.indexOf("\r\n\r\n") + 4;
        const QByteArray body = run.body.mid(bodyAt);
        switch (knob) {
        case 0:
            QCOMPARE(run.status, 503);
            QVERIFY(run.body.startsWith("HTTP/1.1 503 Busy Now"));
            QCOMPARE(body, knobs.body);
            break;
        case 1: {
            QByteArray flipped = data;
            // Inverts all eight bits, so 0x0F becomes 0xF0 and the byte differs whatever its
            // random value was.
            flipped[777] = char(~flipped.at(777));
            QCOMPARE(body, flipped);
            break;
        }
        case 2:
            QCOMPARE(run.exitCode, 18); // partial file
            QCOMPARE(body, data.left(1000));
            break;
        case 3:
            // With no length promised, curl has nothing to fall short of and reports success.
            QCOMPARE(run.exitCode, 0);
            QVERIFY(!run.body.left(bodyAt).toLower().contains("content-length"));
            QCOMPARE(body, data);
            break;
        case 4:
            // The header promises 200050 bytes and 200000 arrive, so curl reports a partial file
            // although the data is complete.
            QCOMPARE(run.exitCode, 18);
            QCOMPARE(body, data);
            break;
        case 5:
            QCOMPARE(body, data);
            QVERIFY(clock.elapsed() >= 300);
            break;
        }
    }

    void brokenTransfersEndBothSides()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start(LoopbackRelay::Pipe));
        relay.setPipeBuffer(32 * 1024);
        const QByteArray data = randomBytes(4000000);
        const QString file = fileWith("broken.bin", data);

        // The relay drops the POST part way: its GET ends short.
        LoopbackRelay::Knobs closing;
        closing.closeAfter = 100000;
        relay.setUploadKnobs("cut-post", closing);
        QProcess* get = startCurl({address(relay, "/download", "cut-post")});
        const CurlRun up = post(relay, "cut-post", file, data.size());
        const CurlRun down = finish(get);
        QVERIFY(up.status != 200);
        QVERIFY(down.exitCode != 0);
        QVERIFY(down.body.size() < data.size());

        // A GET that goes away ends the POST too.
        LoopbackRelay::Knobs slow;
        // 4000000 bytes at 16384 per 50 ms need about 12 seconds, so the reader's limit of one
        // second ends it well before the file is through.
        slow.chunkBytes = 16384;
        slow.chunkDelayMs = 50;
        relay.setDownloadKnobs("cut-get", slow);
        QProcess* reader = startCurl({"--max-time", "1", address(relay, "/download", "cut-get")});
        const CurlRun poster = post(relay, "cut-get", file, data.size());
        // The result is ignored because the timeout is intended, but the process still has to be
        // collected.
        finish(reader);
        QVERIFY(poster.status != 200);
        // The lambda is called anew on each try, so it reads a fresh log and counts entries that
        // arrive after the curl processes have ended.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            int aborted = 0;
            for (const auto& entry : relay.log())
                aborted += entry.aborted;
            return aborted >= 2;
        }(), kWaitMs);
    }

    void servesTls()
    {
        LoopbackRelay relay;
        QVERIFY(relay.start(LoopbackRelay::Store, true));
        const QString ca = fileWith("ca.pem", testsupport::TestCertificates::instance().caCertificate.toPem());
        const QByteArray data = randomBytes(10000);
        relay.preload("tls", data);
        // Run without the test CA, curl must reject the certificate; this shows that the success
        // below comes from --cacert.
        const CurlRun untrusted = finish(startCurl({address(relay, "/download", "tls")}));
        QVERIFY(untrusted.exitCode != 0);
        const CurlRun trusted = finish(startCurl({"--cacert", ca, address(relay, "/download", "tls")}));
        QCOMPARE(trusted.status, 200);
        QCOMPARE(trusted.body, data);
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file, not
// a header.
KV_TEST_MAIN_CORE(TestLoopbackRelay)
#include "tst_loopbackrelay.moc"

/*
 * Drives HttpDownloader against loopback servers and a loopback proxy with scripted answers, and
 * checks both what the downloader reports and which requests arrived. A test queues its answers,
 * builds a Watch, calls download() and lets Watch::wait() run the event loop until a finished,
 * error or cancelled signal has come and a grace period has passed. The returned Outcome is then
 * compared together with memoryBuffer(), the target file or the server's request list.
 * initTestCase() changes the process-wide TLS defaults so that the test certificates are accepted,
 * and keeps the earlier configuration for the test that needs a failing handshake.
 */
#include "console/updater/HttpDownloader.h"
#include "console/updater/InetProgress.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>

using testsupport::HttpTestProxy;
using testsupport::HttpTestServer;
using testsupport::ScriptedAnswer;

namespace {

// What a downloader reported, counted after a grace period for late notices.
struct Outcome
{
    int finished = 0;
    int errors = 0;
    int cancelled = 0;
    // Stays NoError when no error signal came, so rows that succeed can compare it with 0.
    QNetworkReply::NetworkError code = QNetworkReply::NoError;
    // Comparing this with 1 shows that exactly one closing signal came. A check of finished alone
    // would miss an additional error or cancelled.
    int total() const { return finished + errors + cancelled; }
};

// Spies on the three closing signals of one downloader. It has to exist before download() is
// called, because a QSignalSpy records nothing emitted before its construction. The counts add up
// over its lifetime, so a second download on the same downloader takes a new Watch.
class Watch
{
public:
    explicit Watch(HttpDownloader& downloader)
        : m_finished(&downloader, &HttpDownloader::finished)
        , m_error(&downloader, &HttpDownloader::error)
        , m_cancelled(&downloader, &HttpDownloader::cancelled)
    {
    }
    // Runs the event loop in steps of 10 ms until the first closing signal or for 15 seconds, then
    // for another graceMs so that a surplus signal is counted too. After a timeout without signals
    // all counts are 0, which the callers' comparisons reject.
    Outcome wait(int graceMs = 150)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_finished.count() + m_error.count() + m_cancelled.count() == 0 && clock.elapsed() < 15000)
            QTest::qWait(10);
        QTest::qWait(graceMs);
        Outcome outcome;
        outcome.finished = m_finished.count();
        outcome.errors = m_error.count();
        outcome.cancelled = m_cancelled.count();
        // The spy is empty unless an error was reported, and first() needs an entry. If several
        // errors came, the code of the earliest is kept.
        if (!m_error.isEmpty())
            outcome.code = m_error.first().first().value<QNetworkReply::NetworkError>();
        return outcome;
    }

private:
    QSignalSpy m_finished;
    QSignalSpy m_error;
    QSignalSpy m_cancelled;
};

// Records the total and kind of each progress call and answers with goOn. Clearing goOn before the
// download makes the first call ask for a cancel.
struct ProgressRecorder : InetProgress
{
    QList<qint64> totals;
    QList<int> kinds;
    bool goOn = true;
    bool onProgress(qint64, qint64 total, int kind) override
    {
        totals << total;
        kinds << kind;
        return goOn;
    }
};

// The port is read during the call, so the tests start the proxy before they call this.
QNetworkProxy loopbackProxy(const HttpTestProxy& proxy)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port());
}

// The location goes into the header exactly as given, which lets a test send a relative target and
// leave resolving it to the downloader.
ScriptedAnswer redirectTo(const QByteArray& location, int status = 302, const QByteArray& body = QByteArray())
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, body);
    answer.headers << qMakePair(QByteArray("Location"), location);
    return answer;
}

// Builds an answer whose body is sent in pieces. The end argument decides what follows the last
// piece: a proper end, a stall or a cut connection.
ScriptedAnswer slowChunks(const QList<QByteArray>& chunks, int delayMs,
                          ScriptedAnswer::BodyEnd end = ScriptedAnswer::Complete)
{
    ScriptedAnswer answer;
    answer.chunks = chunks;
    answer.chunkDelayMs = delayMs;
    answer.bodyEnd = end;
    return answer;
}

} // namespace

// QTest::addColumn and QFETCH keep the answer in a QVariant, which needs the type registered. The
// macro specialises a Qt template and therefore stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ScriptedAnswer)

class TestHttpDownloader : public QObject
{
    Q_OBJECT

    QSslConfiguration m_untrusted;
    // Shared by all tests of the class and removed with it. Files left by one test or data row are
    // still there for the next.
    QTemporaryDir m_dir;

    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to be copied before trustByDefault() changes the default configuration, or
        // untrustedCertificateIsAnError() would have nothing to fail on.
        m_untrusted = QSslConfiguration::defaultConfiguration();
        QVERIFY2(testsupport::TestCertificates::trustByDefault(),
                 qPrintable(testsupport::TestCertificates::instance().error));
    }

    // --- bodies ---

    void memoryBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty 200") << QByteArray();
        QTest::newRow("small") << QByteArray("7.4.0.0\nabc\n1\n0");
        // A body of exactly the limit still succeeds, so the limit is inclusive.
        QTest::newRow("64 KiB, the limit") << QByteArray(HttpDownloader::MAX_MEMORY_BYTES, 'v');
    }
    void memoryBodies()
    {
        QFETCH(QByteArray, body);
        HttpTestServer server;
        QVERIFY(server.start(true));
        server.enqueue(ScriptedAnswer::withStatus(200, body));
        HttpDownloader downloader;
        downloader.setUserAgent(QStringLiteral("Probe/1.0//linux 12 x86_64"));
        Watch watch(downloader);
        // The overload without a path collects the body in memory. A null progress receiver is
        // allowed.
        downloader.download(server.url("/orvane-download/hux_macos_version").toString(), nullptr);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(downloader.memoryBuffer(), body);
        QCOMPARE(server.requests().first().headers.value("user-agent"), QByteArray("Probe/1.0//linux 12 x86_64"));
    }

    void oversizedMemoryBodyIsAnError()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        // 70 * 1024 is 71680 bytes, 6144 more than the 65536 of the 64 KiB row above.
        server.enqueue(ScriptedAnswer::withStatus(200, QByteArray(70 * 1024, 'v')));
        HttpDownloader downloader;
        Watch watch(downloader);
        downloader.download(server.url("/orvane-download/hux_macos_version").toString(), nullptr);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(outcome.total(), 1);
        // The part received before the limit was passed must not stay readable after the error.
        QVERIFY(downloader.memoryBuffer().isEmpty());
    }

    void fileBodyAndFailures_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("succeeds");
        // Holds the error code as an int, where 0 is QNetworkReply::NoError, so that one
        // comparison covers good and failing rows.
        QTest::addColumn<int>("code");
        QTest::newRow("200 with body") << ScriptedAnswer::withStatus(200, QByteArray(300000, 'p')) << true << 0;
        QTest::newRow("chunked body") << slowChunks({"abc", "def", "ghi"}, 20) << true << 0;
        QTest::newRow("404") << ScriptedAnswer::withStatus(404, "missing") << false
                             << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("500") << ScriptedAnswer::withStatus(500, "broken") << false
                             << int(QNetworkReply::InternalServerError);
        ScriptedAnswer closed;
        closed.action = ScriptedAnswer::Close;
        QTest::newRow("closed without an answer") << closed << false << int(QNetworkReply::RemoteHostClosedError);
    }
    void fileBodyAndFailures()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, succeeds);
        QFETCH(int, code);
        HttpTestServer server;
        QVERIFY(server.start(true));
        // The network layer sends a request once more when the connection
        // closes before an answer.
        server.setDefaultAnswer(answer);
        HttpDownloader downloader;
        Watch watch(downloader);
        // The rows share this path. The two successful rows run first and leave a file here, so a
        // failing row passes only if the downloader also gets rid of an older file at the target.
        const QString path = filePath(QStringLiteral("body.pkg"));
        downloader.download(server.url("/orvane-download/OrvaneRemoteControl.pkg").toString(), path, nullptr);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(outcome.finished, succeeds ? 1 : 0);
        QCOMPARE(int(outcome.code), code);
        QCOMPARE(QFileInfo::exists(path), succeeds);
        if (succeeds) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The chunked row expects the pieces joined to abcdefghi; the 200 row carries its
            // content in body instead.
            QCOMPARE(file.readAll(), answer.chunks.isEmpty() ? answer.body : answer.chunks.join());
        }
    }

    // The parent folder does not exist, so the target cannot be created. This counts as a cancel,
    // not as an error, and is noticed before a request goes out.
    void unopenableTargetSendsNothing()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        HttpDownloader downloader;
        Watch watch(downloader);
        downloader.download(server.url("/x.pkg").toString(), filePath(QStringLiteral("no/such/folder/x.pkg")), nullptr);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.cancelled, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(server.requestCount(), 0);
    }

    // --- redirects ---

    void relativeRedirectChain()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        // Each target is resolved against the address that sent it. From /feed/first, next gives
        // /feed/next; the absolute path then replaces everything including the query; from
        // /final/file?x=1, ../last leaves the folder /final and gives /last, without the old
        // query.
        server.enqueue(redirectTo("next", 302, "moved along"));
        server.enqueue(redirectTo("/final/file?x=1", 301));
        server.enqueue(redirectTo("../last", 307));
        server.enqueue(ScriptedAnswer::withStatus(200, "the last body"));
        HttpDownloader downloader;
        ProgressRecorder progress;
        Watch watch(downloader);
        downloader.download(server.url("/feed/first").toString(), &progress);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(downloader.memoryBuffer(), QByteArray("the last body"));
        QCOMPARE(server.requestCount(), 4);
        QCOMPARE(server.requests().at(1).path, QByteArray("/feed/next"));
        QCOMPARE(server.requests().at(2).path, QByteArray("/final/file?x=1"));
        QCOMPARE(server.requests().at(3).path, QByteArray("/last"));
        // Only the final response reaches the progress receiver.
        QVERIFY(!progress.totals.isEmpty());
        // 13 is the length of "the last body". The first redirect has a body of 11 bytes, so
        // progress passed on from it would show up here as another total.
        for (const qint64 total : qAsConst(progress.totals))
            QCOMPARE(total, qint64(13));
        QVERIFY(!progress.kinds.contains(0));
        QCOMPARE(progress.kinds.first(), InetProgress::KIND_DOWNLOAD);
    }

    void redirectLoopStopsAfterTenHops()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        server.setDefaultAnswer(ScriptedAnswer());
        // The download starts at /a, answer 0 sends it to /b and answer 1 back to /a. Twenty
        // answers are more than the downloader may use, so it is the hop limit that ends the loop
        // and not an empty queue.
        for (int i = 0; i < 20; ++i)
            server.enqueue(redirectTo(i % 2 ? "/a" : "/b"));
        HttpDownloader downloader;
        Watch watch(downloader);
        downloader.download(server.url("/a").toString(), nullptr);
        // The longer grace period gives a request beyond the limit time to arrive and spoil the
        // count below.
        const Outcome outcome = watch.wait(300);
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(outcome.code, QNetworkReply::TooManyRedirectsError);
        // The first request plus one for each redirect that was followed. The redirect in the last
        // answer is the one refused.
        QCOMPARE(server.requestCount(), HttpDownloader::MAX_REDIRECTS + 1);
    }

    void redirectAwayFromHttpsIsRefused_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("to http") << QStringLiteral("http");
        QTest::newRow("to ftp") << QStringLiteral("ftp");
        QTest::newRow("to file") << QStringLiteral("file");
    }
    void redirectAwayFromHttpsIsRefused()
    {
        QFETCH(QString, scheme);
        HttpTestServer plain;
        QVERIFY(plain.start(false));
        HttpTestServer secure;
        QVERIFY(secure.start(true));
        // The target keeps the host and port of the plain server in all rows and changes its
        // scheme alone, so a followed http redirect would be counted by that server.
        QUrl target = plain.url("/OrvaneRemoteControl.pkg");
        target.setScheme(scheme);
        secure.enqueue(redirectTo(target.toString().toLatin1()));
        HttpDownloader downloader;
        Watch watch(downloader);
        downloader.download(secure.url("/orvane-download/OrvaneRemoteControl.pkg").toString(), nullptr);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.errors, 1);
        // The code separates a refused redirect from a plain address given to download() directly,
        // which ends with ProtocolUnknownError in the next test.
        QCOMPARE(outcome.code, QNetworkReply::InsecureRedirectError);
        QCOMPARE(plain.requestCount(), 0);
    }

    void plainHttpOnlyOnThisMachine()
    {
        // A loopback feed over http may redirect within loopback http.
        HttpTestServer first;
        QVERIFY(first.start(false));
        HttpTestServer second;
        QVERIFY(second.start(false));
        first.enqueue(redirectTo(second.url("/v").toString().toLatin1()));
        second.enqueue(ScriptedAnswer::withStatus(200, "local"));
        HttpDownloader downloader;
        Watch local(downloader);
        downloader.download(first.url("/v").toString(), nullptr);
        QCOMPARE(local.wait().finished, 1);
        QCOMPARE(downloader.memoryBuffer(), QByteArray("local"));

        // Any other plain address is refused before anything is sent.
        HttpDownloader refusing;
        Watch remote(refusing);
        // The address belongs to a range reserved for documentation, so no real host would be
        // reached even if the refusal failed.
        refusing.download(QStringLiteral("http://192.0.2.1/orvane-download/hux_macos_version"), nullptr);
        const Outcome outcome = remote.wait();
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(outcome.code, QNetworkReply::ProtocolUnknownError);
    }

    // --- one request at a time, cancels ---

    void onlyTheSecondDownloadReports()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        ScriptedAnswer late = ScriptedAnswer::withStatus(200, "first");
        // Keeps the first answer back long enough for the second download to begin while the first
        // is still open.
        late.delayMs = 300;
        server.enqueue(late);
        server.enqueue(ScriptedAnswer::withStatus(200, "second"));
        HttpDownloader downloader;
        Watch watch(downloader);
        downloader.download(server.url("/one").toString(), nullptr);
        // Answers are handed out in the order they were queued. Waiting here makes sure that /one
        // takes the late answer before /two is sent.
        QVERIFY(server.waitForRequests(1));
        downloader.download(server.url("/two").toString(), nullptr);
        // 600 ms is twice the delay of the first answer, so a late notice from the replaced
        // download would still be counted.
        const Outcome outcome = watch.wait(600);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(downloader.memoryBuffer(), QByteArray("second"));
    }

    void finishedNoticeOfAnEarlierDownloadIsDropped()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        server.enqueue(ScriptedAnswer::withStatus(200, "first"));
        server.enqueue(ScriptedAnswer::withStatus(200, "second"));
        HttpDownloader downloader;
        QSignalSpy finished(&downloader, &HttpDownloader::finished);
        // The second starts as soon as the first has completed, before the
        // first one's queued notice is delivered.
        auto* manager = const_cast<QNetworkAccessManager*>(downloader.networkManager());
        bool started = false;
        connect(manager, &QNetworkAccessManager::finished, this, [&] {
            // Lets just the first completion start another download. Without the flag the
            // completion of /two would start /two again, and so on.
            if (!std::exchange(started, true))
                downloader.download(server.url("/two").toString(), nullptr);
        });
        downloader.download(server.url("/one").toString(), nullptr);
        QTRY_COMPARE(finished.count(), 1);
        // The count is checked again after a pause, because the dropped notice could also arrive
        // after the valid one.
        QTest::qWait(150);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(downloader.memoryBuffer(), QByteArray("second"));
    }

    void stallCancelsSilentlyAndRemovesThePartialFile()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        // The network layer reports progress at most every 100 ms.
        server.enqueue(slowChunks({QByteArray(1000, 'a'), QByteArray(1000, 'b')}, 150, ScriptedAnswer::Stall));
        HttpDownloader downloader;
        // 300 ms is twice the gap between the chunks, so the arriving data should keep the
        // download alive until the server stalls.
        downloader.setInactivityTimeout(300);
        Watch watch(downloader);
        ProgressRecorder progress;
        const QString path = filePath(QStringLiteral("stalled.pkg"));
        downloader.download(server.url("/orvane-download/OrvaneRemoteControl.pkg").toString(), path, &progress);
        const Outcome outcome = watch.wait();
        // Shows that data had arrived before the timeout, so the cancel hit a transfer under way
        // and not a connection that never answered.
        QVERIFY(!progress.totals.isEmpty());
        QCOMPARE(outcome.cancelled, 1);
        QCOMPARE(outcome.finished + outcome.errors, 0);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!downloader.isRunning());
    }

    void progressReceiverCancels()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        server.enqueue(slowChunks({"abc", "def"}, 200));
        HttpDownloader downloader;
        ProgressRecorder progress;
        // The first progress call already answers false. The downloader must then cancel without
        // calling the receiver again, which is why one recorded total is expected.
        progress.goOn = false;
        Watch watch(downloader);
        const QString path = filePath(QStringLiteral("refused.pkg"));
        downloader.download(server.url("/x.pkg").toString(), path, &progress);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.cancelled, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(progress.totals.size(), 1);
        QVERIFY(!QFileInfo::exists(path));
    }

    void abortSendsOnlyTheCancel()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        ScriptedAnswer hang;
        hang.action = ScriptedAnswer::Hang;
        server.enqueue(hang);
        HttpDownloader downloader;
        Watch watch(downloader);
        downloader.download(server.url("/v").toString(), nullptr);
        // Makes sure the request has reached the server, so that abort() meets an open request and
        // not one still being set up.
        QVERIFY(server.waitForRequests(1));
        downloader.abort();
        // Nothing is running any more at the second call, which must not report a second cancel.
        downloader.abort();
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.cancelled, 1);
        QCOMPARE(outcome.total(), 1);
    }

    // --- the proxy ---

    void refusedProxy_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::newRow("with direct fallback") << true;
        QTest::newRow("without direct fallback") << false;
    }
    void refusedProxy()
    {
        QFETCH(bool, fallback);
        HttpTestServer server;
        QVERIFY(server.start(true));
        server.enqueue(ScriptedAnswer::withStatus(200, "direct"));
        HttpTestProxy proxy;
        QVERIFY(proxy.start(HttpTestProxy::Refuse));
        HttpDownloader downloader;
        // The second argument switches the proxy on, the third allows a direct connection when the
        // proxy fails.
        downloader.setProxy(loopbackProxy(proxy), true, fallback);
        Watch watch(downloader);
        downloader.download(server.url("/orvane-download/hux_macos_version").toString(), nullptr);
        const Outcome outcome = watch.wait();
        QCOMPARE(outcome.total(), 1);
        if (fallback) {
            QCOMPARE(outcome.finished, 1);
            QCOMPARE(downloader.memoryBuffer(), QByteArray("direct"));
            QCOMPARE(server.requestCount(), 1);
            // The fallback is visible from outside: the network manager is left without a proxy
            // afterwards.
            QCOMPARE(downloader.networkManager()->proxy().type(), QNetworkProxy::NoProxy);
        } else {
            QCOMPARE(outcome.errors, 1);
            // Which code a refusing proxy produces is left open; it just has to be a real one.
            QVERIFY(outcome.code != QNetworkReply::NoError);
            QCOMPARE(server.requestCount(), 0);
        }
    }

    void failureAfterDataIsNotRetried()
    {
        HttpTestServer server;
        QVERIFY(server.start(false));
        server.enqueue(slowChunks({QByteArray(2000, 'a'), QByteArray(2000, 'b')}, 20, ScriptedAnswer::CutOff));
        HttpTestProxy proxy;
        QVERIFY(proxy.start(HttpTestProxy::PassThrough));
        HttpDownloader downloader;
        // Direct fallback is allowed here on purpose. One request at the proxy and one at the
        // server then show that a transfer which has already delivered data is not started over.
        downloader.setProxy(loopbackProxy(proxy), true, true);
        Watch watch(downloader);
        ProgressRecorder progress;
        const QString path = filePath(QStringLiteral("cut.pkg"));
        downloader.download(server.url("/cut.pkg").toString(), path, &progress);
        const Outcome outcome = watch.wait(300);
        QVERIFY(!progress.totals.isEmpty());
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(outcome.total(), 1);
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(proxy.requests().size(), 1);
        QVERIFY(!QFileInfo::exists(path));
    }

    void proxySwitchedOffIsNotUsed()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        server.setDefaultAnswer(ScriptedAnswer::withStatus(200, "ok"));
        HttpTestProxy proxy;
        QVERIFY(proxy.start(HttpTestProxy::PassThrough));
        const QNetworkProxy http = loopbackProxy(proxy);
        HttpDownloader downloader;
        downloader.setProxy(http, true, false);
        Watch through(downloader);
        downloader.download(server.url("/v").toString(), nullptr);
        QCOMPARE(through.wait().finished, 1);
        QCOMPARE(proxy.requests().size(), 1);

        downloader.setProxy(http, false, false);
        // The earlier Watch has already counted one finished signal, so the second download needs
        // counts that begin at 0.
        Watch direct(downloader);
        downloader.download(server.url("/v").toString(), nullptr);
        QCOMPARE(direct.wait().finished, 1);
        // The proxy's count stays at 1 while the server's rises to 2, so the second request went
        // past the proxy.
        QCOMPARE(proxy.requests().size(), 1);
        QCOMPARE(server.requestCount(), 2);
    }

    // --- TLS ---

    void untrustedCertificateIsAnError()
    {
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration::setDefaultConfiguration(m_untrusted);
        HttpTestServer server;
        QVERIFY(server.start(true));
        Outcome outcome;
        {
            // The inner block destroys the downloader before the trusting configuration comes
            // back, so it lives entirely under the distrusting one.
            HttpDownloader downloader;
            Watch watch(downloader);
            downloader.download(server.url("/v").toString(), nullptr);
            outcome = watch.wait();
        }
        // Restored ahead of the comparisons, because a failing QCOMPARE returns at once and would
        // leave the later tests without trust in the test certificates.
        QSslConfiguration::setDefaultConfiguration(trusted);
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(outcome.code, QNetworkReply::SslHandshakeFailedError);
        // The handshake fails before HTTP begins, so the server sees no request.
        QCOMPARE(server.requestCount(), 0);
    }

    void uploadIsNotSupported()
    {
        HttpDownloader downloader;
        // The refusal is the return value. No signal is awaited and nothing is left running.
        QVERIFY(!downloader.upload(QStringLiteral("https://localhost/"), filePath("x"), nullptr));
        QVERIFY(!downloader.isRunning());
    }
};

KV_TEST_MAIN_CORE(TestHttpDownloader)
#include "tst_httpdownloader.moc"

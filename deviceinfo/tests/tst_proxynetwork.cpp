// The QML engine's network access manager with direct fallback, over a
// loopback origin and a loopback HTTP proxy that refuses, challenges or
// passes requests through; a closed port stands for a dead proxy or origin.

#include "deviceinfo/network/ProxyNetworkAccessManager.h"
#include "deviceinfo/network/ProxyNetworkReply.h"
#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "testsupport/FreePort.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestMain.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <limits>
#include <memory>

using qml::network::ProxyNetworkAccessManager;
using qml::network::ProxyNetworkReply;
using testsupport::HttpTestProxy;
using testsupport::HttpTestServer;
using testsupport::ScriptedAnswer;

// Qt Test passes data columns as QVariant, which needs the enum declared as a meta type. The macro
// has to stand at global scope and before the first use of the column.
Q_DECLARE_METATYPE(HttpTestProxy::Mode)
Q_DECLARE_METATYPE(QNetworkAccessManager::Operation)

namespace {

// An upper limit in milliseconds. The waits that use it return as soon as their condition holds,
// so the full time passes only when something hangs.
constexpr int LONG_WAIT = 20000;

// A request the origin got straight, not through the proxy (which passes
// the absolute form on).
bool cameDirectly(const testsupport::RecordedRequest& request) { return request.target.startsWith('/'); }

// An origin that answers "ok" to everything, a proxy in the given mode and a
// manager configured with that proxy and fallback on (no time limit).
struct Fixture
{
    explicit Fixture(HttpTestProxy::Mode mode = HttpTestProxy::Refuse, bool deadProxy = false)
    {
        QVERIFY(origin.start());
        origin.setDefaultAnswer(ScriptedAnswer::withStatus(200, "ok"));
        QVERIFY(proxy.start(mode));
        // Nothing listens on a free port, so a connection to it is refused. The real proxy is
        // started in that case too, but the manager does not know its port.
        const quint16 proxyPort = deadProxy ? testsupport::freeLoopbackPort() : proxy.port();
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxyPort));
        manager.setDirectFallback(true, 0);
    }

    // Waits for the reply's end and takes it over.
    std::unique_ptr<QNetworkReply> finish(QNetworkReply* reply)
    {
        // Owns the reply from here on. The tests declare their fixture before the reply, so the
        // reply is destroyed first and the callback below does not touch a fixture that is gone.
        std::unique_ptr<QNetworkReply> owned(reply);
        // The count starts again with each reply, so it tells how often this one finished, however
        // many requests the test made before.
        finishedCount = 0;
        QObject::connect(reply, &QNetworkReply::finished, [this] { ++finishedCount; });
        // An aborted reply may be finished already. Its signal has passed by then, and waiting for
        // it would take the whole LONG_WAIT.
        if (!reply->isFinished()) {
            QSignalSpy finished(reply, &QNetworkReply::finished);
            finished.wait(LONG_WAIT);
        }
        // Nothing else comes after the answer.
        QTest::qWait(50);
        return owned;
    }

    std::unique_ptr<QNetworkReply> get(const QString& path = "/item")
    {
        return finish(manager.get(QNetworkRequest(origin.url(path))));
    }

    // Members are destroyed in reverse order, so the manager goes before the proxy and the origin
    // that its requests talk to.
    HttpTestServer origin;
    HttpTestProxy proxy;
    ProxyNetworkAccessManager manager;
    int finishedCount = 0;
};

} // namespace

// The manager is in one of two states, through the proxy or direct, and a failed attempt is
// repeated once the other way and flips the state. The tests read it from three sides: the form of
// the request at the origin, the proxy's list of requests, and proxy().type(), which is HttpProxy
// before a fallback and NoProxy after it. The consumer should see one reply that finishes once,
// whatever happened behind it.
class TestProxyNetwork : public QObject
{
    Q_OBJECT

private slots:
    // The spy on the manager's finished(QNetworkReply*) records its argument, and for that the
    // pointer type has to be known to the meta-type system.
    void initTestCase() { qRegisterMetaType<QNetworkReply*>(); }

    void plainRepliesWithoutFallbackOrProxy_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("withProxy");
        QTest::newRow("fallback off") << false << true;
        QTest::newRow("no proxy") << true << false;
    }
    // With fallback off, or with no proxy to fall back from, there is no other way to try. The
    // manager then hands out Qt's plain reply and not its own wrapper.
    void plainRepliesWithoutFallbackOrProxy()
    {
        QFETCH(bool, fallback);
        QFETCH(bool, withProxy);
        Fixture fixture(HttpTestProxy::PassThrough);
        fixture.manager.setDirectFallback(fallback, 0);
        if (!withProxy)
            fixture.manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        auto reply = fixture.get();
        QVERIFY(!qobject_cast<ProxyNetworkReply*>(reply.get()));
        QCOMPARE(reply->readAll(), QByteArray("ok"));
        QCOMPARE(fixture.proxy.requests().size(), withProxy ? 1 : 0);
    }

    void wrappedThroughAWorkingProxy()
    {
        Fixture fixture(HttpTestProxy::PassThrough);
        auto reply = fixture.get();
        // The settings decide on the wrapper and not the outcome, since a failure is not known
        // when the reply is handed out. A request that succeeds at the first try is wrapped too.
        QVERIFY(qobject_cast<ProxyNetworkReply*>(reply.get()));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->readAll(), QByteArray("ok"));
        QCOMPARE(fixture.origin.requestCount(), 1);
        // The absolute form of the target at the origin shows that the proxy passed the request
        // on, and that success brought no second, direct attempt.
        QVERIFY(!cameDirectly(fixture.origin.requests().at(0)));
        QCOMPARE(fixture.finishedCount, 1);
    }

    // --- fallback ---

    void failedProxyFallsBackOnce_data()
    {
        QTest::addColumn<HttpTestProxy::Mode>("mode");
        QTest::addColumn<bool>("deadProxy");
        QTest::newRow("refusing proxy") << HttpTestProxy::Refuse << false;
        QTest::newRow("challenging proxy") << HttpTestProxy::Challenge << false;
        // The mode does not matter in this row, because the manager is given a closed port instead
        // of the proxy's.
        QTest::newRow("dead proxy") << HttpTestProxy::PassThrough << true;
    }
    void failedProxyFallsBackOnce()
    {
        QFETCH(HttpTestProxy::Mode, mode);
        QFETCH(bool, deadProxy);
        Fixture fixture(mode, deadProxy);
        // The attempt through the proxy also ends, with a failure. Listeners on the manager must
        // not hear of it, so one finished() is expected for two attempts.
        QSignalSpy managerFinished(&fixture.manager, &QNetworkAccessManager::finished);
        auto reply = fixture.get();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->readAll(), QByteArray("ok"));
        // The failed attempt did not get as far as the origin, so a request with side effects is
        // carried out once.
        QCOMPARE(fixture.origin.requestCount(), 1);
        QVERIFY(cameDirectly(fixture.origin.requests().at(0)));
        QCOMPARE(fixture.finishedCount, 1);
        QCOMPARE(managerFinished.count(), 1);
        // The fallback is remembered in the manager and not in the reply: the next request starts
        // out direct.
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::NoProxy);
    }

    void secondFailureIsDelivered()
    {
        Fixture fixture(HttpTestProxy::Refuse);
        // Both ways fail here: the proxy refuses, and the direct attempt meets a closed port.
        const QUrl closed(QStringLiteral("http://127.0.0.1:%1/item").arg(testsupport::freeLoopbackPort()));
        auto reply = fixture.finish(fixture.manager.get(QNetworkRequest(closed)));
        // This error comes from the direct attempt, so the last failure is the one delivered.
        // There is no third attempt, and finished() comes once.
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        QVERIFY(!reply->errorString().isEmpty());
        // Marked finished on the error path too.
        QVERIFY(reply->isFinished());
        QCOMPARE(fixture.finishedCount, 1);
    }

    // Once the manager went direct, a failing direct request is retried
    // through the proxy again.
    void invertedStateFallsBackToTheProxy()
    {
        Fixture fixture(HttpTestProxy::Refuse);
        QCOMPARE(fixture.get()->error(), QNetworkReply::NoError);
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::NoProxy);
        // The proxy has to work now. Still refusing, it would fail the retry as well, and the 502
        // below could not come about.
        fixture.proxy.setMode(HttpTestProxy::PassThrough);
        const QUrl closed(QStringLiteral("http://127.0.0.1:%1/item").arg(testsupport::freeLoopbackPort()));
        auto reply = fixture.finish(fixture.manager.get(QNetworkRequest(closed)));
        QCOMPARE(fixture.proxy.requests().size(), 1);
        // The status proves the way taken: a direct connection to a closed port yields no HTTP
        // status, so the 502 is the proxy's answer about an origin it cannot reach.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 502);
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::HttpProxy);
    }

    // An HTTP answer through a working proxy is what the consumer asked for.
    void httpErrorsAreNotRetried()
    {
        Fixture fixture(HttpTestProxy::PassThrough);
        fixture.origin.enqueue(ScriptedAnswer::withStatus(404, "{\"error\":\"missing\"}"));
        auto reply = fixture.get();
        // Qt sets an error for a 404 as well, so an error on the reply is not reason enough for a
        // retry. The status and body of the answer must come through unchanged.
        QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        QCOMPARE(reply->readAll(), QByteArray("{\"error\":\"missing\"}"));
        QCOMPARE(fixture.origin.requestCount(), 1);
        QCOMPARE(fixture.proxy.requests().size(), 1);
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::HttpProxy);
    }

    void abortIsNotRetried()
    {
        Fixture fixture(HttpTestProxy::PassThrough);
        ScriptedAnswer hang;
        hang.action = ScriptedAnswer::Hang;
        fixture.origin.enqueue(hang);
        QNetworkReply* reply = fixture.manager.get(QNetworkRequest(fixture.origin.url("/slow")));
        // Waits until the request has reached the origin, which holds it open. The abort then hits
        // a running request and not one still being set up.
        QVERIFY(fixture.origin.waitForRequests(1, LONG_WAIT));
        reply->abort();
        auto finished = fixture.finish(reply);
        QCOMPARE(finished->error(), QNetworkReply::OperationCanceledError);
        // Leaves time for an unwanted retry to arrive before the requests are counted. An abort is
        // the consumer's own wish, so it must not switch the manager to direct either.
        QTest::qWait(200);
        QCOMPARE(fixture.origin.requestCount(), 1);
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::HttpProxy);
    }

    void retriedBodiesAreTheCapturedOnes_data()
    {
        QTest::addColumn<QNetworkAccessManager::Operation>("operation");
        QTest::newRow("POST") << QNetworkAccessManager::PostOperation;
        QTest::newRow("PUT") << QNetworkAccessManager::PutOperation;
    }
    void retriedBodiesAreTheCapturedOnes()
    {
        QFETCH(QNetworkAccessManager::Operation, operation);
        Fixture fixture(HttpTestProxy::Refuse);
        QByteArray body;
        // The pattern starts 7, 138, 13 and, as 131 is odd, runs through all 256 byte values
        // before it repeats. Zero bytes and line ends are among them, so a body cut short or
        // treated as text would differ.
        for (int i = 0; i < 70000; ++i)
            body.append(char((i * 131 + 7) % 256));
        // The first attempt can read this device to its end, which leaves nothing for a second
        // one. The retry has to send bytes captured beforehand.
        QBuffer device(&body);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QNetworkRequest request(fixture.origin.url("/upload"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        QNetworkReply* sent = operation == QNetworkAccessManager::PostOperation
            ? fixture.manager.post(request, &device)
            : fixture.manager.put(request, &device);
        auto reply = fixture.finish(sent);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(fixture.origin.requestCount(), 1);
        const testsupport::RecordedRequest& got = fixture.origin.requests().at(0);
        QCOMPARE(got.method, QByteArray(operation == QNetworkAccessManager::PostOperation ? "POST" : "PUT"));
        QVERIFY(cameDirectly(got));
        QCOMPARE(got.body.size(), body.size());
        // Compared as a plain condition after the sizes, so a mismatch does not print 70000 bytes.
        QVERIFY(got.body == body);
    }

    // --- the fallback time ---

    void fallbackTimeOfZeroMeansNoLimit_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        // "No limit" is kept as the largest int. Taken as milliseconds that is nearly 25 days.
        QTest::newRow("zero") << 0 << std::numeric_limits<int>::max();
        QTest::newRow("negative") << -5 << std::numeric_limits<int>::max();
        QTest::newRow("200 ms") << 200 << 200;
    }
    void fallbackTimeOfZeroMeansNoLimit()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        ProxyNetworkAccessManager manager;
        manager.setDirectFallback(true, given);
        QCOMPARE(manager.fallbackTime(), kept);
    }

    void stateRevertsAfterTheFallbackTime()
    {
        Fixture fixture(HttpTestProxy::Refuse);
        // Replaces the unlimited time of the fixture with 200 ms. The 300 ms wait below outlasts
        // it.
        fixture.manager.setDirectFallback(true, 200);
        QCOMPARE(fixture.get()->error(), QNetworkReply::NoError);
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::NoProxy);
        QTest::qWait(300);
        // Made while direct, it goes direct; the switch back follows it.
        QCOMPARE(fixture.get()->error(), QNetworkReply::NoError);
        // The expired time is noticed with a request and not by the clock alone: request 1 still
        // goes direct, and the manager is back on the proxy afterwards for request 2.
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::HttpProxy);
        QVERIFY(cameDirectly(fixture.origin.requests().at(1)));
        // A proxy that still refused would send the third request direct through a new fallback,
        // which would hide whether the state had reverted.
        fixture.proxy.setMode(HttpTestProxy::PassThrough);
        QCOMPARE(fixture.get()->error(), QNetworkReply::NoError);
        QVERIFY(!cameDirectly(fixture.origin.requests().at(2)));
    }

    void newSettingsEndTheFallback()
    {
        Fixture fixture(HttpTestProxy::Refuse);
        QCOMPARE(fixture.get()->error(), QNetworkReply::NoError);
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::NoProxy);
        // While direct, proxy() says NoProxy but configuredProxy() still gives the HTTP proxy.
        // Setting that same proxy again is enough to end the fallback.
        fixture.manager.setProxy(fixture.manager.configuredProxy());
        QCOMPARE(fixture.manager.proxy().type(), QNetworkProxy::HttpProxy);
    }

    // --- the front reply ---

    void chunkedReadsGiveTheBodyInOrder()
    {
        Fixture fixture(HttpTestProxy::PassThrough);
        QByteArray body;
        for (int i = 0; i < 100000; ++i)
            body.append(char('a' + i % 26));
        fixture.origin.enqueue(ScriptedAnswer::withStatus(200, body));
        auto reply = fixture.get();
        QVERIFY(qobject_cast<ProxyNetworkReply*>(reply.get()));
        // Once finished, the front reply offers the whole body at once, although it reached the
        // reply behind it over time.
        QCOMPARE(reply->bytesAvailable(), qint64(body.size()));
        QByteArray read;
        // 777 does not divide 100000: 128 full reads give 99456 bytes and the last one 544, so a
        // short final read is covered too.
        char chunk[777];
        qint64 n = 0;
        while ((n = reply->read(chunk, sizeof chunk)) > 0)
            read.append(chunk, int(n));
        // A drained reply reads as 0 bytes and not as an error, which would be -1.
        QCOMPARE(n, qint64(0));
        QCOMPARE(read.size(), body.size());
        QVERIFY(read == body);
        QCOMPARE(reply->bytesAvailable(), qint64(0));
    }

    // The origin reply of a front reply its consumer dropped ends with it and
    // never reaches the gone front reply.
    void droppedFrontReplyEndsItsRequest()
    {
        Fixture fixture(HttpTestProxy::PassThrough);
        ScriptedAnswer late = ScriptedAnswer::withStatus(200, "late");
        // The delay keeps the request open at the origin until the front reply has been deleted.
        late.delayMs = 150;
        fixture.origin.enqueue(late);
        QNetworkReply* reply = fixture.manager.get(QNetworkRequest(fixture.origin.url("/slow")));
        // The cast holds because the fixture has a proxy and fallback on, which is when the
        // manager returns its wrapper. The QPointer turns null once the inner reply is deleted.
        QPointer<QNetworkReply> origin = static_cast<ProxyNetworkReply*>(reply)->originReply();
        QVERIFY(fixture.origin.waitForRequests(1, LONG_WAIT));
        delete reply;
        QTRY_VERIFY_WITH_TIMEOUT(origin.isNull(), LONG_WAIT);
        // Longer than the 150 ms delay, so the late answer falls into this wait. It must reach
        // nothing, and the dropped request must not be sent again.
        QTest::qWait(300);
        QCOMPARE(fixture.origin.requestCount(), 1);
    }

    // --- QML ---

    void qmlRequestsGoThroughTheProxy()
    {
        Fixture fixture(HttpTestProxy::PassThrough);
        fixture.origin.enqueue(ScriptedAnswer::withStatus(200, "{\"answer\":42}"));
        QQmlEngine engine;
        QmlProxyNetworkAccessManagerFactory factory;
        // The factory gets its settings before the engine gets the factory, so the manager it
        // makes for QML starts with them. The fixture supplies only the two servers here; its own
        // manager is not used.
        factory.setNetworkProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", fixture.proxy.port()));
        factory.setNetworkDirectFallback(true, 0);
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral(R"(
            import QtQml 2.12
            QtObject {
                property string text
                property int status
                property url address
                onAddressChanged: {
                    var request = new XMLHttpRequest();
                    request.onreadystatechange = function() {
                        if (request.readyState === XMLHttpRequest.DONE) {
                            status = request.status;
                            text = request.responseText;
                        }
                    };
                    request.open("GET", address);
                    request.send();
                }
            })"),
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The change of this property starts the request. Until then the object exists without any
        // network traffic.
        object->setProperty("address", fixture.origin.url("/api"));
        // The status and the text are set in the same handler, so the text is complete once the
        // status is seen as 200.
        QTRY_COMPARE_WITH_TIMEOUT(object->property("status").toInt(), 200, LONG_WAIT);
        QCOMPARE(object->property("text").toString(), QString("{\"answer\":42}"));
        QCOMPARE(fixture.proxy.requests().size(), 1);
        // Together with the proxy's single request this shows that XMLHttpRequest used the
        // factory's manager and not a default one, which would have gone straight to the origin.
        QVERIFY(!cameDirectly(fixture.origin.requests().at(0)));
    }
};

KV_TEST_MAIN_CORE(TestProxyNetwork)

#include "tst_proxynetwork.moc"

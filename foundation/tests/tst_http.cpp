/*
 * Drives transport::Http against a scripted server and, where needed, a scripted proxy, and checks
 * what the client reports and how often the server was asked. A test queues an answer, sets the
 * proxy, attaches signal spies, sends a request and then waits in the event loop for
 * sigRequestFinished. That signal carries the status code, with 0 for a request that got no HTTP
 * answer, while onHttpRequestFinished carries the answer itself as JSON. The request counts matter
 * as much as the codes: a GET turned away by the proxy is sent again directly, but a PUT must not
 * be repeated.
 */
#include "foundation/http/Http.h"
#include "foundation/http/IHttpConfig.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using testsupport::HttpTestProxy;
using testsupport::HttpTestServer;
using testsupport::ScriptedAnswer;

namespace {

// Each emission carries one JSON document as its first argument. Text that does not parse gives an
// empty object, so the comparisons on its fields fail instead of crashing. The index must be below
// the number of emissions.
QJsonObject answerAt(const QSignalSpy& spy, int index)
{
    return QJsonDocument::fromJson(spy.at(index).at(0).toByteArray()).object();
}

// One body may be delivered in several answers, each with its own piece of text, so the pieces are
// joined in the order of emission.
QString joinedPayloads(const QSignalSpy& spy)
{
    QString text;
    for (int i = 0; i < spy.size(); ++i)
        text += answerAt(spy, i).value("payload").toString();
    return text;
}

// The headers given here belong to this one request; headers meant for later requests as well are
// set on the client with setPermanentHeader.
void sendGet(transport::Http& http, const QUrl& url, const QString& id, const QVariantMap& headers = {})
{
    GetHttpRequest request;
    request.url = url.toString();
    request.requestId = id;
    request.headers = headers;
    http.sendRequest(request);
}

// Sets no requestId, which is why the PUT test expects an empty id in the answer.
void sendPut(transport::Http& http, const QUrl& url, const QString& payload)
{
    PutHttpRequest request;
    request.url = url.toString();
    request.payload = payload;
    http.sendRequest(request);
}

// Supplies a user agent, a proxy address and its login for proxyCredentialsFromConfig. The other
// getters return empty or zero values just so that the interface can be instantiated.
class ProxyConfig : public IHttpConfig
{
public:
    QString host;
    quint16 port = 0;
    QString user, password;
    QByteArray userAgent() const override { return "KvTest/1"; }
    QByteArray contentType() const override { return {}; }
    QByteArray acceptType() const override { return {}; }
    QString jid() const override { return {}; }
    QString deviceId() const override { return {}; }
    QString devicePassword() const override { return {}; }
    QString xmppHost() const override { return {}; }
    QString xmppDomain() const override { return {}; }
    int xmppPort() const override { return 0; }
    QString xmppPassword() const override { return {}; }
    QString xmppPasswordRemoting() const override { return {}; }
    QString xmppResource() const override { return {}; }
    int tlsMode() const override { return 0; }
    bool useProxy() const override { return true; }
    // Authentication follows from the user name: an empty user means a proxy without a login.
    bool useProxyAuth() const override { return !user.isEmpty(); }
    QString proxyHost() const override { return host; }
    quint16 proxyPort() const override { return port; }
    QString proxyUser() const override { return user; }
    QString proxyPassword() const override { return password; }
};

} // namespace

class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    void getThroughRefusingProxyIsResentDirectly();
    void notFoundArrivesAsAnswer();
    void answeredPutThroughProxyIsNotResent();
    void unansweredPutIsAbortedNotResent();
    void failureAfterProxyChangeIsReported();
    void headersOneShotAndPermanent();
    void chunkedBodyDecodedAcrossReads();
    void proxyChallengeWithoutUser();
    void proxyCredentialsFromConfig();
    // This test changes what new clients trust and does not undo it. Qt Test runs the slots in the
    // order declared, so a test that needs the authority to be unknown has to come before this
    // one.
    void certificateNeedsTrustedAuthority();
};

void TestHttp::getThroughRefusingProxyIsResentDirectly()
{
    HttpTestServer server;
    QVERIFY(server.start());
    // One answer is enough, because the attempt that the proxy refuses does not get as far as the
    // server.
    server.enqueue(ScriptedAnswer::withStatus(200, "{\"ok\":true}"));
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::Refuse));
    transport::Http http;
    http.setProxy(QStringLiteral("127.0.0.1"), proxy.port());
    QSignalSpy answers(&http, &transport::Http::onHttpRequestFinished);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/api/rest/v1/devices"), QStringLiteral("req-1"));
    QVERIFY(finished.wait(5000));
    // Keeps the event loop running a little longer so that a second, late signal would be counted.
    // Without this the count of 1 would hold even if another signal were on its way.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 200);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answerAt(answers, 0).value("code").toInt(), 200);
    QCOMPARE(answerAt(answers, 0).value("requestId").toString(), QStringLiteral("req-1"));
    QCOMPARE(answerAt(answers, 0).value("payload").toString(), QStringLiteral("{\"ok\":true}"));
    QCOMPARE(server.requestCount(), 1);
    // Going round the proxy is for the refused request alone: once it has finished, the configured
    // proxy is in place again and the fallback is no longer active.
    QCOMPARE(http.getNetworkManager()->proxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(http.getNetworkManager()->proxy().port(), proxy.port());
    QVERIFY(!http.isFallbackActive());
}

void TestHttp::notFoundArrivesAsAnswer()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.enqueue(ScriptedAnswer::withStatus(404, "missing"));
    transport::Http http;
    QSignalSpy answers(&http, &transport::Http::onHttpRequestFinished);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/nothing"), QStringLiteral("r404"));
    QVERIFY(finished.wait(5000));
    // An HTTP error status is still an answer. The caller gets the code 404 and the body, not the
    // 0 used when no answer came.
    QCOMPARE(finished.first().first().toInt(), 404);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answerAt(answers, 0).value("code").toInt(), 404);
    QCOMPARE(answerAt(answers, 0).value("payload").toString(), QStringLiteral("missing"));
    QCOMPARE(server.requestCount(), 1);
}

void TestHttp::answeredPutThroughProxyIsNotResent()
{
    HttpTestServer server;
    QVERIFY(server.start());
    // A 500 shows that the server has received the PUT and may have acted on it, so sending it
    // again could add the same data twice.
    server.enqueue(ScriptedAnswer::withStatus(500, "down"));
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::PassThrough));
    transport::Http http;
    http.setProxy(QStringLiteral("127.0.0.1"), proxy.port());
    QSignalSpy answers(&http, &transport::Http::onHttpRequestFinished);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendPut(http, server.url("/v1/add"), QStringLiteral("[{\"a\":1}]"));
    QVERIFY(finished.wait(5000));
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 500);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("PUT"));
    QCOMPARE(server.requests().first().body, QByteArray("[{\"a\":1}]"));
    // One request at the proxy and one at the server show that the PUT went through the proxy and
    // was not followed by a direct attempt.
    QCOMPARE(proxy.requests().size(), 1);
    QCOMPARE(answerAt(answers, 0).value("requestId").toString(), QString());
}

void TestHttp::unansweredPutIsAbortedNotResent()
{
    HttpTestServer server;
    QVERIFY(server.start());
    // The server takes the request and leaves it unanswered, so the client's own timeout has to
    // end it.
    ScriptedAnswer hang;
    hang.action = ScriptedAnswer::Hang;
    server.enqueue(hang);
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::PassThrough));
    transport::Http http;
    // 200 ms is far below the 5000 ms allowed by finished.wait, so the test sees the abort well
    // before its own wait runs out.
    http.setPutTimeout(200);
    http.setProxy(QStringLiteral("127.0.0.1"), proxy.port());
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendPut(http, server.url("/v1/add"), QStringLiteral("[]"));
    QVERIFY(finished.wait(5000));
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    // Code 0 reports the abort. The client cannot tell whether the server carried out the PUT, so
    // the count has to stay at 1 even though a proxy is set and a direct attempt would be
    // possible.
    QCOMPARE(finished.first().first().toInt(), 0);
    QCOMPARE(server.requestCount(), 1);
}

void TestHttp::failureAfterProxyChangeIsReported()
{
    HttpTestServer server;
    QVERIFY(server.start());
    ScriptedAnswer close;
    close.action = ScriptedAnswer::Close;
    // The delay keeps the request open long enough for the proxy to be set in the meantime.
    close.delayMs = 100;
    server.setDefaultAnswer(close); // the network layer's own retry fails too
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::PassThrough));
    transport::Http http;
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/gone"), "before-proxy");
    // Waits until the server holds the request. If the proxy were set earlier, the request could
    // be routed through it and the test would cover a different case.
    QVERIFY(server.waitForRequests(1));
    // Sent directly; the proxy arrives while the request is in flight.
    http.setProxy(QStringLiteral("127.0.0.1"), proxy.port());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toInt(), 0);
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    // The failed request had gone out directly, so there is no proxy to go round. The failure is
    // reported once, nothing is sent through the new proxy, and the proxy stays configured for
    // later requests.
    QVERIFY(proxy.requests().isEmpty());
    QCOMPARE(http.getNetworkManager()->proxy().port(), proxy.port());
}

void TestHttp::headersOneShotAndPermanent()
{
    HttpTestServer server;
    QVERIFY(server.start());
    transport::Http http;
    // X-SCOPE is set here and again on the first request. The request's own value must win there,
    // and the second request must get "company" again, which shows that a one-shot header does not
    // overwrite the permanent one.
    http.setPermanentHeader("X-SCOPE", "company");
    http.setPermanentHeader("X-AUTH-TYPE", "bearer");
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/a"), "1", {{"X-AUTH-TOKEN", "t1"}, {"X-SCOPE", "once"}});
    sendGet(http, server.url("/b"), "2");
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(server.requestCount(), 2);
    const auto& first = server.requests().at(0);
    const auto& second = server.requests().at(1);
    // HTTP header names do not depend on case, so names set in upper case are looked up here in
    // lower case.
    QCOMPARE(first.headers.value("x-auth-token"), QByteArray("t1"));
    QCOMPARE(first.headers.value("x-scope"), QByteArray("once"));
    QCOMPARE(first.headers.value("x-auth-type"), QByteArray("bearer"));
    QVERIFY(!second.headers.contains("x-auth-token"));
    QCOMPARE(second.headers.value("x-scope"), QByteArray("company"));
}

void TestHttp::chunkedBodyDecodedAcrossReads()
{
    HttpTestServer server;
    QVERIFY(server.start());
    const QByteArray text = QStringLiteral("Grüße – 日本").toUtf8();
    const int cut = text.indexOf("\xe6") + 1; // inside the first three-byte character
    ScriptedAnswer answer;
    // Both cuts fall inside a character. The text is 18 bytes in UTF-8: left(3) ends after the
    // first of the two bytes of ü, and cut is 13, one byte into 日, which takes bytes 12 to 14. The
    // pieces are 3, 10 and 5 bytes long.
    answer.chunks = {text.left(3), text.mid(3, cut - 3), text.mid(cut)};
    // The pause lets the client read the chunks separately; sent back to back they could arrive in
    // one read, and the cuts would go untested.
    answer.chunkDelayMs = 50;
    server.enqueue(answer);
    transport::Http http;
    QSignalSpy answers(&http, &transport::Http::onHttpRequestFinished);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/chunks"), "c");
    QVERIFY(finished.wait(5000));
    // Asks for at least two answers rather than exactly three, since neighbouring chunks may still
    // be read together. A decoder that started afresh with each read would leave replacement
    // characters at the cuts, and the joined text would differ.
    QVERIFY(answers.count() >= 2);
    QCOMPARE(joinedPayloads(answers), QString::fromUtf8(text));
}

void TestHttp::proxyChallengeWithoutUser()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::Challenge));
    transport::Http http;
    http.setProxy(QStringLiteral("127.0.0.1"), proxy.port());
    QSignalSpy challenged(&http, &transport::Http::sigProxyAuthRequired);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/x"), "p");
    QVERIFY(finished.wait(5000));
    // The caller hears of the challenge once, while the proxy may have issued it more than once.
    // The request has also finished by now, so a caller without a login is not left waiting.
    QCOMPARE(challenged.count(), 1);
    QVERIFY(proxy.challenges() >= 1);
}

void TestHttp::proxyCredentialsFromConfig()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::PassThrough));
    proxy.requireCredentials("alice", "s3cret");
    ProxyConfig config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = proxy.port();
    config.user = QStringLiteral("alice");
    config.password = QStringLiteral("s3cret");
    // Marks the two sections whose values are checked below, the user agent and the proxy.
    config.setChangedSection(IHttpConfig::SECTION_USER_AGENT | IHttpConfig::SECTION_PROXY);
    transport::Http http;
    http.applyConfig(config);
    QCOMPARE(http.getUserAgent(), QByteArray("KvTest/1"));
    QSignalSpy challenged(&http, &transport::Http::sigProxyAuthRequired);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/auth"), "a");
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toInt(), 200);
    // The login from the configuration satisfies the proxy within the client, so nobody is asked
    // for credentials and the request reaches the server once.
    QCOMPARE(challenged.count(), 0);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(http.getNetworkManager()->proxy().user(), QStringLiteral("alice"));
}

void TestHttp::certificateNeedsTrustedAuthority()
{
    const auto& certificates = testsupport::TestCertificates::instance();
    // Checked first so that trouble with the certificates shows its own error text instead of
    // appearing later as a failed request.
    QVERIFY2(certificates.valid(), qPrintable(certificates.error));
    HttpTestServer server;
    QVERIFY(server.start(true));
    {
        // This client lives in a scope of its own and the second half creates a new one, so no
        // connection or TLS state from the failed attempt carries over.
        transport::Http http;
        QSignalSpy answers(&http, &transport::Http::onHttpRequestFinished);
        QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
        sendGet(http, server.url("/tls"), "untrusted");
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toInt(), 0);
        // The count of 0 shows that the connection was given up during the TLS handshake, before
        // any HTTP request had been sent to the server.
        QCOMPARE(server.requestCount(), 0);
    }
    QVERIFY(testsupport::TestCertificates::trustByDefault());
    transport::Http http;
    QSignalSpy answers(&http, &transport::Http::onHttpRequestFinished);
    QSignalSpy finished(&http, &transport::Http::sigRequestFinished);
    sendGet(http, server.url("/tls"), "trusted");
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toInt(), 200);
    QCOMPARE(server.requestCount(), 1);
}

KV_TEST_MAIN_CORE(TestHttp)
#include "tst_http.moc"

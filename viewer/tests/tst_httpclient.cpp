// The session-statistics poster against a loopback HTTP(S) server.

#include "foundation/environment/CEnvironment.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestMain.h"
#include "testsupport/LogCapture.h"
#include "viewer/transport/HttpClient.h"

#include <QJsonDocument>
#include <QSignalSpy>

using testsupport::LogCapture;

// Posts a JSON record through HttpClient to a loopback server and checks the boolean that
// signalResponseData reports back, along with what was logged. Each test starts its own server,
// scripts its answer, puts the address and key into the shared CEnvironment through pointAt, and
// only then creates the client and sends. The signal arrives from the event loop, so the spy is
// attached before the send and the test waits on it. A failed exchange still has to produce the
// signal, with false.
class TestHttpClient : public QObject
{
    Q_OBJECT

private:
    void pointAt(const testsupport::HttpTestServer& server)
    {
        // The environment is a singleton that outlives a test, while each test's server has its
        // own address, so this has to run again after every server start.
        CEnvironment::instance()->rmmLoggerUrl = server.url(QStringLiteral("/rd/log")).toString();
        // The header check on rd-api-key repeats this literal; change both together.
        CEnvironment::instance()->rmmLoggerToken = QStringLiteral("c3YjzWprmUiupt2yOZnpLs8tQSQzr8OiVD3wwRnkHcI=");
    }

private slots:
    void answerSaysWhetherAnUpdateIsAvailable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("update");
        QTest::newRow("true") << QByteArray("{\"update\": true}") << true;
        QTest::newRow("false") << QByteArray("{\"update\": false}") << false;
        // Only a JSON true counts: the number 1 and the string "true" both have to come out as
        // false.
        QTest::newRow("number") << QByteArray("{\"update\": 1}") << false;
        QTest::newRow("text") << QByteArray("{\"update\": \"true\"}") << false;
        QTest::newRow("empty object") << QByteArray("{}") << false;
        QTest::newRow("not json") << QByteArray("<html>") << false;
    }

    void answerSaysWhetherAnUpdateIsAvailable()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, update);
        testsupport::HttpTestServer server;
        QVERIFY(server.start());
        server.setDefaultAnswer(testsupport::ScriptedAnswer::withStatus(200, body));
        pointAt(server);
        LogCapture log;
        HttpClient client;
        QSignalSpy answered(&client, &HttpClient::signalResponseData);
        const QJsonObject record{{QStringLiteral("state"), QStringLiteral("connecting")}, {QStringLiteral("n"), 3}};
        client.slotSendEventRequest(record);
        QVERIFY(answered.wait(5000));
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toBool(), update);
        QVERIFY(log.contains(QStringLiteral("Reply received: '%1'").arg(QString::fromUtf8(body))));

        const testsupport::RecordedRequest& request = server.requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/rd/log"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(request.headers.value("rd-api-key"), QByteArray("c3YjzWprmUiupt2yOZnpLs8tQSQzr8OiVD3wwRnkHcI="));
        // The body is compared byte for byte, so the client has to send the indented form; compact
        // JSON with the same content would fail.
        QCOMPARE(request.body, QJsonDocument(record).toJson(QJsonDocument::Indented));
    }

    void httpErrorIsNoUpdate()
    {
        testsupport::HttpTestServer server;
        QVERIFY(server.start());
        // The body claims an update on purpose: a false result then shows that the status 500
        // outweighs what the body says.
        server.setDefaultAnswer(testsupport::ScriptedAnswer::withStatus(500, "{\"update\": true}"));
        pointAt(server);
        LogCapture log;
        HttpClient client;
        QSignalSpy answered(&client, &HttpClient::signalResponseData);
        client.slotSendEventRequest({});
        QVERIFY(answered.wait(5000));
        QCOMPARE(answered.at(0).at(0).toBool(), false);
        QVERIFY(log.contains(QStringLiteral("Reply error:")));
    }

    void untrustedCertificateDropsTheRecord()
    {
        testsupport::HttpTestServer server;
        if (!server.start(true))
            QSKIP("no test certificate");
        server.setDefaultAnswer(testsupport::ScriptedAnswer::withStatus(200, "{\"update\": true}"));
        pointAt(server);
        LogCapture log;
        HttpClient client;
        QSignalSpy answered(&client, &HttpClient::signalResponseData);
        client.slotSendEventRequest({{QStringLiteral("secret"), 1}});
        QVERIFY(answered.wait(5000));
        // wait() returns at the first signal. The extra 200 ms gives a second one, or a late
        // request, time to show up before the counts are checked.
        QTest::qWait(200);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toBool(), false);
        QVERIFY(log.contains(QStringLiteral("ssl error happend")));
        // The handshake fails before any HTTP is sent, so the server must not have seen the record
        // at all.
        QCOMPARE(server.requestCount(), 0);
    }
};

KV_TEST_MAIN_CORE(TestHttpClient)
#include "tst_httpclient.moc"

/*
 * Drives JsTransport from both of its sides: scripts and QML objects call it as "Transport", while
 * the tests call its native methods and spy on its signals. Each test builds its own Bridge, an
 * engine with the transport installed, and lets the event loop turn wherever an answer is due
 * later. Stored settings and the language live outside the bridge, so some effects outlast a test.
 * HTTP requests go to a local server, which also serves as a proxy to prove that refused requests
 * send nothing. Errors counted by the helpers fail the test in cleanup().
 */
#include "foundation/common/JsonText.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/Store.h"
#include "portal/bridge/JsTransport.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QQmlComponent>
#include <QSignalSpy>

#include <memory>

using qmltransport::DeviceDetailDataResponse;
using qmltransport::QmlResponse;
using testsupport::HttpTestServer;

namespace {

// Script and QML errors of the running test; cleanup() fails the test on any.
int scriptErrors = 0;

// A QML engine with the bridge installed as the console installs it.
struct Bridge
{
    // The member order matters: members are destroyed in reverse, so the QML objects go first,
    // then the transport, and the engine they both use goes last.
    QQmlEngine engine;
    // With CppOwnership the engine does not delete the transport, which leaves the unique_ptr as
    // its one owner.
    std::unique_ptr<JsTransport> transport{
        JsTransport::instanceAsJsExtention(engine, nullptr, QQmlEngine::CppOwnership)};
    std::vector<std::unique_ptr<QObject>> objects;

    QJSValue run(const QString& script)
    {
        const QJSValue result = engine.evaluate(script);
        // evaluate() does not throw; a script exception comes back as an error value and would
        // pass unnoticed without this count.
        if (result.isError()) {
            ++scriptErrors;
            qWarning().noquote() << "script error:" << result.toString();
        }
        return result;
    }

    // Runs `body` from a QML object that imports the bridge's types; the
    // object lives as long as the engine.
    bool qml(const QString& body)
    {
        QQmlComponent component(&engine);
        // The text is compiled as given; the URL serves as its name in error messages and as the
        // base for relative paths.
        component.setData(QStringLiteral("import QtQml 2.15\nimport QmlTransportTypes 1.0\n"
                                         "QtObject { Component.onCompleted: { %1 } }")
                              .arg(body)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/snippet.qml")));
        std::unique_ptr<QObject> object(component.create());
        // create() gives null when the text does not compile or the object cannot be built.
        if (!object) {
            ++scriptErrors;
            qWarning().noquote() << component.errorString();
        }
        // A null is stored as well, so back() below tells about this very call.
        objects.push_back(std::move(object));
        return objects.back() != nullptr;
    }
};

// A QML answerer that repeats every answer and also answers an id of its
// own: only the first answer to a call may count.
const char* const ANSWERER =
    "    Transport.portalRequest.connect(function(id, kind, params) {\n"
    "        var data;\n"
    "        if (kind === \"relayUrl\") data = \"https://relay.example/files\";\n"
    "        else if (kind === \"deviceDetails\") data = {device_info: {name: params.token}};\n"
    "        else if (kind === \"takeoverLink\") data = {link: \"hux://\" + params.token, variant: params.variant};\n"
    "        else if (kind === \"toolLink\") data = {link: \"lumov://\" + params.token, tool: params.tool};\n"
    "        Transport.portalResponse(id, {status: 1, code: 1, data: data});\n"
    "        Transport.portalResponse(id, {status: 1, code: 1, data: \"again\"});\n"
    "        Transport.portalResponse(\"no-such-request\", {status: 1, code: 1, data: \"stray\"});\n"
    "    })\n";

// Reads the raw bytes on disk, where a value left in clear would show whatever key it was stored
// under. Empty when the file cannot be opened.
QByteArray settingsFileBytes()
{
    QFile file(settings::openUserStore()->fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The signal's first argument is the answer as JSON text; text that is not an object gives an
// empty one. The spy must already hold an entry at `index`.
QJsonObject answerOf(const QSignalSpy& spy, int index = 0)
{
    return QJsonDocument::fromJson(spy.at(index).at(0).toString().toUtf8()).object();
}

// Type 0 is a GET and type 1 a PUT. Both fixed members are inserted last, so they win over members
// of the same name in `more`.
QString requestText(int type, const QString& url, const QJsonObject& more = {})
{
    QJsonObject request = more;
    request.insert(QStringLiteral("type"), type);
    request.insert(QStringLiteral("url"), url);
    return common::jsonToString(request);
}

} // namespace

class TestJsTransport : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them.
    void initTestCase()
    {
        QVERIFY2(testsupport::TestCertificates::trustByDefault(),
                 qPrintable(testsupport::TestCertificates::instance().error));
    }

    // init() and cleanup() run around each data row, so an error counted in one row is not carried
    // into the next.
    void init() { scriptErrors = 0; }
    void cleanup() { QCOMPARE(scriptErrors, 0); }

    // --- QML calls and the native signals ---

    void qmlCallsGiveNativeSignals_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // RemoteFile is 5, which also shows that the snippet really got ActionType from the
        // imported module.
        QTest::newRow("doRemoteAction") << "Transport.doRemoteAction('t', ActionType.RemoteFile)"
                                        << QByteArray("sigRemoteAction(QString,QmlTransportTypes::ActionType)")
                                        << QVariantList{"t", 5};
        // The script passes a boolean, but the signal carries text: true arrives as "true".
        QTest::newRow("jsEvent") << "Transport.jsEvent('ShowAboutDialog', true)"
                                 << QByteArray("onJsEvent(QString,QString)")
                                 << QVariantList{"ShowAboutDialog", "true"};
        QTest::newRow("jsQuitApp") << "Transport.jsQuitApp()" << QByteArray("onCloseApplication()") << QVariantList{};
        QTest::newRow("jsRequestForLogout")
            << "Transport.jsRequestForLogout()" << QByteArray("logoutRequested()") << QVariantList{};
        QTest::newRow("jsCalcHmac") << "Transport.jsCalcHmac('r1', 'm')" << QByteArray("onJsCalcHmac(QString,QString)")
                                    << QVariantList{"r1", "m"};
        QTest::newRow("jsLog") << "Transport.jsLog(2, '{\"a\":1}')" << QByteArray("onJsLog(int,QString)")
                               << QVariantList{2, "{\"a\":1}"};
        QTest::newRow("jsOpen") << "Transport.jsOpen('showAboutDialog', 'v', 'tok')"
                                << QByteArray("onJsOpen(QString,QString,QString)")
                                << QVariantList{"showAboutDialog", "v", "tok"};
    }

    void qmlCallsGiveNativeSignals()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        Bridge bridge;
        // The "2" is the prefix that the SIGNAL() macro puts before a signature, and the text form
        // of QSignalSpy needs it. A signature without a matching signal makes the spy invalid.
        QSignalSpy spy(bridge.transport.get(), QByteArray("2" + signal).constData());
        QVERIFY(spy.isValid());
        QVERIFY(bridge.qml(call));
        // No event loop runs in between, so the signal must be emitted inside the call itself.
        QCOMPARE(spy.count(), 1);
        // For a signal without arguments this is the whole check, since the loop below does not
        // run.
        QCOMPARE(spy.first().size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i) {
            const QVariant actual = spy.first().at(i);
            // The row's own type picks the comparison: the action arrives as an enum value and is
            // compared by its number.
            if (arguments.at(i).type() == QVariant::Int)
                QCOMPARE(actual.toInt(), arguments.at(i).toInt());
            else
                QCOMPARE(actual.toString(), arguments.at(i).toString());
        }
    }

    // The flags are script source pasted into the call, which is why the plain text carries its
    // own quotes.
    void eventFlagAsText_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("text");
        QTest::newRow("false") << "false" << "false";
        QTest::newRow("integer") << "3" << "3";
        QTest::newRow("negative") << "-7" << "-7";
        QTest::newRow("fraction") << "2.5" << "2.5";
        QTest::newRow("text") << "'plain'" << "plain";
        // Objects and arrays become compact JSON, without spaces between the members.
        QTest::newRow("object") << "{a: 1, b: 'x'}" << R"({"a":1,"b":"x"})";
        QTest::newRow("array") << "[1, 'x']" << R"([1,"x"])";
        // Both undefined and null give an empty text, not the words "undefined" or "null".
        QTest::newRow("undefined") << "undefined" << "";
        QTest::newRow("null") << "null" << "";
    }

    void eventFlagAsText()
    {
        QFETCH(QString, flag);
        QFETCH(QString, text);
        Bridge bridge;
        QSignalSpy spy(bridge.transport.get(), &JsTransport::onJsEvent);
        bridge.run(QStringLiteral("Transport.jsEvent('UserLoggedIn', %1)").arg(flag));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(1).toString(), text);
    }

    void actionOutsideTheTableIsDropped()
    {
        Bridge bridge;
        QSignalSpy spy(bridge.transport.get(), &JsTransport::sigRemoteAction);
        // 7 and -1 are the nearest numbers outside the range 0 to 6.
        bridge.run(QStringLiteral("Transport.doRemoteAction('t', 7); Transport.doRemoteAction('t', -1)"));
        QCOMPARE(spy.count(), 0);
        // The lowest valid number gets through, which proves that the spy would have seen the two
        // calls above.
        bridge.run(QStringLiteral("Transport.doRemoteAction('t', 0)"));
        QCOMPARE(spy.count(), 1);
    }

    void productName()
    {
        Bridge bridge;
        QCOMPARE(bridge.run(QStringLiteral("Transport.strProductName")).toString(),
                 QStringLiteral("Orvane Remote Control"));
    }

    // --- the ciphered store ---

    void storedValuesAreCiphered_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("short") << "k" << "v";
        // The slash must stay part of the key, below the bridge's own group.
        QTest::newRow("key with a group") << "loginHistory/v4" << "{\"v\":4,\"data\":{\"Q8\":{}}}";
        // The Japanese characters do not fit into Latin-1, so a conversion to it on the way in or
        // out would lose them.
        QTest::newRow("not Latin-1") << "AppState" << QString::fromUtf8("Zürich – 東京");
    }

    void storedValuesAreCiphered()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Bridge bridge;
        // Written from the native side and read back by a script, so both entrances must agree on
        // key and cipher.
        bridge.transport->setValue(key, value);
        QCOMPARE(bridge.run(QStringLiteral("Transport.getValue('%1')").arg(key)).toString(), value);
        // In the bridge's own group, and never in clear.
        const auto store = settings::openUserStore();
        // Reads past the bridge to see what is really stored.
        const QString stored = store->value(QStringLiteral("QmlValues/") + key).toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(stored != value);
        // The bare key must not exist, or values set from QML could mix with the settings of the
        // native side.
        QVERIFY(!store->contains(key));
        // A single character such as "v" can occur in the file by chance, so only longer values
        // are searched for.
        if (value.size() > 1)
            QVERIFY(!settingsFileBytes().contains(value.toUtf8()));
        // A key that was never set reads as an empty text and is no script error.
        QCOMPARE(bridge.run(QStringLiteral("Transport.getValue('never-set')")).toString(), QString());
    }

    void authDataRoundTrips()
    {
        Bridge bridge;
        bridge.run(QStringLiteral(
            "Transport.setAuthData({companySubDomain: 'acme', ssoToken: 'sso-secret-2931', isLoggedIn: true})"));
        QCOMPARE(bridge.run(QStringLiteral("Transport.getAuthData().ssoToken")).toString(),
                 QStringLiteral("sso-secret-2931"));
        // A ConfigData made apart from the bridge sees the same value, so both sides share the
        // stored data.
        QCOMPARE(settings::ConfigData().getAuthData().value("companySubDomain").toString(), QStringLiteral("acme"));
        // Both the token and the plain company name must be unreadable in the file, not only the
        // obvious secret.
        QVERIFY(!settingsFileBytes().contains("sso-secret-2931"));
        QVERIFY(!settingsFileBytes().contains("acme"));
    }

    void noStoredValueIsLogged()
    {
        // Capturing starts before the bridge exists, and the inner block ends the bridge before
        // the check, so messages from its construction and destruction count too.
        testsupport::LogCapture log;
        {
            Bridge bridge;
            // The last call has an empty key, so whatever is logged for such a key must not quote
            // the value either.
            bridge.run(QStringLiteral("Transport.setValue('k', 'value-secret-5517');"
                                      "Transport.getValue('k');"
                                      "Transport.setAuthData({ssoToken: 'sso-secret-6612'});"
                                      "Transport.getAuthData();"
                                      "Transport.setValue('', 'value-secret-5517');"));
        }
        // Both test values contain "secret-", so one search covers them.
        QVERIFY(!log.contains(QStringLiteral("secret-")));
    }

    // --- the portal's remote-control configuration ---

    void remoteControlConfiguration_data()
    {
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<int>("reconnects");
        QTest::newRow("new XMPP host") << R"({"xmpp":{"host":"h2","domain":"d2","port":5333,"tlsMode":1}})" << 1;
        // Builds on the row before: the bridge is new for each row, so h2, d2 and 5333 count as
        // unchanged only because that row has already set them. Keep the two in this order.
        QTest::newRow("the same XMPP options again") << R"({"xmpp":{"host":"h2","domain":"d2","port":5333}})" << 0;
        // A configuration without an "xmpp" member must leave the connection alone.
        QTest::newRow("log collector only") << R"({"mirvak":{"token":"x"}})" << 0;
        QTest::newRow("nothing") << "{}" << 0;
    }

    void remoteControlConfiguration()
    {
        QFETCH(QString, configuration);
        QFETCH(int, reconnects);
        Bridge bridge;
        QSignalSpy spy(bridge.transport.get(), &JsTransport::onJsEvent);
        // JSON is also a valid script object literal, so the row's text can be pasted in as the
        // argument.
        bridge.run(QStringLiteral("Transport.configureRemoteControl(%1)").arg(configuration));
        QCOMPARE(spy.count(), reconnects);
        // qAsConst keeps the range loop from detaching the spy's list.
        for (const QList<QVariant>& event : qAsConst(spy)) {
            QCOMPARE(event.at(0).toString(), QStringLiteral("XmppReconnect"));
            QCOMPARE(event.at(1).toString(), QString());
        }
    }

    // --- native portal calls answered from QML ---

    void everyPortalCallIsAnsweredOnce()
    {
        // The results are declared before the bridge so that they outlive it. Calls still pending
        // when the bridge is destroyed get their callbacks then, and these write to the captured
        // variables.
        QString relay;
        int relayCalls = 0;
        QString detailsName;
        int detailsCalls = 0;
        QJsonObject takeover;
        int takeoverCalls = 0;
        QJsonObject tool;
        int toolCalls = 0;
        Bridge bridge;
        // The answerer connects before the first call, so no request can be emitted without a
        // listener.
        QVERIFY(bridge.qml(QString::fromUtf8(ANSWERER)));
        JsTransport& transport = *bridge.transport;
        transport.relayUrl([&](const QString& url) {
            ++relayCalls;
            relay = url;
        });
        // The answerer puts each token into its answer. With a token of its own for each device
        // call, an answer that reached the wrong callback would show.
        transport.deviceDetails(QStringLiteral("dev-7"), [&](DeviceDetailDataResponse& response) {
            ++detailsCalls;
            detailsName = response.isValid() && response.record() ? response.record()->name : QString();
        });
        transport.takeoverLink(QStringLiteral("dev-8"), 3, [&](const QmlResponse& response) {
            ++takeoverCalls;
            takeover = response.isValid() ? response.data().toObject() : QJsonObject();
        });
        transport.toolLink(QStringLiteral("dev-9"), 1, [&](const QmlResponse& response) {
            ++toolCalls;
            tool = response.isValid() ? response.data().toObject() : QJsonObject();
        });
        // Never inside the call itself.
        QCOMPARE(relayCalls + detailsCalls + takeoverCalls + toolCalls, 0);

        // Turns the event loop until all four have answered; the sum alone does not tell who did,
        // so each count is checked below.
        QTRY_COMPARE(relayCalls + detailsCalls + takeoverCalls + toolCalls, 4);
        // The answerer replies twice to each id; the extra time lets a wrongly accepted second
        // answer show up in the counts.
        QTest::qWait(50);
        QCOMPARE(relayCalls, 1);
        QCOMPARE(detailsCalls, 1);
        QCOMPARE(takeoverCalls, 1);
        QCOMPARE(toolCalls, 1);
        // The second answer carries "again", so this value also shows that the first one won.
        QCOMPARE(relay, QStringLiteral("https://relay.example/files"));
        QCOMPARE(detailsName, QStringLiteral("dev-7"));
        QCOMPARE(takeover.value("link").toString(), QStringLiteral("hux://dev-8"));
        // The variant went out as an int and came back through script as a number, so 3 must
        // survive the round trip.
        QCOMPARE(takeover.value("variant").toInt(), 3);
        QCOMPARE(tool.value("link").toString(), QStringLiteral("lumov://dev-9"));
        QCOMPARE(tool.value("tool").toInt(), 1);
    }

    void unansweredCallTimesOut()
    {
        int calls = 0;
        // Starts as true, so the check below passes only if the callback really received an
        // invalid response.
        bool valid = true;
        Bridge bridge;
        // Replaces the default of 30000 ms to keep the test short. No answerer is connected, so
        // the time must run out.
        bridge.transport->setPortalRequestTimeout(200);
        QSignalSpy requests(bridge.transport.get(), &JsTransport::portalRequest);
        bridge.transport->toolLink(QStringLiteral("dev-1"), 2, [&](const QmlResponse& response) {
            ++calls;
            valid = response.isValid();
        });
        // The request is emitted on a later turn of the event loop, not inside toolLink().
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(1).toString(), QStringLiteral("toolLink"));
        // The limit is far above the 200 ms timeout, so a slow machine does not fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        QVERIFY(!valid);
        // A late answer finds nobody waiting.
        bridge.transport->portalResponse(requests.first().at(0).toString(),
                                         QJsonObject{{"status", 1}, {"code", 1}, {"data", QJsonObject()}});
        // Longer than the timeout, so neither the late answer nor a timer that is still running
        // could call back unseen.
        QTest::qWait(300);
        QCOMPARE(calls, 1);
    }

    void pendingCallsAreAnsweredWhenTheBridgeGoes()
    {
        int relayCalls = 0;
        // Starts with a text that no answer gives, so an empty result proves that the callback has
        // written it.
        QString relay = QStringLiteral("unset");
        int detailsCalls = 0;
        bool detailsValid = true;
        {
            Bridge bridge;
            bridge.transport->relayUrl([&](const QString& url) {
                ++relayCalls;
                relay = url;
            });
            bridge.transport->deviceDetails(QStringLiteral("dev-2"), [&](DeviceDetailDataResponse& response) {
                ++detailsCalls;
                // Ends up false only when the response is invalid and its record, if there is one,
                // is invalid too.
                detailsValid = response.isValid() || (response.record() && response.record()->valid);
            });
            // Lets the event loop turn so that the requests can go out; without an answerer both
            // stay pending.
            QTest::qWait(20);
            QCOMPARE(relayCalls + detailsCalls, 0);
        }
        // No event loop has run since the block ended, so the callbacks must have come from the
        // destruction of the bridge itself.
        QCOMPARE(relayCalls, 1);
        QCOMPARE(relay, QString());
        QCOMPARE(detailsCalls, 1);
        QVERIFY(!detailsValid);
        // Gives a leftover timer or queued call the time to show; each callback may run only once.
        QTest::qWait(50);
        QCOMPARE(relayCalls + detailsCalls, 2);
    }

    // --- HTTP requests of the QML code ---

    void getReachesTheServer_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("https") << true;
        // Plain HTTP is accepted for the local machine; for remote hosts it is refused, as
        // refusedRequests() checks.
        QTest::newRow("http to loopback") << false;
    }

    void getReachesTheServer()
    {
        QFETCH(bool, tls);
        // Declared before the bridge, so the server is still there while the bridge is being
        // destroyed.
        HttpTestServer server;
        QVERIFY(server.start(tls));
        server.setDefaultAnswer(testsupport::ScriptedAnswer::withStatus(200, "{\"model\":{}}"));
        Bridge bridge;
        QSignalSpy answers(bridge.transport.get(), &JsTransport::jsHttpResponse);
        // X-AUTH-TYPE is a JSON number here and must still go out as a header, with the text "2".
        const QString request =
            requestText(0, server.url("/api/rest/v1/configuration/remote-control").toString(),
                        {{"requestId", "r-1"}, {"headers", QJsonObject{{"X-SCOPE", "acme"}, {"X-AUTH-TYPE", 2}}}});
        // Handing the text over as a global property avoids quoting JSON inside a script.
        bridge.engine.globalObject().setProperty("requestText", request);
        bridge.run(QStringLiteral("Transport.jsHttpRequest(requestText)"));
        QVERIFY(server.waitForRequests(1, 10000));
        const auto& recorded = server.requests().first();
        QCOMPARE(recorded.method, QByteArray("GET"));
        QCOMPARE(recorded.path, QByteArray("/api/rest/v1/configuration/remote-control"));
        // The name was sent as X-SCOPE and is looked up in lower case; header names do not depend
        // on case.
        QCOMPARE(recorded.headers.value("x-scope"), QByteArray("acme"));
        QCOMPARE(recorded.headers.value("x-auth-type"), QByteArray("2"));
        // The server has the request before the client has the answer, so this needs a wait of its
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(answers.count() >= 1, 10000);
        const QJsonObject answer = answerOf(answers);
        QCOMPARE(answer.value("requestId").toString(), QStringLiteral("r-1"));
        QCOMPARE(answer.value("code").toInt(), 200);
        // The payload comes back as the unparsed text of the body, although it is JSON itself.
        QCOMPARE(answer.value("payload").toString(), QStringLiteral("{\"model\":{}}"));
    }

    void putDeliversItsPayload()
    {
        HttpTestServer server;
        QVERIFY(server.start(true));
        Bridge bridge;
        // Called from the native side, so this covers the request without the script layer.
        bridge.transport->jsHttpRequest(
            requestText(1, server.url("/upload").toString(), {{"payload", "hello-body"}, {"requestId", "r-2"}}));
        QVERIFY(server.waitForRequests(1, 10000));
        QCOMPARE(server.requests().first().method, QByteArray("PUT"));
        // The body is the bare payload, without the JSON around it or quotes.
        QCOMPARE(server.requests().first().body, QByteArray("hello-body"));
    }

    void refusedRequests_data()
    {
        QTest::addColumn<QString>("request");
        // Neither a file nor a resource may be read through a call meant for HTTP.
        QTest::newRow("local file") << requestText(0, "file:///etc/passwd", {{"requestId", "r-3"}});
        QTest::newRow("resource") << requestText(0, "qrc:/main.qml", {{"requestId", "r-3"}});
        QTest::newRow("remote http") << requestText(0, "http://example.org/x", {{"requestId", "r-3"}});
        QTest::newRow("remote http PUT") << requestText(1, "http://example.org/x", {{"requestId", "r-3"}});
        // The host only begins with the loopback address and belongs to example.org, so comparing
        // the start of the name is not enough.
        QTest::newRow("loopback name as a label")
            << requestText(0, "http://127.0.0.1.example.org/x", {{"requestId", "r-3"}});
        // What stands before the @ is the user part; the host is example.org.
        QTest::newRow("user part naming loopback")
            << requestText(0, "http://127.0.0.1@example.org/x", {{"requestId", "r-3"}});
        // The address itself is https, so the refusal must come from the type 7.
        QTest::newRow("unknown type") << requestText(7, "https://example.org/x", {{"requestId", "r-3"}});
        QTest::newRow("not JSON") << "GET https://example.org/x";
    }

    void refusedRequests()
    {
        QFETCH(QString, request);
        // Everything the bridge sent over HTTP would reach this proxy.
        HttpTestServer proxy;
        QVERIFY(proxy.start());
        // The proxy applies to the whole application and is set before the bridge exists, so its
        // network access finds it in place.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port()));
        Bridge bridge;
        QSignalSpy answers(bridge.transport.get(), &JsTransport::jsHttpResponse);
        bridge.transport->jsHttpRequest(request);
        QCOMPARE(answers.count(), 0); // answered on a later turn
        // A refusal is answered like any other request, so a script waiting for its id is not left
        // hanging.
        QTRY_COMPARE(answers.count(), 1);
        // Time for a second answer or a connection to the proxy to show before the counts are
        // checked.
        QTest::qWait(200);
        // Reset ahead of the checks below, since a failing one returns at once and would leave the
        // proxy set for later tests.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(proxy.requestCount(), 0);
        const QJsonObject answer = answerOf(answers);
        // The row that is not JSON has no id to give back.
        if (request.startsWith('{'))
            QCOMPARE(answer.value("requestId").toString(), QStringLiteral("r-3"));
        // Code 0 is no HTTP status, so together with the error text it tells a refusal from a
        // server's answer.
        QCOMPARE(answer.value("code").toInt(), 0);
        QVERIFY(!answer.value("error").toString().isEmpty());
        QCOMPARE(answer.value("payload").toString(), QString());
    }

    // --- application settings ---

    void readingAppSettingsIsLogged()
    {
        Bridge bridge;
        // Announces the expected message; the test fails if it does not come. The pattern fixes
        // the start only, as the rest depends on the settings.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^getAppSettings: \\{\"Language\""));
        QVERIFY(bridge.run(QStringLiteral("Transport.appSettings.Language.languages.length")).toInt() > 1);
    }

    void writingAppSettings_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("emitted");
        // The order in the list counts: the change is announced before the restart is asked for.
        QTest::newRow("a changed language")
            << "{Language: {current: 7}}" << QStringList{"appSettingsChanged", "onRestartApplication"};
        QTest::newRow("no language") << "{Proxy: {}}" << QStringList{};
        // A current value of 0 means that nothing was chosen and must not trigger a restart.
        QTest::newRow("no language chosen") << "{Language: {current: 0}}" << QStringList{};
    }

    void writingAppSettings()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, emitted);
        Bridge bridge;
        // One list takes the names from both signals, which keeps their order; two separate spies
        // would give only the counts.
        QStringList order;
        connect(bridge.transport.get(), &JsTransport::appSettingsChanged, this,
                [&](const QJsonObject&) { order << "appSettingsChanged"; });
        connect(bridge.transport.get(), &JsTransport::onRestartApplication, this,
                [&] { order << "onRestartApplication"; });
        bridge.run(QStringLiteral("Transport.appSettings = %1").arg(settings));
        QCOMPARE(order, emitted);
        // Checked only where a change was expected, since the other rows leave the language as
        // they found it.
        if (!emitted.isEmpty())
            QCOMPARE(Localizer::instance()->currentLanguageId(), 7);
    }

    void settingsThatNeedARestart_data()
    {
        QTest::addColumn<bool>("needReboot");
        QTest::newRow("restart") << true;
        QTest::newRow("no restart") << false;
    }

    void settingsThatNeedARestart()
    {
        QFETCH(bool, needReboot);
        Bridge bridge;
        QSignalSpy restarts(bridge.transport.get(), &JsTransport::onRestartApplication);
        bridge.transport->appSettingsConfigured(needReboot);
        // Called with true in both rows and yet adds no restart, so the count depends on the
        // application settings alone: 1 with the flag, 0 without.
        bridge.transport->proxySettingsConfigured(true);
        QCOMPARE(restarts.count(), needReboot ? 1 : 0);
    }
};

KV_TEST_MAIN_GUI(TestJsTransport)
#include "tst_jstransport.moc"

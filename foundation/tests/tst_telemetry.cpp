/*
 * Checks what the telemetry loggers emit and how the senders carry it on. The logger cases call
 * process-wide instances and catch the emitted JSON on the spot, so a case that changes fields or
 * switches a logger off has to undo it. The network cases register a hand-driven provider with a
 * NetworkLogSender and read the requests that arrive at a loopback server. Options and events go
 * from provider to sender by signal, wait in a queue there, and leave as a JSON array when a flush
 * asks for a pass. The sender works on its own thread, hence the waits between steps.
 */
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/IpcLogSender.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/NetworkLogSender.h"
#include "foundation/telemetry/RmmLogger.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace telemetry;
using testsupport::HttpTestProxy;
using testsupport::HttpTestServer;
using testsupport::ScriptedAnswer;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// A provider the tests drive by hand.
class TestProvider : public internal::LogProvider
{
    Q_OBJECT
public:
    // Passes the options on untouched, whereas the real loggers translate theirs first, as
    // optionsTranslation() shows.
    void setOptions(const QJsonObject& options) override { emit sendOptions(getId(), options); }
    // Numbers the events from `first`, so that a test can tell order, loss and repetition from the
    // bodies: send(1, 10) emits just {"n":10}.
    void send(int count, int first = 0)
    {
        for (int i = 0; i < count; ++i)
            emit sendEvent(getId(), QJsonObject{{"n", first + i}});
    }
    // Only asks for a pass; the request leaves later on the sender's thread, so callers wait for
    // the server. One flush sends one batch, not the whole queue.
    void flush() { emit flushQueues(); }
};

// Events a logger emits, caught on the calling thread.
struct EventCatcher
{
    explicit EventCatcher(internal::LogProvider& provider)
    {
        // The direct connection runs the lambda inside the emit, so an event is in the list when
        // sendMessage() returns and no event loop is needed.
        QObject::connect(&provider, &internal::LogProvider::sendEvent, &context,
                         [this](internal::LogProvider::_id, QJsonObject event) { events << event; },
                         Qt::DirectConnection);
        QObject::connect(&provider, &internal::LogProvider::sendOptions, &context,
                         [this](internal::LogProvider::_id, QJsonObject o) { options << o; }, Qt::DirectConnection);
    }
    // Receiver of both connections. The loggers outlive a catcher, and the destruction of this
    // object ends the connections that point into it. It also makes the struct impossible to copy,
    // which the captured `this` relies on.
    QObject context;
    QList<QJsonObject> events;
    QList<QJsonObject> options;
};

// A body that is not a JSON array comes back as an empty array, so a malformed request shows up as
// a wrong size.
QJsonArray bodyOf(const testsupport::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).array();
}

// Options that keep the timer out of the way: passes run on flush only.
QJsonObject endpoint(const QUrl& url, const QJsonObject& more = {})
{
    QJsonObject options = more;
    // Inserted after the copy, so these two keys win over the same keys in `more`.
    options.insert("url", url.toString());
    // One hour in milliseconds, longer than any case runs.
    options.insert("dbg_force_timer_interval", 3600000);
    return options;
}

// Global options with a loopback proxy that may be gone around.
QJsonObject proxyWithFallback(quint16 port, int fallbackTimeoutMs)
{
    // The timeout decides how long a provider stays off the proxy after a failure: 300000 ms
    // outlasts a test, 50 ms lets it return within one.
    return {{"proxy", QJsonObject{{"enabled", true},
                                  {"host", "127.0.0.1"},
                                  {"port", port},
                                  {"user", ""},
                                  {"password", ""},
                                  {"fallback", true},
                                  {"fallbackTimeout", fallbackTimeoutMs}}}};
}

} // namespace

// The slots run in the order declared here. firstPriorityIsOne() stands first because it expects
// priority 1 on its first message, and the logger instance is shared with the cases after it.
class TestTelemetry : public QObject
{
    Q_OBJECT

private slots:
    // Loggers and envelope.
    void firstPriorityIsOne();
    void fieldPrecedence();
    void auditCreatedAtIncreases();
    void auditSearchTexts();
    void resetAndDefaults();
    void optionsTranslation();
    void shutdownSilencesLoggers();
    void ipcSenderForwardsKnownProviders();

    // Sender against a loopback endpoint.
    void batchesOf64();
    void method_data();
    void method();
    void eventDuringFlightWaits();
    void resendByStatus_data();
    void resendByStatus();
    void refusingProxyFallsBackDirect();
    void fallbackRevertsAfterTimeout();
    void newUrlDropsQueue();
    void queueCapDropsOldest();
    void unregisteredProviderIsIgnored();
    void collectorLoggerPostsEnvelope();
    void shutdownBoundedWithEndpointHanging();
};

void TestTelemetry::firstPriorityIsOne()
{
    auto& logger = mirvak::MirvakLogger::instance();
    logger.setData({"ORVANE", "Orvane Remote Control", "ZevoruRareziz", "1.0", "user", "host-1", ""});
    EventCatcher catcher(logger);
    logger.info(QStringLiteral("login"), QStringLiteral("portal"));
    // Here the caller brings its own priority and type, and both must replace what the logger
    // would fill in.
    logger.sendMessage(QJsonObject{{"priority", 99}, {"type", "custom"}});
    QCOMPARE(catcher.events.size(), 2);
    const QJsonObject envelope = catcher.events.at(0);
    const QJsonObject keyValue = envelope.value("keyValue").toObject();
    QCOMPARE(keyValue.value("priority").toInt(), 1);
    QCOMPARE(keyValue.value("name").toString(), QStringLiteral("login"));
    QCOMPARE(keyValue.value("category").toString(), QStringLiteral("portal"));
    QCOMPARE(keyValue.value("type").toString(), QStringLiteral("info"));
    QCOMPARE(keyValue.value("src_host").toString(), QStringLiteral("host-1"));
    QCOMPARE(keyValue.value("co_4label").toString(), QStringLiteral("device_os"));
    // The two times must be equal, so they have to come from one reading of the clock.
    QCOMPARE(envelope.value("time"), keyValue.value("agent_time"));
    QCOMPARE(envelope.value("source").toString(), QStringLiteral("Default"));
    QCOMPARE(envelope.value("vendor").toString(), QStringLiteral("ORVANE"));
    // toString() gives an empty string for a missing key too, so this holds whether "log" is empty
    // or absent.
    QCOMPARE(envelope.value("log").toString(), QString());
    const QJsonObject second = catcher.events.at(1).value("keyValue").toObject();
    QCOMPARE(second.value("priority").toInt(), 99);
    QCOMPARE(second.value("type").toString(), QStringLiteral("custom"));
}

// The two loggers settle a clash in opposite ways: for the collector the caller's value replaces
// the logger's field, for the audit logger the field set on the logger wins.
void TestTelemetry::fieldPrecedence()
{
    auto& collector = mirvak::MirvakLogger::instance();
    collector.setEventFields({{"componentType", 2}, {"mine", "logger"}});
    EventCatcher collectorEvents(collector);
    collector.sendMessage({{"mine", "caller"}});
    QCOMPARE(collectorEvents.events.first().value("keyValue").toObject().value("mine").toString(),
             QStringLiteral("caller"));
    QCOMPARE(collectorEvents.events.first().value("keyValue").toObject().value("componentType").toInt(), 2);
    collector.resetEventFields({"componentType", "mine"});

    auto& audit = audit::AuditLogger::instance();
    audit.setEventFields({{"userName", "logger"}});
    EventCatcher auditEvents(audit);
    audit.sendMessage({{"userName", "caller"}, {"objectType", 1}});
    QCOMPARE(auditEvents.events.first().value("userName").toString(), QStringLiteral("logger"));
    QCOMPARE(auditEvents.events.first().value("objectType").toInt(), 1);
    // An empty list clears the audit logger's fields altogether; the collector above had to name
    // its fields, since an empty list leaves them in place.
    audit.resetEventFields({});
}

void TestTelemetry::auditCreatedAtIncreases()
{
    auto& audit = audit::AuditLogger::instance();
    audit.initialize();
    EventCatcher catcher(audit);
    for (int i = 0; i < 200; ++i)
        audit.sendMessage({{"objectId", i}});
    QCOMPARE(catcher.events.size(), 200);
    // The 200 records come from one tight loop, in which plain clock readings could repeat. Each
    // value must still be greater than the one before.
    qint64 previous = 0;
    for (const QJsonObject& record : catcher.events) {
        // JSON numbers are doubles, exact for integers up to 2^53. toInt() would return its
        // default for a value beyond the int range.
        const qint64 createdAt = qint64(record.value("createdAt").toDouble());
        QVERIFY2(createdAt > previous, qPrintable(QString::number(createdAt)));
        previous = createdAt;
    }
}

void TestTelemetry::auditSearchTexts()
{
    // The entries are listed against their "order" values on purpose. The text starts with Size
    // (0), its value 10 and its raw pair "unit MB", then Mode (1) with true written as "enable".
    // Lost, with order 7 among three entries, does not appear.
    const QJsonObject extraInfo{
        {"a", QJsonObject{{"label", "Mode"}, {"value", true}, {"order", 1}}},
        {"b", QJsonObject{{"label", "Size"}, {"value", 10}, {"order", 0}, {"raw", QJsonObject{{"unit", "MB"}}}}},
        {"c", QJsonObject{{"label", "Lost"}, {"value", "x"}, {"order", 7}}},
    };
    auto& audit = audit::AuditLogger::instance();
    EventCatcher catcher(audit);
    audit.sendMessage({{"extraInfo", extraInfo},
                       {"oldValue", QJsonObject{{"k1", "old"}, {"k2", "text"}}},
                       {"newValue", QJsonObject{}}});
    const QJsonObject record = catcher.events.first();
    QCOMPARE(record.value("extraInfoSearch").toString(), QStringLiteral("Size 10 unit MB Mode enable"));
    // Only the values are joined here; the keys k1 and k2 stay out.
    QCOMPARE(record.value("oldValueSearch").toString(), QStringLiteral("old text"));
    // An empty object adds no search key at all, rather than an empty text.
    QVERIFY(!record.contains("newValueSearch"));
}

void TestTelemetry::resetAndDefaults()
{
    auto& collector = mirvak::MirvakLogger::instance();
    auto& audit = audit::AuditLogger::instance();
    collector.setEventFields({{"keep", 1}});
    audit.setEventFields({{"gone", 1}});
    // The same call has two outcomes: with an empty list the collector keeps its field and the
    // audit logger loses it.
    collector.resetEventFields({});
    audit.resetEventFields({});
    QCOMPARE(collector.eventField("keep"), QJsonValue(1));
    QCOMPARE(audit.eventField("gone"), QJsonValue(QJsonValue::Null));
    // An unknown field reads as a string value from the collector but as JSON null from the other
    // two loggers, so callers cannot test for it in one way.
    QCOMPARE(collector.eventField("none"), QJsonValue(QString()));
    QCOMPARE(rmm::RmmLogger::instance().eventField("none"), QJsonValue(QJsonValue::Null));
    // The instance is shared, so the field kept above is removed by name for the cases that
    // follow.
    collector.resetEventFields({"keep"});
}

void TestTelemetry::optionsTranslation()
{
    auto& collector = mirvak::MirvakLogger::instance();
    EventCatcher collectorOptions(collector);
    collector.setOptions({{"url", "http://x/eventlogcollector/insert"}, {"enabled", true}, {"user-agent", 5}});
    const QJsonObject header = collectorOptions.options.first().value("request_header").toObject();
    // The whole header is compared, so the number given as "user-agent" must leave no trace in it.
    QCOMPARE(header, (QJsonObject{{"tokenParam", ""}}));
    QCOMPARE(collectorOptions.options.first().value("url").toString(), QStringLiteral("http://x/eventlogcollector/insert"));

    auto& stats = rmm::RmmLogger::instance();
    EventCatcher statsOptions(stats);
    stats.setOptions({{"url", "http://y/rd/log"}, {"method", "post"}, {"token", "k"}, {"user-agent", "UA"}, {"extra", 1}});
    // Comparing the whole object also shows that "extra" is dropped, and that the token and user
    // agent move into request_header instead of staying at the top level.
    QCOMPARE(statsOptions.options.first(),
             (QJsonObject{{"url", "http://y/rd/log"},
                          {"method", "post"},
                          {"request_header",
                           QJsonObject{{"rd-api-key", "k"}, {"Content-Type", "application/json"}, {"User-Agent", "UA"}}}}));
}

void TestTelemetry::shutdownSilencesLoggers()
{
    auto& collector = mirvak::MirvakLogger::instance();
    auto& audit = audit::AuditLogger::instance();
    auto& stats = rmm::RmmLogger::instance();
    EventCatcher a(collector), b(audit), c(stats);
    // Shutting down asks for one last flush, so events already queued still get their chance to go
    // out. collectorLoggerPostsEnvelope() depends on this.
    QSignalSpy flushed(&collector, &internal::LogProvider::flushQueues);
    collector.shutdown();
    audit.shutdown();
    stats.shutdown();
    QCOMPARE(flushed.count(), 1);
    // Messages after the shutdown end in the logger itself: no signal is emitted, so a sender
    // would not see them either.
    collector.sendMessage({{"x", 1}});
    collector.sendRawMessage({{"x", 1}});
    audit.sendMessage({{"x", 1}});
    stats.sendMessage({{"x", 1}});
    QVERIFY(a.events.isEmpty() && b.events.isEmpty() && c.events.isEmpty());
    QVERIFY(!collector.isInitialized());
    // Switched on again for the tests that follow.
    collector.setOptions({{"enabled", true}});
    audit.setOptions({{"enabled", true}});
    stats.setOptions({{"enabled", true}});
}

// The sender's slots are called directly, without connections or threads. Of the three calls one
// yields a command: an event needs a command name set for its provider, and options are not
// forwarded even for a known one.
void TestTelemetry::ipcSenderForwardsKnownProviders()
{
    IpcLogSender sender;
    TestProvider known, unknown;
    sender.setCommandName(known.getId(), QStringLiteral("LOG_EVENT"));
    QSignalSpy ready(&sender, &IpcLogSender::commandDataReady);
    sender.onSendEvent(unknown.getId(), {{"n", 1}});
    sender.onSendOptions(known.getId(), {{"url", "x"}});
    sender.onSendEvent(known.getId(), {{"n", 2}});
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).toString(), QStringLiteral("LOG_EVENT"));
    // The payload is compact JSON, without spaces or a line break.
    QCOMPARE(ready.first().at(1).toByteArray(), QByteArray("{\"n\":2}"));
}

void TestTelemetry::batchesOf64()
{
    HttpTestServer server;
    QVERIFY(server.start());
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    provider.setOptions(endpoint(server.url("/eventlogcollector/insert")));
    provider.send(150);
    // 150 events need three passes: 64, 64 and the remaining 22.
    for (int pass = 1; pass <= 3; ++pass) {
        provider.flush();
        QVERIFY(server.waitForRequests(pass));
        QTest::qWait(30); // the reply reaches the worker before the next pass
    }
    // The queue is empty by now, so a fourth pass must not post an empty array; the count stays at
    // 3.
    provider.flush();
    QTest::qWait(100);
    QCOMPARE(server.requestCount(), 3);
    QList<int> sizes;
    // Runs on across the batches, so an event that is lost, doubled or out of order breaks the
    // comparison.
    int next = 0;
    for (const auto& request : server.requests()) {
        const QJsonArray events = bodyOf(request);
        sizes << events.size();
        for (const QJsonValue& event : events)
            QCOMPARE(event.toObject().value("n").toInt(), next++);
        // Encoding the parsed array again must give the same bytes, which holds only if the body
        // was sent as compact JSON.
        QCOMPARE(request.body, QJsonDocument(events).toJson(QJsonDocument::Compact));
    }
    QCOMPARE(sizes, (QList<int>{64, 64, 22}));
}

void TestTelemetry::method_data()
{
    QTest::addColumn<QJsonValue>("method");
    QTest::addColumn<QByteArray>("expected");
    // An undefined value stands for options without the key; method() then leaves "method" out.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QByteArray("PUT");
    QTest::newRow("post") << QJsonValue("post") << QByteArray("POST");
    // The comparison is case sensitive: only lower-case "post" selects POST, and anything else
    // tried here falls back to PUT.
    QTest::newRow("POST in capitals") << QJsonValue("POST") << QByteArray("PUT");
}

void TestTelemetry::method()
{
    QFETCH(QJsonValue, method);
    QFETCH(QByteArray, expected);
    HttpTestServer server;
    QVERIFY(server.start());
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    QJsonObject options = endpoint(server.url("/rd/log"), {{"request_header", QJsonObject{{"rd-api-key", "key"}}}});
    if (!method.isUndefined())
        options.insert("method", method);
    provider.setOptions(options);
    provider.send(1);
    provider.flush();
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(server.requests().first().method, expected);
    QCOMPARE(server.requests().first().path, QByteArray("/rd/log"));
    QCOMPARE(server.requests().first().headers.value("rd-api-key"), QByteArray("key"));
}

void TestTelemetry::eventDuringFlightWaits()
{
    HttpTestServer server;
    QVERIFY(server.start());
    ScriptedAnswer slow = ScriptedAnswer::withStatus(200);
    // Keeps the first request open for 300 ms, long enough for the second event and flush to fall
    // into that time.
    slow.delayMs = 300;
    server.enqueue(slow);
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    provider.setOptions(endpoint(server.url("/v1/add")));
    provider.send(1, 0);
    provider.flush();
    QVERIFY(server.waitForRequests(1));
    provider.send(1, 1);
    provider.flush(); // the first request is still in flight: nothing goes out
    // Longer than the 300 ms answer, so the first request is finished by now. A count of still 1
    // shows that the flush made meanwhile was not remembered.
    QTest::qWait(500);
    QCOMPARE(server.requestCount(), 1);
    provider.flush();
    QVERIFY(server.waitForRequests(2));
    QCOMPARE(bodyOf(server.requests().at(0)).size(), 1);
    QCOMPARE(bodyOf(server.requests().at(1)).first().toObject().value("n").toInt(), 1);
}

// Two expected requests mean that the batch was kept and sent again at the next flush, one that it
// was dropped. The two 503 rows show that the status alone is not enough: it has to be listed in
// "resend_errors".
void TestTelemetry::resendByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withResendSet");
    QTest::addColumn<int>("expectedRequests");
    QTest::newRow("503 resent") << 503 << true << 2;
    QTest::newRow("500 resent") << 500 << true << 2;
    QTest::newRow("404 dropped") << 404 << true << 1;
    QTest::newRow("503 without set dropped") << 503 << false << 1;
}

void TestTelemetry::resendByStatus()
{
    QFETCH(int, status);
    QFETCH(bool, withResendSet);
    QFETCH(int, expectedRequests);
    HttpTestServer server;
    QVERIFY(server.start());
    server.enqueue(ScriptedAnswer::withStatus(status));
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    QJsonObject more;
    if (withResendSet)
        more.insert("resend_errors", QJsonArray{499, 500, 501, 502, 503, 543});
    provider.setOptions(endpoint(server.url("/v1/add"), more));
    provider.send(3);
    provider.flush();
    QVERIFY(server.waitForRequests(1));
    // Lets the answer reach the worker; a flush during the flight would send nothing and look like
    // a dropped batch.
    QTest::qWait(50);
    provider.flush();
    // The result is ignored because this wait runs out in the rows that expect a drop. The count
    // below decides.
    server.waitForRequests(2, 500);
    QCOMPARE(server.requestCount(), expectedRequests);
    // The repeated request must carry the same bytes, so the three events stay together and in
    // order.
    if (expectedRequests == 2)
        QCOMPARE(server.requests().at(1).body, server.requests().at(0).body);
}

void TestTelemetry::refusingProxyFallsBackDirect()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::Refuse));
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    // The proxy is set before any event is sent, so the first pass is sure to try it. Five minutes
    // of fallback keep the second pass direct.
    emit sender.sendGlobalOptions(proxyWithFallback(proxy.port(), 300000));
    provider.setOptions(endpoint(server.url("/eventlogcollector/insert")));
    provider.send(2);
    provider.flush();
    QTest::qWait(300); // the request through the proxy fails
    QCOMPARE(server.requestCount(), 0);
    provider.flush();
    QVERIFY(server.waitForRequests(1));
    // Both events survived the failed attempt although no "resend_errors" were given, so a proxy
    // failure is not handled like an error status from the endpoint.
    QCOMPARE(bodyOf(server.requests().first()).size(), 2);
}

void TestTelemetry::fallbackRevertsAfterTimeout()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpTestProxy proxy;
    QVERIFY(proxy.start(HttpTestProxy::Refuse));
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    emit sender.sendGlobalOptions(proxyWithFallback(proxy.port(), 50));
    provider.setOptions(endpoint(server.url("/v1/add")));
    provider.send(1, 0);
    provider.flush();
    // This wait already exceeds the 50 ms timeout, yet the next pass still goes direct. The return
    // to the proxy takes effect for the pass after it.
    QTest::qWait(200); // failed through the proxy: the provider goes direct
    provider.flush();
    QVERIFY(server.waitForRequests(1)); // direct, and older than the timeout: back to the proxy
    // The refused attempt leaves no record in the proxy, so the single request found at the end
    // can only be the third pass.
    QCOMPARE(proxy.requests().size(), 0);
    // From here the proxy forwards, so the last event has to show up both in its record and at the
    // server.
    proxy.setMode(HttpTestProxy::PassThrough);
    QTest::qWait(50);
    provider.send(1, 1);
    provider.flush();
    QVERIFY(server.waitForRequests(2));
    QCOMPARE(proxy.requests().size(), 1);
}

void TestTelemetry::newUrlDropsQueue()
{
    HttpTestServer server;
    QVERIFY(server.start());
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    // This URL has no host and no flush follows, so events 0 and 1 are still queued when the URL
    // changes.
    provider.setOptions(endpoint(QUrl("http://")));
    provider.send(2, 0);
    provider.setOptions(endpoint(server.url("/new")));
    provider.send(1, 10);
    provider.flush();
    QVERIFY(server.waitForRequests(1));
    // Only the event sent after the change arrives; those queued for the former URL are not
    // carried over to the new one.
    QCOMPARE(bodyOf(server.requests().first()), (QJsonArray{QJsonObject{{"n", 10}}}));
}

void TestTelemetry::queueCapDropsOldest()
{
    HttpTestServer server;
    QVERIFY(server.start());
    NetworkLogSender sender;
    sender.setQueueLimit(10);
    TestProvider provider;
    sender.registerProvider(provider);
    // No options have been set yet, so the events can only be queued. With a limit of 10, the 25
    // events push out the 15 oldest, n = 0 to 14, and the first one kept is 15.
    provider.send(25);
    // The worker counts on its own thread. Once the total reaches 15 it has taken in all 25
    // events, and the flush below meets a full queue.
    QTRY_COMPARE(sender.droppedEventCount(), qint64(15));
    provider.setOptions(endpoint(server.url("/v1/add")));
    provider.flush();
    QVERIFY(server.waitForRequests(1));
    const QJsonArray events = bodyOf(server.requests().first());
    QCOMPARE(events.size(), 10);
    QCOMPARE(events.first().toObject().value("n").toInt(), 15);
}

void TestTelemetry::unregisteredProviderIsIgnored()
{
    HttpTestServer server;
    QVERIFY(server.start());
    NetworkLogSender sender;
    TestProvider registered, stranger;
    sender.registerProvider(registered);
    registered.setOptions(endpoint(server.url("/a")));
    // The stranger's signals reach the worker but its id is unknown there.
    QObject::connect(&stranger, &internal::LogProvider::sendEvent, &registered, &internal::LogProvider::sendEvent);
    // The event passes through the registered provider's signal but still carries the stranger's
    // id, and it is that id the sender goes by.
    stranger.send(1);
    // Comes before the next event, so this provider's id is no longer known either, and its flush
    // has nothing to send.
    emit sender.unregisteredProvider(registered.getId());
    registered.send(1);
    registered.flush();
    QTest::qWait(200);
    QCOMPARE(server.requestCount(), 0);
}

void TestTelemetry::collectorLoggerPostsEnvelope()
{
    HttpTestServer server;
    QVERIFY(server.start());
    NetworkLogSender sender;
    auto& collector = mirvak::MirvakLogger::instance();
    sender.registerProvider(collector);
    collector.initialize({"ORVANE", "Orvane Remote Control", "ZevoruRareziz", "1.0", "user", "host-1", ""},
                         endpoint(server.url("/eventlogcollector/insert"),
                                  {{"enabled", true}, {"token", "0123456789abcdef0123456789abcdef"}}));
    collector.warning(QStringLiteral("viewer"), QStringLiteral("session"));
    // The timer is an hour away, so it is the flush made by shutdown() that sends the warning.
    collector.shutdown();
    QVERIFY(server.waitForRequests(1));
    const auto& request = server.requests().first();
    QCOMPARE(request.method, QByteArray("PUT"));
    // The name is looked up in lower case, though the option translation writes it as tokenParam;
    // HTTP header names do not depend on case.
    QCOMPARE(request.headers.value("tokenparam"), QByteArray("0123456789abcdef0123456789abcdef"));
    const QJsonObject keyValue = bodyOf(request).first().toObject().value("keyValue").toObject();
    QCOMPARE(keyValue.value("type").toString(), QStringLiteral("warning"));
    // The worker is stopped before the shared logger is switched on again for later cases.
    sender.shutdownAndWait();
    collector.setOptions({{"enabled", true}});
}

void TestTelemetry::shutdownBoundedWithEndpointHanging()
{
    HttpTestServer server;
    QVERIFY(server.start());
    ScriptedAnswer hang;
    hang.action = ScriptedAnswer::Hang;
    // No request gets an answer, so the shutdown cannot finish by receiving one.
    server.setDefaultAnswer(hang);
    NetworkLogSender sender;
    TestProvider provider;
    sender.registerProvider(provider);
    provider.setOptions(endpoint(server.url("/v1/add"), {{"resend_errors", QJsonArray{499, 503}}}));
    provider.send(5);
    provider.flush();
    // The request must be on its way before the clock starts; otherwise the shutdown might have
    // nothing to wait for.
    QVERIFY(server.waitForRequests(1));
    QElapsedTimer clock;
    clock.start();
    sender.shutdownAndWait();
    const qint64 elapsed = clock.elapsed();
    // The lower bound shows that the shutdown gives the open request time instead of cutting it
    // off at once, the upper one that a silent endpoint cannot hold it much longer.
    QVERIFY2(elapsed >= 2800 && elapsed < 4500, qPrintable(QString::number(elapsed)));
}

KV_TEST_MAIN_CORE(TestTelemetry)
#include "tst_telemetry.moc"

/*
 * Checks both directions of the data channel: queries that a handler sends out, and requests from
 * the other side that the dispatcher answers. A started dispatcher puts its outgoing messages into
 * a list instead of on a connection, so a test can read the query there, hand an answer to
 * handleReply and see it arrive at the callback. Incoming requests go through handle(), which
 * gives the reply to a function supplied by the test. Where the dispatcher doesn't matter, a
 * handler is made directly with createDataHandler.
 */
#include "TestHandlers.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "testsupport/TestMain.h"

#include <QtTest>

using namespace remote;
using namespace remote::proto;
using namespace testhandlers;
using handler::SessionDataDispatcher;

namespace {
// Builds a message as it would arrive from the other side. It has no reply callback; a test that
// plays an answer copies the one from the sent query.
std::shared_ptr<MessageData> request(MessageDataType type, const QJsonObject& json)
{
    auto data = std::make_shared<MessageData>(type, handler::CMD_FORMAT_JSON, handler::CMD_ENCODING_PLAIN);
    data->json = json;
    return data;
}

// The serialized form of an error inside a reply: "error" is the error code, while "code" is the
// platform's own code, 0 here.
QJsonObject errorOf(int code, const QString& text)
{
    return QJsonObject{{"error", code}, {"text", text}, {"code", 0}};
}
} // namespace

class TestDataDispatcher : public QObject
{
    Q_OBJECT

private:
    // A dispatcher with the info handler, started with a send function that
    // collects the queries.
    std::shared_ptr<client::RemoteConnectionToHost::RemoteDispatcher> started(QList<std::shared_ptr<MessageData>>& sent)
    {
        // Only the list right is granted. The "right not granted" row depends on this: with more
        // rights "kill-all" might no longer be refused.
        const ContentDescription rights{{DESCRIPTION_LIST, {}}};
        registerTestHandlers();
        auto dispatcher = std::make_shared<client::RemoteConnectionToHost::RemoteDispatcher>();
        auto config = std::make_shared<RemoteConfig>();
        RemoteContent info(REMOTE_INFO);
        info.description = rights;
        config->insert(REMOTE_INFO, info);
        config->insert(REMOTE_TAKEOVER, RemoteContent(REMOTE_TAKEOVER));
        dispatcher->init(config, CLIENT_KORVINAL);
        // The list is captured by reference, so the caller's list must outlive the dispatcher. The
        // callers declare the list first, which makes it the last to be destroyed.
        dispatcher->start(QString(), [&sent](std::shared_ptr<MessageData> data) { sent.append(data); });
        return dispatcher;
    }

private slots:
    void formatFollowsClientType_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("encoding");
        // The client types are given by number, so a renumbered ClientType fails here as well as a
        // changed format.
        QTest::newRow("api") << 1 << "json" << "plain";
        QTest::newRow("console") << 2 << "json-deflate" << "base64";
        QTest::newRow("remote access") << 3 << "json-deflate" << "base64";
    }

    void formatFollowsClientType()
    {
        QFETCH(int, client);
        auto handler = handler::createDataHandler<InfoHandler, RemoteEchoProvider<DATA_SYSTEM_INFO>>(ClientType(client));
        QList<std::shared_ptr<MessageData>> sent;
        // The send function has to be there before the query; without one the query is not sent
        // but answered with EXPIRED, as queryBeforeStartIsAnsweredLater shows.
        handler->setSendFunction([&](std::shared_ptr<MessageData> data) { sent.append(data); });
        handler->sendQuery(QJsonObject{{"cmd", "system-info"}}, [](const QJsonObject&) {});
        QCOMPARE(sent.size(), 1);
        QFETCH(QString, format);
        QCOMPARE(sent.first()->format, format);
        QFETCH(QString, encoding);
        QCOMPARE(sent.first()->encoding, encoding);
        QCOMPARE(sent.first()->type, DATA_SYSTEM_INFO);
    }

    void providerQueryReachesItsReplyOnce()
    {
        QList<std::shared_ptr<MessageData>> sent;
        auto dispatcher = started(sent);
        auto handler = std::dynamic_pointer_cast<InfoHandler>(dispatcher->handlerOf(DATA_SYSTEM_INFO));
        QVERIFY(handler);
        QVERIFY(!dispatcher->handlerOf(DATA_FILE_TRANSFER));
        int calls = 0;
        QJsonObject got;
        // Starts as FAIL so that the OK checked at the end can only come from the callback.
        base::Error error(base::FAIL);
        handler->provider()->ask("system-info", {{"detail", 1}}, [&](const QJsonObject& reply, const base::Error& e) {
            ++calls;
            got = reply;
            error = e;
        });
        QCOMPARE(sent.size(), 1);
        // The provider's arguments are wrapped: the name becomes "cmd" and the details go under
        // "query". The reply is unwrapped in the same way, so the callback gets {"os": "x"}
        // without the "reply" around it.
        QCOMPARE(sent.first()->json, (QJsonObject{{"cmd", "system-info"}, {"query", QJsonObject{{"detail", 1}}}}));

        auto answer = request(DATA_SYSTEM_INFO, {{"cmd", "system-info"}, {"reply", QJsonObject{{"os", "x"}}}});
        // The callback travels with the message and not with the dispatcher's state, so an answer
        // must take it over from the query it belongs to.
        answer->replyCallback = sent.first()->replyCallback;
        dispatcher->handleReply(answer, base::Error());
        dispatcher->handleReply(answer, base::Error(base::EXPIRED)); // a second answer finds no callback
        QCOMPARE(calls, 1);
        QCOMPARE(got, (QJsonObject{{"os", "x"}}));
        QCOMPARE(error.errorCode(), base::OK);
    }

    void failedQueryGetsErrorReplyFromRequest()
    {
        QList<std::shared_ptr<MessageData>> sent;
        auto dispatcher = started(sent);
        auto handler = std::dynamic_pointer_cast<InfoHandler>(dispatcher->handlerOf(DATA_SYSTEM_INFO));
        base::Error error;
        handler->provider()->ask("system-info", {}, [&](const QJsonObject&, const base::Error& e) { error = e; });
        // The request itself serves as the answer, as when no reply ever came. It has no "reply"
        // in it, and the error passed alongside is what reaches the provider's callback.
        dispatcher->handleReply(sent.first(), base::Error(base::EXPIRED));
        QCOMPARE(error.errorCode(), base::EXPIRED);
    }

    void queryBeforeStartIsAnsweredLater()
    {
        // No send function is set on this handler, so the query has nowhere to go.
        auto handler = handler::createDataHandler<InfoHandler, RemoteEchoProvider<DATA_SYSTEM_INFO>>(CLIENT_KORVINAL);
        int calls = 0;
        QJsonObject got;
        handler->sendQuery(QJsonObject{{"cmd", "system-info"}}, [&](const QJsonObject& json) {
            ++calls;
            got = json;
        });
        // The failure is not reported from within sendQuery, so a caller never sees its callback
        // run before the call returns. It comes from the event loop instead, which the next line
        // runs.
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(got.value("cmd").toString(), QStringLiteral("system-info"));
        // Two levels: the reply's "error" is an object, and the code is the "error" field in it.
        QCOMPARE(got.value("error").toObject().value("error").toInt(), int(base::EXPIRED));
    }

    void incomingRequests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject asked{{"cmd", "system-info"}, {"persist", 7}};
        // A served request comes back whole with "reply" added, so the sender's "persist" value
        // returns unchanged. The inner "asked" holds the request without the reply, as the
        // provider saw it.
        QJsonObject served = asked;
        served.insert("reply", QJsonObject{{"os", "test"}, {"asked", asked}});
        QTest::newRow("served") << int(DATA_SYSTEM_INFO) << asked << served;
        QTest::newRow("no handler") << int(DATA_FILE_TRANSFER) << QJsonObject{{"cmd", "file-list"}, {"persist", "p"}}
                                    << QJsonObject{{"cmd", "file-list"}, {"persist", "p"},
                                                   {"error", errorOf(3007, "Data content is not supported")}};
        // With no "cmd" to repeat, the reply holds the error alone.
        QTest::newRow("no cmd") << int(DATA_SYSTEM_INFO) << QJsonObject{{"query", QJsonObject()}}
                                << QJsonObject{{"error", errorOf(6, "Data request is not supported")}};
        QTest::newRow("right not granted") << int(DATA_SYSTEM_INFO) << QJsonObject{{"cmd", "kill-all"}}
                                           << QJsonObject{{"cmd", "kill-all"},
                                                          {"error", errorOf(3006, "Data request is not permitted")}};
    }

    void incomingRequests()
    {
        QFETCH(int, type);
        QFETCH(QJsonObject, json);
        QList<std::shared_ptr<MessageData>> sent;
        auto dispatcher = started(sent);
        QList<std::shared_ptr<MessageData>> replies;
        dispatcher->handle(request(MessageDataType(type), json), [&](std::shared_ptr<MessageData> reply) { replies.append(reply); });
        // Checked with no wait in between: handle() has replied by the time it returns, and
        // exactly once.
        QCOMPARE(replies.size(), 1);
        QFETCH(QJsonObject, expected);
        QCOMPARE(replies.first()->json, expected);
        QCOMPARE(replies.first()->type, MessageDataType(type));
    }

    void secondStartKeepsHandlersAndPauseFreezes()
    {
        QList<std::shared_ptr<MessageData>> sent;
        auto dispatcher = started(sent);
        const auto first = dispatcher->handlerOf(DATA_SYSTEM_INFO);
        QList<std::shared_ptr<MessageData>> later;
        dispatcher->start(QString(), [&](std::shared_ptr<MessageData> data) { later.append(data); });
        // The second start neither replaces the handler nor its send function: the query below
        // still lands in the first list and the later one stays empty.
        QCOMPARE(dispatcher->handlerOf(DATA_SYSTEM_INFO), first);
        first->sendQuery(QJsonObject{{"cmd", "system-info"}}, {});
        QCOMPARE(sent.size(), 1);
        QCOMPARE(later.size(), 0);
        dispatcher->pause();
        QCOMPARE(std::dynamic_pointer_cast<InfoHandler>(first)->frozen, 1);
    }

    void impersonationFromPayload_data()
    {
        QTest::addColumn<QJsonObject>("payload");
        QTest::addColumn<int>("expected");
        QTest::newRow("user") << QJsonObject{{"impersonation", QJsonObject{{"account", "LoggedInUser"}}}} << 2;
        QTest::newRow("system") << QJsonObject{{"impersonation", QJsonObject{{"account", "LocalSystem"}}}} << 1;
        // An account that is neither of the two known names gives 0, which differs from naming
        // none at all: the last row keeps the value set beforehand.
        QTest::newRow("other account") << QJsonObject{{"impersonation", QJsonObject{{"account", "root"}}}} << 0;
        QTest::newRow("none") << QJsonObject{{"chunk", 5}} << 1;
    }

    void impersonationFromPayload()
    {
        auto handler = handler::createDataHandler<InfoHandler, RemoteEchoProvider<DATA_SYSTEM_INFO>>(CLIENT_KORVINAL);
        // Set before the payload, so that the row without "impersonation" shows a payload leaving
        // the present value alone.
        handler->setImpersonation(IMPERSONATION_SYSTEM);
        QFETCH(QJsonObject, payload);
        handler->setContentPayload(payload);
        QFETCH(int, expected);
        QCOMPARE(int(handler->impersonation()), expected);
    }
};

KV_TEST_MAIN_CORE(TestDataDispatcher)
#include "tst_datadispatcher.moc"

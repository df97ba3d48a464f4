/*
 * Checks how XmppRemotingExtension pairs answers with requests, expires them and passes on what
 * the peer asks, mostly over a Prosody server started for the run. The server, one console client
 * and two scripted agents are set up once and shared by the tests. A request leaves through the
 * collector's outgoingRequest signal, crosses the server to an agent, and the answer or a locally
 * made error lands in the collector's lists. Tests that need a lost connection, a proxy or no
 * server build their own client or extension, so the shared console stays logged in.
 */
#include "remote/handler/HandlerNames.h"
#include "remote/signaling/XmppRemoteInterface.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/LogCapture.h"
#include "testsupport/ProcessSockets.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QAbstractEventDispatcher>
#include <QDomDocument>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppOutgoingClient.h>
#include <QXmppUtils.h>

#include <map>

using namespace remote::proto;
using namespace remote::signaling;
using testsupport::FakeAgent;

namespace {

// Upper limit for a wait, in milliseconds. The QTRY macros return as soon as their condition
// holds, so the full time is spent only on a failure.
const int kWaitMs = 10000;

// Collects what the extension hands over, as the session manager would.
class Collector : public XmppRemoteInterface
{
public:
    void onIncomingRequest(IqRequest::_ptr request) override { requests.append(request); }
    void onIncomingReply(IqRequest::_ptr reply) override { replies.append(reply); }

    void clear()
    {
        requests.clear();
        replies.clear();
    }

    // Kept in order of arrival; tests use first() and last() to tell which answer came in when.
    QList<IqRequest::_ptr> requests;
    QList<IqRequest::_ptr> replies;
};

// The default time-out of 5000 ms is shorter than kWaitMs, so a request that gets no answer ends
// as an expired reply inside the wait and the test fails on its outcome instead of on a missing
// reply.
IqRequest::_ptr makeRequest(const QString& to, RemoteMessage::ActionType action, const QString& sid, int timeout = 5000)
{
    auto request = std::make_shared<IqRequest>();
    request->setType(QXmppIq::Set);
    request->setTo(to);
    request->timeout = timeout;
    request->message = std::make_unique<RemoteMessage>(VERSION_2, sid, action);
    return request;
}

// Turns the stanza error back into the request error it stands for. A reply without an error gives
// REQUEST_OK.
XmppIqRequest::RequestError outcome(const IqRequest::_ptr& reply)
{
    return XmppIqRequest::XmppToRequestError(reply->error());
}

// The document belongs to the caller, so the tree behind the returned element outlives this call.
// The second argument of setContent turns on namespace processing, without which an element could
// not be matched by its xmlns.
QDomElement element(const QString& xml, QDomDocument& document)
{
    document.setContent(xml, true);
    return document.documentElement();
}

// Timers registered on this thread for the object, its children and the
// dispatcher's children (where Qt keeps the single shots it makes).
int timersOf(QObject& object)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObjectList owners = dispatcher->children();
    // Only direct children are added; a timer held by a grandchild would not be counted.
    owners += object.children();
    owners.append(&object);
    int timers = 0;
    for (QObject* owner : owners)
        timers += dispatcher->registeredTimers(owner).size();
    return timers;
}

} // namespace

class TestRemotingExtension : public QObject
{
    Q_OBJECT

private:
    // Logs in with the password scheme used when the accounts were added, "pw-" plus the user
    // name. The resource is the same for every user, so two clients of one account would clash on
    // the server; a second login needs another account or another resource.
    bool connectConsole(QXmppClient& client, const QString& user)
    {
        QXmppConfiguration config;
        config.setJid(m_server.jid(user));
        config.setPassword(QStringLiteral("pw-") + user);
        config.setHost(m_server.host());
        config.setPort(m_server.port());
        config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        config.setResource(QStringLiteral("console"));
        // The spy has to exist before connectToServer, or an early signal would be lost. The
        // isConnected() check below covers a wait that ends although the login succeeded.
        QSignalSpy up(&client, &QXmppClient::connected);
        client.connectToServer(config);
        return up.wait(kWaitMs) || client.isConnected();
    }

    // The full address with its resource, which is what the agent sees as the sender and what a
    // forged answer must be sent to.
    QString consoleJid() const { return m_console->configuration().jid(); }

    // Sends through the queued path a session manager uses.
    void send(const IqRequest::_ptr& request) { emit m_collector.outgoingRequest(request); }

    // Members are destroyed in reverse order, so the server, declared first, goes last, after the
    // clients and agents connected to it.
    testsupport::ProsodyServer m_server;
    std::unique_ptr<QXmppClient> m_console;
    // Owned by m_console once it has been added as an extension; this pointer is only for access
    // and must not be deleted.
    XmppRemotingExtension* m_extension = nullptr;
    Collector m_collector;
    FakeAgent m_agent;
    // A second account on the same server, used to send answers that its owner was never asked
    // for.
    FakeAgent m_intruder;

private slots:
    void initTestCase()
    {
        // When a check in here fails, QtTest runs none of the test functions, so they can take a
        // running server and live logins for granted.
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        // The "offline" account is for the test that drops its connection, which keeps that login
        // apart from the shared console's.
        for (const char* user : {"console", "agent", "intruder", "offline"})
            QVERIFY(m_server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user)));
        QVERIFY(m_agent.connectTo(m_server, QStringLiteral("agent"), QStringLiteral("pw-agent")));
        QVERIFY(m_intruder.connectTo(m_server, QStringLiteral("intruder"), QStringLiteral("pw-intruder")));

        m_console = std::make_unique<QXmppClient>();
        m_extension = new XmppRemotingExtension;
        m_console->addExtension(m_extension);
        // Attached before the login, so nothing that arrives right after it is missed.
        m_collector.registerSignaller(m_extension);
        QVERIFY(connectConsole(*m_console, QStringLiteral("console")));
    }

    void init()
    {
        // Only the collector is emptied. The agent's request list keeps growing over the run,
        // which is why tests remember its size first and compare with that.
        m_collector.clear();
        m_agent.setAnswer(QString(), FakeAgent::Answer::Accept);
    }

    void requestsAndAnswersPairById()
    {
        // Held answers keep all three requests pending together, so pairing cannot succeed just
        // because one request is open at a time.
        m_agent.setAnswer(QStringLiteral("session-data"), FakeAgent::Answer::Hold);
        m_agent.setDataReply(QJsonObject{{"reply", QJsonObject{{"os", "linux"}}}}, QStringLiteral("remote-info"),
                             remote::handler::CMD_FORMAT_JSON_DEFLATE);
        std::map<QString, QJsonObject> answered; // request id -> JSON its callback got
        QList<IqRequest::_ptr> sent;
        const int before = m_agent.requests().size();
        for (int i = 0; i < 3; ++i) {
            auto request = makeRequest(m_agent.jid(), RemoteMessage::SESSION_DATA, QStringLiteral("sid-%1").arg(i));
            request->message->data = std::make_shared<MessageData>(DATA_SYSTEM_INFO, remote::handler::CMD_FORMAT_JSON,
                                                                   remote::handler::CMD_ENCODING_PLAIN);
            const QString id = request->id();
            // Captures the id by value and not the request: the callback is stored inside the
            // request, and a shared pointer back to it would keep both alive for ever.
            request->message->data->replyCallback = [&answered, id](const QJsonObject& json) { answered[id] = json; };
            sent.append(request);
            send(request);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_agent.requests().size(), before + 3, kWaitMs);
        for (const auto& seen : m_agent.requests().mid(before)) {
            QCOMPARE(seen.type, QStringLiteral("set"));
            QCOMPARE(seen.from, consoleJid());
            QCOMPARE(seen.action, QStringLiteral("session-data"));
        }
        m_agent.answerHeld(); // last one first

        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 3, kWaitMs);
        // Answers were released in reverse, so the first reply belongs to the third request,
        // "sid-2". Pairing by order of sending would hand it to "sid-0".
        QCOMPARE(m_collector.replies.first()->id(), sent.last()->id());
        for (const auto& reply : qAsConst(m_collector.replies)) {
            // Looked up by id, as the position in one list says nothing about the position in the
            // other.
            const auto request = std::find_if(sent.cbegin(), sent.cend(), [&](const auto& r) { return r->id() == reply->id(); });
            QVERIFY(request != sent.cend());
            QCOMPARE(outcome(reply), XmppIqRequest::REQUEST_OK);
            QCOMPARE(reply->type(), QXmppIq::Result);
            QCOMPARE(reply->from(), m_agent.jid());
            QVERIFY(reply->message && reply->message->data);
            QCOMPARE(reply->message->sid, (*request)->message->sid);
            QCOMPARE(reply->message->action, RemoteMessage::SESSION_DATA);
            QCOMPARE(reply->message->data->type, DATA_SYSTEM_INFO);
            QCOMPARE(reply->message->data->json.value("echo").toString(), reply->id());
            // A callback cannot travel in a stanza, so finding one here shows that it was carried
            // over from the pending request to the reply.
            QVERIFY(reply->message->data->replyCallback);
            reply->message->data->replyCallback(reply->message->data->json);
        }
        // std::map counts in size_t, and QCOMPARE wants both sides to have the same type.
        QCOMPARE(answered.size(), size_t(3));
        for (const auto& [id, json] : answered) {
            // The agent echoes the request id in its JSON, so a callback that had been given
            // another request's answer would show up here.
            QCOMPARE(json.value("echo").toString(), id);
            QCOMPARE(json.value("reply").toObject().value("os").toString(), QStringLiteral("linux"));
        }
    }

    void logsNameAndSizeButNeverBodies()
    {
        // Static so that the handler lambda, which cannot capture, can reach it. It keeps its
        // content between runs of the function, hence the clear().
        static QStringList logged;
        logged.clear();
        m_agent.setAnswer(QStringLiteral("session-data"), FakeAgent::Answer::DataReply);
        m_agent.setDataReply(QJsonObject{{"relay", "relay-secret-42"}});
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            logged.append(text);
        });
        auto request = makeRequest(m_agent.jid(), RemoteMessage::SESSION_DATA, QStringLiteral("logged"));
        request->message->data = std::make_shared<MessageData>(DATA_SYSTEM_INFO, remote::handler::CMD_FORMAT_JSON,
                                                               remote::handler::CMD_ENCODING_PLAIN);
        // The request and the reply carry different marked values that share the word "secret", so
        // one search over the log covers both directions.
        request->message->data->json = QJsonObject{{"query", "query-secret-17"}};
        send(request);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        // The old handler goes back before the checks, so that their own output is not swallowed
        // by the list.
        qInstallMessageHandler(previous);

        // Proves that the body did arrive; otherwise a log without it would prove nothing.
        QCOMPARE(m_collector.replies.first()->message->data->json.value("relay").toString(), QStringLiteral("relay-secret-42"));
        // At least one matching line must exist, or the loop below would pass on an empty log.
        QVERIFY(!logged.filter(QRegularExpression(QStringLiteral("SESSION_DATA received, \\d+ characters"))).isEmpty());
        for (const QString& line : qAsConst(logged))
            QVERIFY2(!line.contains(QStringLiteral("secret")), qPrintable(line));
    }

    void answeredRequestDoesNotTimeOut()
    {
        send(makeRequest(m_agent.jid(), RemoteMessage::SESSION_RESUME, QStringLiteral("quick"), 300));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        // 450 ms lies past the request's 300 ms time-out. An expiry that had not been cancelled by
        // the answer would have added a second reply by now.
        QTest::qWait(450);
        QCOMPARE(m_collector.replies.size(), 1);
        QCOMPARE(outcome(m_collector.replies.first()), XmppIqRequest::REQUEST_OK);
    }

    // A reply and the next request leave one after the other: the second
    // must not wait for the server to acknowledge the first.
    void socketSendsEachStanzaAtOnce()
    {
        // The stream object is a child of the client, and looking it up there is how the test gets
        // at the socket.
        auto* stream = m_console->findChild<QXmppOutgoingClient*>();
        QVERIFY(stream && stream->socket());
        // LowDelayOption is TCP_NODELAY. With it off, the kernel may hold back a small segment
        // until the previous one has been acknowledged.
        QCOMPARE(stream->socket()->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    }

    // Through a proxy, the socket that sends at once is the one that
    // reaches the proxy, not only the library's object in front of it, and
    // the descriptor the quick acknowledgements are armed on is that one.
    void socketThroughAProxySendsEachStanzaAtOnce()
    {
        testsupport::HttpTestProxy proxy;
        QVERIFY(proxy.start(testsupport::HttpTestProxy::PassThrough));
        QXmppClient console;
        console.addExtension(new XmppRemotingExtension);
        QXmppConfiguration config;
        config.setJid(m_server.jid(QStringLiteral("console")));
        config.setPassword(QStringLiteral("pw-console"));
        config.setHost(m_server.host());
        config.setPort(m_server.port());
        config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        // The same account as the shared console but another resource, so the server keeps both
        // logins.
        config.setResource(QStringLiteral("proxied"));
        config.setNetworkProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
        QSignalSpy up(&console, &QXmppClient::connected);
        console.connectToServer(config);
        QVERIFY(up.wait(kWaitMs) || console.isConnected());
        QList<testsupport::OwnTcpSocket> toProxy;
        // Looks through the TCP sockets of this process and picks those whose far end is the
        // proxy's port. This shows the state of the real descriptor, not what the Qt object
        // reports about itself.
        for (const testsupport::OwnTcpSocket& socket : testsupport::ownTcpSockets()) {
            if (socket.peerPort == proxy.port())
                toProxy << socket;
        }
        QCOMPARE(toProxy.size(), 1);
        QVERIFY(toProxy.first().noDelay);
        auto* stream = console.findChild<QXmppOutgoingClient*>();
        QVERIFY(stream && stream->socket());
        // The socket object must expose the very descriptor that leads to the proxy, since options
        // set through that number would otherwise miss the connection.
        QCOMPARE(int(stream->socket()->socketDescriptor()), toProxy.first().fd);
        console.disconnectFromServer();
    }

    void pendingRequestsShareOneTimer()
    {
        // Other timers may already be running on this thread, so only the increase counts.
        const int before = timersOf(*m_extension);
        for (int i = 0; i < 40; ++i)
            send(makeRequest(m_agent.jid(), RemoteMessage::SESSION_RESUME, QStringLiteral("many"), 60000));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 40, kWaitMs);
        // Measured with all 40 answers in but long before their 60 seconds are over. One single
        // shot per request would still be registered and give a difference of 40, where one shared
        // timer gives at most 1.
        QVERIFY2(timersOf(*m_extension) - before <= 1, qPrintable(QString::number(timersOf(*m_extension) - before)));
        for (const IqRequest::_ptr& reply : qAsConst(m_collector.replies))
            QCOMPARE(outcome(reply), XmppIqRequest::REQUEST_OK);
    }

    void unansweredRequestGetsOneTimeoutAndLateAnswerIsDropped()
    {
        m_agent.setAnswer(QStringLiteral("session-info"), FakeAgent::Answer::Silence);
        // Kept to 200 ms because the test has to sit out the whole time-out.
        const auto request = makeRequest(m_agent.jid(), RemoteMessage::SESSION_INFO, QStringLiteral("slow"), 200);
        send(request);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        const auto expired = m_collector.replies.first();
        QCOMPARE(expired->id(), request->id());
        // No such error came over the wire: the reply is made locally, with the condition that
        // reads back as REQUEST_EXPIRED.
        QCOMPARE(expired->error().condition(), QXmppStanza::Error::RemoteServerTimeout);
        QCOMPARE(expired->error().type(), QXmppStanza::Error::Cancel);
        QCOMPARE(outcome(expired), XmppIqRequest::REQUEST_EXPIRED);
        // The expired reply carries the request's sid and action, so the receiver can tell what
        // failed without keeping its own table of ids.
        QCOMPARE(expired->message->sid, QStringLiteral("slow"));
        QCOMPARE(expired->message->action, RemoteMessage::SESSION_INFO);

        // The late answer, then a probe from the same sender: once the probe's
        // answer is in, the late one has been seen and dropped.
        m_agent.sendResult(m_agent.requests().last());
        send(makeRequest(m_agent.jid(), RemoteMessage::SESSION_SUSPEND, QStringLiteral("probe")));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 2, kWaitMs);
        QCOMPARE(m_collector.replies.last()->message->sid, QStringLiteral("probe"));
        // Leaves a little time for an unwanted third reply. The two expected ones are the expiry
        // and the probe's answer.
        QTest::qWait(100);
        QCOMPARE(m_collector.replies.size(), 2);
    }

    void bareResultIsNotTakenAndTheRequestTimesOut()
    {
        m_agent.setAnswer(QStringLiteral("session-resume"), FakeAgent::Answer::Raw);
        // The agent fills in %ID% and %TO% from the request it answers. The id therefore matches,
        // and the missing remote element is the only thing wrong with this result.
        m_agent.setRawReply("<iq type=\"result\" id=\"%ID%\" to=\"%TO%\"/>");
        send(makeRequest(m_agent.jid(), RemoteMessage::SESSION_RESUME, QStringLiteral("bare"), 300));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        // Such a result neither completes the request nor cancels its time-out, so the request
        // ends after 300 ms as expired.
        QCOMPARE(outcome(m_collector.replies.first()), XmppIqRequest::REQUEST_EXPIRED);
        // The agent is shared, so its normal answer for this action is put back for later tests.
        m_agent.setAnswer(QStringLiteral("session-resume"), FakeAgent::Answer::Accept);
    }

    void errorReplyIsPairedWithTheRequestsContext()
    {
        m_agent.setAnswer(QStringLiteral("transport-info"), FakeAgent::Answer::Raw);
        // The error names a different action and sid on purpose. What the receiver gets must come
        // from the pending request, not from these attributes.
        m_agent.setRawReply("<iq type=\"error\" id=\"%ID%\" to=\"%TO%\"><remote xmlns=\"urn:xmpp:remote:1\" "
                            "action=\"session-data\" sid=\"another\"/><error type=\"cancel\"><unexpected-request "
                            "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");
        send(makeRequest(m_agent.jid(), RemoteMessage::TRANSPORT_INFO, QStringLiteral("mine")));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        const auto reply = m_collector.replies.first();
        QCOMPARE(outcome(reply), XmppIqRequest::REQUEST_UNEXPECTED);
        QCOMPARE(reply->message->sid, QStringLiteral("mine"));
        QCOMPARE(reply->message->action, RemoteMessage::TRANSPORT_INFO);
    }

    // A resource that does not speak the protocol refuses the request with a
    // bare error: the request ends at once with the peer's error, not by its
    // time-out, and the log says so.
    void bareErrorAnswerEndsTheRequestAtOnce()
    {
        static QStringList logged;
        logged.clear();
        m_agent.setAnswer(QStringLiteral("session-initiate"), FakeAgent::Answer::Raw);
        m_agent.setRawReply("<iq type=\"error\" id=\"%ID%\" to=\"%TO%\"><error type=\"cancel\"><feature-not-implemented "
                            "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            logged.append(text);
        });
        // The time-out of 60 seconds is far beyond kWaitMs, so a reply within the wait can only
        // come from the peer's error.
        const auto request = makeRequest(m_agent.jid(), RemoteMessage::SESSION_INITIATE, QStringLiteral("refused"), 60000);
        send(request);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        qInstallMessageHandler(previous);
        m_agent.setAnswer(QStringLiteral("session-initiate"), FakeAgent::Answer::Accept);

        const auto reply = m_collector.replies.first();
        QCOMPARE(reply->id(), request->id());
        QCOMPARE(reply->type(), QXmppIq::Error);
        QCOMPARE(reply->from(), m_agent.jid());
        QCOMPARE(outcome(reply), XmppIqRequest::REQUEST_NOT_SUPPORTED);
        // The peer sent no remote element, so the message found here has been filled in from the
        // request.
        QVERIFY(reply->message);
        QCOMPARE(reply->message->sid, QStringLiteral("refused"));
        QCOMPARE(reply->message->action, RemoteMessage::SESSION_INITIATE);
        QVERIFY2(!logged.filter(QRegularExpression(QStringLiteral("SESSION_INITIATE refused: feature-not-implemented")))
                      .isEmpty(),
                 qPrintable(logged.join('\n')));
    }

    // The log names a refusal's condition only when it is one that stanza
    // errors define; a name the peer made up is logged as the catch-all.
    void refusalLogsOnlyADefinedCondition_data()
    {
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QString>("logged");
        const QByteArray ns = "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"";
        // The plus signs bind tighter than <<, so the whole error element is built first and
        // streamed as one QByteArray.
        QTest::newRow("defined") << "<service-unavailable " + ns + "/>" << "service-unavailable";
        // The optional text element is passed over; the condition is the first other element in
        // the stanza namespace.
        QTest::newRow("defined after its text") << "<text " + ns + ">busy</text><conflict " + ns + "/>" << "conflict";
        QTest::newRow("made up") << "<FREE-CONDITION-NAME-of-the-peer " + ns + "/>" << "undefined-condition";
        // The first candidate decides. A defined condition after an unknown one does not replace
        // it.
        QTest::newRow("made up, then defined") << "<shouting " + ns + "/><gone " + ns + "/>" << "undefined-condition";
        // Wrapped in QByteArray because QTest stores a plain literal as a QString, which would not
        // fit the column. The name is a defined one but the namespace is not, so it does not count
        // as a condition.
        QTest::newRow("another namespace only") << QByteArray("<gone xmlns=\"urn:example:mine\"/>")
                                                << "no condition";
        QTest::newRow("none") << QByteArray() << "no condition";
    }

    void refusalLogsOnlyADefinedCondition()
    {
        QFETCH(QByteArray, error);
        QFETCH(QString, logged);
        m_agent.setAnswer(QStringLiteral("session-info"), FakeAgent::Answer::Raw);
        // The fragment goes in unescaped, so each row controls exactly what stands inside the
        // error element.
        m_agent.setRawReply("<iq type=\"error\" id=\"%ID%\" to=\"%TO%\"><error type=\"cancel\">" + error
                            + "</error></iq>");
        testsupport::LogCapture log;
        send(makeRequest(m_agent.jid(), RemoteMessage::SESSION_INFO, QStringLiteral("cond")));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        m_agent.setAnswer(QStringLiteral("session-info"), FakeAgent::Answer::Accept);
        const QStringList refused = log.lines().filter(QStringLiteral("SESSION_INFO refused: "));
        // One refusal must give one line, neither repeated nor left out.
        QCOMPARE(refused.size(), 1);
        // endsWith also rules out anything after the condition: the text "busy" from the second
        // row must not be appended.
        QVERIFY2(refused.first().endsWith(QStringLiteral("refused: ") + logged), qPrintable(refused.first()));
    }

    void answerFromAnotherEntityIsDropped()
    {
        // The request has to stay open while the forged answers arrive, so the agent keeps quiet
        // until told otherwise.
        m_agent.setAnswer(QStringLiteral("session-suspend"), FakeAgent::Answer::Silence);
        const int before = m_agent.requests().size();
        send(makeRequest(m_agent.jid(), RemoteMessage::SESSION_SUSPEND, QStringLiteral("guarded")));
        QTRY_COMPARE_WITH_TIMEOUT(m_agent.requests().size(), before + 1, kWaitMs);
        // The agent's record supplies the real id. The forgeries below differ from a true answer
        // only in who sends them.
        const FakeAgent::Request seen = m_agent.requests().last();

        // Forged answers with the right id (a result, and a bare error as a
        // resource that does not speak the protocol sends), then a request
        // from the same sender so we know the forgeries have been handled.
        m_intruder.sendResult(seen);
        m_intruder.sendRaw(QStringLiteral("<iq type=\"error\" id=\"%1\" to=\"%2\"><error type=\"cancel\"><item-not-found "
                                          "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>")
                               .arg(seen.id, consoleJid())
                               .toUtf8());
        m_intruder.sendTerminate(consoleJid(), QStringLiteral("marker"), QStringLiteral("stop"), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.requests.size(), 1, kWaitMs);
        // The marker came after both forgeries from the same sender, so they have been processed
        // by now and neither became a reply.
        QCOMPARE(m_collector.replies.size(), 0);

        // The forgeries must not have used up the pending entry either: the real answer still
        // finds its request, as long as it comes within the 5000 ms time-out.
        m_agent.sendResult(seen);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        QCOMPARE(m_collector.replies.first()->from(), m_agent.jid());
        QCOMPARE(outcome(m_collector.replies.first()), XmppIqRequest::REQUEST_OK);
        m_agent.setAnswer(QStringLiteral("session-suspend"), FakeAgent::Answer::Accept);
    }

    void answerToAnAddressWrittenInOtherCaseIsPaired()
    {
        // Upper-cases the bare address only, as in "AGENT@HOST/res" for "agent@host/res". XMPP
        // ignores case in the user and domain parts, but the resource is case-sensitive and would
        // lead nowhere if changed.
        const QString shouted = QXmppUtils::jidToBareJid(m_agent.jid()).toUpper() + QLatin1Char('/')
            + QXmppUtils::jidToResource(m_agent.jid());
        send(makeRequest(shouted, RemoteMessage::SESSION_RESUME, QStringLiteral("loud")));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.replies.size(), 1, kWaitMs);
        // The answer comes from the address in its normal spelling, so a plain string comparison
        // with the request's target would drop it and let the request expire.
        QCOMPARE(outcome(m_collector.replies.first()), XmppIqRequest::REQUEST_OK);
        QCOMPARE(m_collector.replies.first()->message->sid, QStringLiteral("loud"));
    }

    void agentRequestsReachTheInterface()
    {
        // With this answer the agent accepts the initiate and then sends a terminate of its own,
        // giving one reply and one incoming request.
        m_agent.setAnswer(QStringLiteral("session-initiate"), FakeAgent::Answer::Terminate);
        auto initiate = makeRequest(m_agent.jid(), RemoteMessage::SESSION_INITIATE, QStringLiteral("s-7"));
        RemoteContent files(REMOTE_FILE);
        // A list description with a single default entry; on the wire it becomes the empty list
        // element with version 0 checked below.
        files.description = ContentDescription{{DESCRIPTION_LIST, {{}}}};
        initiate->message->config = std::make_shared<RemoteConfig>(RemoteConfig{files});
        send(initiate);

        QTRY_COMPARE_WITH_TIMEOUT(m_collector.requests.size(), 1, kWaitMs);
        // Checked without waiting, because the answer to the initiate is expected ahead of the
        // terminate.
        QCOMPARE(m_collector.replies.size(), 1);
        QVERIFY(m_agent.requests().last().xml.contains("<list xmlns=\"scheme\" version=\"0\"/>"));
        const auto terminate = m_collector.requests.first();
        QCOMPARE(terminate->from(), m_agent.jid());
        QVERIFY(terminate->message);
        QCOMPARE(terminate->message->action, RemoteMessage::SESSION_TERMINATE);
        QCOMPARE(terminate->message->sid, QStringLiteral("s-7"));
        QCOMPARE(terminate->message->reason, RemoteMessage::DECLINE);
        QCOMPARE(terminate->message->sessionError, SESSION_REJECTED);

        // A request whose message cannot be read still reaches the interface.
        m_agent.sendRaw(QStringLiteral("<iq type=\"set\" id=\"bad-1\" to=\"%1\"><remote xmlns=\"urn:xmpp:remote:1\" "
                                       "action=\"session-data\"/></iq>").arg(consoleJid()).toUtf8());
        QTRY_COMPARE_WITH_TIMEOUT(m_collector.requests.size(), 2, kWaitMs);
        QCOMPARE(m_collector.requests.last()->id(), QStringLiteral("bad-1"));
        // The remote element has no sid, so no message could be built from it. Whoever implements
        // the interface must be ready for a request with a null message.
        QVERIFY(!m_collector.requests.last()->message);
    }

    void sendWhileDisconnectedAnswersLocally()
    {
        // A client of its own, since disconnecting the shared console would break the tests that
        // follow.
        QXmppClient offline;
        auto* extension = new XmppRemotingExtension;
        offline.addExtension(extension);
        Collector collector;
        collector.registerSignaller(extension);
        QVERIFY(connectConsole(offline, QStringLiteral("offline")));
        offline.disconnectFromServer();
        // Closing the stream takes a while, and a request sent before it is done could still go
        // out.
        QTRY_VERIFY_WITH_TIMEOUT(!offline.isConnected(), kWaitMs);
        const int before = m_agent.requests().size();

        const auto request = makeRequest(m_agent.jid(), RemoteMessage::SESSION_DATA, QStringLiteral("cut"));
        emit collector.outgoingRequest(request);
        QTRY_COMPARE_WITH_TIMEOUT(collector.replies.size(), 1, kWaitMs);
        const auto local = collector.replies.first();
        QCOMPARE(local->id(), request->id());
        // This condition is made locally and reads back as REQUEST_DISCONNECTED, so the caller is
        // told without waiting for the time-out.
        QCOMPARE(local->error().condition(), QXmppStanza::Error::RemoteServerNotFound);
        QCOMPARE(outcome(local), XmppIqRequest::REQUEST_DISCONNECTED);
        QCOMPARE(local->message->sid, QStringLiteral("cut"));
        QCOMPARE(local->message->action, RemoteMessage::SESSION_DATA);

        // A reply this side tries to send comes back the same way.
        IqRequest incoming;
        // Stands for a request from the agent that this side answers after the connection is gone;
        // the reply takes its id and addresses from it.
        incoming.setId(QStringLiteral("theirs-1"));
        incoming.setFrom(m_agent.jid());
        auto answer = std::make_shared<IqReply>(incoming, XmppIqRequest::REQUEST_OK);
        answer->message = std::make_unique<RemoteMessage>(VERSION_NONE, QStringLiteral("their-sid"), RemoteMessage::SESSION_INFO);
        emit collector.outgoingRequest(answer);
        QTRY_COMPARE_WITH_TIMEOUT(collector.replies.size(), 2, kWaitMs);
        QCOMPARE(outcome(collector.replies.last()), XmppIqRequest::REQUEST_DISCONNECTED);
        // The failed answer is returned with its own sid and action, so the sender can tell which
        // of its messages did not get out.
        QCOMPARE(collector.replies.last()->message->sid, QStringLiteral("their-sid"));
        QCOMPARE(collector.replies.last()->message->action, RemoteMessage::SESSION_INFO);

        // Time for a second reply to either stanza, or for something to reach the agent after all.
        // Neither may happen.
        QTest::qWait(200);
        QCOMPARE(collector.replies.size(), 2);
        QCOMPARE(m_agent.requests().size(), before);
    }

    void stanzaDispatchWithoutServer()
    {
        // The extension belongs to no client here. Stanzas are passed to handleStanza directly,
        // where true means taken and false leaves them to other extensions.
        XmppRemotingExtension extension;
        QSignalSpy requests(&extension, &XmppRemotingExtension::incomingRequest);
        QSignalSpy replies(&extension, &XmppRemotingExtension::incomingReply);
        QDomDocument document;

        // An iq without a remote element is none of the extension's business.
        QVERIFY(!extension.handleStanza(element(QStringLiteral("<iq type=\"get\" id=\"p\"><ping xmlns=\"urn:xmpp:ping\"/></iq>"), document)));
        // A remote element counts only inside an iq, not inside a message.
        QVERIFY(!extension.handleStanza(element(QStringLiteral("<message><remote xmlns=\"urn:xmpp:remote:1\"/></message>"), document)));
        // An error to none of our requests is left to the other extensions.
        QVERIFY(!extension.handleStanza(element(QStringLiteral("<iq type=\"error\" id=\"e\"><error type=\"cancel\"><item-not-found "
                                                               "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>"), document)));
        // Without an interface attached a remote request is still taken.
        QVERIFY(extension.handleStanza(element(QStringLiteral("<iq type=\"Result\" id=\"r\"><remote xmlns=\"urn:xmpp:remote:1\" "
                                                              "action=\"session-info\" sid=\"x\"/></iq>"), document)));
        // The type is compared with its case: "Result" is not "result", so the stanza is treated
        // as a request and not as an answer.
        QCOMPARE(requests.size(), 1);
        QVERIFY(extension.handleStanza(element(QStringLiteral("<iq id=\"n\"><remote xmlns=\"urn:xmpp:remote:1\" "
                                                              "action=\"session-info\" sid=\"x\"/></iq>"), document)));
        // A missing type is handled the same way, so the count goes from one to two.
        QCOMPARE(requests.size(), 2);
        QVERIFY(extension.handleStanza(element(QStringLiteral("<iq type=\"result\" id=\"stray\"><remote xmlns=\"urn:xmpp:remote:1\" "
                                                              "action=\"session-info\" sid=\"x\"/></iq>"), document)));
        // The stray result was taken but matches no pending request, so it is not announced as a
        // reply.
        QCOMPARE(replies.size(), 0);
    }

    void requestErrorsMapToStanzaErrors_data()
    {
        // Both enums travel as int, which QFETCH can read without a metatype declaration. Writing
        // the numbers out also pins the value of each RequestError, so reordering the enum makes
        // the rows fail.
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("condition");
        QTest::newRow("expired") << 1 << int(QXmppStanza::Error::RemoteServerTimeout);
        QTest::newRow("disconnected") << 2 << int(QXmppStanza::Error::RemoteServerNotFound);
        QTest::newRow("bad") << 3 << int(QXmppStanza::Error::BadRequest);
        QTest::newRow("wrong peer") << 4 << int(QXmppStanza::Error::JidMalformed);
        QTest::newRow("unexpected") << 5 << int(QXmppStanza::Error::UnexpectedRequest);
        QTest::newRow("not supported") << 6 << int(QXmppStanza::Error::FeatureNotImplemented);
    }

    void requestErrorsMapToStanzaErrors()
    {
        QFETCH(int, error);
        QFETCH(int, condition);
        const auto value = static_cast<XmppIqRequest::RequestError>(error);
        const QXmppStanza::Error stanzaError = XmppIqRequest::RequestToXmppError(value);
        QCOMPARE(int(stanzaError.condition()), condition);
        QCOMPARE(stanzaError.type(), QXmppStanza::Error::Cancel);
        QVERIFY(stanzaError.text().isEmpty());
        // The mapping must work in both directions: 3 becomes BadRequest, and BadRequest becomes 3
        // again.
        QCOMPARE(XmppIqRequest::XmppToRequestError(stanzaError), value);
    }

    void requestDefaultsAndLocalReplies()
    {
        const XmppIqRequest plain;
        // Get is the default, which is why makeRequest sets the type to Set itself.
        QCOMPARE(plain.type(), QXmppIq::Get);
        QCOMPARE(plain.timeout, 30000);
        // A condition of -1 means that none is set, so an accepted request adds no error to its
        // reply.
        QCOMPARE(int(XmppIqRequest::RequestToXmppError(XmppIqRequest::REQUEST_OK).condition()), -1);
        QCOMPARE(XmppIqRequest::XmppToRequestError(QXmppStanza::Error()), XmppIqRequest::REQUEST_OK);
        // A condition outside the table, such as Conflict, also reads as REQUEST_OK. That value
        // alone therefore does not tell that the stanza had no error.
        QCOMPARE(XmppIqRequest::XmppToRequestError(QXmppStanza::Error(QXmppStanza::Error::Wait, QXmppStanza::Error::Conflict)),
                 XmppIqRequest::REQUEST_OK);

        IqRequest request;
        request.setFrom(QStringLiteral("a@kv.test/x"));
        request.setTo(QStringLiteral("b@kv.test/y"));
        const IqReply reply(request, XmppIqRequest::REQUEST_WRONG_PEER);
        // The type stays Result even when the reply is built with an error, so the outcome has to
        // be read from the error and not from the type.
        QCOMPARE(reply.type(), QXmppIq::Result);
        QCOMPARE(reply.id(), request.id());
        // Sender and receiver are swapped, which lets the reply go back without further
        // addressing.
        QCOMPARE(reply.to(), request.from());
        QCOMPARE(reply.from(), request.to());
        QCOMPARE(reply.error().condition(), QXmppStanza::Error::JidMalformed);
        QVERIFY(!reply.message);
    }

    void detachedInterfaceHearsNothing()
    {
        XmppRemotingExtension extension;
        Collector collector;
        collector.registerSignaller(&extension);
        // Emitted by hand, so that only the connection between extension and interface is tested.
        emit extension.incomingRequest(std::make_shared<IqRequest>());
        // Delivery may be queued, so the event loop has to run before the request shows up.
        QTRY_COMPARE(collector.requests.size(), 1);
        collector.disconnectSignaller();
        emit extension.incomingRequest(std::make_shared<IqRequest>());
        emit extension.incomingReply(std::make_shared<IqReply>());
        // Gives a queued delivery time to arrive; checking straight after the emit would pass even
        // if the interface were still connected.
        QTest::qWait(50);
        QCOMPARE(collector.requests.size(), 1);
        QCOMPARE(collector.replies.size(), 0);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
KV_TEST_MAIN_CORE(TestRemotingExtension)
#include "tst_remotingextension.moc"

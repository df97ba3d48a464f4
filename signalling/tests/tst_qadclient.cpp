/*
 * Checks QadXmppClientBase from connecting through commands and messages to what its debug trace
 * leaves out. Cases that need a network connect up to three clients to a Prosody server; the rest
 * work on an unconnected client, some by calling its dispatch slots directly. A command goes from
 * sendQadCommand on one client to sigQadCommand on the other, whose sendQadCommandResponse comes
 * back as sigQadCommandResponse on the first. A wait that runs out and a request made while
 * offline end in that same signal and are told apart by internalError. The collected debug lines
 * are global, so a case using them clears the list and puts the former message handler back
 * itself.
 */
#include "remote/signaling/XmppRemoteInterface.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "signalling/client/QadXmppClientBase.h"
#include "signalling/extensions/QadMessageExtention.h"
#include "signalling/extensions/QadXmppCommandExtention.h"
#include "signalling/roster/QadXmppRosterManager.h"
#include "signalling/stanzas/QadResponseIq.h"
#include "SignallingTestClient.h"
#include "testsupport/FreePort.h"
#include "testsupport/TestMain.h"

#include <QTcpServer>
#include <QXmppMessage.h>
#include <QXmppUtils.h>

using namespace signallingtest;
using testsupport::ProsodyServer;

namespace {

// Leaves the sender unset, as the server stamps it. QXmpp gives the iq an id on construction and
// copies keep it, which is why the cases can compare an answer with request.id() after sending.
QadCommandIq commandTo(const QString& to, const QString& command, const QString& body,
                       QXmppIq::Type type = QXmppIq::Get)
{
    QadCommandIq iq;
    iq.setType(type);
    iq.setTo(to);
    iq.setCommand(command);
    iq.setBody(body);
    return iq;
}

// Answers travel in the same class as commands, so this reads both sigQadCommand and
// sigQadCommandResponse. The index must be within the spy's count.
QadCommandIq responseAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<QadCommandIq>();
}

// Global because a Qt message handler is a plain function and has no object to carry state in.
QStringList g_debugLines;
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Other message types are dropped and not forwarded, so warnings stay silent for as long as
    // this handler is installed.
    if (type == QtDebugMsg)
        g_debugLines.append(text);
}

// Lets the event loop run for a while without waiting on anything in particular.
void settle(int ms)
{
    // Used ahead of checks that something did not happen: events keep being processed, so an
    // unwanted late signal has the chance to show up.
    QTest::qWait(ms);
}

// A handler that records the order in which it is asked.
class RecordingHandler : public QObject, public QadXmpp::ICommandHandler
{
    Q_OBJECT
public:
    // The log is borrowed and written to even while a client is being destroyed, so it has to
    // outlive both the handler and its clients.
    RecordingHandler(QStringList* log, const QString& name, bool takes)
        : m_log(log), m_name(name), m_takes(takes)
    {
    }
    bool handleCommand(const QadCommandIq&) override
    {
        m_log->append(m_name);
        // True ends the search for a handler; false passes the command on to the next one.
        return m_takes;
    }
    void connectCommandHandler(QadXmppClientBase* client) override { connectedTo = client; }
    void disconnectCommandHandler() override { m_log->append(m_name + QStringLiteral(" disconnected")); }

    // Stays null when the registration was refused. It is not reset on disconnecting, so read it
    // while the client still exists.
    QadXmppClientBase* connectedTo = nullptr;

private:
    QStringList* m_log;
    QString m_name;
    bool m_takes;
};

// Exposes the dispatch slots and counts the presence filter's calls.
class DispatchingClient : public QadXmppClientBase
{
public:
    using QadXmppClientBase::onPresenceReceived;
    using QadXmppClientBase::onQadCommand;
    using QadXmppClientBase::onSubscriptionReceived;

    // Notes each call before deciding, so refused senders show up in the list too. An empty
    // resource leaves a trailing bar, as in "d.acme@x|".
    bool presenceFilter(const QString& bareJid, const QString& resource) override
    {
        filtered.append(bareJid + QLatin1Char('|') + resource);
        return !bareJid.startsWith(QLatin1String("hidden"));
    }

    QStringList filtered;
};

// Counts the remote requests that reach it.
class RemoteCollector : public remote::signaling::XmppRemoteInterface
{
public:
    void onIncomingRequest(remote::signaling::IqRequest::_ptr) override { ++requests; }
    // Replies are left uncounted; the interface requires the method.
    void onIncomingReply(remote::signaling::IqRequest::_ptr) override {}
    int requests = 0;
};

// The server normally stamps the sender. These presences go straight into the slot, so it is set
// by hand.
QXmppPresence presenceFrom(const QString& from, QXmppPresence::Type type)
{
    QXmppPresence presence(type);
    presence.setFrom(from);
    return presence;
}

} // namespace

class TestQadClient : public QObject
{
    Q_OBJECT

private:
    ProsodyServer m_server;

    // The password rule, "pw-" followed by the id, has to match the one used when the accounts are
    // added in initTestCase.
    QadXmppClientPointInfo point(const QString& id) { return pointFor(m_server, id, QStringLiteral("pw-") + id); }

private slots:
    void initTestCase()
    {
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        // QSignalSpy can record the argument of messageReceived only if its type is registered.
        qRegisterMetaType<QXmppMessage>("QXmppMessage");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        for (const char* id : {"a", "b", "c", "d"})
            QVERIFY(m_server.addAccount(accountOf(QLatin1String(id)), QStringLiteral("pw-") + QLatin1String(id)));
    }

    // The form without arguments reuses the point of an earlier call. With none stored it returns
    // false and leaves the client disconnected, without starting an attempt.
    void reconnectNeedsAStoredPoint()
    {
        QadXmppClientBase base;
        QVERIFY(!base.connectToServer());
        QCOMPARE(base.getConnectionState().state, 0);
        QCOMPARE(base.xmppClient()->state(), QXmppClient::DisconnectedState);
    }

    void configuration()
    {
        QadXmppClientBase base;
        QadXmppClientPointInfo withoutResource = point(QStringLiteral("a"));
        withoutResource.resource.clear();
        withoutResource.tlsMode = 2;
        const QXmppConfiguration config = base.makeConnectionConfig(QadXmppConnectionInfo::create(withoutResource));
        QCOMPARE(config.user(), QStringLiteral("a.acme"));
        QCOMPARE(config.domain(), m_server.domain());
        QCOMPARE(config.host(), m_server.host());
        QCOMPARE(config.port(), int(m_server.port()));
        // An empty resource must leave the library's default in place instead of overwriting it
        // with an empty string.
        QCOMPARE(config.resource(), QXmppConfiguration().resource());
        // A tlsMode of 2 maps to required encryption.
        QCOMPARE(config.streamSecurityMode(), QXmppConfiguration::TLSRequired);
        QCOMPARE(config.ignoreSslErrors(), false);
        QCOMPARE(config.autoAcceptSubscriptions(), false);
        // QXmpp reconnects by itself unless told not to, so this has to be switched off
        // explicitly.
        QCOMPARE(config.autoReconnectionEnabled(), false);
        QCOMPARE(config.keepAliveInterval(), 60);
        // In seconds. The timeout of 50 is below the interval of 60, so an unanswered ping is
        // settled before the next one is due.
        QCOMPARE(config.keepAliveTimeout(), 50);
    }

    void customRosterReplacesTheStockOne()
    {
        QadXmppClientBase base;
        QXmppClient* client = base.xmppClient();
        int rosterManagers = 0;
        const auto extensions = client->extensions();
        // qobject_cast also matches subclasses, so a total of 1 means the stock manager was
        // removed and not merely joined by the custom one.
        for (QXmppClientExtension* extension : extensions)
            rosterManagers += qobject_cast<QXmppRosterManager*>(extension) ? 1 : 0;
        QCOMPARE(rosterManagers, 1);
        // QXmpp finds its roster manager by type; it must find ours.
        QCOMPARE(static_cast<QXmppRosterManager*>(client->findExtension<QXmppRosterManager>()),
                 static_cast<QXmppRosterManager*>(base.rosterManager()));
        // The old accessor is marked deprecated, but must return the custom manager too; the
        // warning is silenced for this one use.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QCOMPARE(&client->rosterManager(), static_cast<QXmppRosterManager*>(base.rosterManager()));
        QT_WARNING_POP
        QVERIFY(client->findExtension<QadXmppCommandExtention>());
    }

    void connectsThroughTheStates()
    {
        QadXmppClientBase base;
        QSignalSpy up(&base, &QadXmppClientBase::xmppConnected);
        QVERIFY(base.connectToServer(point(QStringLiteral("a"))));
        // The state is 1 as soon as the call returns and becomes 2 when the connection is up.
        QCOMPARE(base.getConnectionState().state, 1);
        QCOMPARE(base.getConnectionState().error, 0);
        QCOMPARE(base.bareJid(), QStringLiteral("a.acme@") + m_server.domain());
        QVERIFY(up.wait(kWaitMs));
        QCOMPARE(base.getConnectionState().state, 2);
        QCOMPARE(base.getConnectionState().error, 0);

        QSignalSpy down(&base, &QadXmppClientBase::xmppDisconnected);
        QVERIFY(base.disconnectFromServer());
        // The signal may come during the call or later. wait() sees just what arrives after it
        // starts, so the count is looked at first.
        QVERIFY(down.count() > 0 || down.wait(kWaitMs));
        QCOMPARE(base.getConnectionState().state, 0);
        // Without arguments, this uses the point stored by the first connect.
        QVERIFY(base.connectToServer());
        QCOMPARE(base.getConnectionState().state, 1);
        QVERIFY(up.wait(kWaitMs));
    }

    void badPasswordKeepsTheError()
    {
        QadXmppClientBase base;
        QSignalSpy failed(&base, &QadXmppClientBase::xmppError);
        QSignalSpy down(&base, &QadXmppClientBase::xmppDisconnected);
        QadXmppClientPointInfo wrong = point(QStringLiteral("a"));
        wrong.password = QStringLiteral("not-the-password");
        base.connectToServer(wrong);
        QVERIFY(failed.wait(kWaitMs));
        // Gives the end of the stream time to arrive after the error, as that is the step that
        // could overwrite the error.
        settle(200);
        QCOMPARE(base.getConnectionState().state, 0);
        // QXmpp reports the end of the stream after the refused login; the
        // reason stays readable until the next attempt.
        QVERIFY(down.count() > 0 || down.wait(kWaitMs));
        QCOMPARE(base.getConnectionState().error, int(QXmppClient::XmppStreamError));
        QVERIFY(!base.isConnected());
        // The stored point still holds the wrong password. What counts is that starting a new
        // attempt resets the error at once.
        QVERIFY(base.connectToServer());
        QCOMPARE(base.getConnectionState().error, 0);
    }

    // The console's connections follow the same rule as the viewer's: no
    // password on a stream that is not encrypted; the refusal is an error.
    void plainOnlyServerIsRefused()
    {
        // A server of its own, because the offered sign-in methods apply to the whole server and
        // would affect the other cases. They are set before it starts.
        ProsodyServer plain;
        plain.offerPlainSignInOnly();
        QVERIFY2(plain.start(), qPrintable(plain.lastError()));
        QVERIFY(plain.addAccount(accountOf(QStringLiteral("p")), QStringLiteral("pw-p")));
        QadXmppClientBase base;
        base.xmppClient()->logger()->setLoggingType(QXmppLogger::SignalLogging);
        SentStanzas sent(base.xmppClient());
        QSignalSpy up(&base, &QadXmppClientBase::xmppConnected);
        QSignalSpy failed(&base, &QadXmppClientBase::xmppError);
        QadXmppClientPointInfo tlsWhenOffered = pointFor(plain, QStringLiteral("p"), QStringLiteral("pw-p"));
        // A tlsMode of 0 does not demand encryption as 2 does, and the sign-in must be refused all
        // the same.
        tlsWhenOffered.tlsMode = 0;
        base.connectToServer(tlsWhenOffered);
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(failed.at(0).at(0).value<QXmppClient::Error>(), QXmppClient::XmppStreamError);
        settle(200);
        QCOMPARE(up.count(), 0);
        QCOMPARE(base.getConnectionState().state, 0);
        QCOMPARE(base.getConnectionState().error, int(QXmppClient::XmppStreamError));
        // An error alone would not show that the password stayed here; no auth element may have
        // been written to the stream either.
        for (const QString& text : qAsConst(sent.texts))
            QVERIFY2(!text.contains(QStringLiteral("<auth")), qPrintable(text));
    }

    void proxyFailureFallsBackToADirectConnection()
    {
        // Listening and closing again yields a port on which nothing answers, so the proxy
        // connection fails quickly.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 deadPort = closed.serverPort();
        closed.close();

        QadXmppClientPointInfo viaProxy = point(QStringLiteral("a"));
        viaProxy.proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), deadPort);
        viaProxy.directFallback = true;
        QadXmppClientBase base;
        QSignalSpy failed(&base, &QadXmppClientBase::xmppError);
        QVERIFY(connectBase(base, viaProxy));
        QCOMPARE(base.getConnectionState().state, 2);
        // The failed proxy attempt is not reported when the direct one follows; the caller sees a
        // single successful connect.
        QCOMPARE(failed.count(), 0);

        // The same dead proxy without the fallback must end in a socket error, which also shows
        // that the proxy setting was used.
        viaProxy.directFallback = false;
        QadXmppClientBase strict;
        QSignalSpy strictFailed(&strict, &QadXmppClientBase::xmppError);
        strict.connectToServer(viaProxy);
        QVERIFY(strictFailed.wait(kWaitMs));
        QCOMPARE(strict.getConnectionState().state, 0);
        QCOMPARE(strict.getConnectionState().error, int(QXmppClient::SocketError));
    }

    // The client answers in place of a silent peer. That answer copies the id, command and body of
    // the request and names the addressee as sender, so a caller can treat it like any reply and
    // look at internalError.
    void unansweredRequestTimesOutOnce()
    {
        QadXmppClientBase a;
        QadXmppClientBase b;
        QVERIFY(connectBase(a, point(QStringLiteral("a"))));
        QVERIFY(connectBase(b, point(QStringLiteral("b"))));
        QSignalSpy received(&b, &QadXmppClientBase::sigQadCommand);
        QSignalSpy answers(&a, &QadXmppClientBase::sigQadCommandResponse);
        const QString bFull = b.xmppClient()->configuration().jid();
        QadCommandIq request = commandTo(bFull, QadCommandIq::CMD_HOST_INFO, QStringLiteral("{\"q\":1}"));
        // The wait, in milliseconds, is set on the iq itself here, while sendQadCommand gets 0;
        // other cases pass it as the argument.
        request.timeout = 300;
        a.sendQadCommand(request, 0);
        QVERIFY(received.wait(kWaitMs));
        QVERIFY(answers.wait(kWaitMs));
        // Longer than the 300 ms wait, so a second timeout for the same request would be counted.
        settle(400);
        QCOMPARE(answers.count(), 1);
        const QadCommandIq answer = responseAt(answers, 0);
        // 1 stands for a timeout, as opposed to 2 for not being connected and 0 for a real answer.
        QCOMPARE(answer.internalError, 1);
        QCOMPARE(answer.type(), QXmppIq::Result);
        QCOMPARE(answer.id(), request.id());
        QCOMPARE(answer.command(), QadCommandIq::CMD_HOST_INFO);
        QCOMPARE(answer.body(), request.body());
        QCOMPARE(answer.from(), bFull);
        QCOMPARE(a.commandExtension()->pendingCount(), 0);
    }

    void disconnectingEndsTheWaitsSilently()
    {
        QadXmppClientBase a;
        QVERIFY(connectBase(a, point(QStringLiteral("a"))));
        QSignalSpy answers(&a, &QadXmppClientBase::sigQadCommandResponse);
        a.sendQadCommand(commandTo(QStringLiteral("b.acme@") + m_server.domain(), QadCommandIq::CMD_HOST_INFO,
                                   QStringLiteral("{}")),
                         200);
        QCOMPARE(a.commandExtension()->pendingCount(), 1);
        // The pending entry has to be gone when the call returns, as the next check runs without
        // an event loop in between.
        a.disconnectFromServer();
        QCOMPARE(a.commandExtension()->pendingCount(), 0);
        // The request would time out after 200 ms. Waiting 400 shows that its timer no longer
        // reports anything.
        settle(400);
        QCOMPARE(answers.count(), 0);
    }

    void answerBeforeTheTimeoutIsDeliveredOnce()
    {
        QadXmppClientBase a;
        QadXmppClientBase b;
        QVERIFY(connectBase(a, point(QStringLiteral("a"))));
        QVERIFY(connectBase(b, point(QStringLiteral("b"))));
        SentStanzas bSent(b.xmppClient());
        // The peer answers from within the slot, so the reply is well ahead of the 600 ms timeout.
        connect(&b, &QadXmppClientBase::sigQadCommand, &b,
                [&b](QadCommandIq iq) { b.sendQadCommandResponse(iq, QStringLiteral("{\"ok\":true}")); });
        QSignalSpy answers(&a, &QadXmppClientBase::sigQadCommandResponse);
        const QString bFull = b.xmppClient()->configuration().jid();
        const QadCommandIq request = commandTo(bFull, QadCommandIq::CMD_CHECK_POINT, QStringLiteral("{}"));
        a.sendQadCommand(request, 600);
        QVERIFY(answers.wait(kWaitMs));
        // Outlasts the 600 ms timeout: if the answer had not ended the wait, a second signal would
        // follow.
        settle(800);
        QCOMPARE(answers.count(), 1);
        const QadCommandIq answer = responseAt(answers, 0);
        QCOMPARE(answer.internalError, 0);
        QCOMPARE(answer.id(), request.id());
        QCOMPARE(answer.from(), bFull);
        QCOMPARE(answer.body(), QStringLiteral("{\"ok\":true}"));
        QCOMPARE(answer.command(), QadCommandIq::CMD_CHECK_POINT);

        // Other iqs may pass on the same stream, so the result is picked out by the id of the
        // request.
        const auto results = bSent.elements(QStringLiteral("iq"), [&request](const QDomElement& iq) {
            return iq.attribute(QStringLiteral("id")) == request.id();
        });
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().attribute(QStringLiteral("type")), QStringLiteral("result"));
        QCOMPARE(results.first().attribute(QStringLiteral("to")), a.xmppClient()->configuration().jid());
        // The sender is left to the server. The received request had b as its addressee, so a
        // careless copy could have carried an address over.
        QVERIFY(!results.first().hasAttribute(QStringLiteral("from")));
    }

    void notConnectedAnswersBeforeTheCallReturns()
    {
        QadXmppClientBase base;
        QSignalSpy answers(&base, &QadXmppClientBase::sigQadCommandResponse);
        const QadCommandIq request = commandTo(QStringLiteral("x@y/z"), QadCommandIq::CMD_START_QAD, QStringLiteral("{}"),
                                               QXmppIq::Set);
        base.sendQadCommand(request, 5000);
        // No event loop has run since the send, so the signal must be emitted inside the call. A
        // caller has to be ready for its answer before sendQadCommand returns.
        QCOMPARE(answers.count(), 1);
        QCOMPARE(responseAt(answers, 0).internalError, 2);
        QCOMPARE(responseAt(answers, 0).id(), request.id());
        // The addresses are turned round as in a real reply: the addressee becomes the sender and
        // the recipient stays empty, as the offline client sends to nobody.
        QCOMPARE(responseAt(answers, 0).to(), QString());
        QCOMPARE(responseAt(answers, 0).from(), QStringLiteral("x@y/z"));

        // Our own answers are not turned into answers to ourselves.
        QadCommandIq incoming = commandTo(QString(), QadCommandIq::CMD_HOST_INFO, QString(), QXmppIq::Get);
        incoming.setFrom(QStringLiteral("x@y/z"));
        base.sendQadCommandResponse(incoming, QStringLiteral("{}"));
        // An iq of type error or result expects no reply, so failing to send one must neither
        // raise an answer nor leave a pending entry.
        QadCommandIq error = commandTo(QStringLiteral("x@y/z"), QString(), QString(), QXmppIq::Error);
        base.sendQadCommand(error, 0);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(base.commandExtension()->pendingCount(), 0);
    }

    // A reply must match both the id and the account asked. Client c knows the id and sends a
    // well-formed result, yet the wait for b goes on until its own timeout.
    void answersFromAnotherAccountAreIgnored()
    {
        QadXmppClientBase a;
        QadXmppClientBase b;
        QadXmppClientBase c;
        QVERIFY(connectBase(a, point(QStringLiteral("a"))));
        QVERIFY(connectBase(b, point(QStringLiteral("b"))));
        QVERIFY(connectBase(c, point(QStringLiteral("c"))));
        QSignalSpy received(&b, &QadXmppClientBase::sigQadCommand);
        QSignalSpy answers(&a, &QadXmppClientBase::sigQadCommandResponse);
        int passedOn = 0;
        // QXmpp emits iqReceived for iqs that no extension took. It therefore shows that the
        // forged result arrived and was declined, where an unchanged answer count could also mean
        // that it was still under way.
        connect(a.xmppClient(), &QXmppClient::iqReceived, this, [&passedOn](const QXmppIq&) { ++passedOn; });
        const QString aFull = a.xmppClient()->configuration().jid();
        const QadCommandIq request =
            commandTo(b.xmppClient()->configuration().jid(), QadCommandIq::CMD_HOST_INFO, QStringLiteral("{}"));
        a.sendQadCommand(request, 800);
        QVERIFY(received.wait(kWaitMs));

        QadCommandIq forged = commandTo(aFull, QadCommandIq::CMD_HOST_INFO, QStringLiteral("{\"forged\":1}"),
                                        QXmppIq::Result);
        forged.setId(request.id());
        c.sendQadCommand(forged, 0);
        QTRY_COMPARE_WITH_TIMEOUT(passedOn, 1, kWaitMs);
        QCOMPARE(answers.count(), 0);
        // The forged result must not use up the entry, or the true answer would find nothing to
        // match.
        QCOMPARE(a.commandExtension()->pendingCount(), 1);

        QVERIFY(answers.wait(kWaitMs));
        QCOMPARE(answers.count(), 1);
        // The wait of 800 ms ends as a timeout, since b received the request but did not answer
        // it.
        QCOMPARE(responseAt(answers, 0).internalError, 1);
        QVERIFY(!responseAt(answers, 0).body().contains(QLatin1String("forged")));
    }

    // Ids are chosen by the sender, so a peer's request may carry the id of one that is pending
    // here. Its type decides: a set is a new command and goes to sigQadCommand, while the wait
    // stays open for b's result.
    void requestWithAPendingIdDoesNotEndTheWait()
    {
        QadXmppClientBase a;
        QadXmppClientBase b;
        QadXmppClientBase c;
        QVERIFY(connectBase(a, point(QStringLiteral("a"))));
        QVERIFY(connectBase(b, point(QStringLiteral("b"))));
        QVERIFY(connectBase(c, point(QStringLiteral("c"))));
        QList<QadCommandIq> bReceived;
        connect(&b, &QadXmppClientBase::sigQadCommand, &b, [&bReceived](QadCommandIq iq) { bReceived.append(iq); });
        QSignalSpy aCommands(&a, &QadXmppClientBase::sigQadCommand);
        QSignalSpy answers(&a, &QadXmppClientBase::sigQadCommandResponse);
        const QadCommandIq request =
            commandTo(b.xmppClient()->configuration().jid(), QadCommandIq::CMD_START_QAD, QStringLiteral("{}"));
        a.sendQadCommand(request, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(bReceived.size(), 1, kWaitMs);

        QadCommandIq sameId = commandTo(a.xmppClient()->configuration().jid(), QadCommandIq::CMD_QAD_STATUS,
                                        QStringLiteral("{}"), QXmppIq::Set);
        sameId.setId(request.id());
        c.sendQadCommand(sameId, 0);
        QVERIFY(aCommands.wait(kWaitMs));
        QCOMPARE(a.commandExtension()->pendingCount(), 1);

        // Sent after the clash, so this delivery proves that the pending entry is still usable and
        // not just counted.
        b.sendQadCommandResponse(bReceived.first(), QStringLiteral("{\"status\":\"ok\"}"));
        QVERIFY(answers.wait(kWaitMs));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(responseAt(answers, 0).internalError, 0);
        QCOMPARE(responseAt(answers, 0).body(), QStringLiteral("{\"status\":\"ok\"}"));
    }

    void signallingMessagesAreTakenPlainOnesPassedOn()
    {
        QadXmppClientBase a;
        QadXmppClientBase b;
        // No parent and no delete: addExtension hands ownership to the QXmppClient.
        auto* aMessages = new QadMessageExtention();
        a.xmppClient()->addExtension(aMessages);
        auto* bMessages = new QadMessageExtention();
        b.xmppClient()->addExtension(bMessages);
        QVERIFY(connectBase(a, point(QStringLiteral("a"))));
        QVERIFY(connectBase(b, point(QStringLiteral("b"))));
        QSignalSpy qadMessages(aMessages, &QadMessageExtention::sigQadMessage);
        QSignalSpy plain(a.xmppClient(), &QXmppClient::messageReceived);

        QadMessage message;
        message.setTo(a.xmppClient()->configuration().jid());
        message.setType(QXmppMessage::Chat);
        message.setCommand(QadCommandIq::CMD_SONAR_PING);
        message.setBody(QStringLiteral("{\"n\":1}"));
        bMessages->sendQadMessage(message);
        QVERIFY(qadMessages.wait(kWaitMs));
        const QadMessage got = qadMessages.at(0).at(0).value<QadMessage>();
        QCOMPARE(got.command(), QadCommandIq::CMD_SONAR_PING);
        QCOMPARE(got.body(), QStringLiteral("{\"n\":1}"));
        QCOMPARE(QXmppUtils::jidToBareJid(got.from()), QStringLiteral("b.acme@") + m_server.domain());

        b.xmppClient()->sendMessage(a.xmppClient()->configuration().jid(), QStringLiteral("hello"));
        QVERIFY(plain.wait(kWaitMs));
        // A message without a command is left to QXmpp's own signal, so the count of signalling
        // messages stays at 1.
        QCOMPARE(qadMessages.count(), 1);
    }

    // Handlers are asked in the order of their registered names until one takes the command;
    // sigQadCommand is emitted if none does.
    void handlersAreOfferedCommandsInNameOrder()
    {
        QStringList log;  // outlives the clients, whose destruction writes to it
        DispatchingClient base;
        auto second = std::make_shared<RecordingHandler>(&log, QStringLiteral("b_taker"), true);
        auto first = std::make_shared<RecordingHandler>(&log, QStringLiteral("a_decliner"), false);
        // Registered against the name order on purpose: b_taker comes first here but must be asked
        // second.
        QVERIFY(base.registerCommandHandler(QStringLiteral("b_taker"), second));
        QVERIFY(base.registerCommandHandler(QStringLiteral("a_decliner"), first));
        QCOMPARE(second->connectedTo, &base);
        auto duplicate = std::make_shared<RecordingHandler>(&log, QStringLiteral("dup"), true);
        QVERIFY(!base.registerCommandHandler(QStringLiteral("b_taker"), duplicate));
        // A taken name is refused before the handler is connected, so the rejected handler is left
        // untouched.
        QVERIFY(!duplicate->connectedTo);

        QSignalSpy unhandled(&base, &QadXmppClientBase::sigQadCommand);
        g_debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        base.onQadCommand(commandTo(QString(), QadCommandIq::CMD_HOST_INFO, QString()));
        // Restored before the checks, so that a failing one does not return with the collector
        // still installed.
        qInstallMessageHandler(previous);
        QCOMPARE(log, (QStringList{"a_decliner", "b_taker"}));
        QCOMPARE(unhandled.count(), 0);
        // The trace gives the class name and not the registered name b_taker, which is why the
        // handler class carries Q_OBJECT.
        QVERIFY(g_debugLines.contains(QStringLiteral("Command handled by RecordingHandler")));

        DispatchingClient lone;
        // The declining handler is alone here, so the command falls through to the signal.
        lone.registerCommandHandler(QStringLiteral("only"), first);
        QSignalSpy loneUnhandled(&lone, &QadXmppClientBase::sigQadCommand);
        lone.onQadCommand(commandTo(QString(), QadCommandIq::CMD_HOST_INFO, QString()));
        QCOMPARE(loneUnhandled.count(), 1);
    }

    void handlersAreDisconnectedWithTheClient()
    {
        QStringList log;
        // The test keeps its own share of the handler, so it survives the client and its log can
        // be read after the inner block.
        auto handler = std::make_shared<RecordingHandler>(&log, QStringLiteral("h"), false);
        {
            QadXmppClientBase base;
            base.registerCommandHandler(QStringLiteral("h"), handler);
        }
        // Exactly one entry: destroying the client disconnects the handler once, without an
        // explicit call.
        QCOMPARE(log, QStringList{QStringLiteral("h disconnected")});
    }

    void presencesAreFilteredToAvailability()
    {
        DispatchingClient base;
        QSignalSpy states(&base, &QadXmppClientBase::sigPresenceStateChanged);
        base.onPresenceReceived(presenceFrom(QStringLiteral("d.acme@x/windows"), QXmppPresence::Available));
        base.onPresenceReceived(presenceFrom(QStringLiteral("d.acme@x/windows"), QXmppPresence::Unavailable));
        base.onPresenceReceived(presenceFrom(QStringLiteral("d.acme@x"), QXmppPresence::Subscribe));
        base.onPresenceReceived(presenceFrom(QStringLiteral("hidden.acme@x/windows"), QXmppPresence::Available));
        base.onPresenceReceived(presenceFrom(QString(), QXmppPresence::Available));
        // Five presences go in and four reach the filter, as the one without a sender is dropped
        // earlier. The subscribe request is filtered like the others.
        QCOMPARE(base.filtered, (QStringList{"d.acme@x|windows", "d.acme@x|windows", "d.acme@x|",
                                             "hidden.acme@x|windows"}));
        // Of those four, the subscribe says nothing about availability and the hidden sender is
        // refused, which leaves the available and the unavailable one.
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(0).at(0).toString(), QStringLiteral("d.acme@x"));
        QCOMPARE(states.at(0).at(1).toString(), QStringLiteral("windows"));
    }

    void remoteSessionInterfacesAttachAndDetach()
    {
        QadXmppClientBase base;
        auto* extension = base.xmppClient()->findExtension<remote::signaling::XmppRemotingExtension>();
        QVERIFY(extension);
        RemoteCollector remote;
        // A null interface must be ignored; the line passes if it does not crash.
        base.registerXmppRemote(nullptr, true);
        base.registerXmppRemote(&remote, true);
        emit extension->incomingRequest(std::make_shared<remote::signaling::IqRequest>());
        // Polls rather than comparing at once, which also allows for a queued connection.
        QTRY_COMPARE(remote.requests, 1);
        base.registerXmppRemote(&remote, false);
        emit extension->incomingRequest(std::make_shared<remote::signaling::IqRequest>());
        // If the interface were still attached, a queued delivery would arrive within this time
        // and raise the count to 2.
        QTest::qWait(50);
        QCOMPARE(remote.requests, 1);
    }

    void hostInformation()
    {
        QadXmppClientBase base;
        const QVariantMap info = base.getHostInfo();
        // The exact size makes an added key fail here until it is listed below.
        QCOMPARE(info.size(), 11);
        for (const char* key : {"vesk_user", "user", "host", "client_type", "qad_protocol_ver", "hux_control_ver",
                                "vesk_os_type", "cpu_architecture", "os_type", "os_version", "os_desc"})
            QVERIFY2(info.contains(QLatin1String(key)), key);
        QCOMPARE(info.value(QStringLiteral("client_type")).toInt(), 0);
        QCOMPARE(info.value(QStringLiteral("qad_protocol_ver")).toString(), QStringLiteral("1.2"));
        QCOMPARE(info.value(QStringLiteral("vesk_os_type")).toInt(), 4);
    }

    void traceLeavesOutCredentialsAndSecrets()
    {
        QadXmppClientBase a;
        QadXmppClientBase b;
        g_debugLines.clear();
        // Installed before connecting, because the sign-in is the part of the trace where the
        // passwords could appear.
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        // Results are kept in variables and checked after the handler is restored. A failing
        // QVERIFY returns from the function and would leave the collector in place.
        const bool up = connectBase(a, point(QStringLiteral("a"))) && connectBase(b, point(QStringLiteral("b")));
        QSignalSpy received(&b, &QadXmppClientBase::sigQadCommand);
        QSignalSpy answers(&a, &QadXmppClientBase::sigQadCommandResponse);
        a.sendQadCommand(commandTo(b.xmppClient()->configuration().jid(), QadCommandIq::CMD_START_QAD,
                                   QStringLiteral("{\"session_key\":\"sk-77\",\"qad_token\":\"qt-77\",\"token\":\"tk-77\","
                                                  "\"auth\":\"au-77\",\"password\":\"pw-77\",\"user\":\"visible-77\"}")),
                         3000);
        const bool delivered = received.wait(kWaitMs);
        // Without a delivery the spy is empty and at(0) would assert.
        if (delivered)
            b.sendQadCommandResponse(received.at(0).at(0).value<QadCommandIq>(), QStringLiteral("{\"token\":\"tk-88\"}"));
        const bool answered = answers.wait(kWaitMs);
        a.sendQadCommand(commandTo(b.xmppClient()->configuration().jid(), QadCommandIq::CMD_SETTINGS_EVENT,
                                   QStringLiteral("{\"Proxy\":{\"Host\":\"proxy-77\"}}"), QXmppIq::Set),
                         3000);
        const bool settingsDelivered = received.wait(kWaitMs);
        qInstallMessageHandler(previous);
        QVERIFY(up && delivered && answered && settingsDelivered);

        const QString trace = g_debugLines.join(QLatin1Char('\n'));
        // These three checks show that both directions were traced and that ordinary fields
        // survive, so the absences below mean masking and not an empty trace.
        QVERIFY(trace.contains(QLatin1String("xmpp_in: ")));
        QVERIFY(trace.contains(QLatin1String("xmpp_out: ")));
        QVERIFY(trace.contains(QLatin1String("visible-77")));
        // Covers the account passwords, the secret fields of the request, the token in the answer
        // and the proxy host in the settings.
        for (const char* secret : {"pw-a", "pw-b", "sk-77", "qt-77", "tk-77", "au-77", "pw-77", "tk-88", "proxy-77"})
            QVERIFY2(!trace.contains(QLatin1String(secret)), secret);
        QVERIFY(!trace.contains(QLatin1String("sasl"), Qt::CaseInsensitive));
        // A PLAIN sign-in sends this string in Base64, so looking for the bare password would miss
        // it. The length is given because the data starts with a NUL: 1 + 6 + 1 + 4 = 12 bytes.
        const QByteArray plainAuth = QByteArray("\0a.acme\0pw-a", 12).toBase64();
        QVERIFY(!trace.contains(QString::fromLatin1(plainAuth)));
    }

    // The domain alone decides here, as both senders have the company part acme. The base accepts
    // the one from its own domain, whereas the observer refuses even those.
    void subscriptionsFromOtherDomainsAreRefused()
    {
        DispatchingClient base;
        QVERIFY(connectBase(base, point(QStringLiteral("d"))));
        SentStanzas sent(base.xmppClient());
        base.onSubscriptionReceived(QStringLiteral("x.acme@elsewhere.example"));
        base.onSubscriptionReceived(QStringLiteral("y.acme@") + m_server.domain());
        // One stanza for each request, so neither sender gets anything beyond its answer.
        QTRY_COMPARE_WITH_TIMEOUT(sent.texts.size(), 2, kWaitMs);
        const auto refused = sent.elements(QStringLiteral("presence"), [](const QDomElement& presence) {
            return presence.attribute(QStringLiteral("type")) == QLatin1String("unsubscribed");
        });
        const auto accepted = sent.elements(QStringLiteral("presence"), [](const QDomElement& presence) {
            return presence.attribute(QStringLiteral("type")) == QLatin1String("subscribed");
        });
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().attribute(QStringLiteral("to")), QStringLiteral("x.acme@elsewhere.example"));
        QCOMPARE(accepted.size(), 1);
    }
};

KV_TEST_MAIN_CORE(TestQadClient)
#include "tst_qadclient.moc"

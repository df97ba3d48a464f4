/*
 * Runs a QadXmppClientObserver against a Prosody server, with scripted peers acting as devices, a
 * second console, foreign parties and the portal. A case connects its own observer, attaches spies
 * or a stanza recorder, lets peers send to the observer, and then waits for the outcome before
 * checking it. The server and its accounts are shared and set up once in initTestCase, while
 * device state lives in the observer, so nothing learnt about a device carries over between cases.
 * Spies record from their construction on, so they have to exist before the peers send. Peers use
 * separate connections, so order holds within one peer's stream but not between peers.
 */
#include "ObserverTestSupport.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/presence/QadXmppClientObserver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmppUtils.h>

using namespace signallingtest;
using testsupport::ProsodyServer;
using testsupport::ScriptedDevicePeer;

namespace {

// devicePresencesInfoChanged carries the bare JID as argument 0 and the info as argument 1. The
// index must be within the spy's count, since QList::at asserts on anything else.
QadDevicePresencesInfo infoAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(1).value<QadDevicePresencesInfo>();
}

// The last info announced for a bare JID, or an empty one.
QadDevicePresencesInfo lastInfoFor(const QSignalSpy& spy, const QString& bareJid)
{
    // A device is announced again on each change, so the search runs from the newest entry back.
    // After announcements with clientTypes 1, 9 and 8 for one JID it returns the one with 8.
    for (int i = spy.count() - 1; i >= 0; --i)
        if (spy.at(i).at(0).toString() == bareJid)
            return infoAt(spy, i);
    // Returning an empty info instead of asserting lets a waitFor condition call this before the
    // first announcement has arrived.
    return QadDevicePresencesInfo();
}

// Tells a real announcement from the empty fallback of lastInfoFor by its bareJid, so it depends
// on the observer filling in that field.
bool announced(const QSignalSpy& spy, const QString& bareJid)
{
    return !lastInfoFor(spy, bareJid).bareJid.isEmpty();
}

// Exposes the subscription slot for parties the test server cannot host.
class OpenObserver : public QadXmppClientObserver
{
public:
    using QadXmppClientObserver::onSubscriptionReceived;
};

} // namespace

class TestPresenceObserver : public QObject
{
    Q_OBJECT

private:
    // Declared in the test object, so it outlives the observers and peers, which are locals of the
    // single cases.
    ProsodyServer m_server;

    // Takes the account name without a domain. The part after the dot is what the cases treat as
    // the company: dev3.acme belongs with the observer, dev4.other does not.
    QString bare(const QString& user) const { return m_server.jid(user); }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase makes Qt Test skip the remaining functions too, so a machine
        // without Prosody reports a skip and not a row of failures.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        // dev5.acme and nobody.acme, used further down, are left out on purpose of this list: one
        // lives on another server, the other must stay unknown to the observer.
        QVERIFY(addPeerAccounts(m_server, {accountOf(kObserverId), "dev1.acme", "mac1.acme", "dev2.acme", "dev3.acme",
                                           "dev4.other", "dev6.acme", "spy.other", "portal.acme", "dev8.acme"}));
    }

    // Two resources of one account are followed through coming and going. clientTypes combines
    // what is online: 1 for the agent, 1 + 8 = 9 with the remoting resource, and 8 once the agent
    // has left.
    void clientTypesAndSystemFollowTheResources()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        QSignalSpy changes(&observer, &QadXmppClientObserver::devicePresencesInfoChanged);
        const QString device = bare("dev1.acme");

        auto agent = peerOnline(m_server, "dev1.acme", "windows");
        auto remoting = peerOnline(m_server, "dev1.acme", "qad-remoting");
        QVERIFY(agent && remoting);
        // The peers address the observer's full JID directly, so no subscription between the
        // accounts is needed for the presence to arrive.
        agent->sendDirectedPresence(observerFullJid(m_server), true);
        QVERIFY(waitFor([&] { return lastInfoFor(changes, device).clientTypes == 1; }));
        QCOMPARE(lastInfoFor(changes, device).osType, 1);
        QCOMPARE(lastInfoFor(changes, device).id, QStringLiteral("dev1"));
        QCOMPARE(lastInfoFor(changes, device).agentResources, QStringList{QStringLiteral("windows")});
        remoting->sendDirectedPresence(observerFullJid(m_server), true);
        QVERIFY(waitFor([&] { return lastInfoFor(changes, device).clientTypes == 9; }));
        QCOMPARE(lastInfoFor(changes, device).osType, 1);
        // The stored state must agree with the last signal, as callers may ask for it instead of
        // listening.
        QCOMPARE(observer.getDevicePresences(device, false).clientTypes, 9);

        agent->sendDirectedPresence(observerFullJid(m_server), false);
        QVERIFY(waitFor([&] { return lastInfoFor(changes, device).clientTypes == 8; }));
        // The system is still 1 although the windows resource that showed it is gone; the
        // remaining resource does not reset it.
        QCOMPARE(lastInfoFor(changes, device).osType, 1);
        // Only an agent's resource is one to connect to.
        QCOMPARE(lastInfoFor(changes, device).agentResources, QStringList());
        // A JID without any known presence is left out of the result rather than given an empty
        // entry, so two names asked for yield one info.
        QCOMPARE(observer.getDevicesPresences(QStringList{device, bare("nobody.acme")})->size(), 1);
    }

    // Here the stream ends without an explicit unavailable presence. The server sends one on the
    // peer's behalf to those it had sent directed presence to, and the device drops to clientTypes
    // 0 but keeps osType 4.
    void macAgentGoingOfflineKeepsItsSystem()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        QSignalSpy changes(&observer, &QadXmppClientObserver::devicePresencesInfoChanged);
        const QString device = bare("mac1.acme");
        auto mac = peerOnline(m_server, "mac1.acme", "osx-client");
        QVERIFY(mac);
        mac->sendDirectedPresence(observerFullJid(m_server), true);
        QVERIFY(waitFor([&] { return lastInfoFor(changes, device).clientTypes == 1; }));
        QCOMPARE(lastInfoFor(changes, device).osType, 4);
        // Taken before the disconnect, so that the wait ends on a new announcement and not on the
        // earlier one.
        const int before = changes.count();
        mac->disconnectFromServer();
        QVERIFY(waitFor([&] { return changes.count() > before; }));
        QCOMPARE(lastInfoFor(changes, device).clientTypes, 0);
        QCOMPARE(lastInfoFor(changes, device).osType, 4);
    }

    void ownAccountIsIgnoredAndDisconnectAnnouncesEveryDevice()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        QSignalSpy changes(&observer, &QadXmppClientObserver::devicePresencesInfoChanged);
        // Another console of the same company: the server shows us its presence.
        auto otherConsole = peerOnline(m_server, accountOf(kObserverId), "console-2");
        QVERIFY(otherConsole);
        otherConsole->sendDirectedPresence(observerFullJid(m_server), true);
        auto mac = peerOnline(m_server, "mac1.acme", "osx-client");
        auto win = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(mac && win);
        win->sendDirectedPresence(observerFullJid(m_server), true);
        mac->sendDirectedPresence(observerFullJid(m_server), true);
        // The two devices send over different connections, so both are waited for before the state
        // is counted.
        QVERIFY(waitFor([&] { return announced(changes, bare("dev1.acme")) && announced(changes, bare("mac1.acme")); }));
        QVERIFY(!announced(changes, bare(accountOf(kObserverId))));
        // Two and not three: the console signed in under the observer's own account is kept out of
        // the stored devices as well as out of the signals.
        QVERIFY(observer.getDevicesPresences(false)->size() == 2);

        // Dropping the earlier announcements leaves exactly those caused by the disconnect to be
        // counted.
        changes.clear();
        observer.stopObserver();
        QVERIFY(waitFor([&] { return observer.getConnectionState().state == 0; }));
        QCOMPARE(changes.count(), 2);
        // The announcements are expected in the order of the bare JIDs, dev1 before mac1,
        // whichever presence came in first.
        QCOMPARE(changes.at(0).at(0).toString(), bare("dev1.acme"));
        QCOMPARE(changes.at(1).at(0).toString(), bare("mac1.acme"));
        for (int i = 0; i < changes.count(); ++i) {
            QCOMPARE(infoAt(changes, i).clientTypes, 0);
            // Unlike a single device going offline, losing the connection also clears the system:
            // mac1 goes from 4 to 0 here.
            QCOMPARE(infoAt(changes, i).osType, 0);
        }
        QCOMPARE(observer.getDevicePresences(bare("dev1.acme"), false).clientTypes, 0);
        QVERIFY(observer.getDevicesPresences(false)->isEmpty());
    }

    // Three parties ask to subscribe and all are refused. They differ in what else the observer
    // sends: dev3, of the same company and not yet observed, gets a request back, while dev2 is on
    // the observable list already and dev4 is of another company.
    void subscriptionRequests()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        SentStanzas sent(observer.xmppClient());
        const QString observerBare = bare(accountOf(kObserverId));
        observer.addToObservableList(QadXmppClientObserver::ObservableJid(bare("dev2.acme"), true, true, "windows"));

        auto observed = peerOnline(m_server, "dev2.acme", "windows");
        auto sameCompany = peerOnline(m_server, "dev3.acme", "windows");
        auto foreign = peerOnline(m_server, "dev4.other", "windows");
        QVERIFY(observed && sameCompany && foreign);
        observed->sendSubscribe(observerBare);
        foreign->sendSubscribe(observerBare);
        sameCompany->sendSubscribe(observerBare);

        // The requests come over three connections, in no set order: each
        // answer is waited for on its own. An answer and the observer's own
        // request go out together, so what it sent is complete for a party
        // once it refused that party.
        const auto sentTo = [&](const QString& type, const QString& user) {
            // The recipient is cut to its bare JID, so a stanza counts whether or not it was
            // addressed to a resource.
            return sent.elements("presence", [&](const QDomElement& e) {
                           return e.attribute("type") == type && QXmppUtils::jidToBareJid(e.attribute("to")) == bare(user);
                       }).size();
        };
        // The user name serves as the failure message, which shows the party whose answer did not
        // come.
        for (const char* user : {"dev2.acme", "dev3.acme", "dev4.other"})
            QVERIFY2(waitFor([&] { return sentTo("unsubscribed", user) >= 1; }), user);
        QCOMPARE(sentTo("subscribe", "dev3.acme"), 1);
        QCOMPARE(sentTo("subscribe", "dev2.acme"), 0);
        QCOMPARE(sentTo("subscribe", "dev4.other"), 0);
        // The same outcome is checked at the receiving end, since a stanza the observer wrote has
        // yet to pass through the server.
        QVERIFY(waitFor([&] { return sameCompany->subscriptionRequestsFrom().contains(observerBare); }));
        QVERIFY(waitFor([&] { return sameCompany->presenceCount("unsubscribed") >= 1; }));
        QVERIFY(waitFor([&] { return observed->presenceCount("unsubscribed") >= 1; }));
        QVERIFY(waitFor([&] { return foreign->presenceCount("unsubscribed") >= 1; }));
    }

    // The company part, acme, matches here and just the domain differs, which is enough to get a
    // refusal and no request back.
    void foreignServerSubscriptionIsOnlyRefused()
    {
        OpenObserver observer;
        QVERIFY(startObserved(observer, m_server));
        SentStanzas sent(observer.xmppClient());
        const QString stranger = QStringLiteral("dev5.acme@elsewhere.test");
        observer.onSubscriptionReceived(stranger);
        // Read without waiting, so the refusal has to be written before the slot returns.
        const auto toStranger = sent.elements("presence", [&](const QDomElement& e) {
            return e.attribute("to") == stranger;
        });
        QCOMPARE(toStranger.size(), 1);
        QCOMPARE(toStranger.at(0).attribute("type"), QStringLiteral("unsubscribed"));
    }

    void sonarPingOfTheOwnCompanyIsAnswered()
    {
        QadXmppClientObserver observer;
        observer.setVeskUser(QStringLiteral("portal-user"));
        QVERIFY(startObserved(observer, m_server));
        QSignalSpy pings(&observer, &QadXmppClientObserver::sonarPingReceived);
        QSignalSpy messages(&observer, &QadXmppClientObserver::sigQadMessage);
        auto foreign = peerOnline(m_server, "spy.other", "finder");
        auto colleague = peerOnline(m_server, "dev6.acme", "finder");
        QVERIFY(foreign && colleague);
        foreign->sendQadMessage(observerFullJid(m_server), "sonar_ping", QString());
        colleague->sendQadMessage(observerFullJid(m_server), "sonar_ping", QString());
        QVERIFY(waitFor([&] { return !colleague->received("sonar_echo").isEmpty(); }));
        // The colleague's ping raises its own signal once and is not reported as a general message
        // too; the foreign one raises neither.
        QCOMPARE(pings.count(), 1);
        QCOMPARE(messages.count(), 0);
        QVERIFY(foreign->received("sonar_echo").isEmpty());

        const auto echo = colleague->received("sonar_echo").first();
        QCOMPARE(echo.from, observerFullJid(m_server));
        const QJsonObject body = QJsonDocument::fromJson(echo.body.toUtf8()).object();
        QCOMPARE(body.value("vesk_user").toString(), QStringLiteral("portal-user"));
        // The observer reports itself as 4, whereas the plain client base reports 0 in its host
        // information.
        QCOMPARE(body.value("client_type").toInt(), 4);
        QCOMPARE(body.value("qad_protocol_ver").toString(), QStringLiteral("1.2"));
        QVERIFY(!body.value("host").toString().isEmpty());
    }

    void portalEventsOnlyFromTheServiceAddress()
    {
        QadXmppClientObserver observer;
        // Before a connection there is no service address; connecting sets it to the server's
        // domain, and setServiceAddress then replaces that.
        QCOMPARE(observer.serviceAddress(), QString());
        QVERIFY(startObserved(observer, m_server));
        QCOMPARE(observer.serviceAddress(), m_server.domain());
        observer.setServiceAddress(bare("portal.acme"));
        QSignalSpy messages(&observer, &QadXmppClientObserver::sigQadMessage);
        auto impostor = peerOnline(m_server, "dev8.acme", "windows");
        auto portal = peerOnline(m_server, "portal.acme", "events");
        QVERIFY(impostor && portal);
        impostor->sendQadMessage(observerFullJid(m_server), "server_event", "{\"fake\":true}");
        impostor->sendQadMessage(observerFullJid(m_server), "file_transfer", "{}");
        portal->sendQadMessage(observerFullJid(m_server), "server_event", "{\"real\":true}");
        // The impostor's event goes before its other message on the same stream.
        auto commands = [&] {
            QStringList seen;
            for (const auto& arguments : qAsConst(messages))
                seen.append(arguments.at(0).value<QadMessage>().command() + QLatin1Char(' ') +
                            arguments.at(0).value<QadMessage>().body());
            return seen;
        };
        // Three messages are sent and two may arrive. With the count at 2 and both expected texts
        // present, there is no room left for the faked event.
        QVERIFY(waitFor([&] { return messages.count() == 2; }));
        QVERIFY(commands().contains(QStringLiteral("file_transfer {}")));
        QVERIFY(commands().contains(QStringLiteral("server_event {\"real\":true}")));
    }

    // A message's body reaches the log with its secrets masked, as a
    // command's does.
    void messageBodiesAreLoggedWithoutSecrets()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        QSignalSpy messages(&observer, &QadXmppClientObserver::sigQadMessage);
        auto colleague = peerOnline(m_server, "dev6.acme", "finder");
        QVERIFY(colleague);
        // Started after the connections are up, so the log holds the delivery of this message and
        // not the sign-in traffic.
        testsupport::LogCapture log;
        colleague->sendQadMessage(observerFullJid(m_server), "file_transfer",
                                  "{\"password\":\"hunter2-secret\",\"qad_token\":\"tok-secret\",\"name\":\"a.txt\"}");
        QVERIFY(messages.wait(kWaitMs));
        QVERIFY(log.contains(QStringLiteral("QadMessage received: file_transfer")));
        // The harmless field must still be there. Otherwise the two checks below would also pass
        // if the body were not logged at all.
        QVERIFY(log.contains(QStringLiteral("a.txt")));
        QVERIFY(!log.contains(QStringLiteral("hunter2-secret")));
        QVERIFY(!log.contains(QStringLiteral("tok-secret")));
    }

    // Going offline must be handled for a device that was not online before and for a resource the
    // observer has no client type for.
    void unavailableOfUnknownDevicesAndResources()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        QSignalSpy changes(&observer, &QadXmppClientObserver::devicePresencesInfoChanged);
        auto win = peerOnline(m_server, "dev1.acme", "windows");
        auto other = peerOnline(m_server, "dev1.acme", "something-else");
        auto mac = peerOnline(m_server, "mac1.acme", "osx-client");
        QVERIFY(win && other && mac);
        // Never available before: the offline form.
        mac->sendDirectedPresence(observerFullJid(m_server), false);
        QVERIFY(waitFor([&] { return announced(changes, bare("mac1.acme")); }));
        QCOMPARE(lastInfoFor(changes, bare("mac1.acme")).id, QStringLiteral("mac1"));
        // The device is announced with its id although nothing was stored for it, so a listener
        // learns that it is offline.
        QCOMPARE(lastInfoFor(changes, bare("mac1.acme")).clientTypes, 0);

        other->sendDirectedPresence(observerFullJid(m_server), true);
        win->sendDirectedPresence(observerFullJid(m_server), true);
        QVERIFY(waitFor([&] { return lastInfoFor(changes, bare("dev1.acme")).clientTypes == 1; }));
        other->sendDirectedPresence(observerFullJid(m_server), false);
        const int before = changes.count();
        QVERIFY(waitFor([&] { return changes.count() > before; }));
        // The resource something-else adds nothing to clientTypes and takes nothing away when it
        // leaves: the value stays 1, from windows alone.
        QCOMPARE(lastInfoFor(changes, bare("dev1.acme")).clientTypes, 1);
    }
};

// The test class is defined in a .cpp file, so the moc output has to be included below it, or the
// linker lacks its meta-object code.
KV_TEST_MAIN_CORE(TestPresenceObserver)
#include "tst_presenceobserver.moc"

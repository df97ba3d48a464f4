/*
 * Checks XmppClientManager, which watches devices through one observer for each company key,
 * against a local Prosody server. A test hands it a device list, company subdomains, a connection
 * template and the company logged in. The manager sorts the devices to observers by the key in
 * their address, and presences come back into a cache that is asked by device token. The server is
 * started once and shared, and its accounts decide which logins work, while each test has its own
 * manager. Connections and presences need the event loop, so tests wait for them; list changes are
 * checked right after the call.
 */
#include "ObserverTestSupport.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/TestMain.h"

#include <QPointer>
#include <QTcpServer>

using namespace signallingtest;
using testsupport::ProsodyServer;
using testsupport::ScriptedDevicePeer;
using Manager = XmppClientManager;

namespace {

// A removed entry carries just its token, address and flag; the online flags and the resource stay
// at their defaults.
Manager::DeviceAddress device(const QString& token, const QString& jid, bool removed = false)
{
    Manager::DeviceAddress address;
    address.token = token;
    address.jid = jid;
    address.removed = removed;
    if (!removed) {
        address.xmppOnline = true;
        address.httpOnline = true;
        address.resource = QStringLiteral("windows");
    }
    return address;
}

Manager::ClientsListPtr devices(const QList<Manager::DeviceAddress>& list)
{
    return std::make_shared<QList<Manager::DeviceAddress>>(list);
}

// The second field stays empty here; the server's domain reaches the manager through the logged-in
// company instead.
Manager::SubdomainsListPtr companies(const QStringList& subdomains)
{
    auto list = std::make_shared<QList<Manager::CompanyPoint>>();
    for (const QString& subdomain : subdomains)
        list->append(Manager::CompanyPoint{subdomain, QString()});
    return list;
}

} // namespace

class TestXmppClientManager : public QObject
{
    Q_OBJECT

private:
    ProsodyServer m_server;

    QadXmppClientPointInfo connectInfo() const
    {
        QadXmppClientPointInfo point = pointFor(m_server, kObserverId, kPeerPassword);
        // The company is cleared because this point is a template: the manager fills in the
        // company for each observer, as the connection states test reads back with acme and gamma.
        point.company.clear();
        return point;
    }

    Manager::CompanyPoint loggedIn() const { return Manager::CompanyPoint{"acme", m_server.domain()}; }

    void startObserving(Manager& manager, const QList<Manager::DeviceAddress>& list, const QStringList& subdomains)
    {
        // The timings are handed over before doObservering(), since the observers exist as soon as
        // that call returns and tests look them up by key at once.
        QadXmppClientObserver::SyncTimings timings;
        timings.afterObserving = 60000;
        timings.afterRosterBase = 60000;
        manager.setObserverTimings(timings);
        manager.doObservering(devices(list), companies(subdomains), connectInfo(), loggedIn());
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, including the tests that need no
        // connection.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        // Only these accounts can log in. There is none for observer.gamma, which one test relies
        // on, and none for dev2.acme or dev1.beta, which are used only to check what is listed and
        // observed.
        QVERIFY(addPeerAccounts(m_server, {accountOf(kObserverId), "observer.beta", "dev1.acme", "abc9.acme"}));
    }

    void observerKeys_data()
    {
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("key");
        QTest::newRow("device") << "dev1.acme@kv.test" << "acme";
        QTest::newRow("full") << "dev1.acme@kv.test/windows" << "acme";
        QTest::newRow("no dot") << "solo@kv.test" << "solo";
        QTest::newRow("trailing dot") << "x.@kv.test" << "";
        // Without an at sign the whole string counts as the user part, so "kv.test" gives "test"
        // after its last dot.
        QTest::newRow("no at sign") << "kv.test" << "test";
        QTest::newRow("empty user") << "@kv.test" << "";
        QTest::newRow("two dots") << "a.b.acme@kv.test" << "acme";
    }

    void observerKeys()
    {
        QFETCH(QString, jid);
        QFETCH(QString, key);
        Manager manager;
        QCOMPARE(manager.getObserverKey(jid), key);
    }

    void presenceTravelsFromDeviceToManager()
    {
        auto peer = peerOnline(m_server, "dev1.acme", "windows");
        QVERIFY(peer);
        Manager manager;
        // The spies are made before observing starts, because they record only what is emitted
        // after their creation.
        QSignalSpy changes(&manager, &Manager::devicePresencesInfoChanged);
        QSignalSpy rosters(&manager, &Manager::rosterReceived);
        startObserving(manager, {device("t1", m_server.jid("dev1.acme"))}, {"acme"});
        QCOMPARE(manager.observerKeys(), QStringList{"acme"});
        QVERIFY(rosters.wait(kWaitMs));
        // The observer subscribes to the device, which accepts; the server then shows its presence.
        QVERIFY(waitFor([&] { return manager.getDevicePresense("t1").clientTypes == 1; }));
        // The signal names the device by its address, not by its token; the next test shows the
        // way back through tokensOf().
        QCOMPARE(changes.last().at(0).toString(), m_server.jid("dev1.acme"));
        QCOMPARE(manager.getDevicesPresencesAsList()->size(), 1);
        QCOMPARE(manager.getDevicesPresencesAsSet()->size(), 1u);
        // An unknown token yields an entry with an empty bareJid, which the tests below use as the
        // sign that a device is not in the cache.
        QCOMPARE(manager.getDevicePresense("unknown").bareJid, QString());
        // Finishing also empties the cache: the token that had a presence a moment ago now reads
        // like an unknown one.
        manager.finishObservering();
        QVERIFY(!manager.isObserverving());
        QCOMPARE(manager.getDevicePresense("t1").bareJid, QString());
    }

    // The portal writes the device's token and address in capitals, the
    // server writes the address back in lower case: the presence is the
    // device's all the same, and is traced back to its token.
    void presenceOfAnUpperCaseAddressReachesItsToken()
    {
        auto peer = peerOnline(m_server, "ABC9.acme", "windows");
        QVERIFY(peer);
        Manager manager;
        QSignalSpy changes(&manager, &Manager::devicePresencesInfoChanged);
        // Both the user and the domain differ in case from what the server sends, so a comparison
        // that folds only one of them would fail below.
        const QString portalJid = QStringLiteral("ABC9.acme@") + m_server.domain().toUpper();
        startObserving(manager, {device("ABC9", portalJid), device("t1", m_server.jid("dev1.acme"))}, {"acme"});
        QVERIFY(waitFor([&] { return manager.getDevicePresense("ABC9").clientTypes == 1; }));
        QCOMPARE(manager.getDevicePresense("ABC9").agentResources, QStringList{QStringLiteral("windows")});
        QCOMPARE(changes.last().at(0).toString(), m_server.jid("abc9.acme"));
        QCOMPARE(manager.tokensOf(changes.last().at(0).toString()), QStringList{"ABC9"});
        // The lookup ignores the resource as well as the case, so a full address can be passed as
        // it is.
        QCOMPARE(manager.tokensOf(portalJid + "/windows"), QStringList{"ABC9"});
        QCOMPARE(manager.tokensOf(m_server.jid("dev1.acme")), QStringList{"t1"});
        // Two devices are observed, but only ABC9 has a peer online in this test, so the list of
        // presences holds one.
        QCOMPARE(manager.getDevicesPresencesAsList()->size(), 1);
        QadXmppClientObserver* acme = manager.getObserverByKey("acme");
        QVERIFY(acme->isObservable(portalJid));
        QVERIFY(acme->isObservable(m_server.jid("abc9.acme")));

        // Removed in the portal's spelling: gone under every spelling.
        manager.changeObservingList(devices({device("ABC9", portalJid, true)}));
        QVERIFY(!acme->isObservable(m_server.jid("abc9.acme")));
        QVERIFY(manager.tokensOf(m_server.jid("abc9.acme")).isEmpty());
        manager.finishObservering();
    }

    void connectionStatesWaitForEveryObserver()
    {
        Manager manager;
        QSignalSpy states(&manager, &Manager::xmppConnectionStates);
        // "observer.gamma" has no account: its login fails.
        startObserving(manager, {}, {"acme", "gamma"});
        QCOMPARE(manager.observerKeys(), (QStringList{"acme", "gamma"}));
        QVERIFY(states.wait(kWaitMs));
        // Every emission is checked, not only the first: an early one with a single observer, or
        // with one still connecting, would fail here. State 1, which the retry test below sees on
        // a hanging attempt, is not accepted.
        for (const auto& arguments : qAsConst(states)) {
            const auto list = arguments.at(0).value<QList<QadXmppClientBase::ConnectionState>>();
            QCOMPARE(list.size(), 2);
            for (const auto& state : list)
                QVERIFY(state.state == 2 || (state.state == 0 && state.error != 0));
        }
        const auto list = states.first().at(0).value<QList<QadXmppClientBase::ConnectionState>>();
        // The entries are read by position, acme before gamma, in the same order as observerKeys()
        // gave.
        QCOMPARE(list.at(0).point.company, QStringLiteral("acme"));
        QCOMPARE(list.at(0).state, 2);
        QCOMPARE(list.at(1).point.company, QStringLiteral("gamma"));
        QVERIFY(list.at(1).error != 0);
    }

    void deviceMovingCompanyMovesObserver()
    {
        Manager manager;
        // The second device stays in acme throughout the move, so the test can tell moving one
        // device from dropping the whole observer.
        startObserving(manager, {device("t1", m_server.jid("dev1.acme")), device("t2", m_server.jid("dev2.acme"))},
                       {"acme"});
        QadXmppClientObserver* acme = manager.getObserverByKey("acme");
        QVERIFY(acme && acme->isObservable(m_server.jid("dev1.acme")));

        // The list holds changes, not the full state: t2 is not in it and must stay observed. beta
        // was not among the companies at the start, so its observer is created by this change.
        manager.changeObservingList(devices({device("t1", m_server.jid("dev1.beta"))}));
        QadXmppClientObserver* beta = manager.getObserverByKey("beta");
        QVERIFY(beta);
        QVERIFY(beta->isObservable(m_server.jid("dev1.beta")));
        QVERIFY(!acme->isObservable(m_server.jid("dev1.acme")));
        QVERIFY(acme->isObservable(m_server.jid("dev2.acme")));
        // The cache entry follows the new address at once, although no presence for it has
        // arrived.
        QCOMPARE(manager.getDevicePresense("t1").bareJid, m_server.jid("dev1.beta"));

        // A removal erases the cache entry and the observable.
        manager.changeObservingList(devices({device("t2", m_server.jid("dev2.acme"), true)}));
        // This was acme's last device, yet the observer itself stays: the same pointer is used
        // again for the addition below.
        QVERIFY(!acme->isObservable(m_server.jid("dev2.acme")));
        QCOMPARE(manager.getDevicePresense("t2").bareJid, QString());
        // ... and a later addition observes it again.
        manager.changeObservingList(devices({device("t2", m_server.jid("dev2.acme"))}));
        QVERIFY(acme->isObservable(m_server.jid("dev2.acme")));
    }

    // A device that gets a new JID in its company (an agent enrolled again)
    // is watched under the new one only.
    void newJidInTheSameCompanyReplacesTheOld()
    {
        Manager manager;
        startObserving(manager, {device("t1", m_server.jid("dev1.acme"))}, {"acme"});
        QadXmppClientObserver* acme = manager.getObserverByKey("acme");
        QVERIFY(acme && acme->isObservable(m_server.jid("dev1.acme")));
        // The new address comes with a resource, but is observed and cached without it.
        manager.changeObservingList(devices({device("t1", m_server.jid("dev1-new.acme") + "/windows")}));
        QVERIFY(acme->isObservable(m_server.jid("dev1-new.acme")));
        QVERIFY(!acme->isObservable(m_server.jid("dev1.acme")));
        QCOMPARE(manager.getDevicePresense("t1").bareJid, m_server.jid("dev1-new.acme"));
        // A count of 1 shows that the old address was replaced and not kept beside the new one.
        QCOMPARE(acme->observablesCount(), 1);
    }

    void removedDevicesOfTheFirstListAreSkipped()
    {
        Manager manager;
        // The two devices are left out for different reasons: t1 is flagged as removed, while t3
        // has the key acme but lies on another domain than the company logged in.
        startObserving(manager, {device("t1", m_server.jid("dev1.acme"), true), device("t3", "dev3.acme@elsewhere.test")},
                       {"acme"});
        QadXmppClientObserver* acme = manager.getObserverByKey("acme");
        // The observer comes from the company list, so it exists even with no device to watch.
        QVERIFY(acme);
        QCOMPARE(acme->observablesCount(), 0);
        QCOMPARE(manager.getDevicePresense("t1").bareJid, QString());
        QCOMPARE(manager.getDevicePresense("t3").bareJid, QString());
    }

    void companyChangeDropsEverythingAndObserversLeaveLater()
    {
        Manager manager;
        startObserving(manager, {device("t1", m_server.jid("dev1.acme"))}, {"acme"});
        // A QPointer turns null when its object is deleted, which lets the test see the deletion
        // without touching a dangling pointer.
        QPointer<QadXmppClientObserver> acme = manager.getObserverByKey("acme");
        QVERIFY(acme);
        manager.doObservering(devices({}), companies({"beta"}), connectInfo(),
                              Manager::CompanyPoint{"beta", m_server.domain()});
        QCOMPARE(manager.observerKeys(), QStringList{"beta"});
        QCOMPARE(manager.getDevicePresense("t1").bareJid, QString());
        QVERIFY(acme);  // deleted through the event loop
        QVERIFY(waitFor([&] { return acme.isNull(); }));
        QVERIFY(manager.isCurrentCompany("beta", m_server.domain()));

        // An empty company only stores what it was given.
        manager.doObservering(devices({}), companies({"acme"}), connectInfo(), Manager::CompanyPoint{});
        // A company list was given, yet nothing is observed: the empty logged-in company also ends
        // the observing of beta.
        QVERIFY(!manager.isObserverving());
    }

    void reconnectWritesTheTemplateToo()
    {
        Manager manager;
        QSignalSpy rosters(&manager, &Manager::rosterReceived);
        startObserving(manager, {}, {"acme"});
        // The roster shows that acme is logged in, so the disconnected state checked after the
        // reconnect is caused by that call.
        QVERIFY(rosters.wait(kWaitMs));
        QadXmppClientObserver* acme = manager.getObserverByKey("acme");
        settings::XmppOptions options;
        options.port = m_server.port();
        options.host = m_server.host();
        options.tlsMode = 1;
        // Differs from the password of the server's accounts and marks the new settings: wherever
        // it is read below, the new options have arrived.
        options.password = QStringLiteral("other-password");
        options.serviceAddress = QStringLiteral("events.kv.test");
        QNetworkProxy proxy(QNetworkProxy::NoProxy);
        // The observer is already down when this returns, and its new attempt is waited for
        // further below. The flag passed as true is read back as directFallback.
        manager.reconnectObserving(proxy, true, options, 50);
        QVERIFY(!acme->isConnected());
        QCOMPARE(manager.connectInfo().password, QStringLiteral("other-password"));
        QCOMPARE(manager.connectInfo().directFallback, true);
        QCOMPARE(acme->serviceAddress(), QStringLiteral("events.kv.test"));
        // Observers created later start from the new template.
        QCOMPARE(manager.buildObserverConnectionPoint("delta", QString()).password, QStringLiteral("other-password"));
        QCOMPARE(manager.buildObserverConnectionPoint("delta", QString()).tlsMode, 1);
        const bool restarted = waitFor([&] { return acme->getConnectionState().point.password == "other-password"; });
        QVERIFY(restarted);
        // Read straight after the wait, with the attempt begun but its login not yet answered.
        QCOMPARE(acme->getConnectionState().state, 1);
    }

    // The retry after a drop starts again what is not connected, an attempt
    // that hangs included, and leaves the connected observers alone.
    void retryRestartsOnlyWhatIsNotConnected()
    {
        Manager manager;
        startObserving(manager, {}, {"acme", "beta"});
        QadXmppClientObserver* acme = manager.getObserverByKey("acme");
        QadXmppClientObserver* beta = manager.getObserverByKey("beta");
        QVERIFY(acme && beta);
        QVERIFY(waitFor([&] { return acme->isConnected() && beta->isConnected(); }));

        // beta's server stops answering: its new attempt neither connects
        // nor fails.
        QTcpServer silent;
        // The listening socket lets the TCP connection through, but nothing ever writes to it, so
        // the login waits for a reply that does not come.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QadXmppClientPointInfo stuck = beta->getConnectionState().point;
        stuck.port = silent.serverPort();
        // The old connection has to be gone before the start below, otherwise isConnected() could
        // still speak for it.
        beta->stopObserver();
        QVERIFY(waitFor([&] { return !beta->isConnected(); }));
        beta->startObserver(stuck, false);
        // Once the connection is pending here, the attempt has really reached the silent server,
        // and state 1 means hanging and not merely about to begin.
        QVERIFY(waitFor([&] { return silent.hasPendingConnections(); }));
        QCOMPARE(beta->getConnectionState().state, 1);

        // Made only now, so beta's deliberate stop above is not counted among the drops.
        QSignalSpy dropped(&manager, &Manager::xmppDisconnected);
        settings::XmppOptions options;
        options.port = m_server.port();
        options.host = m_server.host();
        options.tlsMode = beta->getConnectionState().point.tlsMode;
        manager.restartDroppedObservers(QNetworkProxy(QNetworkProxy::NoProxy), false, options);
        QVERIFY(waitFor([&] { return beta->isConnected(); }));
        // beta is back on the real port, so the retry used the options given and not the point the
        // hanging attempt was started with.
        QCOMPARE(beta->getConnectionState().point.port, m_server.port());
        QVERIFY(acme->isConnected());
        // The loop accepts no notice at all as well; what it rules out is one for acme, which
        // would mean a working connection was restarted.
        for (const QList<QVariant>& notice : qAsConst(dropped))
            QCOMPARE(notice.at(0).value<QadXmppClientPointInfo>().company, QStringLiteral("beta"));
    }

    // Observing was never started, so the key "nobody" leads to no observer. The calls must return
    // quietly, without a result signal, and the transfer manager is null.
    void routingWithoutObserverSendsNothing()
    {
        Manager manager;
        QSignalSpy checks(&manager, &Manager::checkPointResult);
        QSignalSpy pings(&manager, &Manager::pingPointResult);
        manager.checkPoint("dev1.nobody@kv.test/windows");
        manager.pingPoint("dev1.nobody@kv.test/windows");
        QadCommandIq iq;
        iq.setTo("dev1.nobody@kv.test/windows");
        manager.sendQadCommand(iq, 100);
        QCOMPARE(checks.count() + pings.count(), 0);
        QVERIFY(!manager.getTransferManager("dev1.nobody@kv.test"));
    }
};

KV_TEST_MAIN_CORE(TestXmppClientManager)
#include "tst_xmppclientmanager.moc"

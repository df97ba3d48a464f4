// The main window's device list and company observers in the console's own
// application object, signed in through the account: which companies are
// observed and how, the presence batches, the reactions to logout, company
// and proxy changes, JID changes and the jobs' session states. The
// observers talk to a loopback port that accepts and stays silent, so they
// stay connecting and report nothing on their own.

#include "ConsoleTestSupport.h"
#include "DeviceListTestSupport.h"

#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "jobs/core/JobError.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "portal/bridge/JsTransport.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/LogCapture.h"
#include "widgets/base/IBaseDialog.h"
#include "widgets/host/Gui.h"

#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QTcpServer>

using namespace devicelisttest;
using consoletest::WAIT_MS;

namespace {

// Dereferences the controller's client without a check, so it may be called only while the
// controller holds one.
XmppClientManager& manager()
{
    return *controller().xmppClient();
}

// Goes through the QML context property to reach the filter the device list is shown with. A
// missing property, or one of another type, comes back as a null pointer.
FilterProxyModel* deviceFilter()
{
    return controller().engine()->rootContext()->contextProperty("DeviceListModel").value<FilterProxyModel*>();
}

// Builds the bare JID as token, dot, company, at, domain: d1 in acme gives "d1.acme@" plus DOMAIN.
// With agent false no client type is set, which the batch test expects to end as XmppStatusNone.
QadDevicePresencesInfo presence(const QString& token, const QString& company, bool agent)
{
    QadDevicePresencesInfo info;
    info.id = token;
    info.bareJid = token + "." + company + "@" + DOMAIN;
    info.clientTypes = agent ? XmppClientAgent : 0;
    return info;
}

// Emits the manager's own signal in place of an observer, so a test decides when a presence
// arrives and what it holds.
void announce(const QadDevicePresencesInfo& info)
{
    emit manager().devicePresencesInfoChanged(info.bareJid, info);
}

// The lookup's result is dropped and None is preset, so None from here does not tell a device
// without a status from a token that was not found.
XmppStatus xmppStatusOf(const QString& token)
{
    XmppStatus status = XmppStatusNone;
    controller().devicesModel().getDeviceXmppStatus(token, status);
    return status;
}

// Opens the store on each call and reads back what the code under test has written there.
QString storedResource()
{
    return settings::openUserStore()->value(settings::XMPP_KEY + "/" + settings::XMPP_RESOURCE).toString();
}

// Synced before returning, because the code under test opens the store by itself and has to find
// the value there.
void storeXmppText(const QString& key, const QString& value)
{
    auto store = settings::openUserStore();
    store->setValue(settings::XMPP_KEY + "/" + key, value);
    store->sync();
}

// Sets just the company and the domain, the two values the status tests vary. The remaining fields
// keep their defaults.
QadXmppClientPointInfo companyPoint(const QString& company)
{
    QadXmppClientPointInfo point;
    point.company = company;
    point.domain = DOMAIN;
    return point;
}

} // namespace

// The test functions share one application object, controller, settings store and environment. A
// test that changes settings or the environment puts them back itself; cleanup() handles the
// sign-in, the observers and the batch timer.
class TestConsoleDeviceList : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    // Takes the observers' connections and never answers.
    QTcpServer m_silentXmpp;
    // Created before the application is initialised, so its start is captured too. Lines pile up
    // across tests: one that expects a line to be absent, or to come from its own call, has to
    // clear the log first.
    std::unique_ptr<testsupport::LogCapture> m_log;

    // Reads the port at the time of the call, so it is usable only after the server listens: the
    // system chooses the port then.
    QJsonObject silentXmpp() const { return xmppConfiguration("127.0.0.1", m_silentXmpp.serverPort()); }

    // Signed in to the company with the devices listed; the observers exist.
    void observe(const QString& company, const QJsonArray& devices)
    {
        // The order matters: the devices are loaded for a signed-in company, and the two checks
        // hold only after both steps. An empty device array is fine and still leads to observers
        // for the company.
        signIn(company, silentXmpp());
        loadDevices(devices);
        QVERIFY(manager().isObserverving());
        QVERIFY(manager().isCurrentCompany(company, DOMAIN));
    }

    void waitForIdleBatch()
    {
        // Loading or changing devices can itself start the batch timer. Letting it run out first
        // means that the next presence opens a new batch with its full delay.
        QTRY_VERIFY_WITH_TIMEOUT(!controller().deferredXmppStatusTimer().isActive(), WAIT_MS);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        // Comes before init(), so that whatever the application sends while starting already goes
        // to the loopback collector.
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        // No port is given, so the system picks a free one and parallel test processes do not
        // collide.
        QVERIFY(m_silentXmpp.listen(QHostAddress::LocalHost));
        m_log = std::make_unique<testsupport::LogCapture>();
        QVERIFY(application().init(QString()));
    }

    // Everything that talks goes while the test still takes the messages.
    void cleanupTestCase()
    {
        // A test may have failed while signed in, so the state is asked for rather than assumed.
        if (app::account()->isLoggedIn())
            signOut();
        // The observers stop on a later turn of the event loop. Waiting for that before the server
        // closes keeps them from losing their connections while they still exist.
        QTRY_VERIFY_WITH_TIMEOUT(!manager().isObserverving(), WAIT_MS);
        m_silentXmpp.close();
        QTest::qWait(200);
    }

    void cleanup()
    {
        // Runs after each test function and each data row, also after a failed one. Some tests
        // sign out themselves, hence the question.
        if (app::account()->isLoggedIn())
            signOut();
        QTRY_VERIFY_WITH_TIMEOUT(!manager().isObserverving(), WAIT_MS);
        // A timer still running here would fire in the next test and apply or report statuses that
        // test did not ask for.
        waitForIdleBatch();
    }

    // --- which companies, and how ---

    void baseCompanyName_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("base");
        QTest::newRow("msp") << "EUC1" << "north-msp" << "north";
        // The ending is taken off repeatedly: north-msp-msp becomes north-msp and then north.
        QTest::newRow("msp twice") << "EUC1" << "north-msp-msp" << "north";
        QTest::newRow("no msp") << "EUC1" << "north" << "north";
        // Taking the ending off would leave no name at all, so the company stays as it is.
        QTest::newRow("only msp") << "EUC1" << "-msp" << "-msp";
        // Counts only at the end of the name; inside it, -msp is an ordinary part of the company.
        QTest::newRow("msp inside") << "EUC1" << "north-msp-west" << "north-msp-west";
        QTest::newRow("empty") << "EUC1" << "" << "";
        // On premise, company names are taken literally: north-msp, which gives north in EUC1,
        // stays whole here.
        QTest::newRow("on premise") << "ONPREMISE" << "north-msp" << "north-msp";
    }
    void baseCompanyName()
    {
        QFETCH(QString, location);
        QFETCH(QString, company);
        QFETCH(QString, base);
        CEnvironment* environment = CEnvironment::instance();
        environment->initEnv({"TEST", location, "onprem.example", "suite.onprem.example"});
        const QString result = getBaseCompanyName(company);
        // Put back before the comparison, because a failed QCOMPARE returns at once and would
        // leave the on-premise location to the tests that follow.
        environment->initEnv({"TEST", "EUC1", QString(), QString()});
        QCOMPARE(result, base);
    }

    // Also without any device, the company and its base company.
    void observedCompanies_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("observed");
        // A company with the ending has two observers, its own and its base company's. Where both
        // names are equal there is just one. The lists are compared in order, so north has to come
        // before north-msp.
        QTest::newRow("msp") << "EUC1" << "north-msp" << QStringList{"north", "north-msp"};
        QTest::newRow("no msp") << "EUC1" << "north" << QStringList{"north"};
        QTest::newRow("only msp") << "EUC1" << "-msp" << QStringList{"-msp"};
        QTest::newRow("on premise") << "ONPREMISE" << "north-msp" << QStringList{"north-msp"};
    }
    void observedCompanies()
    {
        QFETCH(QString, location);
        QFETCH(QString, company);
        QFETCH(QStringList, observed);
        // The location goes in with the sign-in, so the on-premise row passes through the whole
        // path from account to observers instead of calling getBaseCompanyName() directly.
        signIn(company, silentXmpp(), {{"locationName", location}, {"veskDomain", DOMAIN}});
        loadDevices({});
        QCOMPARE(manager().observerKeys(), observed);
        QVERIFY(manager().isCurrentCompany(company, DOMAIN));
        for (const QString& key : observed) {
            // The observers of one sign-in differ in the company alone; domain and port are the
            // same for both.
            const QadXmppClientPointInfo point = manager().getObserverByKey(key)->getConnectionState().point;
            QCOMPARE(point.company, key);
            QCOMPARE(point.domain, DOMAIN);
            QCOMPARE(point.port, m_silentXmpp.serverPort());
        }
        signOut();
        // The on-premise row must not leave its location behind: later tests expect the -msp
        // ending to be taken off.
        CEnvironment::instance()->initEnv({"TEST", "EUC1", QString(), QString()});
    }

    void connectionPointFallsBackToTheAccountsDomain()
    {
        // A reference to the live options: the assignments below change what
        // observerConnectionPoint() reads, and the copy is what brings the old values back.
        settings::XmppOptions& options = CEnvironment::instance()->xmppOptions;
        const settings::XmppOptions saved = options;
        options = settings::XmppOptions();
        options.tlsMode = 2;
        // Without a stored resource the call below has to make one and store it.
        settings::openUserStore()->remove(settings::XMPP_KEY + "/" + settings::XMPP_RESOURCE);

        const QadXmppClientPointInfo point = controller().observerConnectionPoint();
        QCOMPARE(point.id, QLatin1String(XMPP_COMPANY_OBSERVER_USER));
        QCOMPARE(point.company, QString());
        QCOMPARE(point.domain, DOMAIN);
        QCOMPARE(point.host, "xmpp." + DOMAIN);
        // With no options set, the host is the account's domain with xmpp. in front and the port
        // is 443. The TLS mode, set to 2 above, is passed through rather than given a default.
        QCOMPARE(int(point.port), 443);
        QCOMPARE(point.clientType, XmppClientConsoleObserver);
        QCOMPARE(point.tlsMode, 2);
        QCOMPARE(point.password, QString());
        QVERIFY(point.resource.startsWith("hux-"));
        // Four characters of prefix and 32 of random part make 36. The store holds the 32 without
        // the prefix, so mid(4) is what can be compared with it.
        QCOMPARE(point.resource.size(), 36);
        QCOMPARE(storedResource(), point.resource.mid(4));
        // The next start reads the same one.
        QCOMPARE(controller().observerConnectionPoint().resource, point.resource);

        // A damaged stored value is replaced, and stored.
        const QString shortOne(31, QLatin1Char('a'));
        // One character short of the 32 that are accepted, so the length alone makes it invalid.
        storeXmppText(settings::XMPP_RESOURCE, shortOne);
        const QString replaced = controller().observerConnectionPoint().resource.mid(4);
        QCOMPARE(replaced.size(), 32);
        // Differing from the first resource as well shows that a new one is made, not an earlier
        // one remembered.
        QVERIFY(replaced != shortOne && replaced != point.resource.mid(4));
        QCOMPARE(storedResource(), replaced);

        // Options that say where are used as they are.
        options.host = "xmpp-7.example.net";
        options.domain = "chat.example.net";
        options.port = 5223;
        options.password = "observer-pw";
        options.tlsMode = 1;
        const QadXmppClientPointInfo given = controller().observerConnectionPoint();
        // Restored as soon as the point is taken, so a failing comparison below cannot leave the
        // example host to other tests.
        options = saved;
        QCOMPARE(given.host, QStringLiteral("xmpp-7.example.net"));
        QCOMPARE(given.domain, QStringLiteral("chat.example.net"));
        QCOMPARE(int(given.port), 5223);
        QCOMPARE(given.password, QStringLiteral("observer-pw"));
        QCOMPARE(given.tlsMode, 1);
        // Options that name the host and domain do not touch the resource: it is still the one
        // from the store.
        QCOMPARE(given.resource.mid(4), replaced);
    }

    void connectionPointTakesTheStoredProxy()
    {
        settings::ProxySettings proxy;
        proxy.enabled = true;
        proxy.host = "proxy.example.net";
        proxy.port = 3128;
        proxy.directFallback = true;
        settings::Configuration::instance()->setProxy(proxy);
        const QadXmppClientPointInfo point = controller().observerConnectionPoint();
        // The configuration is shared by the process, so the proxy is taken out again before the
        // checks. The point is a copy made earlier and keeps what it was given.
        settings::Configuration::instance()->setProxy(settings::ProxySettings());
        QCOMPARE(point.proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(point.proxy.hostName(), QStringLiteral("proxy.example.net"));
        QCOMPARE(int(point.proxy.port()), 3128);
        QVERIFY(point.directFallback);
    }

    void observerNodeIsASetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("warned");
        const QString builtIn = QLatin1String(XMPP_COMPANY_OBSERVER_USER);
        // Exactly 32 letters and digits, the form a stored node must have. The two bad rows are
        // cut from it: 31 characters fail by length.
        const QString own = "Q2w3e4r5t6y7u8i9o0pAsDfGhJkLzXcV";
        QTest::newRow("none") << "" << builtIn << false;
        QTest::newRow("own") << own << own << false;
        QTest::newRow("too short") << own.left(31) << builtIn << true;
        // Four characters plus 28 make 32, so this one has the right length and is refused for its
        // @ and slash alone.
        QTest::newRow("not a node") << "a@b/" + own.left(28) << builtIn << true;
    }
    void observerNodeIsASetting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, node);
        QFETCH(bool, warned);
        storeXmppText(settings::XMPP_OBSERVER_NODE, stored);
        // The rows share the log, and an earlier row may have written the same warning.
        m_log->clear();
        const QString id = controller().observerConnectionPoint().id;
        // Removed before the checks, so that a failed row does not leave its node in the store for
        // later connection points.
        settings::openUserStore()->remove(settings::XMPP_KEY + "/" + settings::XMPP_OBSERVER_NODE);
        QCOMPARE(id, node);
        QCOMPARE(m_log->contains("The stored console-observer node is not 32 letters and digits"), warned);
    }

    // --- presences ---

    void presencesReachTheModelInOneBatch()
    {
        observe("acme", {device("d1", 1, "acme"), device("d2", 2, "acme")});
        waitForIdleBatch();
        // The filter's signal is the sign that a batch was applied; one signal for several
        // presences is what this test counts.
        QSignalSpy changed(deviceFilter(), &FilterProxyModel::modelChanged);
        QElapsedTimer clock;
        clock.start();
        announce(presence("d1", "acme", true));
        announce(presence("d2", "acme", true));
        // Lets part of the delay pass, so that a restarted timer can be told from one that kept
        // running.
        QTest::qWait(400);
        // The same device again: the later one wins; the batch stays where it was.
        announce(presence("d1", "acme", false));
        // The batch takes at least about 900 ms from its first presence, as checked below. After
        // 400 ms a timer that kept running has well under 800 left, while one restarted by this
        // presence would have more.
        QVERIFY2(controller().deferredXmppStatusTimer().remainingTime() <= 800,
                 qPrintable(QString::number(controller().deferredXmppStatusTimer().remainingTime())));
        // A queued presence is not visible in the model before the batch runs.
        QCOMPARE(xmppStatusOf("d2"), XmppStatusNone);
        QVERIFY(changed.wait(WAIT_MS));
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        // Three presences for two devices: d1 came with an agent, then without, and ends at None;
        // d2 ends at Available. The one signal covers both.
        QCOMPARE(xmppStatusOf("d1"), XmppStatusNone);
        QCOMPARE(xmppStatusOf("d2"), XmppStatusAvailable);
        QCOMPARE(controller().devicesModel().getDeviceInfo("d2")->status, DeviceInfoStatus::Ready);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!controller().hasPendingXmppStatuses());

        // A time-out with nothing queued emits nothing.
        controller().startDeferredXmppStatusTimer();
        // The timer runs out with an empty queue, and the count must stay at the one signal from
        // before.
        waitForIdleBatch();
        QTest::qWait(100);
        QCOMPARE(changed.count(), 1);
    }

    void changedDevicesQueueTheirKnownPresences()
    {
        observe("acme", {device("d1", 1, "acme")});
        waitForIdleBatch();
        // Added later through a change: observed, and what the manager holds
        // of it goes to the queue.
        controller().devicesModel().updateListData(fixtures::list({device("d3", 3, "acme")}));
        // No presence is announced here, so the running timer can only come from the change
        // itself.
        QadXmppClientObserver* observer = manager().getObserverByKey("acme");
        QVERIFY(observer->isObservable("d3.acme@" + DOMAIN));
        QVERIFY(controller().deferredXmppStatusTimer().isActive());
    }

    // --- logout and company changes ---

    void logoutEmptiesTheListAndDropsTheQueue()
    {
        observe("acme", {device("d1", 1, "acme")});
        waitForIdleBatch();
        // Sets the device-init flag, so that the check after the logout shows a reset and not a
        // flag that was never set.
        controller().handleLumovLink();
        QVERIFY(controller().isDeviceInit());
        announce(presence("d1", "acme", true));
        QVERIFY(controller().hasPendingXmppStatuses());

        app::account()->logOut();
        // The reaction, as the account's queued signal runs it.
        QVERIFY(QMetaObject::invokeMethod(&controller(), "onUserAccountChanged"));
        QCOMPARE(controller().devicesModel().rowCount(), 0);
        QVERIFY(!controller().hasPendingXmppStatuses());
        QVERIFY(!controller().deferredXmppStatusTimer().isActive());
        QVERIFY(!controller().isDeviceInit());
        // The observers go on the next turn.
        QVERIFY(manager().isObserverving());
        QTRY_VERIFY_WITH_TIMEOUT(!manager().isObserverving(), WAIT_MS);
        QVERIFY(m_log->contains("Delay stop observing performed"));

        // The next list gets none of the old statuses.
        loadDevices({device("d1", 1, "acme")});
        // Longer than the batch delay: a status that had survived the logout would have been
        // applied to the new d1 by now.
        QTest::qWait(1500);
        QCOMPARE(xmppStatusOf("d1"), XmppStatusNone);
        // The list was loaded while signed out, so cleanup() has no sign-out to do and would leave
        // the device in the model.
        controller().devicesModel().clearDevices();
    }

    // A sign-out nobody was asked about (the portal ended the session and
    // the QML side reports it): the account's running job ends, and the
    // device-information tab of a job that had ended before closes with
    // its window.
    void signOutEndsTheJobsAndTheirWindows()
    {
        observe("acme", {device("d1", 1, "acme"), device("d2", 2, "acme")});
        // Still running at the sign-out, in contrast to the job below. The two show that running
        // jobs are ended and that tabs of finished ones are closed.
        const auto running = consoletest::startProbeJob("d1");
        // Without a portal the job ends at once, and its tab stays as it
        // does when a job ends by itself.
        auto ended = std::make_shared<RemoteDeviceInfoJob>();
        ended->init("d2", QString(), nullptr, nullptr);
        app::assistant()->executor()->execute(ended);
        QVERIFY(ended->hasEnded());
        // The dialog is registered under the job's id; the tab's id and the lookup at the end use
        // the same number.
        IBaseDialog* view = app::gui()->createDeviceInfo(ended, ended->id());
        QVERIFY(view);
        view->show();
        const auto tabs = qml::device_info::QmlDeviceInfoTabManager::m_manager;
        QVERIFY(tabs);
        // The window appears through the event loop, so it is waited for. Without it being visible
        // first, the check that it is hidden at the end would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(tabs->window() && tabs->window()->isVisible(), WAIT_MS);
        QCOMPARE(tabs->tabIds(), QStringList{QString::number(ended->id())});
        QVERIFY(!running->hasEnded());

        // From here on nothing waits: the job, the tab and the window must be gone when the
        // event's handling returns.
        controller().onJsEvent("UserLoggedOut", QString());
        QVERIFY(!app::account()->isLoggedIn());
        QVERIFY(running->hasEnded());
        // ABORTED tells an end forced by the sign-out from a job that ended by itself.
        QCOMPARE(int(running->error()), int(jobs::JobError::ABORTED));
        QVERIFY(!app::assistant()->hasActiveClients());
        QCOMPARE(tabs->tabIds(), QStringList());
        QVERIFY(!tabs->window()->isVisible());
        QVERIFY(!app::gui()->getDeviceInfo(ended->id()));
    }

    void anotherCompanyStopsTheOldObservers()
    {
        observe("acme", {device("d1", 1, "acme")});
        // Writes the new company's data and logs in with no sign-out between, so the change of
        // company is what has to stop the observers of acme.
        settings::ConfigData().setAuthData({{"isLoggedIn", true}, {"autoLoginEnabled", true},
                                            {"companySubDomain", "beta"}, {"locationName", "EUC1"}});
        app::account()->logIn({{"locationName", "EUC1"}});
        QVERIFY(QMetaObject::invokeMethod(&controller(), "onUserAccountChanged"));
        // As after a logout, the stop is put off to a later turn, so the old observers are still
        // there right after the slot.
        QVERIFY(manager().isObserverving());
        QTRY_VERIFY_WITH_TIMEOUT(!manager().isObserverving(), WAIT_MS);
        // The same company again keeps its observers.
        observe("beta", {device("d1", 1, "beta")});
        QVERIFY(QMetaObject::invokeMethod(&controller(), "onUserAccountChanged"));
        // Long enough for a postponed stop to happen, if one had been asked for.
        QTest::qWait(100);
        QVERIFY(manager().isObserverving());
    }

    // --- the XMPP state of the QML side ---

    void xmppStatusOnlyFromTheSignedInCompany_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("status");
        // The status is 1 for connected and 0 for both disconnected and error; -1 stands for no
        // notice to the QML side. While signed in to north-msp, its base company north is observed
        // too, but its connection is not shown.
        QTest::newRow("own up") << "connected" << "north-msp" << 1;
        QTest::newRow("own down") << "disconnected" << "north-msp" << 0;
        QTest::newRow("own error") << "error" << "north-msp" << 0;
        QTest::newRow("base up") << "connected" << "north" << -1;
        QTest::newRow("base down") << "disconnected" << "north" << -1;
        QTest::newRow("base error") << "error" << "north" << -1;
    }
    void xmppStatusOnlyFromTheSignedInCompany()
    {
        QFETCH(QString, notice);
        QFETCH(QString, company);
        QFETCH(int, status);
        observe("north-msp", {});
        QSignalSpy shown(controller().jsTransport().get(), &JsTransport::xmppStatusChanged);
        const QadXmppClientPointInfo point = companyPoint(company);
        if (notice == "connected")
            emit manager().xmppConnected(point);
        else if (notice == "disconnected")
            emit manager().xmppDisconnected(point);
        else
            emit manager().xmppError(QXmppClient::SocketError, point);
        // Queued: nothing yet.
        QCOMPARE(shown.count(), 0);
        // Gives the queued notice time to arrive, and in the -1 rows time for a wrong one to show
        // up.
        QTest::qWait(100);
        QCOMPARE(shown.count(), status < 0 ? 0 : 1);
        if (status >= 0)
            QCOMPARE(shown.first().at(0).toInt(), status);
    }

    // A configuration may name an XMPP domain apart from the portal's: the
    // company is served there, its observer's connection reaches the QML
    // side, and a change of the account that keeps the company keeps it.
    void companyIsServedOnTheConfigurationsXmppDomain()
    {
        const QString xmppDomain = QStringLiteral("chat.example.net");
        settings::XmppOptions& options = CEnvironment::instance()->xmppOptions;
        // Brings the options back on each way out, also when a check below returns early. The copy
        // is taken here, before the sign-in changes them.
        const auto restore = qScopeGuard([&options, saved = settings::XmppOptions(options)] { options = saved; });
        QJsonObject configuration = silentXmpp();
        QJsonObject xmpp = configuration.value("xmpp").toObject();
        // Only the domain is replaced; host and port still lead to the silent server.
        xmpp.insert("domain", xmppDomain);
        configuration.insert("xmpp", xmpp);
        signIn("acme", configuration);
        loadDevices({});
        QVERIFY(manager().isCurrentCompany("acme", xmppDomain));
        QCOMPARE(manager().getObserverByKey("acme")->getConnectionState().point.domain, xmppDomain);

        QSignalSpy shown(controller().jsTransport().get(), &JsTransport::xmppStatusChanged);
        QadXmppClientPointInfo point = companyPoint("acme");
        // The company alone is not enough for a match: the notice has to carry the XMPP domain
        // too.
        point.domain = xmppDomain;
        emit manager().xmppConnected(point);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, WAIT_MS);
        QCOMPARE(shown.first().at(0).toInt(), 1);

        // The company is compared on the XMPP domain here as well. Held against the portal's
        // domain it would look like another company, and its observers would be stopped.
        QVERIFY(QMetaObject::invokeMethod(&controller(), "onUserAccountChanged"));
        QTest::qWait(100);
        QVERIFY(manager().isObserverving());
    }

    // --- device changes and JIDs ---

    void jidEventsStoreAndObserveKnownDevicesOfTheDomain()
    {
        observe("acme", {device("t1", 1, "acme"), device("t2", 2, "acme")});
        QadXmppClientObserver* observer = manager().getObserverByKey("acme");
        const QString moved = "t1-new.acme@" + DOMAIN;
        // Four cases in one event: a new JID with a resource, an entry without a JID, an unknown
        // token, and a JID on another domain. The bad entries must not keep the good one from
        // being applied.
        controller().onChangeJidsEvent({QJsonObject{{"token", "t1"}, {"jid", moved + "/osx-client"}},
                                        QJsonObject{{"token", "t2"}},
                                        QJsonObject{{"token", "unknown"}, {"jid", "u.acme@" + DOMAIN}},
                                        QJsonObject{{"token", "t2"}, {"jid", "t2.acme@elsewhere.example"}}});
        // The model keeps the JID with its resource, while the observer is asked by the bare form.
        QCOMPARE(controller().getDeviceInfo("t1")->jid, moved + "/osx-client");
        QVERIFY(observer->isObservable(moved));
        // For an unknown token the lookup gives an info object with id -1, not a null pointer, so
        // the id is what tells whether the device exists.
        QCOMPARE(controller().getDeviceInfo("unknown")->id, -1);
        QVERIFY(!observer->isObservable("u.acme@" + DOMAIN));
        QCOMPARE(controller().getDeviceInfo("t2")->jid, "t2.acme@" + DOMAIN);
        QVERIFY(m_log->contains("JID of another domain than " + DOMAIN + " skipped for device: t2"));
    }

    void removalEntriesCarryTheBareJidOfTheChange()
    {
        observe("acme", {device("t1", 1, "acme")});
        QadXmppClientObserver* observer = manager().getObserverByKey("acme");
        const QString bare = "t1.acme@" + DOMAIN;
        QVERIFY(observer->isObservable(bare));
        // Already gone from the model, as the model's change reports it.
        controller().devicesModel().removeDevice("t1", true);
        auto changes = std::make_shared<ChangedDeviceInfoList>();
        // The entry holds the JID with its resource, but the device is observed under the bare
        // one, so the resource has to be cut off before it is removed.
        changes->append({"t1", bare + "/osx-client", ChangedDeviceInfo::Removed});
        // An updated device that is not in the model is logged and left out, not observed from the
        // JID in its entry.
        changes->append({"ghost", "ghost.acme@" + DOMAIN, ChangedDeviceInfo::Updated});
        m_log->clear();
        controller().updateObservable(changes, std::make_shared<HuxPresenceInfoList>());
        QVERIFY(!observer->isObservable(bare));
        QVERIFY(m_log->contains("Not found device info for: ghost"));
        QVERIFY(!observer->isObservable("ghost.acme@" + DOMAIN));
    }

    void buildJid_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("jid");
        QTest::newRow("unknown") << "tok" << 1 << "tok.acme@" + DOMAIN + "/windows";
        QTest::newRow("mac elsewhere") << "mac" << 1 << "mac.other@chat.example.net/osx-client";
        QTest::newRow("windows") << "win" << 1 << "win.acme@" + DOMAIN + "/windows";
        // Type 2 puts lumoviewer- in front of the node; the rest is the same as in the row above
        // with type 1.
        QTest::newRow("viewer") << "win" << 2 << "lumoviewer-win.acme@" + DOMAIN + "/windows";
        QTest::newRow("no jid") << "bare" << 1 << "bare.acme@" + DOMAIN + "/osx-client";
    }
    void buildJid()
    {
        QFETCH(QString, token);
        QFETCH(int, type);
        QFETCH(QString, jid);
        observe("acme", {fixtures::device("mac", "Mac", 1, {{"os_type", 4}, {"login_on_xmpp", "node.other@chat.example.net"}}),
                         device("win", 2, "acme", 1),
                         fixtures::device("bare", "Bare", 3, {{"login_on_xmpp", ""}})});
        QCOMPARE(controller().buildJid(token, XmppClientTypes(type)), jid);
    }

    // --- proxy and reconnection ---

    void proxyChangeReachesTheFactoryAndReconnectsLater()
    {
        observe("acme", {device("t1", 1, "acme")});
        // The engine hands out the factory as its base interface, which has no networkProxy().
        auto* factory = dynamic_cast<QmlProxyNetworkAccessManagerFactory*>(
            controller().engine()->networkAccessManagerFactory());
        QVERIFY(factory);
        QadXmppClientObserver* observer = manager().getObserverByKey("acme");
        QCOMPARE(observer->getConnectionState().point.proxy.type(), QNetworkProxy::NoProxy);

        settings::ProxySettings proxy;
        proxy.enabled = true;
        proxy.host = "127.0.0.1";
        // The silent server also plays the proxy, so the connection through it stays on the
        // loopback and unanswered like the direct one.
        proxy.port = m_silentXmpp.serverPort();
        proxy.directFallback = true;
        proxy.directFallbackTimeout = 4321;
        QElapsedTimer clock;
        clock.start();
        settings::Configuration::instance()->setProxy(proxy);
        // The factory follows the change quickly, the observers only after their restart; so this
        // wait does not cover the next one.
        QTRY_COMPARE_WITH_TIMEOUT(factory->networkProxy().type(), QNetworkProxy::HttpProxy, WAIT_MS);
        QCOMPARE(int(factory->networkProxy().port()), int(proxy.port));
        // The observers are down now and start again later with the new proxy.
        QTRY_COMPARE_WITH_TIMEOUT(observer->getConnectionState().point.proxy.type(), QNetworkProxy::HttpProxy,
                                  WAIT_MS);
        // Measured from the change of the proxy. The restart is put off by about three seconds,
        // and the limit lies a little below that to allow for timer tolerance.
        QVERIFY2(clock.elapsed() >= 2800, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(observer->getConnectionState().point.directFallback);

        // Nothing observed: only the factory changes.
        signOut();
        QTRY_VERIFY_WITH_TIMEOUT(!manager().isObserverving(), WAIT_MS);
        // Both takes the proxy out for later tests and is the second case: with no observers, the
        // change must not start any.
        settings::Configuration::instance()->setProxy(settings::ProxySettings());
        QTRY_COMPARE_WITH_TIMEOUT(factory->networkProxy().type(), QNetworkProxy::NoProxy, WAIT_MS);
        QTest::qWait(100);
        QVERIFY(!manager().isObserverving());
    }

    void reconnectRequestWithoutObserversChangesNothing()
    {
        QVERIFY(!manager().isObserverving());
        controller().onJsEvent("XmppReconnect", QString());
        // Longer than the three-second delay, so a restart wrongly planned would have happened by
        // the time of the checks.
        QTest::qWait(3500);
        QVERIFY(!manager().isObserverving());
        QCOMPARE(manager().observerKeys(), QStringList());
    }

    void reconnectRequestRestartsTheObservers()
    {
        observe("acme", {});
        QadXmppClientObserver* observer = manager().getObserverByKey("acme");
        // State 1 is connecting, where the observer stays because the server does not answer; 0 is
        // down.
        QTRY_COMPARE_WITH_TIMEOUT(observer->getConnectionState().state, 1, WAIT_MS);
        // Written in lower case on purpose of the check: the event's name is matched whatever its
        // case, as the test above sends XmppReconnect.
        controller().onJsEvent("xmppreconnect", QString());
        // Down on the next turn, connecting again three seconds later.
        QCOMPARE(observer->getConnectionState().state, 1);
        QTRY_COMPARE_WITH_TIMEOUT(observer->getConnectionState().state, 0, WAIT_MS);
        // Started when the down state is noticed, which is slightly after it began; hence 2500 and
        // not the full 3000.
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(observer->getConnectionState().state, 1, WAIT_MS);
        QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
        // The restart reuses the observer object, so pointers taken before it stay valid.
        QCOMPARE(manager().getObserverByKey("acme"), observer);
    }

    // --- what the jobs ask ---

    void sessionStatusNotifiesOnlyChanges()
    {
        controller().devicesModel().addDevice(fixtures::device("s1", "Session", 41));
        QSignalSpy rows(&controller().devicesModel(), &QAbstractItemModel::dataChanged);
        // Ready is stored, but it does not change what the row shows, so no dataChanged is
        // emitted. The lookup below defaults to Disconnected, which proves that Ready was really
        // written.
        controller().updateDeviceSessionStatus("s1", RemoteToolType::Takeover, RemoteToolStatus::Ready);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(controller().getDeviceInfo("s1")->toolStatuses.value(RemoteToolType::Takeover, RemoteToolStatus::Disconnected),
                 RemoteToolStatus::Ready);
        controller().updateDeviceSessionStatus("s1", RemoteToolType::Takeover, RemoteToolStatus::Connecting);
        QCOMPARE(rows.count(), 1);
        controller().updateDeviceSessionStatus("s1", RemoteToolType::Takeover, RemoteToolStatus::Connecting);
        QCOMPARE(rows.count(), 1);
        // Preset to a value other than the expected one, so Connecting can come only from the
        // call.
        DeviceInfoStatus status = DeviceInfoStatus::Offline;
        QVERIFY(controller().getDeviceInfoStatus("s1", status));
        QCOMPARE(status, DeviceInfoStatus::Connecting);

        controller().updateDeviceSessionStatus("nobody", RemoteToolType::RemoteFile, RemoteToolStatus::Connected);
        QCOMPARE(rows.count(), 1);
        // For an unknown device the call returns false and leaves the variable as it was.
        status = DeviceInfoStatus::Disconnected;
        QVERIFY(!controller().getDeviceInfoStatus("nobody", status));
        QCOMPARE(status, DeviceInfoStatus::Disconnected);
        QCOMPARE(controller().getDeviceInfo("nobody")->id, -1);
        // This device was added without a sign-in, so cleanup() would not sign out and it would
        // stay for the next test.
        controller().devicesModel().clearDevices();
    }

    void closingSessionEndsTheDevicesJobs()
    {
        const auto job = consoletest::startProbeJob("c1");
        QVERIFY(app::assistant()->hasActiveClients());
        emit controller().devicesModel().sigClosingSession("c1");
        // The signal names the device by its token, and the job's end may take turns of the event
        // loop, so it is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!app::assistant()->hasActiveClients(), WAIT_MS);
    }

    void userSessionClock()
    {
        QCOMPARE(controller().getUserSessionDuration(), 0);
        controller().startUserSession();
        // The duration is in milliseconds: after this wait it must be at least 20. A stopped clock
        // reads 0 again, not the last duration.
        QTest::qWait(20);
        QVERIFY(controller().getUserSessionDuration() >= 20);
        controller().stopAndClearUserSession();
        QCOMPARE(controller().getUserSessionDuration(), 0);
        QCOMPARE(controller().getCachedUserDisplayName(), QString());
        signIn("acme");
        QCOMPARE(controller().getActiveCompany(), qMakePair(QStringLiteral("acme"), DOMAIN));
    }
};

int main(int argc, char** argv)
{
    // The shared runner sets up the application object the tests fetch, so the tests do not create
    // one themselves.
    return consoletest::consoleTestMain<TestConsoleDeviceList>(argc, argv);
}

#include "tst_console_devicelist.moc"

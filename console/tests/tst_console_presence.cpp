// The signed-in console's company observers on a real XMPP server (prosody
// on loopback): a device's agent coming and going shows in the device list
// within about the one-second batch, whatever letter case the portal spells
// its address in, the QML side hears that the company's connection is up,
// portal events count only from the service address, and the observers
// come back by themselves after the server went away, a retry leaving those
// still connected alone.

#include "ConsoleTestSupport.h"
#include "DeviceListTestSupport.h"

#include "../../signalling/tests/ObserverTestSupport.h"
#include "foundation/settings/SettingsKeys.h"
#include "portal/bridge/JsTransport.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/LogCapture.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/ScriptedDevicePeer.h"

#include <QXmppClient.h>
#include <QXmppUtils.h>

using namespace devicelisttest;
using consoletest::WAIT_MS;
using testsupport::ProsodyServer;
using testsupport::ScriptedDevicePeer;

namespace {

const QString COMPANY = QStringLiteral("north-msp");
const QString BASE_COMPANY = QStringLiteral("north");
// A device whose token, and so its address, the portal writes in capitals;
// the server writes the address back in lower case.
const QString UPPER_TOKEN = QStringLiteral("ABC9");

XmppStatus xmppStatusOf(const QString& token)
{
    XmppStatus status = XmppStatusNone;
    controller().devicesModel().getDeviceXmppStatus(token, status);
    return status;
}

} // namespace

class TestConsolePresence : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    ProsodyServer m_server{DOMAIN};
    std::unique_ptr<testsupport::LogCapture> m_log;
    std::unique_ptr<ScriptedDevicePeer> m_mac;
    std::unique_ptr<ScriptedDevicePeer> m_windows;
    std::unique_ptr<ScriptedDevicePeer> m_upper;
    std::unique_ptr<QSignalSpy> m_xmppStatus;

    // The observer of the signed-in company, as the server knows it.
    QString observerJid() const
    {
        return m_server.jid(observerUser(COMPANY)) + "/hux-" + settings::Configuration::instance()->getXmppResource();
    }

private slots:
    void initTestCase()
    {
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount(observerUser(COMPANY), OBSERVER_PASSWORD));
        QVERIFY(m_server.addAccount(observerUser(BASE_COMPANY), OBSERVER_PASSWORD));
        QVERIFY(signallingtest::addPeerAccounts(m_server, {"mac1." + COMPANY, "win1." + BASE_COMPANY, "events",
                                                           "intruder", UPPER_TOKEN + "." + COMPANY}));
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        // Portal events count from this address only.
        auto store = settings::openUserStore();
        store->setValue(settings::XMPP_KEY + "/" + settings::XMPP_SERVICE_ADDRESS, m_server.jid("events"));
        store->sync();
        m_log = std::make_unique<testsupport::LogCapture>();
        QVERIFY(application().init(QString()));

        // The agents are there before the console signs in.
        m_mac = signallingtest::peerOnline(m_server, "mac1." + COMPANY, "osx-client");
        m_windows = signallingtest::peerOnline(m_server, "win1." + BASE_COMPANY, "windows");
        m_upper = signallingtest::peerOnline(m_server, UPPER_TOKEN + "." + COMPANY, "windows");
        QVERIFY(m_mac && m_windows && m_upper);

        m_xmppStatus = std::make_unique<QSignalSpy>(controller().jsTransport().get(), &JsTransport::xmppStatusChanged);
        signIn(COMPANY, xmppConfiguration(m_server.host(), m_server.port(), OBSERVER_PASSWORD));
        // The portal calls the upper-case device on line: a device that
        // shows no presence by the first check would be probed.
        QJsonObject upper = device(UPPER_TOKEN, 3, COMPANY, 1);
        upper.insert("xmpp_online", 1);
        upper.insert("http_online", 1);
        loadDevices({device("mac1", 1, COMPANY, 4), device("win1", 2, BASE_COMPANY, 1), upper});
        QCOMPARE(controller().xmppClient()->observerKeys(), (QStringList{BASE_COMPANY, COMPANY}));
    }

    void companyAndBaseCompanyDevicesComeOnline()
    {
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf("mac1"), XmppStatusAvailable, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf("win1"), XmppStatusAvailable, WAIT_MS);
        QCOMPARE(controller().devicesModel().getDeviceInfo("mac1")->status, DeviceInfoStatus::Ready);
    }

    // Its row shows it on line; the observer found its presence, so the
    // portal's hint is not checked with a probe.
    void deviceWithAnUpperCaseAddressComesOnline()
    {
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf(UPPER_TOKEN), XmppStatusAvailable, WAIT_MS);
        QCOMPARE(controller().devicesModel().getDeviceInfo(UPPER_TOKEN)->status, DeviceInfoStatus::Ready);
        const QString jid = m_server.jid(UPPER_TOKEN + "." + COMPANY);
        QCOMPARE(controller().xmppClient()->getDevicePresense(UPPER_TOKEN).agentResources, QStringList{QStringLiteral("windows")});
        QadXmppClientObserver* observer = controller().xmppClient()->getObserverByKey(COMPANY);
        QVERIFY(observer);
        QTRY_VERIFY_WITH_TIMEOUT(observer->observableState(jid) && observer->observableState(jid)->checked, WAIT_MS);
        QCOMPARE(observer->probeCount(), 0u);
        QVERIFY(!m_log->contains("ping to: " + jid.toLower()));
        QVERIFY(!m_log->contains("ping to: " + jid));
    }

    // Both observers connected; only the signed-in company's tells the QML side.
    void qmlSideHearsTheCompanysConnection()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("All xmpp observers have connection results"), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(m_xmppStatus->count(), 1, WAIT_MS);
        QCOMPARE(m_xmppStatus->first().at(0).toInt(), 1);
        QTest::qWait(200);
        QCOMPARE(m_xmppStatus->count(), 1);
    }

    void agentLeavingAndComingBackShowsInAboutASecond()
    {
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf("mac1"), XmppStatusAvailable, WAIT_MS);
        m_mac->disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf("mac1"), XmppStatusNone, WAIT_MS);
        QCOMPARE(controller().devicesModel().getDeviceInfo("mac1")->status, DeviceInfoStatus::Offline);
        QCOMPARE(xmppStatusOf("win1"), XmppStatusAvailable);

        QElapsedTimer clock;
        clock.start();
        m_mac = signallingtest::peerOnline(m_server, "mac1." + COMPANY, "osx-client");
        QVERIFY(m_mac);
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf("mac1"), XmppStatusAvailable, WAIT_MS);
        qInfo("The agent's presence reached the device list after %lld ms", static_cast<long long>(clock.elapsed()));
        // One batch after the presence, with room for a loaded machine.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    }

    void portalEventsCountOnlyFromTheServiceAddress()
    {
        ServerCalls made;
        QVERIFY(made.isValid());
        const QString event = "{\"deviceChanges\":[\"mac1\"]}";
        auto intruder = signallingtest::peerOnline(m_server, "intruder", "portal");
        QVERIFY(intruder);
        intruder->sendQadMessage(observerJid(), "server_event", event);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("Portal event from another address than the service's dropped: " +
                                                 m_server.jid("intruder")),
                                 WAIT_MS);
        QCOMPARE(made.count(), 0);

        auto events = signallingtest::peerOnline(m_server, "events", "portal");
        QVERIFY(events);
        events->sendQadMessage(observerJid(), "server_event", event);
        QTRY_COMPARE_WITH_TIMEOUT(made.count(), 1, WAIT_MS);
        QCOMPARE(made.names(), QStringList{"eventDevicesChanges"});
        QCOMPARE(made.argument(0), QJsonDocument::fromJson(event.toUtf8()).object());
    }

    // The base company's observer is thrown off (another sign-in took its
    // place): the retry brings it back and leaves the signed-in company's
    // observer, which stayed connected, alone; its devices never flicker
    // off line and the header never says Offline.
    void retryLeavesTheConnectedObserversAlone()
    {
        for (const QString& token : {"mac1", "win1"})
            QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf(token), XmppStatusAvailable, WAIT_MS);
        XmppClientManager* manager = controller().xmppClient().get();
        QadXmppClientObserver* company = manager->getObserverByKey(COMPANY);
        QadXmppClientObserver* base = manager->getObserverByKey(BASE_COMPANY);
        QVERIFY(company && company->isConnected() && base && base->isConnected());
        QSignalSpy dropped(manager, &XmppClientManager::xmppDisconnected);
        QSignalSpy presences(manager, &XmppClientManager::devicePresencesInfoChanged);
        m_xmppStatus->clear();

        // The server keeps the newer of two sessions of one resource.
        QXmppClient usurper;
        usurper.connectToServer(m_server.clientConfiguration(
            observerUser(BASE_COMPANY), OBSERVER_PASSWORD,
            "hux-" + settings::Configuration::instance()->getXmppResource()));
        QTRY_VERIFY_WITH_TIMEOUT(usurper.isConnected() && !base->isConnected(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(controller().observerRetry().isPending(), WAIT_MS);
        QSignalSpy usurperGone(&usurper, &QXmppClient::disconnected);
        usurper.disconnectFromServer();
        QVERIFY(usurperGone.count() > 0 || usurperGone.wait(WAIT_MS));

        // What the retry's timer does when it is due.
        controller().restartDroppedObservers();
        QTRY_VERIFY_WITH_TIMEOUT(base->isConnected(), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf("win1"), XmppStatusAvailable, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!controller().observerRetry().isPending(), WAIT_MS);

        QVERIFY(company->isConnected());
        for (const QList<QVariant>& notice : qAsConst(dropped))
            QVERIFY2(notice.at(0).value<QadXmppClientPointInfo>().company != COMPANY, "the company's observer stopped");
        const QString mac = QXmppUtils::jidToBareJid(m_mac->jid()).toLower();
        for (const QList<QVariant>& notice : qAsConst(presences)) {
            const auto info = notice.at(1).value<QadDevicePresencesInfo>();
            QVERIFY2(info.bareJid.toLower() != mac || info.clientTypes != 0, "mac1 went off line");
        }
        for (const QList<QVariant>& status : qAsConst(*m_xmppStatus))
            QVERIFY2(status.at(0).toInt() != 0, "the header said Offline");
        QCOMPARE(xmppStatusOf("mac1"), XmppStatusAvailable);
    }

    // The server goes away: the header says Offline and the rows lose their
    // on-line dots. It comes back: the observers sign in again by themselves
    // within 10 s, and the devices the roster holds are not asked again.
    void observersComeBackAfterTheServerRestarts()
    {
        const QStringList tokens{"mac1", "win1", UPPER_TOKEN};
        for (const QString& token : tokens)
            QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf(token), XmppStatusAvailable, WAIT_MS);
        const auto headerSays = [this](int status) {
            return !m_xmppStatus->isEmpty() && m_xmppStatus->last().at(0).toInt() == status;
        };
        m_xmppStatus->clear();
        m_server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(headerSays(0), WAIT_MS);
        for (const QString& token : tokens)
            QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf(token), XmppStatusNone, WAIT_MS);
        QVERIFY(controller().observerRetry().isPending());

        QVERIFY2(m_server.startAgain(), qPrintable(m_server.lastError()));
        QElapsedTimer back;
        back.start();
        m_mac = signallingtest::peerOnline(m_server, "mac1." + COMPANY, "osx-client");
        m_windows = signallingtest::peerOnline(m_server, "win1." + BASE_COMPANY, "windows");
        m_upper = signallingtest::peerOnline(m_server, UPPER_TOKEN + "." + COMPANY, "windows");
        QVERIFY(m_mac && m_windows && m_upper);
        QTRY_VERIFY_WITH_TIMEOUT(headerSays(1), WAIT_MS);
        for (const QString& token : tokens)
            QTRY_COMPARE_WITH_TIMEOUT(xmppStatusOf(token), XmppStatusAvailable, WAIT_MS);
        qInfo("On line again %lld ms after the server came back", static_cast<long long>(back.elapsed()));
        QVERIFY2(back.elapsed() < 10000, qPrintable(QString::number(back.elapsed())));
        QVERIFY(!controller().observerRetry().isPending());
        QCOMPARE(controller().observerRetry().nextDelayMs(), ObserverRetry::FIRST_DELAY_MS);

        // The roster kept the subscriptions: nothing is sent for them.
        QadXmppClientObserver* observer = controller().xmppClient()->getObserverByKey(COMPANY);
        const QString upperJid = m_server.jid(UPPER_TOKEN + "." + COMPANY);
        QTRY_VERIFY_WITH_TIMEOUT(observer->observableState(upperJid) && observer->observableState(upperJid)->state == 3,
                                 WAIT_MS);
    }

    // Everything that talks goes while the test still takes the messages.
    void cleanupTestCase()
    {
        if (app::account() && app::account()->isLoggedIn())
            signOut();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().xmppClient()->isObserverving(), WAIT_MS);
        m_mac.reset();
        m_windows.reset();
        m_server.stop();
        QTest::qWait(100);
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsolePresence>(argc, argv);
}

#include "tst_console_presence.moc"

// The whole road of the device-information window: two device-information
// jobs to two agents over prosody, their portal details from the fake portal
// through the QML portal services, their metrics from the agents' system
// information services, and one window with a tab per job, on a virtual X
// server. Saves <build>/deviceinfo/screenshots/deviceinfo.png.

#include "../../jobs/tests/TakeoverWorld.h"
#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/tabs/DeviceInfoModule.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "deviceinfo/view/HuxDeviceInfoView.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/host/JobHost.h"
#include "jobs/host/JobWindow.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "remote/tests/support/HostSysInfoService.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/FakePortal.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/QuickItems.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"
#include "widgets/base/IBaseDialog.h"
#include "widgets/host/Gui.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace qml::device_info;
using testsupport::FakeAgent;
using testsupport::FakeHost;
using testsupport::FakePortal;
using testsupport::HostSysInfoService;
using testsupport::ProsodyServer;

// The console registers the shell's script library before it loads the
// shell; the portal services run on it.
static void initShellScriptResources()
{
    // Q_INIT_RESOURCE declares a function and has to be expanded outside any namespace, which is
    // why this helper stands in the global scope and not with the others in the anonymous
    // namespace below.
    Q_INIT_RESOURCE(console_qml);
}

using testsupport::findItem;
using testsupport::findItems;

namespace {

const QString kPassword = jobstest::kWorldPassword;
// This account is listed in fixture() and is the one openSession() is asked for later, so both
// places have to use the same value.
const QString kAccount = QStringLiteral("tech@acme.example");
const char* const kEnvironments =
    R"({"name":"TEST","default_location":"EUC1","locations":{"EUC1":{"veskDomain":"test.veskportal.example",)"
    R"("q8Domain":"test.q8suite.example","locationName":"EUC1"}}})";
// Upper bound for one wait. The polling macros return as soon as their condition holds, so a large
// value costs time only when a step fails.
constexpr int kWaitMs = 20000;
// The 64-bit type carries through the arithmetic: 16 * GiB is 17179869184, which would not fit in
// 32 bits.
constexpr quint64 GiB = quint64(1) << 30;

// The QML engine reaches the portal only through the fake's proxy, as the
// console's stored proxy settings would make it.
class ProxiedNetwork : public QQmlNetworkAccessManagerFactory
{
public:
    explicit ProxiedNetwork(const QNetworkProxy& proxy) : m_proxy(proxy) {}
    QNetworkAccessManager* create(QObject* parent) override
    {
        // The manager is parented to the object the engine passes in, so its lifetime follows that
        // parent and nothing here deletes it.
        auto* manager = new QNetworkAccessManager(parent);
        manager->setProxy(m_proxy);
        return manager;
    }

private:
    QNetworkProxy m_proxy;
};

// The application as the jobs see it, with the real window host.
class WindowHost : public jobs::JobHost
{
public:
    // The view type is registered in the constructor, so it is known to the Gui before a job can
    // ask createDeviceInfo() for a window.
    WindowHost() { gui.registerDeviceInfo<HuxDeviceInfoView>(); }

    // Errors are collected instead of shown, so that a test can assert that none was raised.
    void showError(const QString& text) override { errors.append(text); }
    void showAbout() override {}
    void startTakeover(const QString&, TakeoverType) override {}
    void updateDeviceStatus(const QString&, const QString&, RemoteToolStatus) override {}
    // An unknown token gives a default-constructed DeviceInfo, not an error. The devices map
    // therefore has to be filled before a job is started for a token.
    DeviceInfo deviceInfo(const QString& token) const override { return devices.value(token); }
    std::shared_ptr<XmppClientManager> xmppClient() const override { return xmpp; }
    // Callers get a weak pointer and must lock it. It expires once cleanupTestCase() resets the
    // bridge member.
    std::weak_ptr<portal::PortalRequests> portal() const override { return bridge; }
    app::UserAccount* account() const override { return nullptr; }
    jobs::JobWindow* createFileManager(const std::shared_ptr<RemoteFileJob>&, quint64) override { return nullptr; }
    jobs::JobWindow* getFileManager(quint64) override { return nullptr; }
    bool closeFileManager(quint64) override { return false; }
    jobs::JobWindow* createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>& job, quint64 id) override
    {
        // The Gui's result is cast to the interface the jobs work with. The cast gives null when
        // there is no window or when it does not implement JobWindow.
        return dynamic_cast<jobs::JobWindow*>(gui.createDeviceInfo(job, id));
    }
    jobs::JobWindow* getDeviceInfo(quint64 id) override { return dynamic_cast<jobs::JobWindow*>(gui.getDeviceInfo(id)); }
    void closeJobWindows() override { gui.closeJobWindows(); }
    void printFile(PrintFormat, const QString&, const QString&, const QString&, bool) override {}

    Gui gui;
    QMap<QString, DeviceInfo> devices;
    std::shared_ptr<XmppClientManager> xmpp;
    std::shared_ptr<portal::PortalRequests> bridge;
    QStringList errors;
};

// One managed device: its agent on prosody, the host side of its sessions
// and its system information service.
struct Device
{
    QString token;
    QString user;
    // Member order matters: the host is built from the agent and the service from the host.
    // Members are destroyed in reverse order, so each goes before the one it was built from.
    std::unique_ptr<FakeAgent> agent;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<HostSysInfoService> sysInfo;
};

// Builds one reading for a 16 GiB machine. usedMemory is in bytes and must not exceed 16 GiB,
// because the unsigned subtraction would wrap round. cpu is a fraction, so 0.9 stands for 90%.
remote::sysinfo::SystemMetrics metrics(quint64 usedMemory, float cpu)
{
    remote::sysinfo::SystemMetrics m;
    m.memoryUsage.memoryTotalPhys = 16 * GiB;
    m.memoryUsage.memoryAvailPhys = 16 * GiB - usedMemory;
    m.cpuUsage.usage = cpu;
    m.cpuUsage.currentMhz = 2400;
    const char* const paths[] = {"C:", "D:", "E:", "F:"};
    const char* const labels[] = {"System", "Data", "", "Backup"};
    // The four disks differ in size and fill. Disk 0 has 250 GiB with 125 GiB free, disk 3 has
    // 1000 GiB with 200 GiB free. The third has an empty label, which covers a volume without a
    // name.
    for (int i = 0; i < 4; ++i) {
        remote::sysinfo::DiskUsage disk;
        disk.path = QString::fromLatin1(paths[i]);
        disk.label = QString::fromLatin1(labels[i]);
        disk.bytesTotal = quint64(250 * (i + 1)) * GiB;
        disk.bytesFree = disk.bytesTotal / (i + 2);
        m.diskUsage.push_back(disk);
    }
    return m;
}

// Compares channel by channel and ignores alpha. Each of red, green and blue may differ by up to
// the tolerance, the limit included.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and these slots build on each
// other: the first test starts the jobs, the next two read the tab of the second job, and the last
// one closes both. Reordering them, or running a later one by itself, leaves it without the jobs
// it needs.
class TestDeviceInfoE2e : public QObject
{
    Q_OBJECT

    ProsodyServer m_server;
    FakePortal m_portal;
    std::vector<Device> m_devices;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<ProxiedNetwork> m_network;
    std::unique_ptr<WindowHost> m_host;
    std::unique_ptr<AssistantVesk> m_assistant;
    // Set by twoJobsGiveOneWindowWithTwoTabs() and used by the later tests. Holding shared
    // pointers lets a test still read a job's state and error after its tab has been closed.
    std::shared_ptr<RemoteDeviceInfoJob> m_firstJob;
    std::shared_ptr<RemoteDeviceInfoJob> m_secondJob;

    QQuickWindow* window() const
    {
        // Null until the tab manager exists, so conditions that wait for the window have to test
        // the pointer first.
        return QmlDeviceInfoTabManager::m_manager ? QmlDeviceInfoTabManager::m_manager->window() : nullptr;
    }
    QQuickItem* tabView() const { return window() ? findItem(window()->contentItem(), "DeviceInfoWindow_tabView") : nullptr; }
    QQuickItem* currentPage() const
    {
        QQuickItem* view = tabView();
        return view ? view->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    // The gauge is looked up first and the part inside it, because the gauges share the same part
    // names. A missing part gives an empty string, which lets a polling comparison go on until the
    // text appears.
    QString textOf(const QString& gauge, const QString& part) const
    {
        QQuickItem* item = findItem(findItem(currentPage(), gauge), part);
        return item ? item->property("text").toString() : QString();
    }

    QJsonObject fixture() const
    {
        // An address on the portal's own domain. If the user name below were rendered as rich
        // text, the image would be requested from the fake portal and show up in its request list.
        const QString probe = QStringLiteral("https://") + m_portal.portalDomain() + QStringLiteral("/probe.png");
        const QJsonObject first{
            {"mdm_token", "tok-dev1"},
            {"name", "WS-11"},
            {"login_on_xmpp", m_server.jid("dev1.acme")},
            {"details", QJsonObject{{"friendly_name", "Reception"}, {"hardware", QJsonObject{{"processor", "4 cores"}}}}}};
        // The second device carries the full set of details that the table checks read, while the
        // first has just a name and a processor. No registration entry is given, which is why that
        // row is later expected to read "N/A".
        const QJsonObject second{
            {"mdm_token", "tok-dev2"},
            {"name", "WS-22"},
            {"login_on_xmpp", m_server.jid("dev2.acme")},
            {"details",
             QJsonObject{{"friendly_name", "Front desk"},
                         {"logged_on_user", "<img src='" + probe + "'>anna"},
                         {"hardware", QJsonObject{{"processor", "8 cores"}, {"serial_number", "SN-22"}}},
                         {"os", QJsonObject{{"type", "3"}, {"name", "Windows 11 Pro"}, {"version", "23H2"}}},
                         {"last_reboot", QJsonObject{{"time", 1699990000}, {"reason", "update"}}}}}};
        return QJsonObject{
            {"accounts",
             QJsonArray{QJsonObject{{"kind", "portal"}, {"company", "acme"}, {"username", kAccount}, {"password", "tech-pass"}}}},
            {"companies", QJsonArray{QJsonObject{
                              {"id", 12}, {"name", "Acme"}, {"subdomain", "acme"}, {"devices", QJsonArray{first, second}}}}}};
    }

    bool observe(XmppClientManager& xmpp)
    {
        // The address list is taken from m_devices, so the agents have to be set up before this is
        // called; otherwise nothing would be observed.
        QList<XmppClientManager::DeviceAddress> addresses;
        for (const Device& device : m_devices) {
            XmppClientManager::DeviceAddress address;
            address.token = device.token;
            address.jid = m_server.jid(device.user);
            addresses.append(address);
        }
        return jobstest::observeCompany(xmpp, m_server, QStringLiteral("acme"), addresses);
    }

    // Starts the job through the assistant and then picks it out of the executor's jobs for that
    // token, since the call itself is not used for a result. Returns the first device-information
    // job found, or null when none was created.
    std::shared_ptr<RemoteDeviceInfoJob> startJob(const QString& token)
    {
        m_assistant->connectRemoteControl(token, RemoteToolType::RemoteDeviceInfo, TakeoverType::Default);
        for (const auto& job : m_assistant->executor()->jobsOf(token)) {
            if (auto info = std::dynamic_pointer_cast<RemoteDeviceInfoJob>(job))
                return info;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // A skip here skips the test functions as well, so a machine without prosody reports no
        // failure.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        initShellScriptResources();
        QVERIFY(testsupport::TestCertificates::trustByDefault());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount("observer.acme", kPassword));
        QVERIFY2(m_portal.start(), qPrintable(m_portal.lastError()));
        QVERIFY2(m_portal.loadFixture(fixture()), qPrintable(m_portal.lastError()));

        // Two agents, each serving its metrics.
        for (const QString& n : {QStringLiteral("1"), QStringLiteral("2")}) {
            Device device;
            device.token = "tok-dev" + n;
            device.user = "dev" + n + ".acme";
            QVERIFY(m_server.addAccount(device.user, kPassword));
            device.agent = std::make_unique<FakeAgent>();
            // The last argument names the resource that the presence wait further down looks for
            // among the agent's resources.
            QVERIFY(device.agent->connectTo(m_server, device.user, kPassword, kWaitMs, "windows"));
            device.host = std::make_unique<FakeHost>(*device.agent);
            device.sysInfo = std::make_unique<HostSysInfoService>(*device.host);
            // 12884901888 bytes are 12 GiB, so 12 of 16 GiB gives the 75% checked later. The CPU
            // share of 0.375 is 37.5%, shown as 38%.
            device.sysInfo->setMetrics(metrics(12884901888ull, 0.375f));
            // Moving the Device moves just the pointers. The agent, host and service stay at their
            // heap addresses, so what was built from them stays valid when the vector grows.
            m_devices.push_back(std::move(device));
        }

        m_host = std::make_unique<WindowHost>();
        m_host->xmpp = std::make_shared<XmppClientManager>();
        QadXmppClientObserver::SyncTimings timings;
        timings.afterObserving = 60000;
        timings.afterRosterBase = 60000;
        // The timings are handed over before observe() starts the observing, so they are in place
        // from the beginning.
        m_host->xmpp->setObserverTimings(timings);
        QVERIFY(observe(*m_host->xmpp));
        for (int i = 0; i < int(m_devices.size()); ++i) {
            Device& device = m_devices[std::size_t(i)];
            // The agent sends its presence straight to the observer's console resource. The wait
            // below makes sure the client has seen the agent before a job is started against it.
            device.agent->sendRaw("<presence to=\"" + m_server.jid("observer.acme").toUtf8() + "/console\"/>");
            QVERIFY(QTest::qWaitFor(
                [&] { return m_host->xmpp->getDevicePresense(device.token).agentResources.contains("windows"); }, kWaitMs));
            DeviceInfo info;
            info.id = 41 + i;
            // The names have to match the fixture: index 0 gives "WS-11" and index 1 gives
            // "WS-22".
            info.name = "WS-" + QString::number(11 * (i + 1));
            info.mdmToken = device.token;
            info.jid = m_server.jid(device.user);
            m_host->devices.insert(device.token, info);
        }

        // The application's engine: the component library, the portal bridge
        // and the device-information module, then the signed-in shell.
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_network = std::make_unique<ProxiedNetwork>(m_portal.proxy());
        // The engine does not take ownership of the factory, which therefore has to outlive it. As
        // m_network is declared after m_engine and would be destroyed first, cleanupTestCase()
        // resets the engine explicitly while the factory still exists.
        m_engine->setNetworkAccessManagerFactory(m_network.get());
        qml::installComponentLibrary(*m_engine);
        JsTransport* bridge = JsTransport::instanceAsJsExtention(*m_engine, m_engine.get(), QQmlEngine::CppOwnership);
        bridge->setPortalRequestTimeout(kWaitMs);
        // The empty deleter keeps this pointer from deleting the bridge. It exists so that
        // portal() has a shared pointer to hand out weak ones from.
        m_host->bridge = std::shared_ptr<portal::PortalRequests>(bridge, [](portal::PortalRequests*) {});
        installDeviceInfo(*m_engine);
        // Context properties are set before load(), so that they are already there when the
        // bindings of the sign-in page are first evaluated.
        m_engine->rootContext()->setContextProperty(QStringLiteral("Environments"), QByteArray(kEnvironments));
        m_engine->rootContext()->setContextProperty(QStringLiteral("sessionToken"), m_portal.openSession(kAccount));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/PortalSignIn.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        QObject* shell = m_engine->rootObjects().first();
        // Waits for either outcome, so a failed sign-in ends the wait at once. The check after it
        // then reports the page's own failure text instead of a bare timeout.
        QVERIFY2(QTest::qWaitFor([&] { return shell->property("ready").toBool() || !shell->property("failure").toString().isEmpty(); },
                                 kWaitMs),
                 "no sign-in");
        QVERIFY2(shell->property("ready").toBool(), qPrintable(shell->property("failure").toString()));

        // Polls every second, so that a change shows within one.
        HuxDeviceInfoView::Intervals intervals;
        intervals.metricsMs = 1000;
        // The intervals are set on the class and not on a view, so they go in before the first job
        // creates one. cleanupTestCase() puts the defaults back.
        HuxDeviceInfoView::setIntervals(intervals);
        m_assistant = std::make_unique<AssistantVesk>(nullptr);
        m_assistant->setHost(m_host.get());
        m_assistant->init();
    }

    void cleanupTestCase()
    {
        // Cleanup also runs when initTestCase() stopped early, for instance on the skip, so each
        // object is checked before it is used. The assistant is shut down first, while the host,
        // the XMPP client and the engine it works with still exist.
        if (m_assistant)
            m_assistant->shutdown();
        m_assistant.reset();
        m_firstJob.reset();
        m_secondJob.reset();
        if (m_host && m_host->xmpp)
            m_host->xmpp->finishObservering();
        // Dropped before the engine goes, so that weak pointers handed out by portal() expire and
        // do not lead to a bridge that is being torn down.
        if (m_host)
            m_host->bridge.reset();
        m_engine.reset();
        m_host.reset();
        HuxDeviceInfoView::setIntervals({});
    }

    void twoJobsGiveOneWindowWithTwoTabs()
    {
        m_firstJob = startJob("tok-dev1");
        QVERIFY(m_firstJob);
        QTRY_VERIFY_WITH_TIMEOUT(window() && window()->isVisible(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(tabView()->property("count").toInt(), 1, kWaitMs);
        QCOMPARE(m_firstJob->state(), ConnectionJob::LINKED);

        m_secondJob = startJob("tok-dev2");
        QVERIFY(m_secondJob);
        QTRY_COMPARE_WITH_TIMEOUT(tabView()->property("count").toInt(), 2, kWaitMs);
        // One root object is the sign-in shell and the other is the device-information window. A
        // third would mean that the second job had opened a window of its own.
        QCOMPARE(m_engine->rootObjects().size(), 2);
        QCOMPARE(QmlDeviceInfoTabManager::m_manager->tabIds().size(), 2);
        QVERIFY(m_host->errors.isEmpty());

        // The new tab is current: it polls, the first one waits.
        const auto first = QmlDeviceInfoTabManager::m_manager->getTab(QString::number(m_firstJob->id()));
        const auto second = QmlDeviceInfoTabManager::m_manager->getTab(QString::number(m_secondJob->id()));
        QVERIFY(first && second);
        QTRY_VERIFY(second->active());
        QVERIFY(!first->active());
        // The title is compared with the token, not with the device name "WS-22".
        QCOMPARE(second->title(), QString("tok-dev2"));
        // Index 1 is the device behind tok-dev2, so this shows that the metrics requests of the
        // current tab reach the right agent.
        QTRY_VERIFY_WITH_TIMEOUT(m_devices[1].sysInfo->served() > 0, kWaitMs);
    }

    void theCurrentTabShowsThePortalAndTheHost()
    {
        const auto tab = QmlDeviceInfoTabManager::m_manager->getTab(QString::number(m_secondJob->id()));
        QVERIFY(tab);
        QmlDeviceSummaryModel* device = tab->deviceSummary();
        // The portal's answer arrives asynchronously. Once the model is active its values are in
        // place, so the comparisons below read them once without polling.
        QTRY_COMPARE_WITH_TIMEOUT(device->status(), QmlWidgetModel::Active, kWaitMs);
        // Reads a model directly: finds the row of a key and returns the "value" property of that
        // row as text.
        auto value = [](QmlSummaryModel* table, const QString& key) {
            return table->listModel()->getProperty(table->_findKey(key), "value").toString();
        };
        QCOMPARE(value(device, device_summary_keys::kDeviceName), QString("WS-22"));
        QCOMPARE(value(device, device_summary_keys::kCustomDeviceName), QString("Front desk"));
        QCOMPARE(value(device, device_summary_keys::kSerialNumber), QString("SN-22"));
        QCOMPARE(value(device, device_summary_keys::kRegistered), QString("N/A"));
        QCOMPARE(value(tab->osSummary(), os_summary_keys::kOsName), QString("Windows 11 Pro"));
        QCOMPARE(value(tab->osSummary(), os_summary_keys::kRebootReason), QString("update"));

        // On the page: the table cells, escaped.
        QQuickItem* summary = findItem(currentPage(), "DeviceInfoTabContent_deviceSummary");
        QVERIFY(summary);
        // Searches the cells anew on each call, so the polling check below also sees rows that are
        // created while it waits.
        auto cellTexts = [&] {
            QStringList texts;
            for (QQuickItem* cell : findItems(summary, "ZebraListView_right"))
                texts.append(cell->property("text").toString());
            return texts;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cellTexts().contains("WS-22"), kWaitMs);
        QCOMPARE(cellTexts().size(), 17);
        // The markup from the fixture's logged_on_user has to arrive in the cell with its angle
        // brackets and quotes escaped, so that it shows as plain characters.
        QVERIFY(cellTexts().contains("&lt;img src=&#39;https://" + m_portal.portalDomain() + "/probe.png&#39;&gt;anna"));

        // The gauges, drawn once their figures have arrived.
        QTRY_COMPARE_WITH_TIMEOUT(textOf("PerformanceMetricsView_memory", "ArcPieChartView_percentage"), QString("75%"),
                                  kWaitMs);
        QQuickItem* memoryChart = findItem(findItem(currentPage(), "PerformanceMetricsView_memory"), "ArcPieChartView_chart");
        // The chart holds a fraction where the label holds a percentage. It is polled separately
        // because it may reach its value later than the text does.
        QTRY_COMPARE_WITH_TIMEOUT(memoryChart->property("percentage").toDouble(), 0.75, kWaitMs);
        QCOMPARE(memoryChart->property("color").value<QColor>(), QColor("#ffb303"));
        QCOMPARE(textOf("PerformanceMetricsView_memory", "ArcPieChartView_usage"), QString("12 GB used of 16 GB"));
        QTRY_COMPARE(textOf("PerformanceMetricsView_cpu", "ArcPieChartView_percentage"), QString("38%"));
        QCOMPARE(textOf("PerformanceMetricsView_cpu", "ArcPieChartView_usage"), QString("2.4 GHz"));
        QQuickItem* next = findItem(currentPage(), "DiskUsageList_next");
        QVERIFY(next);
        // With four disks reported, the list is expected to have more to page to, so its next
        // button has to become enabled.
        QTRY_VERIFY(next->property("enabled").toBool());
        QTRY_COMPARE(findItems(currentPage(), "DiskUsageDelegate_name").size() >= 3, true);

        // The arc is on screen in its colour: a point on the filled part.
        QTest::qWait(500);
        const QImage shot = window()->grabWindow();
        QVERIFY(!shot.isNull());
        const qreal ratio = shot.devicePixelRatio();
        // The chart's centre is taken as (95, 95) and the arc's radius as 90. At 120 degrees that
        // gives x = 95 - 45 = 50 and y = 95 - 77.9, about 17. The sine is subtracted because y
        // grows downwards. The result is in scene coordinates and is scaled by the pixel ratio
        // below, as the image is in device pixels.
        const QPointF onArc = memoryChart->mapToScene(QPointF(95 + 90 * std::cos(M_PI * 2 / 3), 95 - 90 * std::sin(M_PI * 2 / 3)));
        const QColor drawn = shot.pixelColor((onArc * ratio).toPoint());
        QVERIFY2(near(drawn, QColor("#ffb303"), 24), qPrintable(drawn.name()));
        const QString path = QStringLiteral(KV_BUILD_DIR "/deviceinfo/screenshots/deviceinfo.png");
        // Saving an image does not create missing directories, so the path is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(shot.save(path));
        qInfo().noquote() << "device information window:" << path;

        // And its tables, scrolled to.
        QQuickItem* flickable = findItem(currentPage(), "DeviceInfoTabContent_flickable");
        QQuickItem* grid = findItem(currentPage(), "DeviceInfoTabContent_grid");
        QVERIFY(flickable && grid);
        // Scrolls until the grid starts 16 units below the top edge. The position is set back to 0
        // after the shot, so that later tests find the page as it was.
        flickable->setProperty("contentY", grid->y() - 16);
        QTest::qWait(300);
        const QString tables = QStringLiteral(KV_BUILD_DIR "/deviceinfo/screenshots/deviceinfo-tables.png");
        QVERIFY(window()->grabWindow().save(tables));
        flickable->setProperty("contentY", 0);

        // The device name's markup fetched nothing.
        for (const auto& request : m_portal.requests())
            QVERIFY2(!request.path.contains("probe"), request.path.constData());
    }

    void theGaugesFollowThePeer()
    {
        // 8 of 16 GiB is 50% and 0.9 is 90%, both different from the earlier figures, so the
        // gauges can match only after a new poll. The view is left untouched: the change has to
        // come from the agent's side.
        m_devices[1].sysInfo->setMetrics(metrics(8 * GiB, 0.9f));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("PerformanceMetricsView_memory", "ArcPieChartView_percentage"), QString("50%"),
                                  kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(textOf("PerformanceMetricsView_cpu", "ArcPieChartView_percentage"), QString("90%"),
                                  kWaitMs);
        QQuickItem* cpuChart = findItem(findItem(currentPage(), "PerformanceMetricsView_cpu"), "ArcPieChartView_chart");
        // At 90% the gauge has to be in a different colour from the one checked for 75% memory
        // use.
        QTRY_COMPARE(cpuChart->property("color").value<QColor>(), QColor("#ed3030"));
    }

    void closingTabsEndsTheirJobs()
    {
        // The id is kept because it is still needed after the job has ended, to check that its
        // window entry is gone.
        const quint64 secondId = m_secondJob->id();
        QQuickItem* tab = findItem(tabView(), "DeviceInfoTab_" + QString::number(secondId));
        QVERIFY(tab);
        // A point 10 units from the tab's left edge at half its height, turned into the window
        // coordinates that mouseClick() expects.
        const QPoint centre = tab->mapToScene(QPointF(10, tab->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::MiddleButton, Qt::NoModifier, centre);
        QTRY_COMPARE_WITH_TIMEOUT(m_secondJob->state(), ConnectionJob::FINISHED, kWaitMs);
        // Closing a tab counts as a normal end of the job, not as a failure.
        QCOMPARE(m_secondJob->error(), ConnectionJob::NO_ERROR);
        QTRY_COMPARE(tabView()->property("count").toInt(), 1);
        QTRY_VERIFY(!m_host->gui.getDeviceInfo(secondId));
        // With the current tab gone, the remaining one has to become active again.
        QTRY_VERIFY(QmlDeviceInfoTabManager::m_manager->getTab(QString::number(m_firstJob->id()))->active());

        // Closing the window ends the rest; the window stays for the next.
        QQuickWindow* closed = window();
        closed->close();
        QTRY_COMPARE_WITH_TIMEOUT(m_firstJob->state(), ConnectionJob::FINISHED, kWaitMs);
        QVERIFY(QmlDeviceInfoTabManager::m_manager->tabIds().isEmpty());
        QCOMPARE(window(), closed);
        QVERIFY(!closed->isVisible());
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the generated moc file has to
// be included here at the end, after the class.
KV_TEST_MAIN(TestDeviceInfoE2e)
#include "tst_deviceinfo_e2e.moc"

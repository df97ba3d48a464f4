// The view of one device-information tab: its two polls (portal details and
// host metrics) and their timers, what answers do to the tab's models, and
// how closing the tab ends the job.

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/tabs/DeviceInfoModule.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "deviceinfo/view/HuxDeviceInfoView.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "portal/bridge/PortalRequests.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace qml::device_info;
using qml::device_info::QmlWidgetModel;
using remote::sysinfo::SystemMetrics;
using remote::sysinfo::SystemMetricsCallback;

namespace {

// A portal whose device-detail answers the test gives, one call at a time.
class HeldPortal : public portal::PortalRequests
{
public:
    // These requests are dropped unanswered, since the tests here hold and answer device details
    // alone.
    void relayUrl(RelayUrlCallback) override {}
    void takeoverLink(const QString&, int, LinkCallback) override {}
    void toolLink(const QString&, int, LinkCallback) override {}
    void deviceDetails(const QString& token, DeviceDetailsCallback callback) override
    {
        // Both lists grow together, so index n in either one means the same request. A callback
        // stays in the list after it was answered, which lets a test answer it again or after the
        // view is gone.
        tokens.append(token);
        calls.append(std::move(callback));
    }

    // The callback runs inside this call, so its effects can be checked on the next line. The
    // index counts from zero and must belong to a request already made, as at() does not accept
    // one out of range.
    void answer(int call, const QString& json)
    {
        qmltransport::DeviceDetailDataResponse response(json);
        calls.at(call)(response);
    }

    QStringList tokens;
    QList<DeviceDetailsCallback> calls;
};

// A host whose metrics answers the test gives.
class HeldProvider : public remote::sysinfo::SysInfoProvider
{
public:
    HeldProvider() : SysInfoProvider(REMOTE) {}
    void fetchSystemInfo(remote::sysinfo::SystemInfoCallback) override {}
    void fetchSystemMetrics(SystemMetricsCallback cb) override { calls.append(std::move(cb)); }

    // The default error stands for success. A failed answer can still carry metrics, which lets a
    // test show that they are not taken over.
    void answer(int call, const SystemMetrics& metrics, const remote::base::Error& error = {})
    {
        (*calls.at(call))({metrics, error});
    }

    QList<SystemMetricsCallback> calls;
};

// Holds values for the name, processor and system rows but nothing for the registration row, so
// that one is expected to read "N/A".
const QString kValid = QStringLiteral(
    R"({"status":1,"code":1,"data":{"device_info":{"name":"WS-17","hardware":{"processor":"8 cores"},)"
    R"("os":{"name":"macOS"},"was_active_at":1700000000}}})");
// Differs from kValid in its status and carries another device name. If the view took over data
// from a rejected answer, "other" would show in the table.
const QString kInvalid = QStringLiteral(R"({"status":2,"code":1,"data":{"device_info":{"name":"other"}}})");

// The usage is a fraction, so 0.375 means 37.5 percent. Memory is given as total and available: 16
// GiB less 4 GiB leaves 12 in use, and 12 / 16 is 75 percent. The ull suffix keeps the shift in 64
// bits, where a 32-bit value would overflow.
SystemMetrics someMetrics(double usage)
{
    SystemMetrics m;
    m.cpuUsage.usage = float(usage);
    m.cpuUsage.currentMhz = 2400;
    m.memoryUsage.memoryTotalPhys = 16ull << 30;
    m.memoryUsage.memoryAvailPhys = 4ull << 30;
    return m;
}

// Finds the row by its key and not by its number, so the checks do not depend on the order of the
// rows.
QString value(QmlSummaryModel* table, const QString& key)
{
    return table->listModel()->getProperty(table->_findKey(key), "value").toString();
}

} // namespace

// Each poll is a chain: a request goes out, its answer arms a timer, and the timer sends the next
// request. The portal is reached through the job and the metrics through the provider, and both
// fakes hold the callbacks until the test answers. The tests therefore steer a chain by request
// index and watch it through its timer, where the main risk is a second chain running beside the
// first.
class TestDeviceInfoView : public QObject
{
    Q_OBJECT

    std::shared_ptr<HeldPortal> m_portal;
    // Shared with the view and kept here, so that held callbacks outlast a view the test destroys.
    std::shared_ptr<HeldProvider> m_provider;
    std::shared_ptr<RemoteDeviceInfoJob> m_job;

    // The view starts both polls while it is constructed, so the first requests are already held
    // by the fakes when this returns.
    std::unique_ptr<HuxDeviceInfoView> makeView()
    {
        return std::make_unique<HuxDeviceInfoView>(m_job, m_provider, nullptr);
    }

    // The timers are found as children of the view by object name, so renaming one there breaks
    // these tests. A missing timer ends the run through qFatal, because QVERIFY returns without a
    // value and cannot be used in a function that returns one.
    static QTimer* timer(HuxDeviceInfoView& view, const char* name)
    {
        auto* found = view.findChild<QTimer*>(QLatin1String(name));
        if (!found)
            qFatal("no timer %s", name);
        return found;
    }

private slots:
    void init()
    {
        // The intervals are static and outlast a view. Setting the defaults here undoes what an
        // earlier test shortened.
        HuxDeviceInfoView::setIntervals({});
        m_portal = std::make_shared<HeldPortal>();
        m_provider = std::make_shared<HeldProvider>();
        m_job = std::make_shared<RemoteDeviceInfoJob>();
        // The token turns up twice in the tests: as the title of the new tab and as the token of
        // the portal requests.
        m_job->init(QStringLiteral("tok-dev1"), QString(), nullptr, m_portal);
    }

    void cleanup()
    {
        // The manager is static and could outlast a test that installed the module.
        // withoutATabManagerShowAndDoneDoNothing() relies on finding none.
        QmlDeviceInfoTabManager::m_manager.reset();
        m_job.reset();
        m_portal.reset();
        m_provider.reset();
    }

    void aNewTabAsksThePortalTwiceAndTheHostOnce()
    {
        auto view = makeView();
        QCOMPARE(view->model()->title(), QString("tok-dev1"));
        QVERIFY(view->model()->active());
        QCOMPARE(m_portal->tokens, QStringList{"tok-dev1"});
        QCOMPARE(m_provider->calls.size(), 1);
        QTimer* portalTick = timer(*view, "portalTick");
        QVERIFY(portalTick->isActive());
        // The tick already runs while the first request is unanswered, so the second request comes
        // 500 ms after the start however slow the portal is.
        QCOMPARE(portalTick->interval(), 500);

        // An answer while the 500 ms tick is pending starts no second chain.
        m_portal->answer(0, kValid);
        QCOMPARE(portalTick->interval(), 500);
        QTRY_COMPARE(m_portal->calls.size(), 2);
        // The second request is out and no tick is pending. From here the answer arms the timer,
        // with the long interval of 300 s.
        QVERIFY(!portalTick->isActive());
        m_portal->answer(1, kValid);
        QVERIFY(portalTick->isActive());
        QCOMPARE(portalTick->interval(), 300000);

        QmlDeviceSummaryModel* device = view->model()->deviceSummary();
        QCOMPARE(value(device, device_summary_keys::kDeviceName), QString("WS-17"));
        QCOMPARE(value(device, device_summary_keys::kProcessor), QString("8 cores"));
        QCOMPARE(value(device, device_summary_keys::kRegistered), QString("N/A"));
        QCOMPARE(value(view->model()->osSummary(), os_summary_keys::kOsName), QString("macOS"));
        for (QmlWidgetModel* summary : {static_cast<QmlWidgetModel*>(device),
                                        static_cast<QmlWidgetModel*>(view->model()->osSummary())}) {
            QCOMPARE(summary->status(), QmlWidgetModel::Active);
            QVERIFY(summary->ready());
            QVERIFY(summary->lastUpdete().isValid());
        }

        QTimer* metricsTick = timer(*view, "metricsTick");
        // The metrics tick stays idle while a request is out and is armed by the answer. The 20 s
        // therefore count from the answer, and a slow host is not asked again in the meantime.
        QVERIFY(!metricsTick->isActive());
        m_provider->answer(0, someMetrics(0.375));
        QVERIFY(metricsTick->isActive());
        QCOMPARE(metricsTick->interval(), 20000);
        QmlPerformanceMetricsModel* metrics = view->model()->performanceMetrics();
        QCOMPARE(metrics->status(), QmlWidgetModel::Active);
        QVERIFY(metrics->ready());
        // 0.375 times 100 is 37.5, which is shown rounded up. The memory figure is the 12 of 16
        // GiB that someMetrics() leaves in use.
        QCOMPARE(metrics->cpuUsage()->percentageStr(), QString("38%"));
        QCOMPARE(metrics->memoryUsage()->percentageStr(), QString("75%"));
        QCOMPARE(m_provider->calls.size(), 1);
    }

    void aFailedPortalAnswerMarksOnlyTheStatuses()
    {
        auto view = makeView();
        m_portal->answer(0, kValid);
        QmlDeviceSummaryModel* device = view->model()->deviceSummary();
        const QDateTime updated = device->lastUpdete();
        // The first callback is answered a second time, which plays a later failing poll without
        // waiting for one.
        m_portal->answer(0, kInvalid);
        QCOMPARE(device->status(), QmlWidgetModel::Error);
        QCOMPARE(view->model()->osSummary()->status(), QmlWidgetModel::Error);
        // A failure changes the status alone. The model stays ready with its last good values and
        // their time, so the user still sees the old data, marked as an error.
        QVERIFY(device->ready());
        QCOMPARE(device->lastUpdete(), updated);
        QCOMPARE(value(device, device_summary_keys::kDeviceName), QString("WS-17"));
        // No metrics answer was given, so this model keeps its initial status. The two polls do
        // not affect each other's models.
        QCOMPARE(view->model()->performanceMetrics()->status(), QmlWidgetModel::Init);

        // Without a portal the job answers at once, with nothing.
        m_portal.reset();
        auto orphan = makeView();
        QCOMPARE(orphan->model()->deviceSummary()->status(), QmlWidgetModel::Error);
        // The immediate failure arrives while the view is being set up, and even so the first tick
        // keeps its 500 ms instead of moving to the long interval.
        QCOMPARE(timer(*orphan, "portalTick")->interval(), 500);
    }

    void failedAndMissingMetricsAnswers()
    {
        HuxDeviceInfoView::Intervals intervals;
        // Shortens the wait for an answer to 100 ms and leaves the other intervals at their
        // defaults, which is why the tick below still has 20000 ms.
        intervals.metricsAnswerMs = 100;
        HuxDeviceInfoView::setIntervals(intervals);
        auto view = makeView();
        QmlPerformanceMetricsModel* metrics = view->model()->performanceMetrics();
        QTimer* metricsTick = timer(*view, "metricsTick");

        // The error decides, although usable metrics come with it: the model is not made ready.
        // The chain goes on at the normal interval, so one failure does not end the polling.
        m_provider->answer(0, someMetrics(0.5), remote::base::Error(remote::base::FAIL, "lost"));
        QCOMPARE(metrics->status(), QmlWidgetModel::Error);
        QVERIFY(!metrics->ready());
        QVERIFY(metricsTick->isActive());
        QCOMPARE(metricsTick->interval(), 20000);

        // The next request is never answered: after its time it counts as
        // failed and the next tick is armed; its late answer is dropped.
        metricsTick->start(0);
        QTRY_COMPARE(m_provider->calls.size(), 2);
        QVERIFY(!metricsTick->isActive());
        // Answers request 0 again while request 1 is out. Taken as the current answer it would set
        // the status to Active and arm the tick, so the view has to tell the requests apart.
        m_provider->answer(0, someMetrics(0.1));
        QCOMPARE(metrics->status(), QmlWidgetModel::Error);
        // No answer armed this timer; the end of the 100 ms did. Without that, a host that stays
        // silent would stop the chain for good.
        QTRY_VERIFY(metricsTick->isActive());
        QCOMPARE(metrics->status(), QmlWidgetModel::Error);
        m_provider->answer(1, someMetrics(0.9));
        QCOMPARE(metrics->status(), QmlWidgetModel::Error);
        // Usages of 0.5, 0.1 and 0.9 were delivered, and none of them reached the CPU model.
        QVERIFY(metrics->cpuUsage()->percentageStr().isEmpty());
    }

    void aSessionWithoutSystemInformationShowsError()
    {
        auto view = std::make_unique<HuxDeviceInfoView>(m_job, nullptr, nullptr);
        // Without a provider there is nothing to ask, so the error shows at once and no tick is
        // armed to try again.
        QCOMPARE(view->model()->performanceMetrics()->status(), QmlWidgetModel::Error);
        QVERIFY(!timer(*view, "metricsTick")->isActive());
        // The job's own connection: there is none.
        auto fromJob = std::make_unique<HuxDeviceInfoView>(m_job, nullptr);
        QCOMPARE(fromJob->model()->performanceMetrics()->status(), QmlWidgetModel::Error);
    }

    void reactivationKeepsOneChainOfEach()
    {
        auto view = makeView();
        m_portal->answer(0, kValid);
        QTRY_COMPARE(m_portal->calls.size(), 2);
        m_portal->answer(1, kValid);
        m_provider->answer(0, someMetrics(0.2));
        QTimer* portalTick = timer(*view, "portalTick");
        QTimer* metricsTick = timer(*view, "metricsTick");

        view->model()->setActive(false);
        // A tab in the background polls neither source. Both chains were waiting on their timers
        // here, with no request out.
        QVERIFY(!portalTick->isActive());
        QVERIFY(!metricsTick->isActive());

        // Back within 300 s: the portal in 500 ms, the stopped metrics at once.
        view->model()->setActive(true);
        QVERIFY(portalTick->isActive());
        QCOMPARE(portalTick->interval(), 500);
        // The count goes from one to two inside setActive(true). No metrics request was out, so
        // the stopped chain can send one without doubling itself.
        QCOMPARE(m_provider->calls.size(), 2);
        QTRY_COMPARE(m_portal->calls.size(), 3);
        m_portal->answer(2, kValid);
        // A return to the tab costs one quick portal request, and its answer leads straight to the
        // long interval. Only a new view asks twice in quick succession.
        QCOMPARE(portalTick->interval(), 300000);

        // Switching to and fro while a metrics request is out asks nothing more.
        view->model()->setActive(false);
        view->model()->setActive(true);
        // Metrics request 1 is still unanswered, and its answer will continue the chain. Sending
        // another here would leave two chains running.
        QCOMPARE(m_provider->calls.size(), 2);
        // 700 ms outlasts the 500 ms tick. One chain brings the portal count from three to four in
        // that time, while a chain left over from the switching would make it five.
        QTest::qWait(700);
        QCOMPARE(m_portal->calls.size(), 4);
        m_portal->answer(3, kValid);
        QCOMPARE(portalTick->interval(), 300000);
        QVERIFY(portalTick->isActive());
    }

    void closingTheTabEndsTheJobOnce()
    {
        QQmlEngine engine;
        // Creates the tab manager that show() and done() work through. The engine is declared
        // before the view, so it is still there when the view is destroyed.
        installDeviceInfo(engine);
        testsupport::LogCapture log;
        auto view = makeView();
        QSignalSpy finished(view.get(), &HuxDeviceInfoView::finished);
        // exec() returns at once and does not block. Neither it nor the window calls after it end
        // the tab, as the single finished() is counted after done().
        QCOMPARE(view->exec(), 0);
        view->raise();
        view->hide();
        view->setModality(true);
        view->changeRatio(2.0f);

        view->show();
        QCOMPARE(QmlDeviceInfoTabManager::m_manager->tabIds(), QStringList{"0"});
        // The 7 is not passed on: finished() carries 0 and the job ends without an error. The tab
        // leaves the manager's table on the way.
        view->done(7);
        QVERIFY(QmlDeviceInfoTabManager::m_manager->tabIds().isEmpty());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QCOMPARE(m_job->state(), ConnectionJob::FINISHED);
        QCOMPARE(m_job->error(), ConnectionJob::NO_ERROR);

        // Tries both ways of ending the tab again, the view's own call and the model's signal. The
        // job must not be finished twice.
        view->done(0);
        emit view->model()->removed();
        QCOMPARE(finished.count(), 1);
        // A closed tab polls no more.
        QVERIFY(!timer(*view, "portalTick")->isActive());
        // An answer normally keeps the chain going. On a closed tab it must leave the timer idle,
        // although the view still exists to receive it.
        m_portal->answer(0, kValid);
        QVERIFY(!timer(*view, "portalTick")->isActive());
    }

    void withoutATabManagerShowAndDoneDoNothing()
    {
        auto view = makeView();
        QSignalSpy finished(view.get(), &HuxDeviceInfoView::finished);
        view->show();
        // With no manager there is no tab to remove, and it is the removal that ends the job. So
        // finished() is not emitted and the job runs on until the view is destroyed.
        view->done(0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_job->state() != ConnectionJob::FINISHED);
        // Gone with its view: the job is finished.
        view.reset();
        QCOMPARE(m_job->state(), ConnectionJob::FINISHED);
    }

    void lateAnswersAreDropped()
    {
        auto view = makeView();
        QPointer<QmlDeviceInfoModel> model(view->model());
        // The view goes while a request to each source is still out. The fakes keep both
        // callbacks, which must find out by themselves that their view is gone.
        view.reset();
        m_portal->answer(0, kValid);
        m_provider->answer(0, someMetrics(0.3));
        // Longer than the 500 ms tick, so a timer that survived the view or was armed by the late
        // answer would show as a second portal call.
        QTest::qWait(600);
        QCOMPARE(m_portal->calls.size(), 1);
        // The model had no other owner: it is deleted later.
        QTRY_VERIFY(!model);
    }
};

// No window is made here, so a core application is enough; it supplies the event loop that the
// timers need.
KV_TEST_MAIN_CORE(TestDeviceInfoView)
#include "tst_deviceinfo_view.moc"

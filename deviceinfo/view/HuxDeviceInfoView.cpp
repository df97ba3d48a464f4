/*
 * Runs two self-renewing polls that fill the model of one tab. Activation starts them, each
 * request's answer is written into the model's widgets, and only then is the next single-shot tick
 * armed, so a slow answer stretches the cycle instead of piling up requests. The model's active
 * flag and m_finished decide whether a poll goes on, and m_pendingMetrics ties a metrics answer to
 * its request. Closing, from the tab or through done(), arrives as the model's removed signal and
 * ends in onClosed.
 */
#include "deviceinfo/view/HuxDeviceInfoView.h"

#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "deviceinfo/view/QmlDeviceDetailDataAdapter.h"
#include "deviceinfo/view/QmlDeviceMetricsDataAdapter.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "portal/bridge/QmlResponse.h"
#include "remote/client/RemoteConnectionToHost.h"

#include <QDateTime>
#include <QPointer>

using qml::device_info::QmlDeviceInfoModel;
using qml::device_info::QmlDeviceInfoTabManager;
using qml::device_info::QmlWidgetModel;
using remote::sysinfo::SysInfoProvider;

namespace {

// Shared by all views. Each one copies the values in its constructor, so a later setIntervals does
// not reach a view that already exists.
HuxDeviceInfoView::Intervals& currentIntervals()
{
    static HuxDeviceInfoView::Intervals intervals;
    return intervals;
}

// Null when the job, its connection or the provider is missing. The view still works then: the
// portal poll runs and the metrics panel shows an error.
std::shared_ptr<SysInfoProvider> providerOf(const std::shared_ptr<RemoteDeviceInfoJob>& job)
{
    const auto connection = job ? job->connection() : nullptr;
    return connection ? connection->getProvider<SysInfoProvider>() : nullptr;
}

// Single-shot, so a timer that has fired stays quiet until a handler starts it again; a path that
// does not rearm ends its poll.
void setUpTimer(QTimer& timer, const char* name, Qt::TimerType type)
{
    timer.setObjectName(QLatin1String(name));
    timer.setSingleShot(true);
    timer.setTimerType(type);
}

} // namespace

void HuxDeviceInfoView::setIntervals(const Intervals& intervals)
{
    currentIntervals() = intervals;
}

HuxDeviceInfoView::HuxDeviceInfoView(const std::shared_ptr<RemoteDeviceInfoJob>& job, QObject* parent)
    : HuxDeviceInfoView(job, providerOf(job), parent)
{
}

// The timers are members and also children of the view. Members are destroyed before the QObject
// base deletes its children, so they are not deleted twice.
HuxDeviceInfoView::HuxDeviceInfoView(const std::shared_ptr<RemoteDeviceInfoJob>& job,
                                     std::shared_ptr<SysInfoProvider> provider, QObject* parent)
    : QObject(parent)
    , m_job(job)
    , m_provider(std::move(provider))
    , m_intervals(currentIntervals())
    , m_portalTick(this)
    , m_metricsTick(this)
    , m_metricsDeadline(this)
{
    init();
}

// Finishes the job also when the view is destroyed without its tab having been closed.
HuxDeviceInfoView::~HuxDeviceInfoView()
{
    if (m_job) {
        m_job->finish(ConnectionJob::NO_ERROR);
        m_job.reset();
    }
    m_model.reset();
    m_provider.reset();
}

void HuxDeviceInfoView::init()
{
    setUpTimer(m_portalTick, "portalTick", Qt::CoarseTimer);
    setUpTimer(m_metricsTick, "metricsTick", Qt::CoarseTimer);
    setUpTimer(m_metricsDeadline, "metricsDeadline", Qt::CoarseTimer);
    connect(&m_portalTick, &QTimer::timeout, this, &HuxDeviceInfoView::getDeviceDataFromPortal);
    connect(&m_metricsTick, &QTimer::timeout, this, &HuxDeviceInfoView::getDeviceMetricsFromRemoteHost);
    connect(&m_metricsDeadline, &QTimer::timeout, this, &HuxDeviceInfoView::onMetricsAnswerMissing);

    m_model = qml::QmlSmartPointer<QmlDeviceInfoModel>(new QmlDeviceInfoModel);
    if (m_job)
        m_model->setTitle(m_job->deviceToken());
    m_model->setOsIconType(QmlDeviceInfoModel::Windows);
    // Both connections have to exist before setActive below. Being direct, they run the slots
    // inside the emitting call, so onActivated is through before the constructor goes on.
    connect(m_model.get(), &QmlDeviceInfoModel::removed, this, &HuxDeviceInfoView::onClosed, Qt::DirectConnection);
    connect(m_model.get(), &QmlDeviceInfoModel::activeChanged, this, &HuxDeviceInfoView::onActivated,
            Qt::DirectConnection);
    // Activation asks for the metrics at once and arms the portal's first
    // tick; the portal is asked at once as well.
    m_model->setActive(true);
    getDeviceDataFromPortal();
}

// --- the window host's interface ---

void HuxDeviceInfoView::show()
{
    // The tab is filed under the job's id, which done() uses to find it again. Without a living
    // manager or a job nothing is added.
    const QmlDeviceInfoTabManager::Ptr manager = QmlDeviceInfoTabManager::m_manager;
    if (QmlDeviceInfoTabManager* tabs = manager.aliveObject(); tabs && m_job)
        tabs->addTab(m_job->id(), m_model);
}

void HuxDeviceInfoView::done(int)
{
    // Without a living manager or a job nothing is removed, and finished() is not emitted from
    // here.
    const QmlDeviceInfoTabManager::Ptr manager = QmlDeviceInfoTabManager::m_manager;
    // The manager announces the removal through the model: onClosed follows.
    if (QmlDeviceInfoTabManager* tabs = manager.aliveObject(); tabs && m_job)
        tabs->removeTab(m_job->id());
}

void HuxDeviceInfoView::onClosed()
{
    // The flag is set before the job is finished and the signal emitted, so a removal announced
    // again from inside either one returns here.
    if (m_finished)
        return;
    m_finished = true;
    m_portalTick.stop();
    m_metricsTick.stop();
    if (m_job)
        m_job->finish(ConnectionJob::NO_ERROR);
    // Comes last, so receivers find the ticks stopped and the job finished.
    emit finished(0);
}

void HuxDeviceInfoView::onActivated(bool active)
{
    // A metrics request already sent, and its deadline, keep running. Its answer still updates the
    // panel, but armMetricsTick starts nothing while the tab is inactive.
    if (!active || m_finished) {
        m_portalTick.stop();
        m_metricsTick.stop();
        return;
    }
    // A pending portal tick is moved, not doubled.
    m_portalTick.start(m_intervals.firstPortalMs);
    // With a request still out, its answer or its deadline arms the next tick, so asking again
    // here would start a second chain.
    if (!m_metricsTick.isActive() && m_pendingMetrics == 0)
        getDeviceMetricsFromRemoteHost();
}

// --- the portal poll ---

void HuxDeviceInfoView::getDeviceDataFromPortal()
{
    // Returns without arming a tick; the next activation starts the poll again.
    if (!m_model->active() || !m_job)
        return;
    QPointer<HuxDeviceInfoView> self(this);
    m_job->getDeviceDataFromPortal([self](qmltransport::DeviceDetailDataResponse& response) {
        if (self)
            self->onDeviceDataRetrived(response.take());
    });
}

void HuxDeviceInfoView::onDeviceDataRetrived(std::unique_ptr<qmltransport::DeviceDetailData> data)
{
    // A missing or invalid record changes only the status of the two widgets: their earlier
    // values, update time and ready flag stay. The poll goes on in both cases.
    QmlWidgetModel* device = m_model->deviceSummary();
    QmlWidgetModel* os = m_model->osSummary();
    if (data && data->valid) {
        // The adapter takes the record over, so data is null from here on.
        const qml::device_info::QmlDeviceDetailDataAdapter adapter(std::move(data));
        const QDateTime now = QDateTime::currentDateTime();
        m_model->deviceSummary()->update(adapter.deviceSummaryDataRepresentation());
        m_model->osSummary()->update(adapter.osSummaryDataRepresentation());
        for (QmlWidgetModel* summary : {device, os}) {
            summary->setLastUpdate(now);
            summary->setStatus(QmlWidgetModel::Active);
            summary->setReady(true);
        }
    } else {
        device->setStatus(QmlWidgetModel::Error);
        os->setStatus(QmlWidgetModel::Error);
    }
    // With the default intervals, an answer 200 ms after activation finds the first tick pending
    // and arms nothing. That tick asks again at 500 ms, and the answer to it arms the 300 s wait.
    if (m_model->active() && !m_finished && !m_portalTick.isActive())
        m_portalTick.start(m_intervals.portalMs);
}

// --- the metrics poll ---

void HuxDeviceInfoView::getDeviceMetricsFromRemoteHost()
{
    if (!m_model->active() || m_pendingMetrics != 0)
        return;
    // No tick is armed here, so the metrics poll rests until the next activation, which comes back
    // to this error.
    if (!m_provider) {
        // The session offers no system information: nothing will ever come.
        m_model->performanceMetrics()->setStatus(QmlWidgetModel::Error);
        return;
    }
    // Numbering starts at 1, which leaves 0 free to mean that no request is out.
    const quint64 request = ++m_lastMetricsRequest;
    m_pendingMetrics = request;
    // The number and the deadline are set before the call, so an answer delivered from inside
    // fetchSystemMetrics is still matched and stops the deadline.
    m_metricsDeadline.start(m_intervals.metricsAnswerMs);
    QPointer<HuxDeviceInfoView> self(this);
    m_provider->fetchSystemMetrics(common::makeCallback<remote::sysinfo::SystemMetricsResult>(
        [self, request](const remote::sysinfo::SystemMetricsResult& result) {
            if (self)
                self->onMetricsAnswer(request, result);
        }));
}

void HuxDeviceInfoView::onMetricsAnswer(quint64 request, const remote::sysinfo::SystemMetricsResult& result)
{
    // If request 1 runs into its deadline, the pending number is 0, and 2 once the next tick has
    // asked. A late answer to request 1 matches neither and is dropped.
    if (request != m_pendingMetrics)
        return;
    m_pendingMetrics = 0;
    m_metricsDeadline.stop();
    onDeviceMetricsRetrived(result.first, result.second.errorCode() == remote::base::OK);
}

// Clearing the pending number lets the next tick ask again. With the defaults a silent host is
// asked every 40 s: 20 s until the deadline and 20 s until the tick.
void HuxDeviceInfoView::onMetricsAnswerMissing()
{
    m_pendingMetrics = 0;
    m_model->performanceMetrics()->setStatus(QmlWidgetModel::Error);
    armMetricsTick();
}

// A failed answer leaves the last figures in the panel and changes only its status. The adapter
// refers to metrics without copying them, so it is used only within this call.
void HuxDeviceInfoView::onDeviceMetricsRetrived(const remote::sysinfo::SystemMetrics& metrics, bool ok)
{
    QmlWidgetModel* panel = m_model->performanceMetrics();
    if (ok) {
        const qml::device_info::QmlDeviceMetricsDataAdapter adapter(metrics);
        m_model->performanceMetrics()->update(adapter.devicePerformanceMetricsRepresentation());
        panel->setLastUpdate(QDateTime::currentDateTime());
        panel->setStatus(QmlWidgetModel::Active);
        panel->setReady(true);
    } else {
        panel->setStatus(QmlWidgetModel::Error);
    }
    armMetricsTick();
}

// Reached after success, failure and deadline alike, so an error does not end the poll.
void HuxDeviceInfoView::armMetricsTick()
{
    if (m_model->active() && !m_finished && !m_metricsTick.isActive())
        m_metricsTick.start(m_intervals.metricsMs);
}

#pragma once

#include "deviceinfo/tabs/QmlDeviceInfoModel.h"
#include "jobs/host/JobWindow.h"
#include "remote/services/sysinfo/SysInfoProvider.h"
#include "widgets/base/IBaseDialog.h"

#include <QObject>
#include <QTimer>

#include <memory>

class RemoteDeviceInfoJob;

namespace qmltransport {
struct DeviceDetailData;
}

// The controller of one tab of the device-information window, made by the
// window host for a device-information job once its session is connected.
// It owns the tab's model, hands it to the tab manager on show() and keeps
// it filled by two polls while the tab is the current one:
//   - the portal's description of the device (device and OS summaries):
//     at once and 500 ms after each activation, then 300 s after each answer;
//   - the host's metrics (CPU, memory, disks) through the session's
//     system-information provider: at once, then 20 s after each answer or
//     after a request left unanswered for 20 s, which counts as failed.
// Each poll has one tick timer, armed only when none is pending, so there is
// never a second chain; deactivation stops both ticks. Answers that come
// after the view is gone are dropped. Closing the tab finishes the job and
// emits finished(0). GUI thread only.
class HuxDeviceInfoView : public QObject, public IBaseDialog, public jobs::JobWindow
{
    Q_OBJECT

public:
    struct Intervals
    {
        int firstPortalMs = 500;
        int portalMs = 300000;
        int metricsMs = 20000;
        int metricsAnswerMs = 20000;
    };
    // The intervals of views made from now on; tests shorten them.
    static void setIntervals(const Intervals& intervals);

    HuxDeviceInfoView(const std::shared_ptr<RemoteDeviceInfoJob>& job, QObject* parent = nullptr);
    // With a provider of the test's own in place of the connection's.
    HuxDeviceInfoView(const std::shared_ptr<RemoteDeviceInfoJob>& job,
                      std::shared_ptr<remote::sysinfo::SysInfoProvider> provider, QObject* parent);
    ~HuxDeviceInfoView() override;

    // Adds the tab to the window (when there is a tab manager).
    void show() override;
    // Removes the tab; whatever the result, like closing it in the window.
    void done(int result) override;
    int exec() override { return 0; }
    void hide() override {}
    void setModality(const bool&) override {}
    void changeRatio(float) override {}
    // The window is shared by every tab: raising one tab does nothing.
    void raise() override {}

    qml::device_info::QmlDeviceInfoModel* model() const { return m_model.get(); }

signals:
    void finished(int result);

private:
    void init();
    void onClosed();
    void onActivated(bool active);
    void getDeviceDataFromPortal();
    void getDeviceMetricsFromRemoteHost();
    void onDeviceDataRetrived(std::unique_ptr<qmltransport::DeviceDetailData> data);
    void onMetricsAnswer(quint64 request, const remote::sysinfo::SystemMetricsResult& result);
    void onMetricsAnswerMissing();
    void onDeviceMetricsRetrived(const remote::sysinfo::SystemMetrics& metrics, bool ok);
    void armMetricsTick();

    std::shared_ptr<RemoteDeviceInfoJob> m_job;
    std::shared_ptr<remote::sysinfo::SysInfoProvider> m_provider;
    qml::QmlSmartPointer<qml::device_info::QmlDeviceInfoModel> m_model;
    const Intervals m_intervals;
    QTimer m_portalTick;
    QTimer m_metricsTick;
    QTimer m_metricsDeadline;
    // The metrics request waiting for its answer (0: none); a later answer
    // to an earlier request is dropped.
    quint64 m_pendingMetrics = 0;
    quint64 m_lastMetricsRequest = 0;
    bool m_finished = false;
};

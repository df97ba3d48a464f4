#pragma once

#include "deviceinfo/models/QmlConnectionsHistoryModel.h"
#include "deviceinfo/models/QmlDevicePreviewModel.h"
#include "deviceinfo/models/QmlDeviceSummaryModel.h"
#include "deviceinfo/models/QmlOsSummaryModel.h"
#include "deviceinfo/models/QmlPerformanceMetricsModel.h"
#include "qmlkit/core/QmlSignalAgregator.h"
#include "qmlkit/core/QmlSmartPointer.h"

namespace qml::device_info {

// One tab of the device-information window: its title, whether it is the
// current tab (`active`), the operating-system icon, and the five widget
// models it shows, made with it. A widget model can be replaced by another
// object (never by none), which announces that widget's change. Changes go out
// through the signal aggregator, except `active`, which reaches its
// listener at once even while notifications are held back: activation
// drives the tab's polls. `removed` is sent by the tab manager when the tab
// leaves the window. GUI thread only.
class QmlDeviceInfoModel : public qml::QmlSignalAgregator
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(OsIconType osIconType READ osIconType WRITE setOsIconType NOTIFY osIconTypeChanged)
    Q_PROPERTY(qml::device_info::QmlDeviceSummaryModel* deviceSummary READ deviceSummary NOTIFY deviceSummaryChanged)
    Q_PROPERTY(qml::device_info::QmlOsSummaryModel* osSummary READ osSummary NOTIFY osSummaryChanged)
    Q_PROPERTY(qml::device_info::QmlConnectionsHistoryModel* connectionsHistory READ connectionsHistory NOTIFY
                   connectionsHistoryChanged)
    Q_PROPERTY(qml::device_info::QmlPerformanceMetricsModel* performanceMetrics READ performanceMetrics NOTIFY
                   performanceMetricsChanged)
    Q_PROPERTY(qml::device_info::QmlDevicePreviewModel* devicePreview READ devicePreview NOTIFY devicePreviewChanged)

public:
    enum OsIconType {
        Windows = 0,
        MacOS = 1,
        IOS = 2,
        Linux = 3,
        Android = 4,
    };
    Q_ENUM(OsIconType)

    template <typename T>
    using Ptr = qml::QmlSmartPointer<T>;

    explicit QmlDeviceInfoModel(QObject* parent = nullptr);
    ~QmlDeviceInfoModel() override;

    QString title() const { return m_title; }
    bool active() const { return m_active; }
    OsIconType osIconType() const { return m_osIconType; }
    void setTitle(const QString& title);
    void setActive(bool active);
    void setOsIconType(OsIconType type);

    QmlDeviceSummaryModel* deviceSummary() const { return m_deviceSummary.get(); }
    QmlOsSummaryModel* osSummary() const { return m_osSummary.get(); }
    QmlConnectionsHistoryModel* connectionsHistory() const { return m_connectionsHistory.get(); }
    QmlPerformanceMetricsModel* performanceMetrics() const { return m_performanceMetrics.get(); }
    QmlDevicePreviewModel* devicePreview() const { return m_devicePreview.get(); }

    Ptr<QmlDeviceSummaryModel> getDeviceSummary() const { return m_deviceSummary; }
    Ptr<QmlOsSummaryModel> getOsSummary() const { return m_osSummary; }
    Ptr<QmlConnectionsHistoryModel> getConnectionsHistory() const { return m_connectionsHistory; }
    Ptr<QmlPerformanceMetricsModel> getPerformanceMetrics() const { return m_performanceMetrics; }
    Ptr<QmlDevicePreviewModel> getDevicePreview() const { return m_devicePreview; }

    void setDeviceSummary(const Ptr<QmlDeviceSummaryModel>& model);
    void setOsSummary(const Ptr<QmlOsSummaryModel>& model);
    void setConnectionsHistory(const Ptr<QmlConnectionsHistoryModel>& model);
    void setPerformanceMetrics(const Ptr<QmlPerformanceMetricsModel>& model);
    void setDevicePreview(const Ptr<QmlDevicePreviewModel>& model);

    static int register_type();

signals:
    void titleChanged();
    void activeChanged(bool state);
    void osIconTypeChanged();
    void deviceSummaryChanged();
    void osSummaryChanged();
    void connectionsHistoryChanged();
    void performanceMetricsChanged();
    void devicePreviewChanged();
    void removed();

private:
    Ptr<QmlDeviceSummaryModel> m_deviceSummary;
    Ptr<QmlOsSummaryModel> m_osSummary;
    Ptr<QmlConnectionsHistoryModel> m_connectionsHistory;
    Ptr<QmlPerformanceMetricsModel> m_performanceMetrics;
    Ptr<QmlDevicePreviewModel> m_devicePreview;
    QString m_title;
    OsIconType m_osIconType = Windows;
    bool m_active = false;
};

} // namespace qml::device_info

#include "deviceinfo/tabs/QmlDeviceInfoModel.h"

#include "deviceinfo/models/ChangeNotify.h"
#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlDeviceInfoModel::QmlDeviceInfoModel(QObject* parent)
    : QmlSignalAgregator(parent)
    , m_deviceSummary(new QmlDeviceSummaryModel)
    , m_osSummary(new QmlOsSummaryModel)
    , m_connectionsHistory(new QmlConnectionsHistoryModel)
    , m_performanceMetrics(new QmlPerformanceMetricsModel)
    , m_devicePreview(new QmlDevicePreviewModel)
{
}

QmlDeviceInfoModel::~QmlDeviceInfoModel()
{
    // Each release lets the ownership policy hand the model to QML or delete
    // it later, newest first.
    m_devicePreview.reset();
    m_performanceMetrics.reset();
    m_connectionsHistory.reset();
    m_osSummary.reset();
    m_deviceSummary.reset();
}

void QmlDeviceInfoModel::setTitle(const QString& title)
{
    assignAndNotify(this, m_title, title, &QmlDeviceInfoModel::titleChanged);
}

void QmlDeviceInfoModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void QmlDeviceInfoModel::setOsIconType(OsIconType type)
{
    assignAndNotify(this, m_osIconType, type, &QmlDeviceInfoModel::osIconTypeChanged);
}

int QmlDeviceInfoModel::register_type()
{
    return registerDeviceInfoType<QmlDeviceInfoModel>("QmlDeviceInfoModel");
}

} // namespace qml::device_info

/*
 * Holds the data of one tab and announces its changes. The constructor makes all the widget
 * models, and the setters take a replacement only if it is not empty, so the raw-pointer getters
 * have an object to return until destruction. Title, icon and widget setters share one
 * assign-and-notify helper, while the active flag is compared and emitted directly.
 */
#include "deviceinfo/tabs/QmlDeviceInfoModel.h"

#include "deviceinfo/models/ChangeNotify.h"
#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

namespace {

// An empty owner is refused: the tab's readers hand out its widget models
// unchecked.
template <typename T, typename Signal>
void replaceWidget(QmlDeviceInfoModel* tab, QmlDeviceInfoModel::Ptr<T>& held, const QmlDeviceInfoModel::Ptr<T>& given,
                   Signal signal)
{
    // A refused replacement keeps the held model and sends no signal.
    if (given)
        assignAndNotify(tab, held, given, signal);
}

} // namespace

// The widget models get no QObject parent; the smart pointers alone hold them for the tab.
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
    // Resetting in the destructor's body means the title and the other members still exist while
    // the models are released.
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
    // Setting the same state twice sends one signal, so a listener is not started or stopped
    // again.
    if (active == m_active)
        return;
    // Stored before the emit, so a listener that reads active() already sees the new state.
    m_active = active;
    emit activeChanged(active);
}

void QmlDeviceInfoModel::setOsIconType(OsIconType type)
{
    assignAndNotify(this, m_osIconType, type, &QmlDeviceInfoModel::osIconTypeChanged);
}

void QmlDeviceInfoModel::setDeviceSummary(const Ptr<QmlDeviceSummaryModel>& model)
{
    replaceWidget(this, m_deviceSummary, model, &QmlDeviceInfoModel::deviceSummaryChanged);
}

void QmlDeviceInfoModel::setOsSummary(const Ptr<QmlOsSummaryModel>& model)
{
    replaceWidget(this, m_osSummary, model, &QmlDeviceInfoModel::osSummaryChanged);
}

void QmlDeviceInfoModel::setConnectionsHistory(const Ptr<QmlConnectionsHistoryModel>& model)
{
    replaceWidget(this, m_connectionsHistory, model, &QmlDeviceInfoModel::connectionsHistoryChanged);
}

void QmlDeviceInfoModel::setPerformanceMetrics(const Ptr<QmlPerformanceMetricsModel>& model)
{
    replaceWidget(this, m_performanceMetrics, model, &QmlDeviceInfoModel::performanceMetricsChanged);
}

void QmlDeviceInfoModel::setDevicePreview(const Ptr<QmlDevicePreviewModel>& model)
{
    replaceWidget(this, m_devicePreview, model, &QmlDeviceInfoModel::devicePreviewChanged);
}

int QmlDeviceInfoModel::register_type()
{
    return registerDeviceInfoType<QmlDeviceInfoModel>("QmlDeviceInfoModel");
}

} // namespace qml::device_info

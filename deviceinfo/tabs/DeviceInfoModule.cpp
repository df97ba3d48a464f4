/*
 * Registers the window's QML types and gives an engine its tab manager. The order is types,
 * resources, manager, so all three are in place before a window document is loaded. The manager is
 * shared through a static pointer, which is cleared when the engine it was installed for is
 * destroyed.
 */
#include "deviceinfo/tabs/DeviceInfoModule.h"

#include "deviceinfo/qml/DeviceInfoResources.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "qmlkit/install/JsGlobalInstaller.h"

#include <QPointer>

namespace qml::device_info {

void registerDeviceInfoTypes()
{
    // The initializer of a function-local static runs on the first call only, so later engines
    // skip the registrations.
    static const bool registered = [] {
        QmlWidgetModel::register_type();
        QmlSummaryModel::register_type();
        QmlSummaryMapModel::register_type();
        QmlDeviceSummaryModel::register_type();
        QmlOsSummaryModel::register_type();
        QmlConnectionsHistoryModel::register_type();
        QmlPerformanceMetricsModel::register_type();
        QmlCpuUsageModel::register_type();
        QmlMemoryUsageModel::register_type();
        QmlDiscUsageModel::register_type();
        QmlDevicePreviewModel::register_type();
        QmlDeviceInfoModel::register_type();
        return true;
    }();
    Q_UNUSED(registered);
}

void installDeviceInfo(QQmlEngine& engine)
{
    registerDeviceInfoTypes();
    deviceinfo::initDeviceInfoResources();
    auto* manager =
        qml::installJsGlobal<QmlDeviceInfoTabManager>(engine, &engine, QQmlEngine::CppOwnership, kTabManagerGlobal);
    QmlDeviceInfoTabManager::m_manager = QmlDeviceInfoTabManager::Ptr(manager);
    // The manager goes with its engine (its parent); views then find none.
    QPointer<QmlDeviceInfoTabManager> installed(manager);
    // After a later install for another engine the two pointers differ, and the end of the old
    // engine leaves the newer manager in place.
    QObject::connect(&engine, &QObject::destroyed, [installed] {
        if (QmlDeviceInfoTabManager::m_manager.get() == installed.data())
            QmlDeviceInfoTabManager::m_manager.reset();
    });
}

} // namespace qml::device_info

#pragma once

class QQmlEngine;

namespace qml::device_info {

// The JS global by which the window's QML reaches the tab manager.
inline constexpr const char* kTabManagerGlobal = "qmlInfoTabManager";

// The twelve types of the module "Qml.DeviceInfo" 1.0; once per process.
void registerDeviceInfoTypes();

// Readies the application's engine for the device-information window, before
// its main QML is loaded: the module's types, the window's resources, and
// the one tab manager, kept in QmlDeviceInfoTabManager::m_manager while the
// engine lives and installed as "qmlInfoTabManager". The window can only be
// loaded into a QQmlApplicationEngine.
void installDeviceInfo(QQmlEngine& engine);

} // namespace qml::device_info

#pragma once

#include "deviceinfo/models/DeviceInfoKeys.h"

#include <QQmlEngine>

namespace qml::device_info {

// Registers T as a creatable type of the module "Qml.DeviceInfo" 1.0 under
// `name`; returns its QML type id.
template <typename T>
int registerDeviceInfoType(const char* name)
{
    return qmlRegisterType<T>(kModuleUri, kModuleMajor, kModuleMinor, name);
}

} // namespace qml::device_info

#pragma once

namespace deviceinfo {

// Makes the QML resources of this library (the device-information window
// under "qrc:/device_info_window/" with its icons under
// "qrc:/img/device_info/", and the settings pages) reachable; they live in a
// static library, so a program registers them explicitly.
void initDeviceInfoResources();

} // namespace deviceinfo

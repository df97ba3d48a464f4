#pragma once

namespace deviceinfo {

// Makes the QML resources of this library (the settings pages) reachable;
// they live in a static library, so a program registers them explicitly.
void initDeviceInfoResources();

} // namespace deviceinfo

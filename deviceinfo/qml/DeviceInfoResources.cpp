#include "deviceinfo/qml/DeviceInfoResources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the resources' init functions.
static void initDeviceInfoResourcesGlobal()
{
    Q_INIT_RESOURCE(deviceinfo_qml);
    Q_INIT_RESOURCE(device_info_window);
}

namespace deviceinfo {

void initDeviceInfoResources()
{
    static const bool done = [] {
        initDeviceInfoResourcesGlobal();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace deviceinfo

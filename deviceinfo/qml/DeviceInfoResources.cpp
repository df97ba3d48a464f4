#include "deviceinfo/qml/DeviceInfoResources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the resource's init function.
static void initDeviceInfoResourcesGlobal()
{
    Q_INIT_RESOURCE(deviceinfo_qml);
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

#include "console/qml/ShellResources.h"

#include "deviceinfo/qml/DeviceInfoResources.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "signalling/qml/SignallingResources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the resource's init function.
static void initShellResourcesGlobal()
{
    Q_INIT_RESOURCE(console_qml);
}

namespace app {

void initShellResources()
{
    static const bool done = [] {
        initShellResourcesGlobal();
        qml::initQmlKitResources();
        signalling::initSignallingResources();
        deviceinfo::initDeviceInfoResources();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace app

#include "signalling/qml/SignallingResources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the resource's init function.
static void initSignallingResourcesGlobal()
{
    Q_INIT_RESOURCE(signalling_qml);
}

namespace signalling {

void initSignallingResources()
{
    static const bool done = [] {
        initSignallingResourcesGlobal();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace signalling

#include "portal/qml/PortalResources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the resource's init function.
static void initPortalResourcesGlobal()
{
    Q_INIT_RESOURCE(portal_qml);
}

namespace portal {

void initPortalResources()
{
    static const bool done = [] {
        initPortalResourcesGlobal();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace portal

#pragma once

namespace portal {

// Makes the portal's QML tree (services, components, js/Http.js) reachable
// under "qrc:/"; the bridge does it when it installs. It lives in a static
// library, so it must be registered before the shell loads.
void initPortalResources();

} // namespace portal

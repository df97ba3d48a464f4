#pragma once

#include "deviceinfo/settings/PrinterListSource.h"

class JsTransport;

namespace qml::settings {

// The settings start-up of the JS bridge, run by the shell right after it
// made the bridge: the one QmlAppSettingsModel (kept alive by the bridge),
// the "Qml.Settings" 1.0 types, the restart request of a stored change that
// needs one (the bridge's appSettingsConfigured), the hooks of the three
// groups and one load of all settings. GUI thread.
void attachAppSettings(JsTransport& bridge, PrinterListSource printers = systemPrinterList);

} // namespace qml::settings

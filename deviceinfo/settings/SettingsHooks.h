#pragma once

#include "deviceinfo/settings/PrinterListSource.h"

namespace qml::settings {

class QmlAdvancedSettingsModel;
class QmlLanguageSettingsModel;
class QmlProxySettingsModel;

// The read and write hooks that tie the settings models to the stores.

// The language loader's list and current language; storing hands it the
// selection, which takes effect at the next start.
void initLanguageSettingsModel(QmlLanguageSettingsModel& model);
// The stored proxy group; storing writes it (and announces the change) only
// when a field differs. A local host "localhost" is stored as 127.0.0.1.
void initProxySettingsModel(QmlProxySettingsModel& model);
// The printers of `printers` and the stored default printer, else the
// system's; storing writes the default printer's name when it changed.
void initAdvancedSettingsModel(QmlAdvancedSettingsModel& model, PrinterListSource printers);

} // namespace qml::settings

/*
 * Wires the settings root to the bridge in a fixed order: lifetime, types, connections, hooks,
 * then the load.
 */
#include "deviceinfo/settings/AppSettingsAttachment.h"

#include "deviceinfo/settings/QmlAppSettingsModel.h"
#include "deviceinfo/settings/SettingsHooks.h"
#include "portal/bridge/JsTransport.h"

#include <memory>

namespace qml::settings {

void attachAppSettings(JsTransport& bridge, PrinterListSource printers)
{
    // This local holder keeps the root valid until the bridge has its own.
    const QmlAppSettingsModel::Pointer root = QmlAppSettingsModel::create();
    // The bridge holds a copy of the singleton's holder.
    bridge.keepSettingsModel(
        std::shared_ptr<QObject>(std::make_shared<QmlAppSettingsModel::Pointer>(root), root.get()));
    QmlAppSettingsModel::register_type();
    QObject::connect(root.get(), &QmlSettingsModel::configurationDone, &bridge, &JsTransport::appSettingsConfigured);
    initLanguageSettingsModel(*root->languageSettings());
    initProxySettingsModel(*root->proxySettings());
    QObject::connect(root->proxySettings(), &QmlSettingsModel::configurationDone, &bridge,
                     &JsTransport::proxySettingsConfigured);
    initAdvancedSettingsModel(*root->advancedSettings(), std::move(printers));
    // Comes last because loading runs the read hooks installed above, and the connections should
    // already be there when the models report.
    root->reset();
}

} // namespace qml::settings

/*
 * Creates the settings root on demand and exposes the same instance to C++ and QML. A static
 * holder keeps it alive, and create() is the way in for both sides, since the constructor is
 * private.
 */
#include "deviceinfo/settings/QmlAppSettingsModel.h"

#include "deviceinfo/settings/SettingsModule.h"

#include <QQmlEngine>

namespace qml::settings {

QmlAppSettingsModel::Pointer QmlAppSettingsModel::m_settings;

// The three models get the root as parent, which ties their lifetime to it.
QmlAppSettingsModel::QmlAppSettingsModel()
    : QmlSettingsModel(this, nullptr)
    , m_languageSettings(new QmlLanguageSettingsModel(this))
    , m_proxySettings(new QmlProxySettingsModel(this))
    , m_advancedSettings(new QmlAdvancedSettingsModel(this))
{
}

QmlAppSettingsModel::Pointer QmlAppSettingsModel::create()
{
    // Not locked, so first use belongs on the GUI thread like the rest.
    if (!m_settings)
        m_settings = Pointer(new QmlAppSettingsModel());
    return m_settings;
}

QObject* QmlAppSettingsModel::modelFabric(QQmlEngine*, QJSEngine*) { return create().get(); }

void QmlAppSettingsModel::register_type()
{
    // The static's initializer runs once per process, so repeated calls register nothing twice.
    static const bool done = [] {
        QmlSettingsModel::register_type();
        QmlLanguageSettingsModel::register_type();
        QmlProxySettingsModel::register_type();
        QmlAdvancedSettingsModel::register_type();
        qmlRegisterSingletonType<QmlAppSettingsModel>(SETTINGS_MODULE_URI, SETTINGS_MODULE_MAJOR,
                                                      SETTINGS_MODULE_MINOR, "QmlAppSettingsModel",
                                                      &QmlAppSettingsModel::modelFabric);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace qml::settings

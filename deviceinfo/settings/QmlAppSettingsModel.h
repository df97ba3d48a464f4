#pragma once

#include "deviceinfo/settings/QmlAdvancedSettingsModel.h"
#include "deviceinfo/settings/QmlLanguageSettingsModel.h"
#include "deviceinfo/settings/QmlProxySettingsModel.h"
#include "deviceinfo/settings/QmlSettingsModel.h"
#include "qmlkit/core/QmlSmartPointer.h"

class QJSEngine;
class QQmlEngine;

namespace qml::settings {

// The root of the console's settings: the language, proxy and printer
// models as children, so that its aggregated flags are theirs. One instance
// per process, the QML singleton QmlAppSettingsModel of "Qml.Settings" 1.0;
// it has no hooks of its own. GUI thread only.
class QmlAppSettingsModel : public QmlSettingsModel
{
    Q_OBJECT
    Q_PROPERTY(qml::settings::QmlLanguageSettingsModel* languageSettings READ languageSettings
                   NOTIFY languageSettingsChanged)
    Q_PROPERTY(qml::settings::QmlProxySettingsModel* proxySettings READ proxySettings NOTIFY proxySettingsChanged)
    Q_PROPERTY(qml::settings::QmlAdvancedSettingsModel* advancedSettings READ advancedSettings
                   NOTIFY advancedSettingsChanged)

public:
    using Pointer = QmlSmartPointer<QmlAppSettingsModel>;

    // The one instance, made on the first call; it lives until the process
    // ends.
    static Pointer create();
    // The singleton provider: the instance, owned by create()'s holder.
    static QObject* modelFabric(QQmlEngine* engine, QJSEngine* scriptEngine);
    // Registers the module's types and the singleton.
    static void register_type();

    QmlLanguageSettingsModel* languageSettings() const { return m_languageSettings; }
    QmlProxySettingsModel* proxySettings() const { return m_proxySettings; }
    QmlAdvancedSettingsModel* advancedSettings() const { return m_advancedSettings; }

signals:
    void languageSettingsChanged();
    void proxySettingsChanged();
    void advancedSettingsChanged();

private:
    QmlAppSettingsModel();

    QmlLanguageSettingsModel* m_languageSettings;
    QmlProxySettingsModel* m_proxySettings;
    QmlAdvancedSettingsModel* m_advancedSettings;

    static Pointer m_settings;
};

} // namespace qml::settings

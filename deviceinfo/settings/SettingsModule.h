#pragma once

#include <QQmlEngine>

namespace qml::settings {

// The QML module of the settings models.
inline constexpr const char* SETTINGS_MODULE_URI = "Qml.Settings";
inline constexpr int SETTINGS_MODULE_MAJOR = 1;
inline constexpr int SETTINGS_MODULE_MINOR = 0;

// Registers a creatable type of the module, once per process.
template <class T>
void registerSettingsType(const char* name)
{
    static const bool done =
        (qmlRegisterType<T>(SETTINGS_MODULE_URI, SETTINGS_MODULE_MAJOR, SETTINGS_MODULE_MINOR, name), true);
    Q_UNUSED(done);
}

} // namespace qml::settings

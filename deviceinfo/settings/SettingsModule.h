#pragma once

namespace qml::settings {

// The QML module of the settings models.
inline constexpr const char* SETTINGS_MODULE_URI = "Qml.Settings";
inline constexpr int SETTINGS_MODULE_MAJOR = 1;
inline constexpr int SETTINGS_MODULE_MINOR = 0;

} // namespace qml::settings

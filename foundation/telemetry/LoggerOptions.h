#pragma once

#include <QJsonObject>

#include <atomic>

namespace telemetry::internal {

// Sets a logger's switch from the options' "enabled" when that is a bool.
void applyEnabled(const QJsonObject& options, std::atomic_bool& enabled);

} // namespace telemetry::internal

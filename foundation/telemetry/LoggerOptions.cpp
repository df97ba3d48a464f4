/*
 * Updates a logger's atomic switch from its options; an absent flag, or a number such as 1,
 * changes nothing.
 */
#include "foundation/telemetry/LoggerOptions.h"

#include "foundation/telemetry/TelemetryKeys.h"

namespace telemetry::internal {

void applyEnabled(const QJsonObject& options, std::atomic_bool& enabled)
{
    const QJsonValue value = options.value(keys::Enabled);
    if (value.isBool())
        enabled.store(value.toBool());
}

} // namespace telemetry::internal

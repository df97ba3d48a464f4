/*
 * Gives telemetry providers their address-based id and registers its type for queued signals.
 */
#include "foundation/telemetry/LogProvider.h"

namespace telemetry::internal {

LogProvider::LogProvider(QObject* parent)
    : QObject(parent)
{
    registerMetaTypes();
}

void LogProvider::registerMetaTypes()
{
    // Queued connections look types up by name, hence both spellings.
    qRegisterMetaType<LogProvider::_id>("LogProvider::_id");
    qRegisterMetaType<LogProvider::_id>("telemetry::internal::LogProvider::_id");
}

LogProvider::_id LogProvider::getId() const
{
    return _id(reinterpret_cast<quintptr>(this));
}

} // namespace telemetry::internal

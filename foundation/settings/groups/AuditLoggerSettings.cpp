/*
 * Loads and stores the audit switch and address, and defines the Configuration accessors that hand
 * the record to readGroup and writeGroup. The JSON forms handle nothing and return false.
 */
#include "foundation/settings/groups/AuditLoggerSettings.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedWrite.h"

namespace settings {

using namespace typed;

bool AuditLoggerSettings::read(QSettings& store)
{
    // The groups nest, so the switch is found at "Telemetry/Audit/Enabled". Both must be closed
    // again, or later keys on the same store would resolve inside them.
    store.beginGroup(TELEMETRY_KEY);
    store.beginGroup(AUDIT_KEY);
    // With neither key stored, a fresh record stays enabled with an empty address.
    readIfPresent(store, AUDIT_ENABLED, enabled);
    readIfPresent(store, AUDIT_URL, url);
    store.endGroup();
    store.endGroup();
    return true;
}

bool AuditLoggerSettings::write(QSettings& store) const
{
    store.beginGroup(TELEMETRY_KEY);
    store.beginGroup(AUDIT_KEY);
    writeIfChanged(store, AUDIT_ENABLED, enabled);
    writeIfChanged(store, AUDIT_URL, url);
    store.endGroup();
    store.endGroup();
    return true;
}

bool AuditLoggerSettings::read(const QJsonObject&) { return false; }

bool AuditLoggerSettings::write(QJsonObject&) const { return false; }

bool Configuration::getAuditLogger(AuditLoggerSettings& settings) const { return readGroup(settings); }

void Configuration::setAuditLogger(const AuditLoggerSettings& settings)
{
    writeGroup(settings, AuditLoggerSettings::event);
}

} // namespace settings

#pragma once

#include "remote/base/Error.h"
#include "remote/services/service/ServiceRecords.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace remote::service {

// The units of this machine a peer may change. Names are checked before
// anything runs: ASCII letters, digits and ":_.@-", not starting with "-",
// at most 256 characters once ".service" is added to a name without a unit
// suffix. The default list allows nothing.
class ServiceAllowList
{
public:
    ServiceAllowList() = default;
    // Names that fail the check are left out.
    explicit ServiceAllowList(const QStringList& names);

    // The unit a peer's name stands for, or empty when the name is invalid.
    static QString unitName(const QString& name);

    bool allows(const QString& unit) const { return m_units.contains(unit); }
    const QSet<QString>& units() const { return m_units; }

private:
    QSet<QString> m_units;
};

// What controls the services of this machine for the local provider. The
// three operations block for as long as the service manager takes (each
// backend bounds that) and are called from a service task's thread or the
// thread pool, never the GUI thread; they are safe to call from several
// threads at once. `cancelled`, when given, is polled while waiting: once
// it returns true the call gives up with CANCELED.
class ServiceBackend
{
public:
    using Cancelled = std::function<bool()>;

    explicit ServiceBackend(ServiceAllowList allowList) : m_allowList(std::move(allowList)) {}
    virtual ~ServiceBackend() = default;

    virtual ServiceListResult listServices(const Cancelled& cancelled = {}) const = 0;
    // One unit's current record; SERVICE_NOT_FOUND for a unit the manager
    // does not know.
    virtual ServiceResponse queryService(const QString& unit, const Cancelled& cancelled = {}) const = 0;
    // Hands a state change (start, stop, restart, pause, resume) to the
    // manager and returns once it has taken it; the state that follows is
    // read with queryService.
    virtual base::Error runCommand(const QString& unit, Service::Command command,
                                   const Cancelled& cancelled = {}) const = 0;

    // Whether a peer's command may run: INVALID_ARG for an unknown command
    // or an invalid name, NOT_PERMITTED for a change of a unit not on the
    // allow-list; queries may name any unit. Sets `unit` to the unit meant.
    base::Error admit(const QString& name, Service::Command command, QString& unit) const;

    const ServiceAllowList& allowList() const { return m_allowList; }

    static bool isQuery(Service::Command command) { return command == Service::QUERY || command == Service::QUERY2; }

private:
    ServiceAllowList m_allowList;
};

} // namespace remote::service

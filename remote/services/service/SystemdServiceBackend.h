#pragma once

#include "remote/services/service/BoundedProcess.h"
#include "remote/services/service/ServiceBackend.h"

namespace remote::service {

// The services of a machine run by systemd, through its systemctl program
// at `systemctl`. Every call runs the program bounded by `limits`; a unit is
// always named after "--". Start, stop and restart are queued (--no-block)
// and their state read afterwards; pause and resume are not offered
// (CANNOT_ACCEPT_CONTROL). Thread-safe: it holds no state of its own.
class SystemdServiceBackend : public ServiceBackend
{
public:
    static inline const QString kDefaultSystemctl = QStringLiteral("/usr/bin/systemctl");

    SystemdServiceBackend(QString systemctl, ServiceAllowList allowList, ProcessLimits limits = ProcessLimits());

    // Every service unit the manager has loaded, in its order.
    ServiceListResult listServices(const Cancelled& cancelled = {}) const override;
    ServiceResponse queryService(const QString& unit, const Cancelled& cancelled = {}) const override;
    base::Error runCommand(const QString& unit, Service::Command command, const Cancelled& cancelled = {}) const override;

    const QString& systemctl() const { return m_systemctl; }

    // Whether this machine was booted with systemd.
    static bool isSystemdRunning();

private:
    ProcessOutput run(const QStringList& arguments, const Cancelled& cancelled) const;

    QString m_systemctl;
    ProcessLimits m_limits;
};

} // namespace remote::service

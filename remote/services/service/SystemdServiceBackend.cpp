/*
 * Lists, queries and controls systemd services by running systemctl and reading its output. Each
 * operation builds an argument list, passes it to run, and lets failureOf turn a failed process or
 * a non-zero exit code into an error before any output is parsed. Listing needs two runs, one for
 * the units and one for their details, joined by unit name. A command only queues a job, so its
 * effect has to be read with a later query.
 */
#include "remote/services/service/SystemdServiceBackend.h"

#include "remote/services/service/SystemctlOutput.h"

#include <QFileInfo>

namespace remote::service {

using namespace systemctl;

namespace {

// Whatever follows is taken as a unit name, even if it begins with a dash.
const QString kEndOfOptions = QStringLiteral("--");
const QString kNoBlock = QStringLiteral("--no-block");

// --all brings in inactive units too. --no-legend drops the header and the totals, whose words
// parseListUnits could take for units.
const QStringList kListUnits{QStringLiteral("list-units"), QStringLiteral("--type=service"), QStringLiteral("--all"),
                             QStringLiteral("--plain"),    QStringLiteral("--no-legend"),    QStringLiteral("--no-pager")};

// ID and MAIN_PID, for example, give "--property=Id,MainPID".
QString propertyOption(const QStringList& names)
{
    return QStringLiteral("--property=") + names.join(QLatin1Char(','));
}

// What the list takes from "show" beyond the row of list-units.
const QStringList kListProperties{ID, UNIT_FILE_STATE, MAIN_PID, CAN_STOP};
// A single query has no list-units row to draw on, so it also asks for the description and active
// state, and for the load state that shows whether the unit exists.
const QStringList kQueryProperties{ID, DESCRIPTION, LOAD_STATE, ACTIVE_STATE, UNIT_FILE_STATE, MAIN_PID, CAN_STOP};

QString verbOf(Service::Command command)
{
    switch (command) {
    case Service::START:
        return QStringLiteral("start");
    case Service::STOP:
        return QStringLiteral("stop");
    case Service::RESTART:
        return QStringLiteral("restart");
    default:
        return QString();
    }
}

// An error from running the process comes first; the exit code and stderr are looked at only when
// there is none.
base::Error failureOf(const ProcessOutput& output)
{
    if (output.error.errorCode() != base::OK)
        return output.error;
    if (output.exitCode != 0)
        return errorOf(output.exitCode, output.err);
    return base::Error();
}

} // namespace

SystemdServiceBackend::SystemdServiceBackend(QString systemctl, ServiceAllowList allowList, ProcessLimits limits)
    : ServiceBackend(std::move(allowList))
    , m_systemctl(std::move(systemctl))
    , m_limits(limits)
{
}

bool SystemdServiceBackend::isSystemdRunning()
{
    // The test sd_booted() makes.
    return QFileInfo(QStringLiteral("/run/systemd/system")).isDir();
}

ProcessOutput SystemdServiceBackend::run(const QStringList& arguments, const Cancelled& cancelled) const
{
    return runBounded(m_systemctl, arguments, m_limits, cancelled);
}

ServiceListResult SystemdServiceBackend::listServices(const Cancelled& cancelled) const
{
    const ProcessOutput listed = run(kListUnits, cancelled);
    if (const base::Error error = failureOf(listed); error.errorCode() != base::OK)
        return {ServiceList(), error};
    const QList<UnitRow> rows = parseListUnits(listed.out);
    // This return is needed: "show" without a unit name prints the properties of the manager
    // itself.
    if (rows.isEmpty())
        return {ServiceList(), base::Error()};

    // All units go into one "show" call, which avoids starting a process for each of them.
    QStringList arguments{QStringLiteral("show"), propertyOption(kListProperties), kEndOfOptions};
    for (const UnitRow& row : rows)
        arguments.append(row.name);
    const ProcessOutput shown = run(arguments, cancelled);
    if (const base::Error error = failureOf(shown); error.errorCode() != base::OK)
        return {ServiceList(), error};
    // Keyed by "Id" because blocks are matched to rows by name, not by position. A row without a
    // block still gets a record, just without the details.
    QHash<QString, Properties> details;
    for (const Properties& block : parseShow(shown.out))
        details.insert(block.value(ID), block);

    ServiceList list;
    for (const UnitRow& row : rows) {
        // The row's values must be in place before serviceOf reads them, since kListProperties
        // does not ask for description or active state. The state thus comes from the first run
        // and the pid from the second: an "active" row with "MainPID=812" gets pid 812, while an
        // "inactive" row gets none.
        Properties properties = details.value(row.name);
        properties.insert(ID, row.name);
        properties.insert(DESCRIPTION, row.description);
        properties.insert(ACTIVE_STATE, row.active);
        list.push_back(serviceOf(properties));
    }
    return {list, base::Error()};
}

ServiceResponse SystemdServiceBackend::queryService(const QString& unit, const Cancelled& cancelled) const
{
    const ProcessOutput shown = run({QStringLiteral("show"), propertyOption(kQueryProperties), kEndOfOptions, unit},
                                    cancelled);
    if (const base::Error error = failureOf(shown); error.errorCode() != base::OK)
        return {Service(), error};
    const QList<Properties> blocks = parseShow(shown.out);
    const Properties properties = blocks.isEmpty() ? Properties() : blocks.first();
    const QString load = properties.value(LOAD_STATE);
    // "show" can succeed for a unit that does not exist and report it only as
    // "LoadState=not-found", so the exit code checked above is not enough.
    if (load.isEmpty() || load == QLatin1String("not-found"))
        return {Service(), base::Error(base::SERVICE_NOT_FOUND, QStringLiteral("Unit %1 not found").arg(unit))};
    Service service = serviceOf(properties);
    if (service.name.isEmpty())
        service.name = unit;
    return {service, base::Error()};
}

base::Error SystemdServiceBackend::runCommand(const QString& unit, Service::Command command,
                                              const Cancelled& cancelled) const
{
    // Answered before any process starts, and kept apart from verbOf, whose empty result would
    // turn these valid commands into INVALID_ARG.
    if (command == Service::PAUSE || command == Service::RESUME)
        return base::Error(base::CANNOT_ACCEPT_CONTROL, QStringLiteral("The service cannot be paused"));
    const QString verb = verbOf(command);
    if (verb.isEmpty())
        return base::Error(base::INVALID_ARG, QStringLiteral("Invalid service command"));
    // With --no-block, OK means that the job was accepted, not that the unit has reached its new
    // state.
    return failureOf(run({kNoBlock, verb, kEndOfOptions, unit}, cancelled));
}

} // namespace remote::service

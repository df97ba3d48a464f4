/*
 * Turns the name a peer sends into a full unit name and decides whether a command on that unit may
 * run. Entries of the allow-list and names from peers both pass through unitName, so "ssh" and
 * "ssh.service" stand for the same unit when they are compared. The decision needs no call to the
 * service manager, just the command table and the list filled at construction.
 */
#include "remote/services/service/ServiceBackend.h"

#include <QtDebug>

namespace remote::service {

namespace {

constexpr int kMaxUnitName = 256;

const QString kServiceSuffix = QStringLiteral(".service");

// The unit types of the service manager; a name ending in another one is
// taken as a service name, like systemctl does.
const char* const kUnitSuffixes[] = {".service", ".socket", ".target", ".device", ".mount", ".automount",
                                     ".swap",    ".timer",  ".path",   ".slice",  ".scope"};

bool isUnitChar(QChar c)
{
    // Compared as ASCII ranges, because QChar's own letter and digit tests also accept characters
    // of other scripts.
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ':' || u == '_'
        || u == '.' || u == '@' || u == '-';
}

bool hasUnitSuffix(const QString& name)
{
    for (const char* suffix : kUnitSuffixes) {
        if (name.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}

} // namespace

ServiceAllowList::ServiceAllowList(const QStringList& names)
{
    for (const QString& name : names) {
        const QString unit = unitName(name);
        if (unit.isEmpty())
            qWarning() << "Service allow-list: ignoring invalid name" << name;
        else
            m_units.insert(unit);
    }
}

QString ServiceAllowList::unitName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('-')) || name.size() > kMaxUnitName)
        return QString();
    for (const QChar c : name) {
        if (!isUnitChar(c))
            return QString();
    }
    const QString unit = hasUnitSuffix(name) ? name : name + kServiceSuffix;
    // The suffix adds 8 characters, so the length is tested again: a bare name of 250 passes the
    // first test but becomes 258 and is refused.
    return unit.size() > kMaxUnitName ? QString() : unit;
}

base::Error ServiceBackend::admit(const QString& name, Service::Command command, QString& unit) const
{
    // The text is empty for a value outside the command table, so this doubles as the range check;
    // `unit` is left untouched here.
    if (Service::commandText(command).isEmpty())
        return base::Error(base::INVALID_ARG, QStringLiteral("Invalid service command"));
    unit = ServiceAllowList::unitName(name);
    if (unit.isEmpty())
        return base::Error(base::INVALID_ARG, QStringLiteral("Invalid service name"));
    // Looks up the completed unit, not the raw name, since the list holds completed names.
    if (!isQuery(command) && !m_allowList.allows(unit))
        return base::Error(base::NOT_PERMITTED, QStringLiteral("Service is not in the host's allow-list"));
    return base::Error();
}

} // namespace remote::service

/*
 * Flattens the nested "device_info" object of a portal answer into one plain struct. fromAnswer()
 * picks out the inner objects once and then reads each field through textOf() or numberOf(), which
 * absorb missing members and mixed JSON types. Nothing here reports an error: a gap in the answer
 * shows only as an empty text or a 0.
 */
#include "portal/bridge/DeviceDetailData.h"

#include "portal/bridge/DeviceDetailKeys.h"
#include "portal/bridge/QmlResponse.h"

#include <QJsonObject>
#include <QVariant>

#include <cmath>

namespace qmltransport {

namespace {

// The portal writes some numbers as text and some texts as numbers; both
// read the same.
QString textOf(const QJsonObject& object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    // Going through QVariant writes the number in its natural form, so 1709 becomes "1709".
    if (value.isDouble())
        return value.toVariant().toString();
    return QString(QLatin1String(""));
}

qint64 numberOf(const QJsonObject& object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    // Text that is no whole number gives 0: " 42 " reads as 42, but "12.5" and "abc" as 0.
    if (value.isString())
        return value.toString().trimmed().toLongLong();
    // A number too large for the field reads as none rather than wrapping.
    const double number = value.toDouble();
    // The bound lies just under 2^53 (about 9.007e15), where a double still holds every whole
    // number exactly. A fraction is cut off, so 12.9 gives 12.
    return std::isfinite(number) && std::fabs(number) < 9.0e15 ? qint64(number) : 0;
}

QJsonObject objectOf(const QJsonObject& object, QLatin1String key)
{
    return object.value(key).toObject();
}

} // namespace

DeviceDetailData DeviceDetailData::fromAnswer(const QmlResponse& answer)
{
    namespace k = device_keys;
    // toObject() turns a missing or wrongly typed member into an empty object, so the chain needs
    // no checks and later lookups fall back to their defaults.
    const QJsonObject info = answer.data().toObject().value(k::DeviceInfo).toObject();
    const QJsonObject network = objectOf(info, k::Network);
    const QJsonObject hardware = objectOf(info, k::Hardware);
    const QJsonObject os = objectOf(info, k::Os);
    const QJsonObject reboot = objectOf(info, k::LastReboot);

    DeviceDetailData d;
    // Taken from the answer's status alone: a successful answer without "device_info" is still
    // valid, with all other fields empty or 0.
    d.valid = answer.isValid();
    d.id = int(numberOf(info, k::Id));
    d.name = textOf(info, k::Name);
    d.friendlyName = textOf(info, k::FriendlyName);
    d.loggedOnUser = textOf(info, k::LoggedOnUser);
    d.agentVersion = textOf(info, k::AgentVersion);
    d.formFactor = textOf(info, k::FormFactor);
    d.ldapServer = textOf(info, k::LdapServer);
    d.timeZone = int(numberOf(info, k::TimeZone));
    d.ownershipType = textOf(info, k::OwnershipType);
    d.lastActivity = numberOf(info, k::WasActiveAt);
    d.registeredAt = numberOf(info, k::AddedAt);
    d.domain = textOf(network, k::Domain);
    d.externalIp = textOf(network, k::ExternalIp);
    d.hardwareModel = textOf(hardware, k::Model);
    d.systemManufacturer = textOf(hardware, k::SystemManufacturer);
    d.systemModel = textOf(hardware, k::SystemModel);
    d.serialNumber = textOf(hardware, k::SerialNumber);
    d.processor = textOf(hardware, k::Processor);
    d.osType = textOf(os, k::OsType);
    d.osName = textOf(os, k::OsName);
    d.osVersion = textOf(os, k::OsVersion);
    d.osBuild = textOf(os, k::OsBuild);
    d.osServicePack = textOf(os, k::OsServicePack);
    d.lastRebootTime = numberOf(reboot, k::RebootTime);
    d.lastRebootReason = textOf(reboot, k::RebootReason);
    return d;
}

} // namespace qmltransport

/*
 * Maps one owned portal record to two key-value maps, one for the device table and one for the
 * operating-system table. Both methods read the same record without changing it, so they can be
 * called in either order and repeatedly. Values pass through two small helpers that turn the
 * portal's empty text and zero time into null values.
 */
#include "deviceinfo/view/QmlDeviceDetailDataAdapter.h"

#include "deviceinfo/models/DeviceInfoKeys.h"

#include <QDateTime>

namespace qml::device_info {

namespace {
// A text the portal left empty: none, so the table shows "N/A".
QVariant text(const QString& value)
{
    // An invalid QVariant is not the same as one holding an empty string: only the first reads as
    // no value.
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// The portal's seconds since 1970, read as an unsigned 32-bit number, in
// UTC; 0 means the portal has no time.
QDateTime portalTime(qint64 seconds)
{
    // The cast makes times past the signed 32-bit range work: 2147483648 gives 19 January 2038,
    // 03:14:08 UTC. Larger numbers lose their upper bits, so 4294967296 becomes 0 and counts as no
    // time.
    const quint32 value = quint32(seconds);
    return value == 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(value, Qt::UTC);
}
} // namespace

QmlDeviceDetailDataAdapter::QmlDeviceDetailDataAdapter(std::unique_ptr<qmltransport::DeviceDetailData> data)
    : m_data(std::move(data))
{
}

QVariantMap QmlDeviceDetailDataAdapter::deviceSummaryDataRepresentation() const
{
    // Without a record the keys themselves are absent, whereas an empty field keeps its key with a
    // null value.
    if (!m_data)
        return {};
    using namespace device_summary_keys;
    const qmltransport::DeviceDetailData& d = *m_data;
    return {
        {kCustomDeviceName, text(d.friendlyName)},
        {kDeviceName, text(d.name)},
        {kLoggedInUser, text(d.loggedOnUser)},
        {kAdLdap, text(d.ldapServer)},
        {kDomainWorkgroup, text(d.domain)},
        {kFormfactor, text(d.formFactor)},
        {kModel, text(d.hardwareModel)},
        {kCommunicationClientVersion, text(d.agentVersion)},
        {kProcessor, text(d.processor)},
        {kSerialNumber, text(d.serialNumber)},
        {kSystemModel, text(d.systemModel)},
        {kSystemManufacturer, text(d.systemManufacturer)},
        {kOwnershipType, text(d.ownershipType)},
        {kLastConnection, portalTime(d.lastActivity)},
        {kRegistered, portalTime(d.registeredAt)},
        {kLocalTimeZone, d.timeZone},
        {kExternalIP, text(d.externalIp)},
    };
}

QVariantMap QmlDeviceDetailDataAdapter::osSummaryDataRepresentation() const
{
    if (!m_data)
        return {};
    using namespace os_summary_keys;
    const qmltransport::DeviceDetailData& d = *m_data;
    // The reboot time stays a date-time in UTC; turning it into text is left to the reader of the
    // map.
    return {
        {kOs, text(d.osType)},
        {kOsName, text(d.osName)},
        {kOsVersion, text(d.osVersion)},
        {kServicePack, text(d.osServicePack)},
        {kBuildVersion, text(d.osBuild)},
        {kRebootTime, portalTime(d.lastRebootTime)},
        {kRebootReason, text(d.lastRebootReason)},
    };
}

} // namespace qml::device_info

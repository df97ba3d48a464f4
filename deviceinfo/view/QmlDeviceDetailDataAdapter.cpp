#include "deviceinfo/view/QmlDeviceDetailDataAdapter.h"

#include "deviceinfo/models/DeviceInfoKeys.h"

#include <QDateTime>

namespace qml::device_info {

namespace {
// The portal's seconds since 1970, read as an unsigned 32-bit number, in
// UTC; 0 means the portal has no time.
QDateTime portalTime(qint64 seconds)
{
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
    if (!m_data)
        return {};
    using namespace device_summary_keys;
    const qmltransport::DeviceDetailData& d = *m_data;
    return {
        {kCustomDeviceName, d.friendlyName},
        {kDeviceName, d.name},
        {kLoggedInUser, d.loggedOnUser},
        {kAdLdap, d.ldapServer},
        {kDomainWorkgroup, d.domain},
        {kFormfactor, d.formFactor},
        {kModel, d.hardwareModel},
        {kCommunicationClientVersion, d.agentVersion},
        {kProcessor, d.processor},
        {kSerialNumber, d.serialNumber},
        {kSystemModel, d.systemModel},
        {kSystemManufacturer, d.systemManufacturer},
        {kOwnershipType, d.ownershipType},
        {kLastConnection, portalTime(d.lastActivity)},
        {kRegistered, portalTime(d.registeredAt)},
        {kLocalTimeZone, d.timeZone},
        {kExternalIP, d.externalIp},
    };
}

QVariantMap QmlDeviceDetailDataAdapter::osSummaryDataRepresentation() const
{
    if (!m_data)
        return {};
    using namespace os_summary_keys;
    const qmltransport::DeviceDetailData& d = *m_data;
    return {
        {kOs, d.osType},
        {kOsName, d.osName},
        {kOsVersion, d.osVersion},
        {kServicePack, d.osServicePack},
        {kBuildVersion, d.osBuild},
        {kRebootTime, portalTime(d.lastRebootTime)},
        {kRebootReason, d.lastRebootReason},
    };
}

} // namespace qml::device_info

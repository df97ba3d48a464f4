#pragma once

#include <QString>

// The keys of the data maps of a device-information tab: the view's adapters
// write maps with them and the widget models read them. Defined here once.
namespace qml::device_info {

namespace device_summary_keys {
inline const QString kCustomDeviceName = QStringLiteral("customDeviceName");
inline const QString kDeviceName = QStringLiteral("deviceName");
inline const QString kLoggedInUser = QStringLiteral("loggedInUser");
inline const QString kAdLdap = QStringLiteral("ad_ldap");
inline const QString kDomainWorkgroup = QStringLiteral("domainWorkgroup");
inline const QString kFormfactor = QStringLiteral("formfactor");
inline const QString kModel = QStringLiteral("model");
inline const QString kCommunicationClientVersion = QStringLiteral("communicationClientVersion");
inline const QString kProcessor = QStringLiteral("processor");
inline const QString kSerialNumber = QStringLiteral("serialNumber");
inline const QString kSystemModel = QStringLiteral("systemModel");
inline const QString kSystemManufacturer = QStringLiteral("systemManufacturer");
inline const QString kOwnershipType = QStringLiteral("ownershipType");
inline const QString kLastConnection = QStringLiteral("lastConnection");
inline const QString kRegistered = QStringLiteral("registered");
inline const QString kLocalTimeZone = QStringLiteral("localTimeZone");
inline const QString kExternalIP = QStringLiteral("externalIP");
} // namespace device_summary_keys

namespace os_summary_keys {
inline const QString kOs = QStringLiteral("os");
inline const QString kOsName = QStringLiteral("osName");
inline const QString kOsVersion = QStringLiteral("osVersion");
inline const QString kServicePack = QStringLiteral("servicePack");
inline const QString kBuildVersion = QStringLiteral("buildVersion");
inline const QString kRebootTime = QStringLiteral("rebootTime");
inline const QString kRebootReason = QStringLiteral("rebootReason");
} // namespace os_summary_keys

namespace connection_history_keys {
inline const QString kSessionStarted = QStringLiteral("sessionStart");
inline const QString kSessionDuration = QStringLiteral("sessionDuration");
inline const QString kStaffConnected = QStringLiteral("staffConnected");
// Inside a session-duration value.
inline const QString kSessionDuration_duration = QStringLiteral("duration");
inline const QString kSessionDuration_inSession = QStringLiteral("inSession");
} // namespace connection_history_keys

namespace performance_metrics_keys {
inline const QString kMemoryUsed = QStringLiteral("memoryUsed");
inline const QString kMemoryCapacity = QStringLiteral("memoryCapacity");
inline const QString kCpuMaxPercentage = QStringLiteral("cpuMaxPercentage");
inline const QString kCpuPercentage = QStringLiteral("cpuPercentage");
inline const QString kCpuFrequency = QStringLiteral("cpuFrequency");
inline const QString kDiskList = QStringLiteral("discList");
// Inside one map of the disk list.
inline const QString kDiscId = QStringLiteral("discId");
inline const QString kDiscLable = QStringLiteral("discLabel");
inline const QString kDiscCapacity = QStringLiteral("discCapacity");
inline const QString kDiscUsed = QStringLiteral("discUsed");
} // namespace performance_metrics_keys

// The row entry of the disk list that holds a disk's model.
inline const QString kDiskUsageModelEntry = QStringLiteral("diskUsageModel");

// The QML module that publishes every device-information type.
inline constexpr const char* kModuleUri = "Qml.DeviceInfo";
inline constexpr int kModuleMajor = 1;
inline constexpr int kModuleMinor = 0;

} // namespace qml::device_info

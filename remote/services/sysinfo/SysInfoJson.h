#pragma once

#include "remote/base/Error.h"
#include "remote/services/sysinfo/SysInfoRecords.h"

#include <QJsonObject>

// JSON forms of the system information records. A member that is absent or
// of another JSON type reads as its default. The flags:
// - writers succeed (metrics stop at the first part that does not);
// - `SystemInfo` and `CpuUsage` always read successfully, also from {};
// - `MemoryUsage` and `DiskUsage` fail on {} (and give the default record);
// - a volume list fails unless "volumes" holds an array; its object elements
//   are read whatever their flag, other elements are skipped;
// - metrics fail, with the processor part read and the rest at defaults,
//   when "memoryUsage" does; otherwise they take the volume list's flag.
namespace remote::base {

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, sysinfo::SystemInfo>(const sysinfo::SystemInfo& info);
template <>
std::pair<sysinfo::SystemInfo, bool> deserialize<sysinfo::SystemInfo, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, sysinfo::MemoryUsage>(const sysinfo::MemoryUsage& memory);
template <>
std::pair<sysinfo::MemoryUsage, bool> deserialize<sysinfo::MemoryUsage, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, sysinfo::CpuUsage>(const sysinfo::CpuUsage& cpu);
template <>
std::pair<sysinfo::CpuUsage, bool> deserialize<sysinfo::CpuUsage, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, sysinfo::DiskUsage>(const sysinfo::DiskUsage& disk);
template <>
std::pair<sysinfo::DiskUsage, bool> deserialize<sysinfo::DiskUsage, QJsonObject>(const QJsonObject& json);

// {"volumes": [...]}; the list never travels as a bare array.
template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, sysinfo::DiskUsageList>(const sysinfo::DiskUsageList& volumes);
template <>
std::pair<sysinfo::DiskUsageList, bool> deserialize<sysinfo::DiskUsageList, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, sysinfo::SystemMetrics>(const sysinfo::SystemMetrics& metrics);
template <>
std::pair<sysinfo::SystemMetrics, bool> deserialize<sysinfo::SystemMetrics, QJsonObject>(const QJsonObject& json);

} // namespace remote::base

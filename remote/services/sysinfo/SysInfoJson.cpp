/*
 * Converts the system information records to JSON objects and back, each function returning the
 * result with a success flag. The metrics record is built from the memory, processor and volume
 * list conversions, and the list in turn from the single volume's. Readers do not stop at a bad
 * member but take its default; a false flag comes from an empty memory or volume object or from a
 * missing array. Keys come from SysInfoFields.h, so a member must be changed in its writer and its
 * reader together.
 */
#include "remote/services/sysinfo/SysInfoJson.h"

#include "remote/services/JsonNumbers.h"
#include "remote/services/sysinfo/SysInfoFields.h"

#include <QJsonArray>

namespace remote::base {

using namespace remote::sysinfo;
namespace json = remote::services::json;

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, SystemInfo>(const SystemInfo& info)
{
    return {QJsonObject{{SystemInfoFields::DIRECTORY_SEPARATOR, info.directorySeparator},
                        {SystemInfoFields::MACHINE_NAME, info.machineName},
                        {SystemInfoFields::MACHINE_ID, info.machineId}},
            true};
}

// There is no check for an empty object here, so {} gives three empty strings and true.
template <>
std::pair<SystemInfo, bool> deserialize<SystemInfo, QJsonObject>(const QJsonObject& json)
{
    SystemInfo info;
    info.directorySeparator = json.value(SystemInfoFields::DIRECTORY_SEPARATOR).toString();
    info.machineName = json.value(SystemInfoFields::MACHINE_NAME).toString();
    info.machineId = json.value(SystemInfoFields::MACHINE_ID).toString();
    return {info, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, MemoryUsage>(const MemoryUsage& memory)
{
    // A JSON number in Qt is commonly a double, exact for whole numbers only up to 2^53, so the
    // 64-bit byte counts go through a helper while the float widens without loss.
    return {QJsonObject{{MemoryUsageFields::MEMORY_LOAD, double(memory.memoryLoad)},
                        {MemoryUsageFields::MEMORY_TOTAL_PHYS, json::writeUInt64(memory.memoryTotalPhys)},
                        {MemoryUsageFields::MEMORY_AVAIL_PHYS, json::writeUInt64(memory.memoryAvailPhys)}},
            true};
}

template <>
std::pair<MemoryUsage, bool> deserialize<MemoryUsage, QJsonObject>(const QJsonObject& json)
{
    MemoryUsage memory;
    // An absent part arrives here as {}, because toObject() on a missing value gives an empty
    // object. This check is what tells "not sent" from "sent with zeros"; an object with only
    // unknown keys still passes.
    if (json.isEmpty())
        return {memory, false};
    memory.memoryLoad = json::readFloat(json.value(MemoryUsageFields::MEMORY_LOAD));
    memory.memoryTotalPhys = json::readUInt64(json.value(MemoryUsageFields::MEMORY_TOTAL_PHYS));
    memory.memoryAvailPhys = json::readUInt64(json.value(MemoryUsageFields::MEMORY_AVAIL_PHYS));
    return {memory, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, CpuUsage>(const CpuUsage& cpu)
{
    return {QJsonObject{{CpuUsageFields::KERNEL_LOAD, double(cpu.kernelLoad)},
                        {CpuUsageFields::USER_LOAD, double(cpu.userLoad)},
                        {CpuUsageFields::IDLE, double(cpu.idle)},
                        {CpuUsageFields::USAGE, double(cpu.usage)},
                        {CpuUsageFields::MAX_USAGE, double(cpu.maxUsage)},
                        {CpuUsageFields::PROCESSORS, int(cpu.processors)},
                        {CpuUsageFields::MAX_MHZ, cpu.maxMhz},
                        {CpuUsageFields::CURRENT_MHZ, cpu.currentMhz}},
            true};
}

// Succeeds even for {}, so a caller cannot tell from the flag whether the part was sent. The
// processor count is cut, not clamped: 65537 becomes 1, and -1 becomes 65535.
template <>
std::pair<CpuUsage, bool> deserialize<CpuUsage, QJsonObject>(const QJsonObject& json)
{
    CpuUsage cpu;
    cpu.kernelLoad = json::readFloat(json.value(CpuUsageFields::KERNEL_LOAD));
    cpu.userLoad = json::readFloat(json.value(CpuUsageFields::USER_LOAD));
    cpu.idle = json::readFloat(json.value(CpuUsageFields::IDLE));
    cpu.usage = json::readFloat(json.value(CpuUsageFields::USAGE));
    cpu.maxUsage = json::readFloat(json.value(CpuUsageFields::MAX_USAGE));
    // A peer's count keeps its low 16 bits.
    cpu.processors = quint16(quint32(json::readInt32(json.value(CpuUsageFields::PROCESSORS))) & 0xFFFFu);
    cpu.maxMhz = json::readInt32(json.value(CpuUsageFields::MAX_MHZ));
    cpu.currentMhz = json::readInt32(json.value(CpuUsageFields::CURRENT_MHZ));
    return {cpu, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, DiskUsage>(const DiskUsage& disk)
{
    return {QJsonObject{{DiskUsageFields::BYTES_TOTAL, json::writeUInt64(disk.bytesTotal)},
                        {DiskUsageFields::BYTES_FREE, json::writeUInt64(disk.bytesFree)},
                        {DiskUsageFields::PATH, disk.path},
                        {DiskUsageFields::LABEL, disk.label},
                        {DiskUsageFields::DEVICE, disk.device},
                        {DiskUsageFields::SYSTEM_TYPE, disk.systemType},
                        {DiskUsageFields::READ_ONLY, disk.readOnly}},
            true};
}

template <>
std::pair<DiskUsage, bool> deserialize<DiskUsage, QJsonObject>(const QJsonObject& json)
{
    DiskUsage disk;
    // The list reader ignores this flag, so an empty volume object matters only to callers that
    // read a single volume.
    if (json.isEmpty())
        return {disk, false};
    disk.bytesTotal = json::readUInt64(json.value(DiskUsageFields::BYTES_TOTAL));
    disk.bytesFree = json::readUInt64(json.value(DiskUsageFields::BYTES_FREE));
    disk.path = json.value(DiskUsageFields::PATH).toString();
    disk.label = json.value(DiskUsageFields::LABEL).toString();
    disk.device = json.value(DiskUsageFields::DEVICE).toString();
    disk.systemType = json.value(DiskUsageFields::SYSTEM_TYPE).toString();
    disk.readOnly = json.value(DiskUsageFields::READ_ONLY).toBool();
    return {disk, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, DiskUsageList>(const DiskUsageList& volumes)
{
    // Appending in list order keeps the order in which the volumes were found; an empty list gives
    // {"volumes": []}, which reads back as a success.
    QJsonArray array;
    for (const DiskUsage& volume : volumes)
        array.append(serialize<QJsonObject>(volume).first);
    return {QJsonObject{{DiskUsageFields::VOLUMES, array}}, true};
}

template <>
std::pair<DiskUsageList, bool> deserialize<DiskUsageList, QJsonObject>(const QJsonObject& json)
{
    DiskUsageList volumes;
    const QJsonValue member = json.value(DiskUsageFields::VOLUMES);
    // A missing member is not an array either, so {} fails here, while an empty array passes and
    // gives an empty list.
    if (!member.isArray())
        return {volumes, false};
    const QJsonArray array = member.toArray();
    for (const QJsonValue& element : array) {
        // Elements that are not objects are left out, but an empty object still adds a default
        // volume: [{}, 5] gives a list of one.
        if (element.isObject())
            volumes.push_back(deserialize<DiskUsage>(element.toObject()).first);
    }
    return {volumes, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, SystemMetrics>(const SystemMetrics& metrics)
{
    // Each part is inserted only after its own writer has succeeded, so a failure returns the
    // parts written before it together with false.
    QJsonObject json;
    const auto memory = serialize<QJsonObject>(metrics.memoryUsage);
    if (!memory.second)
        return {json, false};
    json.insert(SystemMetricsFields::MEMORY_USAGE, memory.first);
    const auto cpu = serialize<QJsonObject>(metrics.cpuUsage);
    if (!cpu.second)
        return {json, false};
    json.insert(SystemMetricsFields::CPU_USAGE, cpu.first);
    const auto disks = serialize<QJsonObject>(metrics.diskUsage);
    if (!disks.second)
        return {json, false};
    json.insert(SystemMetricsFields::DISK_USAGE, disks.first);
    return {json, true};
}

template <>
std::pair<SystemMetrics, bool> deserialize<SystemMetrics, QJsonObject>(const QJsonObject& json)
{
    SystemMetrics metrics;
    // Read before the memory part so that the processor values survive when memory is missing:
    // {"cpuUsage": {...}} alone returns them with false. Its own flag is always true and is not
    // looked at.
    metrics.cpuUsage = deserialize<CpuUsage>(json.value(SystemMetricsFields::CPU_USAGE).toObject()).first;
    const auto memory = deserialize<MemoryUsage>(json.value(SystemMetricsFields::MEMORY_USAGE).toObject());
    if (!memory.second)
        return {metrics, false};
    metrics.memoryUsage = memory.first;
    const auto disks = deserialize<DiskUsageList>(json.value(SystemMetricsFields::DISK_USAGE).toObject());
    metrics.diskUsage = disks.first;
    // With memory present but no volume array, the flag is false although the memory and processor
    // parts are filled in.
    return {metrics, disks.second};
}

} // namespace remote::base

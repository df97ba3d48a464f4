/*
 * Converts process records and lists to JSON and back, for the handler that sends a list and the
 * transmitter that receives it. The list functions call the record functions for each element.
 * Reading is lenient: a missing key gives a default value and not a failure, and the bool in each
 * returned pair is always true.
 */
#include "remote/services/process/ProcessJson.h"

#include "remote/services/JsonNumbers.h"

namespace remote::base {

using process::Process;
using process::ProcessList;
namespace json = remote::services::json;

namespace {

// Both directions use these constants. They are the names sent between peers, so changing one here
// makes the other end read a default in its place.
const QString kName = QStringLiteral("name");
const QString kPid = QStringLiteral("pid");
const QString kParentPid = QStringLiteral("parentPid");
const QString kCategory = QStringLiteral("category");
const QString kStartTime = QStringLiteral("startTime");
const QString kAccount = QStringLiteral("account");
const QString kSuspended = QStringLiteral("suspended");
const QString kKillable = QStringLiteral("killable");
const QString kCpuUsage = QStringLiteral("cpuUsage");
const QString kMemUsage = QStringLiteral("memUsage");
const QString kMemBytes = QStringLiteral("memBytes");
const QString kNetworkUsage = QStringLiteral("networkUsage");
const QString kDiskUsage = QStringLiteral("diskUsage");
const QString kGpuUsage = QStringLiteral("gpuUsage");
const QString kGpuEngine = QStringLiteral("gpuEngine");
const QString kNetworkMBps = QStringLiteral("networkMBps");
const QString kDiskMBps = QStringLiteral("diskMBps");
const QString kIoMBps = QStringLiteral("ioMBps");

// This id is written as -1, which fits the signed 32-bit number the reader expects; 4294967295
// would not.
constexpr quint32 kAllOnes = 0xFFFFFFFFu;

bool hasExtendedUsage(const QJsonObject& json)
{
    if (json.value(kGpuUsage).toDouble() != 0.0)
        return true;
    if (!json.value(kGpuEngine).toString().isEmpty())
        return true;
    return json.value(kNetworkMBps).toDouble() != 0.0 || json.value(kDiskMBps).toDouble() != 0.0;
}

} // namespace

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, Process>(const Process& process)
{
    QJsonObject json{
        {kName, process.name},
        {kPid, process.pid == kAllOnes ? qint64(-1) : qint64(process.pid)},
        {kParentPid, qint64(process.parentPid)},
        {kCategory, process.category},
        {kStartTime, process.startTime},
        {kCpuUsage, process.cpuUsage},
        {kMemUsage, process.memUsage},
        {kMemBytes, process.memBytes},
        {kAccount, process.account},
        {kSuspended, process.suspended},
        {kKillable, process.killable},
        {kNetworkUsage, process.networkUsage},
        {kDiskUsage, process.diskUsage},
    };
    // Without extended usage the five keys are left out altogether, which keeps a long list
    // shorter.
    if (process.hasExtendedUsage) {
        json.insert(kGpuUsage, process.gpuUsage);
        json.insert(kGpuEngine, process.gpuEngine);
        json.insert(kNetworkMBps, process.networkMBps);
        json.insert(kDiskMBps, process.diskMBps);
        json.insert(kIoMBps, process.ioMBps);
    }
    return {json, true};
}

template <>
std::pair<Process, bool> deserialize<Process, QJsonObject>(const QJsonObject& json)
{
    Process process;
    process.name = json.value(kName).toString();
    // -1 reads back as the all-ones id.
    process.pid = quint32(json::readInt32(json.value(kPid)));
    process.parentPid = quint32(json::readInt32(json.value(kParentPid)));
    process.category = json::readInt32(json.value(kCategory));
    process.startTime = json::readInt64(json.value(kStartTime));
    process.account = json.value(kAccount).toString();
    // The two defaults differ: a peer that sends neither key gives a process that is not suspended
    // and is killable. The second is only a hint for display, since endProcess checks the policy
    // again before it signals.
    process.suspended = json.value(kSuspended).toBool(false);
    process.killable = json.value(kKillable).toBool(true);
    process.cpuUsage = json.value(kCpuUsage).toDouble();
    process.memUsage = json.value(kMemUsage).toDouble();
    process.memBytes = json::readInt64(json.value(kMemBytes));
    process.networkUsage = json.value(kNetworkUsage).toDouble();
    process.diskUsage = json.value(kDiskUsage).toDouble();
    process.hasExtendedUsage = hasExtendedUsage(json);
    // When nothing extended was found, these fields keep the values a new Process has.
    if (process.hasExtendedUsage) {
        process.gpuUsage = json.value(kGpuUsage).toDouble();
        process.gpuEngine = json.value(kGpuEngine).toString();
        process.networkMBps = json.value(kNetworkMBps).toDouble();
        process.diskMBps = json.value(kDiskMBps).toDouble();
        process.ioMBps = json.value(kIoMBps).toDouble();
    }
    return {process, true};
}

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, ProcessList>(const ProcessList& list)
{
    QJsonArray array;
    // The order of the list is kept in the array.
    for (const Process& process : list)
        array.append(serialize<QJsonObject>(process).first);
    return {array, true};
}

template <>
std::pair<ProcessList, bool> deserialize<ProcessList, QJsonArray>(const QJsonArray& json)
{
    ProcessList list;
    // An element that is not an object becomes an empty object and so a record of defaults, with
    // an empty name. The list therefore has as many entries as the array.
    for (const QJsonValue& element : json)
        list.push_back(deserialize<Process>(element.toObject()).first);
    return {list, true};
}

} // namespace remote::base

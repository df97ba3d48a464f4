/*
 * Sends each fetch as a query that names its command and has no arguments, paired with a reader
 * that takes the record out of the reply.
 */
#include "remote/services/sysinfo/SysInfoTransmitter.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/sysinfo/SysInfoCommands.h"
#include "remote/services/sysinfo/SysInfoJson.h"

namespace remote::handler {

using namespace remote::sysinfo;

namespace {

// The record under the command's name inside "reply".
template <typename Record>
auto readUnder(const QString& name)
{
    return [name](const QJsonObject& reply) {
        // A missing or non-object member becomes {}, which reads as the default record; the
        // reader's flag is dropped, so it cannot turn the answer into an error.
        return base::deserialize<Record>(reply.value(name).toObject()).first;
    };
}

} // namespace

void SysInfoTransmitter::fetchSystemInfo(SystemInfoCallback cb)
{
    query(command(CMD_SYSINFO, {}), answerTo(std::move(cb), readUnder<SystemInfo>(CMD_SYSINFO)));
}

void SysInfoTransmitter::fetchSystemMetrics(SystemMetricsCallback cb)
{
    query(command(CMD_SYSINFO_METRICS, {}), answerTo(std::move(cb), readUnder<SystemMetrics>(CMD_SYSINFO_METRICS)));
}

} // namespace remote::handler

/*
 * Turns the two provider calls into commands for the peer and its answers back into the provider's
 * types. Each callback travels inside the function that handles the answer.
 */
#include "remote/services/process/ProcessInfoTransmitter.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/process/ProcessCommands.h"
#include "remote/services/process/ProcessJson.h"

namespace remote::handler {

using namespace remote::process;

void ProcessInfoTransmitter::fetchProcessList(ProcessListCallback cb)
{
    query(command(CMD_PROC_LIST, {}), answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<ProcessList>(reply.value(CMD_OPT_PROC_LIST).toArray()).first;
          }));
}

void ProcessInfoTransmitter::killProcess(quint32 pid, const QString& name, KillCallback cb)
{
    // An id above 2147483647 goes out negative and is cast back by the receiving handler.
    const QJsonObject arguments{{CMD_OPT_PID, qint32(pid)}, {CMD_OPT_PROC_NAME, name}};
    query(command(CMD_PROC_KILL, arguments), [cb = std::move(cb)](const QJsonObject& answer) {
        // A caller that does not care about the outcome may pass an empty callback.
        if (cb)
            (*cb)(readAnswer(answer).second);
    });
}

} // namespace remote::handler

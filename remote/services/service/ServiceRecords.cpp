/*
 * Merges partial service records and maps command values to their texts and pending states. Both
 * lookups index tables ordered by the values of Service::Command, so a new command needs an entry
 * at the matching position in each.
 */
#include "remote/services/service/ServiceRecords.h"

#include "remote/services/service/ServiceCommands.h"

#include <iterator>

namespace remote::service {

void Service::update(const Service& other)
{
    if (!other.token.isEmpty())
        token = other.token;
    if (!other.name.isEmpty())
        name = other.name;
    if (!other.display.isEmpty())
        display = other.display;
    if (!other.group.isEmpty())
        group = other.group;
    if (other.type != 0)
        type = other.type;
    // Compared with -1 rather than 0, so a service that now accepts no control, sent as 0, does
    // replace the earlier value.
    if (other.accept != kNoAccept)
        accept = other.accept;
    if (other.pid != kNoPid)
        pid = other.pid;
    if (other.startType != kNoStartType)
        startType = other.startType;
    if (other.state != STATE_NONE)
        state = other.state;
    if (other.stage != 0)
        stage = other.stage;
    if (other.dependents)
        dependents = other.dependents;
}

qint32 Service::commandPendingState(Command command)
{
    // The unsigned cast lets one comparison catch both ends: -1 becomes 4294967295 and fails it
    // like 7 does.
    const auto index = quint32(command);
    return index < std::size(s_commandPendingStates) ? s_commandPendingStates[index] : STATE_NONE;
}

QString Service::commandText(Command command)
{
    const auto index = quint32(command);
    return index < std::size(handler::kServiceCommandTexts) ? handler::kServiceCommandTexts[index] : QString();
}

int registerServiceResponseType()
{
    // The static makes the registration run once, even when several threads call this first at the
    // same time.
    static const int id = qRegisterMetaType<ServiceResponse>("remote::service::ServiceResponse");
    return id;
}

} // namespace remote::service

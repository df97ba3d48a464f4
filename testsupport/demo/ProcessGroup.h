#pragma once

#include <QList>

#include <sys/types.h>

// The demonstration service and everything it starts share one process
// group, led by the service: whatever a part starts in turn (the console
// starts the viewer) is ended with it, even when its parent went first.
namespace testsupport::demo {

// Makes the calling process the leader of a group of its own (a no-op for a
// process that leads one already); false when it cannot.
bool leadOwnProcessGroup();

// The live processes of a group, zombies left out.
QList<pid_t> membersOfGroup(pid_t group);

// The live children of a process.
QList<pid_t> childrenOf(pid_t parent);

// Ends every member of `group` but the caller: SIGTERM, then SIGKILL for
// those still there after `graceMs`. Returns how many had to be killed.
int endGroupMembers(pid_t group, int graceMs);

// The same for the caller's own group.
int endOtherGroupMembers(int graceMs);

} // namespace testsupport::demo

#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace remote::host {

// Starts the screen-host program for a user. With uid 0 or our own uid the
// program is executed as it stands; for another user we switch to that
// user's groups, group and id in the child, which only root may do, so the
// launch is refused when we are not root. Everything the child needs is
// prepared before fork: between fork and exec it makes only
// async-signal-safe calls.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // The child's pid, or -1 with `error` set. The program path is also the
    // child's first argument.
    virtual pid_t launch(const QString& program, const QStringList& arguments, uid_t uid, QString* error);

    // The uid the child runs as for a launch for `uid`.
    static uid_t effectiveUid(uid_t uid);
};

} // namespace remote::host

#pragma once

#include "remote/base/Error.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace remote::process {

// What a process is, as far as ending it is concerned.
struct ProcessIdentity
{
    quint32 pid = 0;
    QString name; // the kernel's command name
    uid_t owner = 0;
    bool kernelThread = false;
};

// Which processes of this machine a peer may end: only processes of the
// host's own user, never kernel threads, this process or its parent, and only
// those whose command name is on the allow-list. The default policy allows
// nothing. Also holds how long an ending may take: SIGTERM, SIGKILL after
// `termGraceMs`, then up to `killGraceMs` more.
class ProcessKillPolicy
{
public:
    // Refuses everything.
    ProcessKillPolicy();
    explicit ProcessKillPolicy(const QStringList& allowedNames);

    // INVALID_ARG "Invalid process id" for 0, 1 and ids beyond the kernel's
    // range (4294967295 among them); NOT_PERMITTED "The host's own process
    // cannot be ended" for this process and its parent; otherwise OK.
    static base::Error checkId(quint32 pid);
    // NOT_PERMITTED for another user's process or a kernel thread, and for a
    // name not on the allow-list (with its own text while the list is empty).
    base::Error checkProcess(const ProcessIdentity& process) const;
    // Both checks.
    bool accepts(const ProcessIdentity& process) const;

    const QSet<QString>& allowedNames() const { return m_allowed; }
    // The host's user: the effective user at construction.
    uid_t hostUser() const { return m_hostUser; }

    int termGraceMs = 2000;
    int killGraceMs = 1000;

private:
    QSet<QString> m_allowed;
    uid_t m_hostUser;
};

} // namespace remote::process

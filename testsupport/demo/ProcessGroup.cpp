/*
 * Finds processes by their group or parent through /proc and ends the members of a group, first
 * with SIGTERM, then with SIGKILL. A program that wants to end its own helpers with
 * endOtherGroupMembers() calls leadOwnProcessGroup() early; in an inherited group it would end its
 * siblings too.
 */
#include "testsupport/demo/ProcessGroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace testsupport::demo {

namespace {

struct Stat
{
    char state = 0;
    pid_t parent = 0;
    pid_t group = 0;
};

// Fields 3 (state), 4 (parent) and 5 (process group) of /proc/<pid>/stat;
// the command name before them is in parentheses and may hold spaces.
bool readStat(pid_t pid, Stat& stat)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    // The last parenthesis, as the name may hold one itself: "42 (a) b) S 1 42" leaves "S 1 42".
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return false;
    stat.state = fields.at(0).at(0);
    bool parentOk = false;
    bool groupOk = false;
    stat.parent = pid_t(fields.at(1).toInt(&parentOk));
    stat.group = pid_t(fields.at(2).toInt(&groupOk));
    return parentOk && groupOk;
}

// The live processes whose stat passes `test`.
template <typename Test>
QList<pid_t> processesWhere(Test test)
{
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        Stat stat;
        // A process may vanish after the listing; readStat() then fails and it is skipped. Zombies
        // are left out, or an unreaped child would use up the whole grace time.
        if (numeric && readStat(pid, stat) && stat.state != 'Z' && stat.state != 'X' && test(stat))
            found.append(pid);
    }
    return found;
}

} // namespace

bool leadOwnProcessGroup()
{
    // setpgid() fails for a session leader, which already leads its group.
    if (::getpgrp() == ::getpid())
        return true;
    return ::setpgid(0, 0) == 0;
}

QList<pid_t> membersOfGroup(pid_t group)
{
    return processesWhere([group](const Stat& stat) { return stat.group == group; });
}

QList<pid_t> childrenOf(pid_t parent)
{
    return processesWhere([parent](const Stat& stat) { return stat.parent == parent; });
}

int endGroupMembers(pid_t group, int graceMs)
{
    const pid_t self = ::getpid();
    const auto others = [self, group] {
        QList<pid_t> members = membersOfGroup(group);
        members.removeAll(self);
        return members;
    };
    QList<pid_t> left = others();
    for (pid_t pid : qAsConst(left))
        ::kill(pid, SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (!left.isEmpty() && waited.elapsed() < graceMs) {
        QThread::msleep(50);
        left = others();
    }
    // Whatever outlasted the grace time, including a process that joined after the SIGTERM round.
    // The count returned is of these, 0 when all ended in time.
    for (pid_t pid : qAsConst(left))
        ::kill(pid, SIGKILL);
    return left.size();
}

int endOtherGroupMembers(int graceMs)
{
    return endGroupMembers(::getpgrp(), graceMs);
}

} // namespace testsupport::demo

#include "testsupport/demo/ProcessGroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace testsupport::demo {

namespace {

// Fields 3 (state) and 5 (process group) of /proc/<pid>/stat; the command
// name before them is in parentheses and may hold spaces.
bool readStat(pid_t pid, char& state, pid_t& group)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return false;
    state = fields.at(0).at(0);
    bool ok = false;
    group = pid_t(fields.at(2).toInt(&ok));
    return ok;
}

} // namespace

bool leadOwnProcessGroup()
{
    if (::getpgrp() == ::getpid())
        return true;
    return ::setpgid(0, 0) == 0;
}

QList<pid_t> membersOfGroup(pid_t group)
{
    QList<pid_t> members;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toInt(&numeric));
        char state = 0;
        pid_t itsGroup = 0;
        if (numeric && readStat(pid, state, itsGroup) && itsGroup == group && state != 'Z' && state != 'X')
            members.append(pid);
    }
    return members;
}

int endOtherGroupMembers(int graceMs)
{
    const pid_t self = ::getpid();
    const auto others = [self] {
        QList<pid_t> members = membersOfGroup(::getpgrp());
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
    for (pid_t pid : qAsConst(left))
        ::kill(pid, SIGKILL);
    return left.size();
}

} // namespace testsupport::demo

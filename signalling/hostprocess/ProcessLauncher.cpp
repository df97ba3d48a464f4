/*
 * Starts a program in a child process, as the current user or, from root, as another one. launch
 * decides whether a switch is needed, has prepareSwitch look up the target's group and group list,
 * builds the argument vector and only then forks. The parent gets the pid at once, so a failed
 * switch or exec shows up not as an error here but as a child that ends with status 255.
 */
#include "signalling/hostprocess/ProcessLauncher.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace remote::host {

namespace {

// Written by the child with write(2) alone; no logger may run after fork.
constexpr char kExecFailed[] = "Pellor: exec failed\n";
constexpr char kSwitchFailed[] = "Pellor: switching user failed\n";

struct UserSwitch
{
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};

bool prepareSwitch(uid_t uid, UserSwitch* out, QString* error)
{
    if (geteuid() != 0) {
        *error = QStringLiteral("starting a program for user %1 needs root").arg(uid);
        return false;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        *error = QStringLiteral("user %1 not found").arg(uid);
        return false;
    }
    out->uid = uid;
    out->gid = found->pw_gid;
    int count = 32;
    out->groups.resize(count);
    // getgrouplist takes the capacity in count and hands back the number needed: a user in 40
    // groups fails with room for 32, count becomes 40, and the second call fits.
    if (getgrouplist(found->pw_name, found->pw_gid, out->groups.data(), &count) < 0) {
        out->groups.resize(count);
        if (getgrouplist(found->pw_name, found->pw_gid, out->groups.data(), &count) < 0) {
            *error = QStringLiteral("groups of user %1 not readable").arg(uid);
            return false;
        }
    }
    out->groups.resize(count);
    return true;
}

} // namespace

uid_t ProcessLauncher::effectiveUid(uid_t uid)
{
    return uid == 0 ? getuid() : uid;
}

pid_t ProcessLauncher::launch(const QString& program, const QStringList& arguments, uid_t uid, QString* error)
{
    const bool switchUser = uid != 0 && uid != getuid();
    UserSwitch target;
    if (switchUser && !prepareSwitch(uid, &target, error))
        return -1;

    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> texts;
    texts.reserve(arguments.size());
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    // These pointers lead into path and texts, so both must stay unchanged until execv has run.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.constData()));
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) {
        *error = QStringLiteral("fork failed: %1 (%2)").arg(QString::fromLocal8Bit(strerror(errno))).arg(errno);
        return -1;
    }
    if (pid > 0)
        return pid;

    // setuid comes last: once root is given up, the groups could no longer be set.
    if (switchUser
        && (setgroups(target.groups.size(), target.groups.data()) != 0 || setgid(target.gid) != 0
            || setuid(target.uid) != 0)) {
        (void)!write(STDERR_FILENO, kSwitchFailed, sizeof(kSwitchFailed) - 1);
        _exit(255);
    }
    execv(path.constData(), argv.data());
    (void)!write(STDERR_FILENO, kExecFailed, sizeof(kExecFailed) - 1);
    // _exit skips the exit handlers and the buffered output copied from the parent, which are the
    // parent's to run and flush.
    _exit(255);
}

} // namespace remote::host

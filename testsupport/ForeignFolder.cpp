/*
 * Makes folders that another user owns or can write to, switching users in a child process so that
 * the test itself keeps its rights.
 */
#include "testsupport/ForeignFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
const passwd* nobody() { return ::getpwnam("nobody"); }
} // namespace

bool canSwitchUsers() { return ::geteuid() == 0 && nobody(); }

SharedFolder::SharedFolder()
{
    QByteArray pattern("/tmp/kv-shared-XXXXXX");
    // mkdtemp() creates the folder with mode 0700, so chmod() must open it.
    if (::mkdtemp(pattern.data()) && ::chmod(pattern.constData(), 01777) == 0)
        m_path = QFile::decodeName(pattern);
}

SharedFolder::~SharedFolder()
{
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}

bool plantForeignFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // The umask can strip bits from mkdir()'s mode; chmod() sets exactly 0755.
    if (!canSwitchUsers())
        return ::mkdir(native.constData(), 0755) == 0 && ::chmod(native.constData(), 0755) == 0;
    const passwd* other = nobody();
    const uid_t uid = other->pw_uid;
    const gid_t gid = other->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: after setuid() the child may no longer change it.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        ::_exit(::mkdir(native.constData(), 0755) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testsupport

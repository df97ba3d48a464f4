#include "remote/filesys/transfer/TempFile.h"

#include "remote/filesys/FileOperations.h"
#include "remote/filesys/transfer/LockedOpen.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

constexpr int kCreateTries = 8;

// rename(2) that refuses to replace: renameat2 where the file system has
// it, else a hard link (which never replaces) and an unlink.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
}

} // namespace

bool moveWithoutReplacing(const QString& from, const QString& to)
{
    return renameNoReplace(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

TempFile::TempFile(const QString& templateName, QObject* parent)
    : QFile(parent)
    , m_template(templateName)
    , m_name(getTempFileName(templateName))
{
    setFileName(m_name);
}

TempFile::~TempFile()
{
    close();
    if (m_remove && !m_name.isEmpty())
        ::unlink(QFile::encodeName(m_name).constData());
}

int TempFile::createExclusive()
{
    for (int attempt = 0; attempt < kCreateTries; ++attempt) {
        if (m_name.isEmpty()) {
            errno = EEXIST;
            return -1;
        }
        const int fd = openLocked(m_name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600, FileLock::Exclusive);
        if (fd >= 0 || errno != EEXIST)
            return fd;
        m_name = getTempFileName(m_template);
        setFileName(m_name);
    }
    errno = EEXIST;
    return -1;
}

bool TempFile::rename(const QString& newName, bool replace)
{
    const QByteArray from = QFile::encodeName(m_name);
    const QByteArray to = QFile::encodeName(newName);
    const int result = replace ? ::rename(from.constData(), to.constData()) : renameNoReplace(from, to);
    if (result != 0) {
        m_renameError = errno;
        return false;
    }
    m_name = newName;
    m_remove = false;
    return true;
}

} // namespace remote::filesys

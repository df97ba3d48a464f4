#include "testsupport/hostpeer/StaleTransferFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport::hostpeer {

namespace {

// The engine's names: its template's "XXXXXX" becomes six letters and digits.
const QRegularExpression RECEIVED(QStringLiteral("^.+\\.([A-Za-z0-9]{6})$"));
const QRegularExpression UNPACKING(QStringLiteral("^\\.kv-unpack-[A-Za-z0-9]{6}$"));

// Six random letters and digits are nearly always of two kinds at least;
// an ending a person gives ("notes.backup", "log.202401") is seldom.
bool looksRandom(const QString& suffix)
{
    const bool lower = suffix.contains(QRegularExpression(QStringLiteral("[a-z]")));
    const bool upper = suffix.contains(QRegularExpression(QStringLiteral("[A-Z]")));
    const bool digit = suffix.contains(QRegularExpression(QStringLiteral("[0-9]")));
    return int(lower) + int(upper) + int(digit) >= 2;
}

bool isOursAlone(const struct stat& info, mode_t mode)
{
    return info.st_uid == ::geteuid() && (info.st_mode & 07777) == mode;
}

// Removes a file being received that no transfer holds; the lock is taken
// on the file just checked, and held while it goes.
bool removeUnlockedFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before = {};
    if (::lstat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_nlink != 1
        || !isOursAlone(before, 0600))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened = {};
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == before.st_dev && opened.st_ino == before.st_ino;
    const bool removed = same && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

bool removeUnpackFolder(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || !isOursAlone(info, 0700))
        return false;
    return QDir(path).removeRecursively();
}

} // namespace

QStringList removeStaleTransferFiles(const QString& root)
{
    QStringList found;
    // The iterator goes into subfolders but not through links.
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isSymLink())
            continue;
        if (entry.isDir() && UNPACKING.match(entry.fileName()).hasMatch()) {
            found.append(path);
            continue;
        }
        const QRegularExpressionMatch received = RECEIVED.match(entry.fileName());
        if (entry.isFile() && received.hasMatch() && looksRandom(received.captured(1)))
            found.append(path);
    }
    QStringList removed;
    // After the walk: a folder is not emptied under the iterator's feet.
    for (const QString& path : qAsConst(found)) {
        const bool isFolder = QFileInfo(path).isDir();
        if (isFolder ? removeUnpackFolder(path) : removeUnlockedFile(path))
            removed.append(path);
    }
    return removed;
}

} // namespace testsupport::hostpeer

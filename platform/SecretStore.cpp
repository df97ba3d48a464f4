#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace platform {

namespace {

// Service and account names are ours, never outside input; keep them to one
// safe path segment anyway.
bool isSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

QString keyringsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/keyrings");
}

QString entryPath(const QString& service, const QString& account)
{
    return keyringsFolder() + QLatin1Char('/') + service + QLatin1Char('/') + account;
}

bool writableByOthers(mode_t mode) { return mode & (S_IWGRP | S_IWOTH); }

bool folderWritableByOthers(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && writableByOthers(info.st_mode);
}

// A secret others could have written is no secret of ours: the entry must be
// a regular file (a FIFO would block the reader), and neither it nor its
// folders may be writable by the group or by others.
bool isTrustworthyEntry(const QString& service, const QString& account)
{
    struct stat info {};
    if (::stat(QFile::encodeName(entryPath(service, account)).constData(), &info) != 0)
        return false; // no entry: nothing to warn about
    const char* refusal = nullptr;
    if (!S_ISREG(info.st_mode))
        refusal = "is not a regular file";
    else if (writableByOthers(info.st_mode))
        refusal = "is writable by others";
    else if (folderWritableByOthers(keyringsFolder())
             || folderWritableByOthers(keyringsFolder() + QLatin1Char('/') + service))
        refusal = "lies in a folder writable by others";
    if (refusal)
        qWarning("The key store entry %s/%s %s; it is not used", qPrintable(service), qPrintable(account), refusal);
    return !refusal;
}

void makePrivateFolder(const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

QByteArray SecretStore::read(const QString& service, const QString& account)
{
    if (!isSafeName(service) || !isSafeName(account) || !isTrustworthyEntry(service, account))
        return QByteArray();
    QFile file(entryPath(service, account));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool SecretStore::write(const QString& service, const QString& account, const QByteArray& secret)
{
    if (!isSafeName(service) || !isSafeName(account))
        return false;
    const QString path = entryPath(service, account);
    const QString folder = QFileInfo(path).absolutePath();
    makePrivateFolder(keyringsFolder());
    makePrivateFolder(folder);
    if (!QFileInfo(folder).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(secret);
    return file.commit();
}

bool SecretStore::remove(const QString& service, const QString& account)
{
    if (!isSafeName(service) || !isSafeName(account))
        return false;
    return QFile::remove(entryPath(service, account));
}

} // namespace platform

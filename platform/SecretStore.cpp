#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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

QString entryPath(const QString& service, const QString& account)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QStringLiteral("/keyrings/") + service + QLatin1Char('/') + account;
}

} // namespace

QByteArray SecretStore::read(const QString& service, const QString& account)
{
    if (!isSafeName(service) || !isSafeName(account))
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
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

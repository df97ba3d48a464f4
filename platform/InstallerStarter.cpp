/*
 * Launches the desktop opener on a package path, through a replaceable process-wide starter when
 * one is set and as a detached process otherwise.
 */
#include "platform/InstallerStarter.h"

#include <QMutex>
#include <QProcess>

namespace platform {

namespace {

QMutex& starterLock()
{
    static QMutex lock;
    return lock;
}

InstallerStarter::Starter& installedStarter()
{
    static InstallerStarter::Starter starter;
    return starter;
}

} // namespace

QString InstallerStarter::program()
{
    return QStringLiteral("xdg-open");
}

bool InstallerStarter::start(const QString& packagePath)
{
    if (packagePath.isEmpty())
        return false;
    Starter starter;
    {
        // The starter is copied under the lock and called after its release, so a starter that
        // itself calls setStarter does not deadlock on this non-recursive mutex.
        QMutexLocker lock(&starterLock());
        starter = installedStarter();
    }
    const QStringList arguments{packagePath};
    if (starter)
        return starter(program(), arguments);
    return QProcess::startDetached(program(), arguments);
}

void InstallerStarter::setStarter(Starter starter)
{
    QMutexLocker lock(&starterLock());
    installedStarter() = std::move(starter);
}

} // namespace platform

// The installer half of CUpdater: fetch, verify, store and start the package
// the version file names.

#include "console/updater/CUpdater.h"

#include "console/updater/FileChecksum.h"
#include "console/updater/HttpDownloader.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "platform/InstallerStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// QTemporaryFile replaces the six X with characters that make the name unique in the folder.
const QString TEMP_FILE_TEMPLATE = QStringLiteral("tolvar_XXXXXX.tmp");
const QString EVENT_INSTALLER_NOT_FOUND = QStringLiteral("Installer not found");
const QString EVENT_INSTALLER_NOT_VERIFIED = QStringLiteral("Installer not verified");
const QString EVENT_CATEGORY = QStringLiteral("updater");

QString installerKey(const QString& leaf)
{
    return settings::INSTALLER_KEY + QLatin1Char('/') + leaf;
}

// An empty expected checksum (a version file without one) matches nothing.
bool checksumMatches(const QString& actual, const QString& expected)
{
    return !expected.isEmpty() && actual == expected;
}

// Replaces the target in one step, so a failure keeps the old installer.
bool replaceFile(const QString& from, const QString& to, QString* error)
{
    // QFile::rename refuses a target that exists, while the C call replaces it. It works only
    // within one file system, which holds here because doDownloadInstaller makes the temporary
    // file in the installer's own folder.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

// --- places on disk ---

QString CUpdater::getDownloadPath(bool create) const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    // A folder that cannot be made only causes a warning. The path is returned all the same, so
    // callers notice when they fail to open a file in it.
    if (create && !QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        qWarning().noquote() << "Can not create path: " + folder;
    // Installers wait here until they are started: no other user may swap them.
    if (create)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

// Creates the download folder as a side effect, even when only the path is wanted. exists may be
// null; a directory of that name does not count as an installer.
QString CUpdater::getInstallerPath(bool* exists) const
{
    const QString path = getDownloadPath(true) + QDir::separator() + VIEWER_INSTALLER_STORAGE_FILE;
    if (exists)
        *exists = QFileInfo(path).isFile();
    return path;
}

QString CUpdater::getVersionStoragePath() const
{
    return getDownloadPath(true) + QDir::separator() + VIEWER_VERSION_STORAGE_FILE;
}

QString CUpdater::calcControlSum(QIODevice* device)
{
    return updater::sha256OfDevice(device);
}

QString CUpdater::calcControlSum(const QString& filePath)
{
    return updater::sha256OfFile(filePath);
}

// --- the downloaded-version record ---

bool CUpdater::writeDownloadedVersion(const LumoVersion& version)
{
    // The settings take the version, its checksum and both protocols; the storage file takes the
    // version text alone. Settings and m_downloadedVersion are already updated when the file is
    // opened, so a false result means only that the file could not be opened.
    setSettingValue(installerKey(settings::INSTALLER_DOWNLOADED_VERSION), version.toString());
    setSettingValue(installerKey(settings::INSTALLER_DOWNLOADED_CHECKSUM), version.checksum);
    setSettingValue(installerKey(settings::INSTALLER_DOWNLOADED_PROTOCOL), version.protocol);
    setSettingValue(installerKey(settings::INSTALLER_DOWNLOADED_VIEWER_PROTOCOL), version.viewerProtocol);
    m_downloadedVersion = version;
    QFile storage(getVersionStoragePath());
    if (!storage.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    storage.write(version.toString().toLatin1());
    return true;
}

CUpdater::LumoVersion CUpdater::readDownloadedVersion()
{
    bool exists = false;
    getInstallerPath(&exists);
    if (exists)
        return m_downloadedVersion;
    // The record must describe an installer that is on disk. When that is gone, the record is
    // overwritten with an empty version, so a later runInstall finds no stale checksum in
    // m_downloadedVersion.
    const LumoVersion empty;
    writeDownloadedVersion(empty);
    return empty;
}

// --- download ---

void CUpdater::downloadInstaller()
{
    // One download at a time: the flag stays set through the version check, the hashing and the
    // transfer, until endInstallerDownload clears it.
    if (m_downloading)
        return;
    checkVersions(false);
    m_downloading = true;
}

// Skips the transfer when the stored installer already has the checksum of the new version.
// Hashing runs asynchronously, so the decision falls in the callback, against the checksum copied
// before it started.
void CUpdater::decideInstallerDownload()
{
    bool exists = false;
    const QString path = getInstallerPath(&exists);
    if (!exists) {
        doDownloadInstaller();
        return;
    }
    const QString expected = m_newVersion.checksum;
    updater::sha256OfFileAsync(path, this, [this, expected](const QString& checksum) {
        // The download may have been ended while the hash was computed; starting a transfer now
        // would revive it.
        if (!m_downloading)
            return;
        if (checksumMatches(checksum, expected)) {
            qDebug() << "Stored installer is current";
            // This path emits no signal: sigNewInstallerDownloaded comes only from storeInstaller,
            // after a package was really fetched.
            endInstallerDownload();
            return;
        }
        doDownloadInstaller();
    });
}

void CUpdater::doDownloadInstaller()
{
    // Called only because it creates the folder; the temporary file below cannot be opened without
    // it.
    getInstallerPath(nullptr);
    const QString pattern = getDownloadPath(false) + QDir::separator() + TEMP_FILE_TEMPLATE;
    QTemporaryFile temp(pattern);
    if (!temp.open()) {
        qWarning().noquote() << "Can not create tmp file by template  " + pattern;
        endInstallerDownload();
        return;
    }
    // The QTemporaryFile object dies when this method returns, while the transfer is still
    // running. Without this call it would delete the file then. From here m_tempInstallerPath
    // stands for the file, and endInstallerDownload removes it.
    temp.setAutoRemove(false);
    m_tempInstallerPath = temp.fileName();
    // Closed because the downloader opens the file itself, by name, and truncates it.
    temp.close();
    qDebug().noquote() << "Start download version " + m_newVersion.toString() + " to " + m_tempInstallerPath;
    m_downloader->download(getInstallerUrl(), m_tempInstallerPath, nullptr);
}

void CUpdater::onInstallerDownloaded()
{
    if (!m_downloading)
        return;
    // Path and version are copied, since the members may change while the file is hashed.
    // storeInstaller then judges the package by the version it was fetched for.
    const QString temp = m_tempInstallerPath;
    const LumoVersion version = m_newVersion;
    updater::sha256OfFileAsync(temp, this, [this, temp, version](const QString& checksum) {
        storeInstaller(temp, version, checksum);
    });
}

void CUpdater::storeInstaller(const QString& tempPath, const LumoVersion& version, const QString& checksum)
{
    // Drops a late result. If the download of one temporary file was ended and another begun while
    // the first was being hashed, tempPath no longer equals m_tempInstallerPath, and the newer
    // download must go on undisturbed.
    if (!m_downloading || tempPath != m_tempInstallerPath)
        return;
    if (!checksumMatches(checksum, version.checksum)) {
        qDebug() << "Invalid checksum of downloaded installer";
        endInstallerDownload();
        return;
    }
    const QString installer = getInstallerPath(nullptr);
    QString error;
    if (replaceFile(tempPath, installer, &error)) {
        // Recorded only after the rename succeeded, so a failed one keeps the old installer
        // together with its old record. It also precedes the signal: a receiver that calls
        // runInstall at once finds the new checksum.
        writeDownloadedVersion(version);
        emit sigNewInstallerDownloaded(version.toString(), installer);
    } else {
        qWarning().noquote() << "Can not rename downloaded viewer installation file from " + tempPath + " to "
                                    + installer + " error " + error;
        emit sigInstallerDownloadFailed(version.toString(), installer, error);
    }
    // Comes after the signals, so m_downloading is still set while directly connected receivers
    // run, and a downloadInstaller call from one of them returns without effect.
    endInstallerDownload();
}

// Whatever ended the download, no temporary file stays behind.
void CUpdater::endInstallerDownload()
{
    m_downloading = false;
    // After a successful rename nothing is left under this name and the removal simply fails;
    // after any other end it deletes the downloaded file.
    if (!m_tempInstallerPath.isEmpty())
        QFile::remove(m_tempInstallerPath);
    m_tempInstallerPath.clear();
}

// --- start ---

void CUpdater::runInstall()
{
    // Covers the time the hash takes: a second request meanwhile would start the installer twice.
    if (m_installing)
        return;
    bool exists = false;
    const QString path = getInstallerPath(&exists);
    if (!exists) {
        telemetry::mirvak::MirvakLogger::instance().warning(EVENT_INSTALLER_NOT_FOUND, QString());
        qWarning() << "Installer not found";
        return;
    }
    // Copied now, so the hash is compared with the record that stood when the installation was
    // asked for.
    const QString expected = m_downloadedVersion.checksum;
    if (expected.isEmpty()) {
        refuseInstall(QStringLiteral("no checksum is recorded for it"));
        return;
    }
    // The package may have changed on disk since it was verified.
    m_installing = true;
    updater::sha256OfFileAsync(path, this, [this, path, expected](const QString& checksum) {
        // Cleared before the outcome is known, so that a refused or failed start can be tried
        // again.
        m_installing = false;
        startVerifiedInstaller(path, expected, checksum);
    });
}

void CUpdater::startVerifiedInstaller(const QString& path, const QString& expected, const QString& checksum)
{
    if (!checksumMatches(checksum, expected)) {
        refuseInstall(QStringLiteral("it does not match its recorded checksum"));
        return;
    }
    qDebug().noquote() << "Start installer: " + platform::InstallerStarter::program() + " args: " + path;
    // When the start fails the application stays open; it is asked to close only once the
    // installer runs.
    if (!platform::InstallerStarter::start(path)) {
        qWarning().noquote() << "Installer could not be started: " + path;
        return;
    }
    // The application's own close path: it confirms while sessions run and
    // shuts the services down in order.
    QObject* app = application();
    // The slot is found by name at run time, so renaming it breaks this without a compile error;
    // invokeMethod then returns false. Queued, it runs from the event loop after this method has
    // returned.
    if (!app || !QMetaObject::invokeMethod(app, "onCloseApplication", Qt::QueuedConnection))
        qWarning() << "Installer started, but the application cannot be asked to close";
}

// The reason goes to the local log only; telemetry gets the fixed event name and category.
void CUpdater::refuseInstall(const QString& reason)
{
    qWarning().noquote() << "Installer not started: " + reason;
    telemetry::mirvak::MirvakLogger::instance().warning(EVENT_INSTALLER_NOT_VERIFIED, EVENT_CATEGORY);
}

// --- the application bundle ---

QString CUpdater::findCheckedAppPath(bool ownFoldersOnly) const
{
    // Order matters, since the first folder that holds the application wins: the set path, then
    // the folder worked out from the running binary, then, unless ownFoldersOnly is set, the two
    // standard locations.
    QStringList folders;
    if (!m_appPath.isEmpty())
        folders << m_appPath;
    const QString byBinary =
        calcAppPathByBinary(QFile::encodeName(QCoreApplication::applicationFilePath()).constData());
    if (!byBinary.isEmpty())
        folders << byBinary;
    if (!ownFoldersOnly) {
        folders << QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + getAppSubFolder();
        folders << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + getAppSubFolder();
    }
    for (const QString& folder : folders) {
        const QString path = folder + QDir::separator() + VIEWER_CONTROL_APP_NAME;
        qDebug("Viewer possible path: '%s'", qUtf8Printable(path));
        if (QFileInfo::exists(path)) {
            qDebug("Viewer path: '%s'", qUtf8Printable(path));
            return path;
        }
    }
    qWarning() << "Viewer binary not found";
    return QString();
}

QString CUpdater::calcAppPathByBinary(const char* programPath)
{
    if (!programPath || !*programPath)
        return QString();
    const QString folder = QFileInfo(QFile::decodeName(programPath)).absolutePath();
    // Climbs from the binary's folder to the one that holds the bundle:
    // /Applications/X.app/Contents/MacOS/X gives /Applications/X.app/Contents/MacOS, and three
    // steps up /Applications. cleanPath works on the text alone and follows no links.
    return QDir::cleanPath(folder + QStringLiteral("/../../.."));
}

QString CUpdater::getAppSubFolder()
{
    return QString();
}

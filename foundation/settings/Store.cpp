/*
 * Opens the user and system settings stores and explains, for the log, why the user store cannot
 * be used. Opening and diagnosis both ask for the file's kind before anything opens it. For that,
 * userStorePath must name the very file QSettings picks for the native user scope, or the check
 * would look at the wrong one. The forms without parameters pass the product's own names to those
 * that take an organisation and an application.
 */
#include "foundation/settings/Store.h"

#include "foundation/common/Version.h"
#include "foundation/settings/PlainIni.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace settings {

namespace {

enum class FileKind { Missing, Regular, Folder, Other };

FileKind kindOf(const QString& path)
{
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as Regular. Any failure
    // counts as Missing, including a folder on the path that may not be searched.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileKind::Missing;
    if (S_ISREG(info.st_mode))
        return FileKind::Regular;
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

std::unique_ptr<QSettings> openNative(QSettings::Scope scope, const QString& organization, const QString& application)
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, scope, organization, application);
    // Otherwise a key absent from this file would be looked up in the organisation-wide and system
    // files as well.
    store->setFallbacksEnabled(false);
    return store;
}

} // namespace

QString fullKey(const QSettings& store, const QString& key)
{
    // group() joins all open groups, so "Level" inside "Debug" becomes "Debug/Level".
    const QString group = store.group();
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

QString userStorePath(const QString& organization, const QString& application)
{
    // Where Qt keeps the native user scope on this platform.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organization
        + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QString userStorePath() { return userStorePath(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT); }

std::unique_ptr<QSettings> openUserStore(const QString& organization, const QString& application)
{
    const QString path = userStorePath(organization, application);
    // A missing file passes too, since QSettings creates it when the first values are saved.
    if (kindOf(path) != FileKind::Other)
        return openNative(QSettings::UserScope, organization, application);
    // A path below the file itself can be neither read nor created.
    return std::make_unique<QSettings>(path + QStringLiteral("/unusable"), QSettings::IniFormat);
}

std::unique_ptr<QSettings> openUserStore()
{
    return openUserStore(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
}

std::unique_ptr<QSettings> openSystemStore()
{
    return openNative(QSettings::SystemScope, common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
}

QString userStoreProblem()
{
    const QString path = userStorePath();
    const QString onDefaults = QStringLiteral("; the settings run on their defaults");
    // The kind has to be settled first, because opening a FIFO further down could block.
    switch (kindOf(path)) {
    case FileKind::Missing: return {};
    case FileKind::Folder: return QStringLiteral("The settings file %1 is a folder").arg(path) + onDefaults;
    case FileKind::Other: return QStringLiteral("The settings file %1 is not a regular file").arg(path) + onDefaults;
    case FileKind::Regular: break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The settings file %1 cannot be read: %2").arg(path, file.errorString()) + onDefaults;
    file.close();
    const QString damaged =
        QStringLiteral("The settings file %1 is damaged; some settings run on their defaults").arg(path);
    // QSettings loads the file when it is constructed, so the status is known without reading a
    // value.
    if (openUserStore()->status() == QSettings::FormatError)
        return damaged;
    // A file of size 0 is no problem: it simply has nothing stored yet.
    if (QFileInfo(path).size() > 0 && !ini::holdsAnyValue(path))
        return QStringLiteral("The settings file %1 holds no settings that can be read").arg(path) + onDefaults;
    // Comes after the test for any value, so a file with nothing readable is reported as running
    // wholly on defaults, not just partly.
    if (ini::holdsDamagedLines(path))
        return damaged;
    return {};
}

} // namespace settings

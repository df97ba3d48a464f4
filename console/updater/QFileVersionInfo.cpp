/*
 * Reads the version of an application bundle from two of its property keys, trying the short
 * version before the build version.
 */
#include "console/updater/QFileVersionInfo.h"

#include "platform/BundleInfo.h"

#include <QFileInfo>

namespace {
const QString SHORT_VERSION_KEY = QStringLiteral("CFBundleShortVersionString");
const QString BUILD_VERSION_KEY = QStringLiteral("CFBundleVersion");
} // namespace

QString getVersionStringMacImpl(const QString& bundlePath)
{
    // A path that does not exist ends here, before the bundle is asked for anything.
    if (bundlePath.isEmpty() || !QFileInfo::exists(bundlePath))
        return QString();
    const QString shortVersion = platform::BundleInfo::value(bundlePath, SHORT_VERSION_KEY);
    if (!shortVersion.isEmpty())
        return shortVersion;
    return platform::BundleInfo::value(bundlePath, BUILD_VERSION_KEY);
}

QFileVersionInfo::QFileVersionInfo(QString filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
}

// Static: reads the bundle at the path given here, not the one an object holds.
QString QFileVersionInfo::getVersionString(QString filePath)
{
    return getVersionStringMacImpl(filePath);
}

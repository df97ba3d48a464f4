/*
 * Checks for a new version through one HttpDownloader that also serves the installer download.
 * checkVersions sets m_checking and requests the version file; the downloader's signals come back
 * to onFinished, onError or onCancelled, and onFinished uses m_checking to tell a version file
 * from an installer. An accepted file becomes m_newVersion, is announced if that was asked for,
 * and lets a waiting installer download go on. Unusable replies, errors and cancels all pass
 * through endCheck, which makes the next check possible.
 */
#include "console/updater/CUpdater.h"

#include "console/updater/HttpDownloader.h"
#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "foundation/telemetry/MirvakLogger.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSysInfo>
#include <QtDebug>

namespace {

const QString EVENT_CATEGORY = QStringLiteral("updater");
const QString EVENT_UNDEFINED_PROTOCOL = QStringLiteral("undefined protocol");
const QString EVENT_UPDATE_UNAVAILABLE = QStringLiteral("update info unavailable");
const QString FIELD_NAME = QStringLiteral("name");
const QString FIELD_CATEGORY = QStringLiteral("category");
const QString FIELD_NETWORK_ERROR = QStringLiteral("networkError");

// The portal type of the deployments that download from the second brand's paths.
constexpr int QUELMAR_PORTAL_TYPE = 2;

// Built on the first call and then reused, which keeps it independent of the order in which global
// objects are initialised.
const CUpdater::LumoVersion& installedVersionConstant()
{
    static const CUpdater::LumoVersion installed(common::ver::PRODUCT_VERSION, 1,
                                                 common::ver::LUMOV_PROTOCOL_VERSION.toInt());
    return installed;
}

} // namespace

CUpdater::CUpdater(QObject* parent)
    : QObject(parent)
    , ORVANE_VERSION_FILE_PATH_URL(QStringLiteral("/orvane-download/hux_macos_version"))
    , QUELMAR_VERSION_FILE_PATH_URL(QStringLiteral("/download/hux_macos_version"))
    , ORVANE_VIEWER_FILE_PATH_URL(QStringLiteral("/orvane-download/%1.pkg").arg(common::ver::ORVANE_PRODUCT_NAME_GAPLESS))
    , QUELMAR_VIEWER_FILE_PATH_URL(QStringLiteral("/download/%1.pkg").arg(common::ver::QUELMAR_PRODUCT_NAME_GAPLESS))
    , VIEWER_INSTALLER_STORAGE_FILE(QStringLiteral("%1-installer.pkg").arg(common::ver::PRODUCT_NAME_GAPLESS))
    , VIEWER_VERSION_STORAGE_FILE(QStringLiteral("%1_version").arg(common::ver::PRODUCT_NAME_GAPLESS))
    , VIEWER_CONTROL_APP_NAME(QStringLiteral("%1.app").arg(common::ver::PRODUCT_NAME))
    , m_downloader(new HttpDownloader(this))
{
    qRegisterMetaType<CUpdater::VersionMajorityLevel>("CUpdater::VersionMajorityLevel");
    // Queued, so the handlers run on a later turn of the event loop and not inside the
    // downloader's own code.
    connect(m_downloader, &HttpDownloader::finished, this, &CUpdater::onFinished, Qt::QueuedConnection);
    connect(m_downloader, &HttpDownloader::error, this, &CUpdater::onError, Qt::QueuedConnection);
    connect(m_downloader, &HttpDownloader::cancelled, this, &CUpdater::onCancelled, Qt::QueuedConnection);
    // One arg() call fills all six places in a single pass, so a percent sign inside a value is
    // not taken for a placeholder.
    m_downloader->setUserAgent(QStringLiteral("%1/%2/%3/%4 %5 %6")
                                   .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                                        getAppSubFolder(), QSysInfo::productType(), QSysInfo::productVersion(),
                                        QSysInfo::currentCpuArchitecture()));
}

CUpdater::~CUpdater()
{
    // Disconnected before the abort, so no cancellation reaches an updater that is being
    // destroyed. The downloader is a child object and is deleted afterwards by QObject.
    m_downloader->disconnect(this);
    m_downloader->abort();
}

void CUpdater::initFromSettings()
{
    m_downloadedVersion.checksum.clear();
    m_downloadedVersion.protocol = LumoVersion::UNDEF_PROTOCOL;
    m_downloadedVersion.viewerProtocol = LumoVersion::UNDEF_PROTOCOL;
}

QObject* CUpdater::application() const
{
    return parent() ? parent() : QCoreApplication::instance();
}

void CUpdater::setSettingValue(const QString& key, const QVariant& value)
{
    QObject* app = application();
    if (!app)
        return;
    // The slot is found by name at run time: renaming it or changing its parameter types still
    // compiles here, but the call then returns false and the value is dropped with a warning.
    if (!QMetaObject::invokeMethod(app, "onSetSettingsValue", Qt::QueuedConnection, Q_ARG(QString, key),
                                   Q_ARG(QVariant, value)))
        qWarning() << "Setting not stored, the application takes no settings:" << key;
}

// --- addresses ---

QString CUpdater::downloadBaseUrl() const
{
    QString stored = settings::Configuration::instance()->getDownloadUrl();
    // The path constants begin with a slash, so trailing ones are cut here. A setting made only of
    // slashes becomes empty and gives way to the environment's address.
    while (stored.endsWith(QLatin1Char('/')))
        stored.chop(1);
    return stored.isEmpty() ? CEnvironment::instance()->downloadUrl : stored;
}

QString CUpdater::getVersionFileUrl() const
{
    const bool quelmar = CEnvironment::instance()->portalType == QUELMAR_PORTAL_TYPE;
    return downloadBaseUrl() + (quelmar ? QUELMAR_VERSION_FILE_PATH_URL : ORVANE_VERSION_FILE_PATH_URL);
}

QString CUpdater::getInstallerUrl() const
{
    // The same test as in getVersionFileUrl; the two must agree, or the version file and the
    // installer would come from different download paths.
    const bool quelmar = CEnvironment::instance()->portalType == QUELMAR_PORTAL_TYPE;
    return downloadBaseUrl() + (quelmar ? QUELMAR_VIEWER_FILE_PATH_URL : ORVANE_VIEWER_FILE_PATH_URL);
}

QString CUpdater::userAgent() const
{
    return m_downloader->userAgent();
}

void CUpdater::setUserAgent(const QString& userAgent)
{
    m_downloader->setUserAgent(userAgent);
}

CUpdater::LumoVersion CUpdater::refreshInstalledVersion()
{
    m_installedVersion = installedVersionConstant();
    return m_installedVersion;
}

CUpdater::LumoVersion CUpdater::getCurrentAppVersion() const
{
    return installedVersionConstant();
}

// --- the check ---

void CUpdater::checkVersions(bool announce)
{
    qDebug() << "----------------------Check version------------------------";
    // Noted before the early return, so a request made during a running check still applies to
    // that check's file. A failed check leaves it set for the next accepted file.
    if (announce)
        m_announce = true;
    // The downloader holds one request and drops it when another starts, so a check must not begin
    // during a transfer.
    if (m_checking || m_downloading)
        return;
    m_checking = true;
    const QString url = getVersionFileUrl();
    qDebug().noquote() << "Querying version info at " + url;
    // Read for every check: the user may have changed the proxy since.
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    m_downloader->setProxy(proxy.networkProxy(), proxy.enabled, proxy.directFallback);
    // Without a file path the body stays in the downloader's memory, where handleVersionFile reads
    // it.
    m_downloader->download(url, nullptr);
}

void CUpdater::abortDownload()
{
    m_downloader->abort();
}

void CUpdater::onFinished()
{
    if (m_checking)
        handleVersionFile();
    else
        onInstallerDownloaded();
}

void CUpdater::handleVersionFile()
{
    const QByteArray reply = m_downloader->memoryBuffer();
    if (reply.isEmpty()) {
        qDebug() << "empty version file";
        endCheck();
        return;
    }
    const LumoVersion parsed = parseVersionFileData(versionFileText(reply));
    if (parsed.protocol == LumoVersion::UNDEF_PROTOCOL) {
        qWarning() << "Version file without a protocol";
        telemetry::mirvak::MirvakLogger::instance().warning(EVENT_UNDEFINED_PROTOCOL, EVENT_CATEGORY);
        endCheck();
        return;
    }
    // Assigned only after both tests, so a rejected reply leaves the last accepted version in
    // place.
    m_newVersion = parsed;
    if (m_announce) {
        m_announce = false;
        const LumoVersion installed = refreshInstalledVersion();
        const VersionMajorityLevel level = installed.getVersionVerdict(m_newVersion);
        // The texts, address and level are fixed here and captured by value; a later check that
        // replaces m_newVersion cannot alter an announcement already queued.
        const QString installedText = installed.toString();
        const QString newText = m_newVersion.toString();
        const QString url = getInstallerUrl();
        // Receivers hear of it on a later turn, outside this handler.
        QMetaObject::invokeMethod(
            this, [this, installedText, newText, url, level] { emit sigVersionInfo(installedText, newText, url, level); },
            Qt::QueuedConnection);
    }
    // Cleared before the installer step, so that onFinished takes the next finished transfer for
    // the installer and not for another version file.
    m_checking = false;
    // An installer download can be waiting for this file, because it needs to know the current
    // version first.
    if (m_downloading)
        decideInstallerDownload();
}

// Ends a wanted installer download together with the check, since without a usable version file
// there is nothing to decide it by.
void CUpdater::endCheck()
{
    m_checking = false;
    endInstallerDownload();
}

void CUpdater::onError(QNetworkReply::NetworkError error)
{
    // Tested before endCheck ends the installer download. It also holds while the version file for
    // a wanted installer is being fetched, so a network error in either stage is reported.
    if (m_downloading)
        emit sigInstallerDownloadFailed(m_newVersion.toString(), getInstallerPath(nullptr), m_tempInstallerPath);
    endCheck();
    qWarning() << "Update information unavailable, network error" << int(error);
    telemetry::mirvak::MirvakLogger::instance().warning(QJsonObject{{FIELD_NAME, EVENT_UPDATE_UNAVAILABLE},
                                                                    {FIELD_CATEGORY, EVENT_CATEGORY},
                                                                    {FIELD_NETWORK_ERROR, QString::number(int(error))}});
}

// A cancel is not treated as a network error: this handler sends no telemetry and logs no warning.
void CUpdater::onCancelled()
{
    qDebug() << "Update download cancelled";
    endCheck();
}

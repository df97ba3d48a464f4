#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QVariant>

class HttpDownloader;
class QIODevice;

// Finds out whether the download server offers a newer console: fetches the
// version file, compares it with the installed console and announces the
// result with a level. It can also fetch the installer the version file
// names, keep it only when its SHA-256 matches the version file, and start
// it. Lives on the GUI thread; its parent is the application object, whose
// slots onSetSettingsValue(QString, QVariant) and onCloseApplication() it
// calls queued (without a parent it calls the QCoreApplication instance).
//
// Every check ends, whatever its outcome (an accepted or unusable version
// file, a network error, a cancel): the next checkVersions() sends a new
// request. The announcement sigVersionInfo is queued on the updater itself.
class CUpdater : public QObject
{
    Q_OBJECT

public:
    enum VersionMajorityLevel { na = -1, actual = 0, minor = 1, major = 2, critical = 3 };
    Q_ENUM(VersionMajorityLevel)

    // One release: the dotted version, its protocol numbers and the SHA-256
    // of its installer. Only the first three parts order versions.
    struct LumoVersion
    {
        static constexpr int UNDEF_PROTOCOL = -1;

        qint32 major = 0;
        qint32 minor = 0;
        qint32 third = 0;
        qint32 build = 0;
        qint32 protocol = UNDEF_PROTOCOL;
        qint32 viewerProtocol = UNDEF_PROTOCOL;
        QString checksum;

        LumoVersion() = default;
        LumoVersion(const QString& text, int protocol, int viewerProtocol);

        // Reads up to four dot-separated integers in order and stops at the
        // first piece that is none; the parts not read keep their values.
        void setFromString(const QString& text);
        // Always four parts: "7.3.0.0" for a text "7.3".
        QString toString() const;
        bool operator<(const LumoVersion& other) const;
        // The level of `newVersion` against this one, the installed version.
        VersionMajorityLevel getVersionVerdict(const LumoVersion& newVersion) const;
    };

    const QString ORVANE_VERSION_FILE_PATH_URL;
    const QString QUELMAR_VERSION_FILE_PATH_URL;
    const QString ORVANE_VIEWER_FILE_PATH_URL;
    const QString QUELMAR_VIEWER_FILE_PATH_URL;
    const QString VIEWER_INSTALLER_STORAGE_FILE;
    const QString VIEWER_VERSION_STORAGE_FILE;
    const QString VIEWER_CONTROL_APP_NAME;

    explicit CUpdater(QObject* parent = nullptr);
    ~CUpdater() override;

    // Empties the downloaded-version record; reads nothing stored.
    virtual void initFromSettings();
    // Asks the application object to store one settings value (queued).
    virtual void setSettingValue(const QString& key, const QVariant& value);

    // --- the version check ---

    // Starts a check unless one runs; with `announce` the next accepted
    // version file is announced.
    void checkVersions(bool announce);
    // Cancels the running request; the check ends without an announcement.
    void abortDownload();

    // The text of a reply: its bytes up to the first NUL, as UTF-8.
    static QString versionFileText(const QByteArray& reply);
    // Version, checksum, protocol and viewer protocol, one a line.
    static LumoVersion parseVersionFileData(const QString& text);

    LumoVersion refreshInstalledVersion();
    LumoVersion getCurrentAppVersion() const;
    // The download server's base address: the "Environment/DownloadUrl"
    // setting when it holds one, else the environment's.
    QString downloadBaseUrl() const;
    QString getVersionFileUrl() const;
    QString getInstallerUrl() const;
    QString userAgent() const;
    void setUserAgent(const QString& userAgent);
    HttpDownloader* downloader() const { return m_downloader; }

    // --- the installer ---

    // Fetches the installer of the version the next version file names,
    // unless the stored one is already that.
    void downloadInstaller();
    void doDownloadInstaller();
    // Hashes the stored installer again and starts it only when it matches
    // the recorded checksum; then asks the application to close.
    void runInstall();

    QString getDownloadPath(bool create) const;
    QString getInstallerPath(bool* exists) const;
    QString getVersionStoragePath() const;
    bool writeDownloadedVersion(const LumoVersion& version);
    LumoVersion readDownloadedVersion();
    LumoVersion downloadedVersion() const { return m_downloadedVersion; }

    static QString calcControlSum(QIODevice* device);
    static QString calcControlSum(const QString& filePath);

    // The folder that holds the application bundle, as the application
    // object computed it at start-up.
    void setAppPath(const QString& folder) { m_appPath = folder; }
    QString findCheckedAppPath(bool ownFoldersOnly) const;
    static QString calcAppPathByBinary(const char* programPath);
    static QString getAppSubFolder();

signals:
    void sigVersionInfo(QString installedVersion, QString newVersion, QString url,
                        CUpdater::VersionMajorityLevel majorityLevel);
    void sigNewInstallerDownloaded(QString version, QString path);
    void sigInstallerDownloadFailed(QString version, QString path, QString error);
    void sigBusy();

private slots:
    void onFinished();
    void onError(QNetworkReply::NetworkError error);
    void onCancelled();

private:
    QObject* application() const;
    void handleVersionFile();
    void endCheck();
    void decideInstallerDownload();
    void onInstallerDownloaded();
    void storeInstaller(const QString& tempPath, const LumoVersion& version, const QString& checksum);
    void endInstallerDownload();
    void startVerifiedInstaller(const QString& path, const QString& expected, const QString& checksum);
    void refuseInstall(const QString& reason);

    HttpDownloader* m_downloader = nullptr;
    LumoVersion m_newVersion;
    LumoVersion m_installedVersion;
    LumoVersion m_downloadedVersion;
    bool m_checking = false;
    bool m_announce = false;
    bool m_downloading = false;
    bool m_installing = false;
    QString m_appPath;
    QString m_tempInstallerPath;
};

/*
 * Checks what CUpdater leaves behind for each way an installer download can end: its signals, the
 * requests at the scripted feed, the files in the data folder, the settings handed to the
 * application object and the events at the collector. downloadInstaller() asks for the version
 * file first and for the package second, so the tests queue the answers in that order. The feed
 * and collector in m_services serve the whole class, so counts are compared with a value read
 * beforehand, and tests that download often end with waitUntilIdle(). Further tests cover
 * checksums, version strings read from application bundles and the search for the installed
 * bundle.
 */
#include "UpdaterFixture.h"

#include "console/updater/CUpdater.h"
#include "console/updater/HttpDownloader.h"
#include "console/updater/QFileVersionInfo.h"
#include "foundation/environment/CEnvironment.h"
#include "platform/InstallerStarter.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using fixture::ok;
using fixture::UpdaterServices;
using fixture::versionFile;
using testsupport::ScriptedAnswer;

namespace {

// The size is also the seed, so each run gets the same bytes and a failure can be repeated. Two
// calls with the same size give equal arrays; the two packages of the test class differ because
// their sizes do.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// toHex() gives lower-case digits. The updater compares in that form, as the upper-case row of
// mismatchKeepsTheOldInstaller() shows.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A file that cannot be opened gives the same empty array as an empty file, so this proves
// existence only when compared with content that is not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces existing content and reports a short write as failure. The parent folder must exist,
// which is why tests call mkpath() first.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A missing folder gives an empty list as well, so an empty result means no leftovers, not that
// the folder is there.
QStringList temporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("tolvar_*.tmp")}, QDir::Files);
}

// Records the starts of the installer instead of running an opener.
struct StarterRecorder
{
    QList<QPair<QString, QStringList>> starts;
    // What the recorded start reports back. False plays an opener that could not be started.
    bool result = true;
    // The starter is set for the whole process and the lambda holds this pointer, so the recorder
    // has to stay in place, uncopied, for as long as a start may happen.
    StarterRecorder()
    {
        platform::InstallerStarter::setStarter([this](const QString& program, const QStringList& arguments) {
            starts.append(qMakePair(program, arguments));
            return result;
        });
    }
    // Takes the lambda out again, since it would otherwise refer to a destroyed recorder.
    ~StarterRecorder() { platform::InstallerStarter::setStarter({}); }
};

} // namespace

// Fetching, verifying, storing and starting the installer the version file
// names, against the loopback feed.
class TestInstaller : public QObject
{
    Q_OBJECT

    UpdaterServices m_services;
    const QByteArray m_package = randomBytes(300 * 1024);
    const QByteArray m_oldPackage = randomBytes(1000);

    // init() deletes this folder with everything in it, so it has to resolve to a place that holds
    // nothing but test data.
    QString folder() const { return QStandardPaths::writableLocation(QStandardPaths::DataLocation); }

    // Checks again until the updater sends a request: it is idle then.
    bool waitUntilIdle(CUpdater& updater)
    {
        // Gives the checks below a well-formed version file to read, since the default answer is
        // otherwise a 404.
        m_services.feed.setDefaultAnswer(ok(versionFile("2.0.0.0", "x", "1", "0")));
        const int before = m_services.feed.requestCount();
        // Tries at most 300 times, 50 ms apart. A check made while the updater is still busy sends
        // nothing, so a rising request count is the sign that the earlier work has ended.
        for (int waited = 0; waited < 15000; waited += 50) {
            updater.checkVersions(false);
            if (m_services.feed.requestCount() > before)
                break;
            QTest::qWait(50);
        }
        // False if no request came within the 15 seconds; the callers turn that into a test
        // failure.
        const bool idle = m_services.feed.waitForRequests(before + 1, 100);
        // Lets the updater read the answer to this last check before the default answer changes
        // and the caller goes on.
        QTest::qWait(100);
        // Back to 404, so that a request a later test did not plan for is not served a version
        // file.
        m_services.feed.setDefaultAnswer(ScriptedAnswer::withStatus(404, "no such file"));
        return idle;
    }

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }
    void cleanupTestCase() { m_services.stop(); }
    void init()
    {
        // The environment object is shared by the whole process and one data row sets the type to
        // 2, which would send later tests to other feed paths.
        CEnvironment::instance()->portalType = 0;
        QDir(folder()).removeRecursively();
        // noTemporaryFileEndsTheDownload() puts a plain file at this path. removeRecursively() is
        // meant for folders, so a file left by a failed run is removed separately.
        QFile::remove(folder());
    }

    void verifiedDownloadIsStoredAndRecorded_data()
    {
        // The portal type selects the pair of feed paths. Name and content of the stored files are
        // expected to be the same for both.
        QTest::addColumn<int>("portalType");
        QTest::addColumn<QString>("versionPath");
        QTest::addColumn<QString>("installerPath");
        QTest::newRow("portal type 0") << 0 << UpdaterServices::VERSION_PATH << UpdaterServices::INSTALLER_PATH;
        QTest::newRow("portal type 2") << 2 << UpdaterServices::QUELMAR_VERSION_PATH
                                       << UpdaterServices::QUELMAR_INSTALLER_PATH;
    }
    void verifiedDownloadIsStoredAndRecorded()
    {
        QFETCH(int, portalType);
        QFETCH(QString, versionPath);
        QFETCH(QString, installerPath);
        CEnvironment::instance()->portalType = portalType;
        fixture::ApplicationStandIn application;
        CUpdater updater(&application);
        updater.initFromSettings();
        QSignalSpy stored(&updater, &CUpdater::sigNewInstallerDownloaded);
        QSignalSpy failed(&updater, &CUpdater::sigInstallerDownloadFailed);
        // Starts at -1 so that 0 can only mean that the signal came while no setting had been
        // delivered yet.
        int settingsAtSignal = -1;
        connect(&updater, &CUpdater::sigNewInstallerDownloaded, this,
                [&] { settingsAtSignal = application.settings.size(); });
        // Also the index of this test's first request: the version file is at before, the package
        // at before + 1.
        const int before = m_services.feed.requestCount();
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", sha256(m_package), "1", "0")));
        m_services.feed.enqueue(ok(m_package));
        updater.downloadInstaller();
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, 15000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_services.feed.requests().at(before).path, versionPath.toUtf8());
        QCOMPARE(m_services.feed.requests().at(before + 1).path, installerPath.toUtf8());

        const QString installer = folder() + QStringLiteral("/OrvaneRemoteControl-installer.pkg");
        QCOMPARE(stored.first().at(0).toString(), QStringLiteral("2.1.0.3"));
        QCOMPARE(stored.first().at(1).toString(), installer);
        QCOMPARE(readAll(installer), m_package);
        QCOMPARE(readAll(folder() + QStringLiteral("/OrvaneRemoteControl_version")), QByteArray("2.1.0.3"));
        // Masks out the read and execute bits of group and others, which must all be clear: the
        // download folder is open to its owner alone. Write bits are not looked at.
        QCOMPARE(QFileInfo(folder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QCOMPARE(temporaryFiles(folder()), QStringList());

        // The record goes to the application object through queued calls.
        QCOMPARE(settingsAtSignal, 0);
        // Runs the event loop until the queued calls have arrived. The comparisons below rely on
        // their order: version, checksum, protocol, then the second protocol number.
        QTRY_COMPARE(application.settings.size(), 4);
        QCOMPARE(application.settings.at(0), qMakePair(QStringLiteral("installator/downloaded_version"),
                                                       QVariant(QStringLiteral("2.1.0.3"))));
        QCOMPARE(application.settings.at(1),
                 qMakePair(QStringLiteral("installator/downloaded_cheksum"), QVariant(sha256(m_package))));
        // The last two arguments of versionFile(), "1" and "0", come back here and in the next
        // entry as the integers 1 and 0.
        QCOMPARE(application.settings.at(2), qMakePair(QStringLiteral("installator/downloaded_protocol"), QVariant(1)));
        QCOMPARE(application.settings.at(3),
                 qMakePair(QStringLiteral("installator/downloaded_lumov_protocol"), QVariant(0)));
        QCOMPARE(updater.downloadedVersion().checksum, sha256(m_package));
        QCOMPARE(updater.readDownloadedVersion().toString(), QStringLiteral("2.1.0.3"));
        QVERIFY(waitUntilIdle(updater));
    }

    void currentStoredInstallerIsNotFetched()
    {
        CUpdater updater;
        QVERIFY(QDir().mkpath(folder()));
        // The stored file already has the checksum the feed is about to name, which is what makes
        // a fetch unnecessary.
        QVERIFY(writeFile(updater.getInstallerPath(nullptr), m_package));
        QSignalSpy stored(&updater, &CUpdater::sigNewInstallerDownloaded);
        const int before = m_services.feed.requestCount();
        // The package is not queued, because no request for it is expected.
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", sha256(m_package), "1", "0")));
        updater.downloadInstaller();
        QVERIFY(m_services.feed.waitForRequests(before + 1));
        QVERIFY(waitUntilIdle(updater));
        QCOMPARE(stored.count(), 0);
        // The checks made by waitUntilIdle() add requests of their own, so the whole range is
        // walked. All of them must ask for the version file and none for the installer.
        for (int i = before; i < m_services.feed.requestCount(); ++i)
            QCOMPARE(m_services.feed.requests().at(i).path, UpdaterServices::VERSION_PATH.toUtf8());
        QCOMPARE(readAll(updater.getInstallerPath(nullptr)), m_package);
    }

    void mismatchKeepsTheOldInstaller_data()
    {
        QTest::addColumn<QString>("checksum");
        // The right digest in the wrong case is rejected, so the comparison is exact.
        QTest::newRow("upper-case checksum") << sha256(m_package).toUpper();
        // A well-formed digest that fits neither the stored package nor the downloaded one. The
        // digest of the stored package would not do, as the updater would then fetch nothing.
        QTest::newRow("another package's checksum") << sha256(m_oldPackage + "x");
        QTest::newRow("no checksum") << QString();
    }
    void mismatchKeepsTheOldInstaller()
    {
        QFETCH(QString, checksum);
        fixture::ApplicationStandIn application;
        CUpdater updater(&application);
        QVERIFY(QDir().mkpath(folder()));
        const QString installer = updater.getInstallerPath(nullptr);
        QVERIFY(writeFile(installer, m_oldPackage));
        QSignalSpy stored(&updater, &CUpdater::sigNewInstallerDownloaded);
        QSignalSpy failed(&updater, &CUpdater::sigInstallerDownloadFailed);
        testsupport::LogCapture log;
        const int before = m_services.feed.requestCount();
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", checksum, "1", "0")));
        m_services.feed.enqueue(ok(m_package));
        updater.downloadInstaller();
        // The log line is the event to wait for, because a mismatch emits neither the stored nor
        // the failed signal.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Invalid checksum of downloaded installer")), 15000);
        // Shows that the package was really fetched and then turned down, not skipped after the
        // version file.
        QVERIFY(m_services.feed.requestCount() >= before + 2);
        QVERIFY(waitUntilIdle(updater));
        QCOMPARE(stored.count() + failed.count(), 0);
        // The old installer must survive byte for byte, so the new package may not be written over
        // it before its checksum has been verified.
        QCOMPARE(readAll(installer), m_oldPackage);
        QCOMPARE(temporaryFiles(folder()), QStringList());
        QVERIFY(application.settings.isEmpty());
    }

    void networkFailureReportsTheTemporaryPath()
    {
        CUpdater updater;
        QSignalSpy failed(&updater, &CUpdater::sigInstallerDownloadFailed);
        const int before = m_services.collectorEventsNamed("update info unavailable").size();
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", sha256(m_package), "1", "0")));
        m_services.feed.enqueue(ScriptedAnswer::withStatus(500, "broken"));
        updater.downloadInstaller();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 15000);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("2.1.0.3"));
        QCOMPARE(failed.first().at(1).toString(), updater.getInstallerPath(nullptr));
        // The signal carries the version, the final path and the temporary path, in that order.
        // The temporary path is still reported although its file is already gone by then.
        const QString temp = failed.first().at(2).toString();
        QVERIFY2(QFileInfo(temp).fileName().startsWith(QLatin1String("tolvar_")), qPrintable(temp));
        QCOMPARE(QFileInfo(temp).absolutePath(), folder());
        QVERIFY(!QFileInfo::exists(temp));
        // One failed download counts as one event at the collector.
        QCOMPARE(m_services.collectorEventsNamed("update info unavailable").size(), before + 1);
        QVERIFY(waitUntilIdle(updater));
    }

    void stalledDownloadEndsWithoutLeftovers()
    {
        CUpdater updater;
        // Twice the 150 ms between the chunks below, so that the stall and not the normal gap
        // should end the download.
        updater.downloader()->setInactivityTimeout(300);
        // Watches the downloader itself, since its cancelled signal is the direct sign that the
        // inactivity timeout has struck.
        QSignalSpy cancelled(updater.downloader(), &HttpDownloader::cancelled);
        ScriptedAnswer stalled;
        stalled.chunks = {QByteArray(1000, 'p'), QByteArray(1000, 'q')};
        stalled.chunkDelayMs = 150;
        stalled.bodyEnd = ScriptedAnswer::Stall;
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", sha256(m_package), "1", "0")));
        m_services.feed.enqueue(stalled);
        updater.downloadInstaller();
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 15000);
        QVERIFY(waitUntilIdle(updater));
        QCOMPARE(temporaryFiles(folder()), QStringList());
        QVERIFY(!QFileInfo::exists(updater.getInstallerPath(nullptr)));
    }

    void noTemporaryFileEndsTheDownload()
    {
        // A file where the download folder should be: nothing can be made in it.
        QVERIFY(QDir().mkpath(QFileInfo(folder()).absolutePath()));
        QVERIFY(writeFile(folder(), "in the way"));
        CUpdater updater;
        testsupport::LogCapture log;
        // The version file alone is queued. The updater has to stop before it asks for the
        // package, as it has no place to put it.
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", sha256(m_package), "1", "0")));
        const int before = m_services.feed.requestCount();
        updater.downloadInstaller();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Can not create tmp file by template  ")), 15000);
        QVERIFY(log.contains(QStringLiteral("Can not create path: ")));
        QVERIFY(waitUntilIdle(updater));
        // Request before + 1 is the first one made by waitUntilIdle(). Had the updater gone on to
        // the package, the installer path would stand here.
        QCOMPARE(m_services.feed.requests().at(before + 1).path, UpdaterServices::VERSION_PATH.toUtf8());
        QFile::remove(folder());
    }

    // --- starting the stored installer ---

    void runInstallWithoutAnInstaller()
    {
        fixture::ApplicationStandIn application;
        CUpdater updater(&application);
        StarterRecorder starter;
        testsupport::LogCapture log;
        const int before = m_services.collectorEventsNamed("Installer not found").size();
        updater.runInstall();
        // Leaves time for a start or a close request that would come through the event loop, so
        // that the checks for none mean something.
        QTest::qWait(100);
        QVERIFY(log.contains(QStringLiteral("Installer not found")));
        const QList<QJsonObject> events = m_services.collectorEventsNamed("Installer not found");
        QCOMPARE(events.size(), before + 1);
        QCOMPARE(events.last().value("category").toString(), QString());
        QVERIFY(starter.starts.isEmpty());
        QCOMPARE(application.closeRequests, 0);
    }

    void runInstallStartsOnlyAVerifiedInstaller_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("startFails");
        QTest::newRow("verified") << false << false;
        QTest::newRow("changed after download") << true << false;
        QTest::newRow("opener cannot start") << false << true;
    }
    void runInstallStartsOnlyAVerifiedInstaller()
    {
        QFETCH(bool, changed);
        QFETCH(bool, startFails);
        fixture::ApplicationStandIn application;
        CUpdater updater(&application);
        QSignalSpy stored(&updater, &CUpdater::sigNewInstallerDownloaded);
        m_services.feed.enqueue(ok(versionFile("2.1.0.3", sha256(m_package), "1", "0")));
        m_services.feed.enqueue(ok(m_package));
        updater.downloadInstaller();
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, 15000);
        const QString installer = stored.first().at(1).toString();
        if (changed) {
            QByteArray swapped = m_package;
            // Flips the lowest bit of one byte. The size stays the same, so nothing but a fresh
            // checksum over the content can reveal the change.
            swapped[1000] = char(swapped.at(1000) ^ 1);
            QVERIFY(writeFile(installer, swapped));
        }
        // Set up after the download, so the list holds just what the runInstall() calls cause.
        StarterRecorder starter;
        starter.result = !startFails;
        const int refusals = m_services.collectorEventsNamed("Installer not verified").size();
        updater.runInstall();
        // The repeated call must have no effect of its own: one start in the good row, and one
        // refusal event in the changed row.
        updater.runInstall();
        QTest::qWait(500);
        if (changed) {
            QVERIFY(starter.starts.isEmpty());
            QCOMPARE(application.closeRequests, 0);
            QCOMPARE(m_services.collectorEventsNamed("Installer not verified").size(), refusals + 1);
            return;
        }
        QCOMPARE(starter.starts.size(), 1);
        QCOMPARE(starter.starts.first().first, QStringLiteral("xdg-open"));
        // The path is passed as one list element, so blanks in it need no quoting.
        QCOMPARE(starter.starts.first().second, QStringList{installer});
        // The application is asked to close only once the opener has started. After a failed start
        // it stays open.
        QCOMPARE(application.closeRequests, startFails ? 0 : 1);
    }

    void runInstallNeedsARecordedChecksum()
    {
        fixture::ApplicationStandIn application;
        CUpdater updater(&application);
        // The settings of the fresh application object hold no checksum, and no download fills one
        // in.
        updater.initFromSettings();
        QVERIFY(QDir().mkpath(folder()));
        // The content is a valid package, so the missing record is the one reason left for
        // refusing to start it.
        QVERIFY(writeFile(updater.getInstallerPath(nullptr), m_package));
        StarterRecorder starter;
        testsupport::LogCapture log;
        updater.runInstall();
        QTest::qWait(300);
        QVERIFY(starter.starts.isEmpty());
        QCOMPARE(application.closeRequests, 0);
        QVERIFY(log.contains(QStringLiteral("Installer not started")));
    }

    void readDownloadedVersionWithoutAnInstaller()
    {
        fixture::ApplicationStandIn application;
        CUpdater updater(&application);
        const CUpdater::LumoVersion version = updater.readDownloadedVersion();
        QCOMPARE(version.toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(version.protocol, CUpdater::LumoVersion::UNDEF_PROTOCOL);
        QCOMPARE(readAll(updater.getVersionStoragePath()), QByteArray("0.0.0.0"));
        QTRY_COMPARE(application.settings.size(), 4);
    }

    void checksums()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.pkg"));
        QVERIFY(writeFile(path, m_package));
        QCOMPARE(CUpdater::calcControlSum(path), sha256(m_package));
        QCOMPARE(CUpdater::calcControlSum(dir.filePath(QStringLiteral("missing"))), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(CUpdater::calcControlSum(&file), sha256(m_package));
        QFile closed(path);
        // A device that is not open for reading gives an empty string instead of being opened by
        // the function.
        QCOMPARE(CUpdater::calcControlSum(&closed), QString());
        QCOMPARE(CUpdater::calcControlSum(static_cast<QIODevice*>(nullptr)), QString());
        // The file does not exist yet at this point, so this is the missing-file case once more.
        QCOMPARE(CUpdater::calcControlSum(dir.filePath(QStringLiteral("empty"))), QString());
        QVERIFY(writeFile(dir.filePath(QStringLiteral("empty")), QByteArray()));
        // An existing empty file has a proper digest, the SHA-256 of no bytes. An empty string
        // therefore stands for content that could not be read, not for content that is empty.
        QCOMPARE(CUpdater::calcControlSum(dir.filePath(QStringLiteral("empty"))), sha256(QByteArray()));
    }

    // --- the application bundle ---

    void bundleVersion_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QString>("version");
        QTest::newRow("build version only") << QByteArray("<key>CFBundleVersion</key><string>7.3.0.5</string>")
                                            << "7.3.0.5";
        // The short version wins although the build version comes earlier in the list, so the
        // choice goes by key and not by position.
        QTest::newRow("short version first")
            << QByteArray("<key>CFBundleVersion</key><string>7305</string>"
                          "<key>CFBundleShortVersionString</key><string>7.3</string>")
            << "7.3";
        // Counts keys of the top dictionary alone. The nested 1.1 comes first in the text, and a
        // plain search for the key would return it instead of 2.2.
        QTest::newRow("nested dict ignored")
            << QByteArray("<key>Other</key><dict><key>CFBundleVersion</key><string>1.1</string></dict>"
                          "<key>CFBundleVersion</key><string>2.2</string>")
            << "2.2";
        QTest::newRow("neither") << QByteArray("<key>CFBundleName</key><string>X</string>") << "";
        // The key is there but its value is an integer element, which is not taken as a version.
        QTest::newRow("not text") << QByteArray("<key>CFBundleVersion</key><integer>7</integer>") << "";
        // The string element is never closed, so the end tags added by the test do not match and
        // the XML is malformed. The 7.3 already read must not be returned.
        QTest::newRow("broken list") << QByteArray("<key>CFBundleVersion</key><string>7.3") << "";
    }
    void bundleVersion()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QString, version);
        QTemporaryDir dir;
        const QString bundle = dir.filePath(QStringLiteral("Orvane Remote Control.app"));
        QVERIFY(QDir().mkpath(bundle + QStringLiteral("/Contents")));
        // Each row supplies the inside of the top dictionary, and the test wraps it into a
        // complete property list.
        QVERIFY(writeFile(bundle + QStringLiteral("/Contents/Info.plist"),
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries
                              + "</dict></plist>\n"));
        QCOMPARE(QFileVersionInfo::getVersionString(bundle), version);
        QFileVersionInfo info(bundle);
        QCOMPARE(info.filePath(), bundle);
    }

    void bundleVersionOfAMissingPath()
    {
        QCOMPARE(QFileVersionInfo::getVersionString(QStringLiteral("/no/such/Name.app")), QString());
        QCOMPARE(getVersionStringMacImpl(QString()), QString());
        QTemporaryDir dir;
        // An existing folder without Contents/Info.plist gives an empty string, just like an empty
        // path.
        QCOMPARE(getVersionStringMacImpl(dir.path()), QString());
    }

    void appPathByBinary_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        // The result is the folder that holds the bundle: Contents/MacOS/prog and then Name.app
        // are cut off, which leaves /Applications/Tools.
        QTest::newRow("inside a bundle") << "/Applications/Tools/Name.app/Contents/MacOS/prog" << "/Applications/Tools";
        // For a bundle directly under the root the slash has to stay, so the result is not an
        // empty string.
        QTest::newRow("bundle at the top") << "/Name.app/Contents/MacOS/prog" << "/";
        QTest::newRow("name with blanks") << "/opt/My Apps/Orvane Remote Control.app/Contents/MacOS/korvinal"
                                          << "/opt/My Apps";
    }
    void appPathByBinary()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QCOMPARE(CUpdater::calcAppPathByBinary(program.toUtf8().constData()), folder);
        // Null and empty program paths are accepted and give an empty string. These checks do not
        // depend on the data row.
        QCOMPARE(CUpdater::calcAppPathByBinary(nullptr), QString());
        QCOMPARE(CUpdater::calcAppPathByBinary(""), QString());
        QCOMPARE(CUpdater::getAppSubFolder(), QString());
    }

    void findsTheInstalledBundle()
    {
        QTemporaryDir dir;
        CUpdater updater;
        QCOMPARE(updater.findCheckedAppPath(true), QString());
        const QString bundle = dir.filePath(QStringLiteral("Orvane Remote Control.app"));
        // An empty folder with the right name is enough to be found; neither a property list nor a
        // program inside is needed.
        QVERIFY(QDir().mkpath(bundle));
        // Takes the folder that contains the bundle, not the bundle itself. The search adds the
        // bundle's name.
        updater.setAppPath(dir.path());
        QCOMPARE(updater.findCheckedAppPath(true), bundle);
        QCOMPARE(updater.findCheckedAppPath(false), bundle);
    }
};

KV_TEST_MAIN_CORE(TestInstaller)
#include "tst_installer.moc"

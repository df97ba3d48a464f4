#include "platform/AccessibilityChecker.h"
#include "platform/BundleInfo.h"
#include "platform/FileOpener.h"
#include "platform/InstallerStarter.h"
#include "platform/PrintBackend.h"
#include "testsupport/TestMain.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// A short write counts as a failure too: the number of bytes written must equal the size of the
// content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The CUPS client programs as small scripts on PATH: lpstat lists two
// queues, lp writes each argument on a line of its own and ends with the
// code in $KV_LP_EXIT.
class FakeCupsPrograms
{
public:
    FakeCupsPrograms()
    {
        // Saved before the change below, so that the destructor can put back the very same value.
        m_path = qgetenv("PATH");
        // Any first argument other than -e ends with code 2, so the queue list also shows that the
        // backend asked with -e.
        writeScript(QStringLiteral("lpstat"), "#!/bin/sh\n[ \"$1\" = \"-e\" ] || exit 2\nprintf 'Office\\nLab Printer\\n'\n");
        // The redirection empties the file at each run, so lpArguments tells of the latest call
        // only. Quoting "$@" keeps an argument with spaces on one line.
        writeScript(QStringLiteral("lp"),
                    "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + QFile::encodeName(argsFile())
                        + "\"\n[ \"${KV_LP_EXIT:-0}\" = 0 ] || echo 'lp: The printer or class does not exist.' >&2\n"
                          "exit ${KV_LP_EXIT:-0}\n");
        // The script folder goes in front, so these programs win over installed ones of the same
        // name.
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    ~FakeCupsPrograms()
    {
        qputenv("PATH", m_path);
        // Without this a test that made lp fail would pass its exit code on to the next one.
        qunsetenv("KV_LP_EXIT");
    }
    QString argsFile() const { return m_dir.filePath(QStringLiteral("lp-arguments")); }
    QStringList lpArguments() const
    {
        QFile file(argsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Each argument ends with a newline, so the split leaves an empty piece at the end:
        // "--\n/tmp/a.pdf\n" gives "--", "/tmp/a.pdf" and "", and the last one goes.
        lines.removeLast();
        return lines;
    }

private:
    void writeScript(const QString& name, const QByteArray& text)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, text);
        // The owner needs the execute right, or the script could not be started as a program.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir m_dir;
    QByteArray m_path;
};

// The desktop services call the handler's method by its name, so open has to be a slot that takes
// a QUrl.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class TestPlatformHelpers : public QObject
{
    Q_OBJECT

private slots:
    void cupsQueuesAndSubmission()
    {
        FakeCupsPrograms cups;
        platform::CupsPrintBackend backend;
        QCOMPARE(backend.printerIds(), QStringList({"Office", "Lab Printer"}));

        // Names that a shell would read otherwise stay single arguments.
        const QString job = QStringLiteral("Remote Printer Job; rm -rf ~ $(id)");
        // The name begins like an option; the "--" expected before it makes lp read it as a file.
        const QString file = QStringLiteral("-n 99 report.pdf");
        QString error;
        QVERIFY(backend.printPdf(QStringLiteral("Lab Printer"), job, file, &error));
        QCOMPARE(cups.lpArguments(), QStringList({"-d", "Lab Printer", "-t", job, "--", file}));

        // An empty printer and an empty job name leave out -d and -t with their values, so only
        // "--" and the file remain.
        QVERIFY(backend.printPdf(QString(), QString(), QStringLiteral("/tmp/a.pdf"), &error));
        QCOMPARE(cups.lpArguments(), QStringList({"--", "/tmp/a.pdf"}));

        qputenv("KV_LP_EXIT", "1");
        QVERIFY(!backend.printPdf(QStringLiteral("Office"), job, QStringLiteral("/tmp/a.pdf"), &error));
        // The script's echo ends the message with a newline, which the reported error no longer
        // has.
        QCOMPARE(error, QStringLiteral("lp: The printer or class does not exist."));
    }

    void cupsWithoutItsPrograms()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // PATH names just an empty folder, so neither lpstat nor lp can be found: the queue list
        // is empty and printing fails with a message that starts with "lp: ".
        qputenv("PATH", QFile::encodeName(empty.path()));
        platform::CupsPrintBackend backend;
        QCOMPARE(backend.printerIds(), QStringList());
        QString error;
        QVERIFY(!backend.printPdf(QStringLiteral("Office"), QString(), QStringLiteral("/tmp/a.pdf"), &error));
        QVERIFY(error.startsWith(QLatin1String("lp: ")));
        qputenv("PATH", path);
    }

    void backendCanBeReplaced()
    {
        const std::shared_ptr<platform::PrintBackend> standard = platform::PrintBackend::current();
        QVERIFY(dynamic_cast<platform::CupsPrintBackend*>(standard.get()));
        auto other = std::make_shared<platform::CupsPrintBackend>();
        platform::PrintBackend::install(other);
        QCOMPARE(platform::PrintBackend::current(), std::shared_ptr<platform::PrintBackend>(other));
        // Installing null takes the replacement out again, so current() must give some other
        // backend than the one installed above.
        platform::PrintBackend::install(nullptr);
        QVERIFY(platform::PrintBackend::current() != std::shared_ptr<platform::PrintBackend>(other));
    }

    void fileOpenerHandsTheFileUrlToTheDesktop()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        QVERIFY(platform::FileOpener::open(QStringLiteral("/tmp/job 1.xps")));
        QVERIFY(!platform::FileOpener::open(QString()));
        // The handler points to the local recorder, so it is removed before the recorder goes out
        // of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // One entry for two calls: the empty path was refused before it reached the handler.
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/job 1.xps"))});
        // Without a desktop opener (the offscreen platform has none) it is refused.
        QVERIFY(!platform::FileOpener::open(QStringLiteral("/tmp/job 1.xps")));
    }

    void installerGoesToTheOpenerAsOneArgument()
    {
        QList<QPair<QString, QStringList>> starts;
        platform::InstallerStarter::setStarter([&](const QString& program, const QStringList& arguments) {
            starts.append(qMakePair(program, arguments));
            // The starter reports a failure, and start must pass that on as its own result.
            return false;
        });
        const QString package = QStringLiteral("/home/u/.local/share/x/Orvane Remote; Control-installer.pkg");
        QVERIFY(!platform::InstallerStarter::start(package));
        QVERIFY(!platform::InstallerStarter::start(QString()));
        // The lambda refers to the local list, so it must not stay registered after this test.
        platform::InstallerStarter::setStarter({});
        // The empty package path never reached the starter, otherwise there would be two entries.
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().first, QStringLiteral("xdg-open"));
        QCOMPARE(starts.first().second, QStringList{package});
    }

    void bundleInformation()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("A.app/Contents"))));
        // The version is written with a space on either side, and the value read back must be
        // "1.2.3" without them.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("A.app/Contents/Info.plist")),
                          "<?xml version=\"1.0\"?><!DOCTYPE plist><plist version=\"1.0\"><dict>"
                          "<key>CFBundleName</key><string>A</string>"
                          "<key>CFBundleVersion</key><string> 1.2.3 </string></dict></plist>"));
        const QString bundle = dir.filePath(QStringLiteral("A.app"));
        QCOMPARE(platform::BundleInfo::value(bundle, QStringLiteral("CFBundleVersion")), QStringLiteral("1.2.3"));
        QCOMPARE(platform::BundleInfo::value(bundle, QStringLiteral("CFBundleName")), QStringLiteral("A"));
        // An unknown key and a bundle that does not exist both give an empty string.
        QCOMPARE(platform::BundleInfo::value(bundle, QStringLiteral("Missing")), QString());
        QCOMPARE(platform::BundleInfo::value(dir.filePath(QStringLiteral("B.app")), QStringLiteral("CFBundleName")),
                 QString());
    }

    void inputMonitoringIsGranted()
    {
        using common::utility::AccessibilityChecker;
        QVERIFY(AccessibilityChecker::requestInputMonitoringAccess());
        QVERIFY(AccessibilityChecker::appHasAccessToMonitorInput());
        QVERIFY(AccessibilityChecker::appHasInputMonitorAccesibilityRecord());
        // The override turns the granted answer into a refusal; clearing it must bring the grant
        // back.
        AccessibilityChecker::overrideAnswers(false, true);
        QVERIFY(!AccessibilityChecker::requestInputMonitoringAccess());
        AccessibilityChecker::clearOverride();
        QVERIFY(AccessibilityChecker::requestInputMonitoringAccess());
    }
};

KV_TEST_MAIN_GUI(TestPlatformHelpers)
#include "tst_platformhelpers.moc"

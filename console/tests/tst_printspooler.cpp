/*
 * Runs the print spooler against recorders that stand in for real printers and desktop
 * applications. init() installs a fresh recording backend before each case, and cleanup() takes it
 * away again together with the handler for file addresses, so no case sees the submissions of
 * another. A case makes its input with file(), calls the spooler's static functions, and then
 * looks at the returned value, at what the recorders hold and at whether the file still exists.
 * Both recorders guard their lists with a mutex, because the asynchronous case may reach them from
 * other threads while it polls.
 */
#include "console/print/PrintSpooler.h"
#include "platform/PrintBackend.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QDesktopServices>
#include <QMutex>
#include <QTemporaryDir>
#include <QUrl>

using app::PrintSpooler;

namespace {

// Begins with "%PDF-", whereas the refused row "almost" in refusedFiles_data() stops after "%PDF".
const QByteArray PDF = QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n");
// The literal macro takes the length from the array, so the zero bytes stay in the content. A
// QByteArray made from a plain char pointer would end before the first zero, after five bytes.
const QByteArray XPS = QByteArrayLiteral("PK\x03\x04\x14\x00\x00\x00 [Content_Types].xml");

// A printing system with two printers that records each submission.
class RecordingBackend : public platform::PrintBackend
{
public:
    // What one printPdf() call was given. The content is copied at that moment, because the
    // spooler may have deleted the file by the time a case looks.
    struct Submission
    {
        QString printerId;
        QString jobName;
        QString filePath;
        QByteArray content;
    };

    // The answer printPdf() gives. A refused submission is recorded as well, so the "refused" rows
    // still count one. It is read outside any protocol of its own, so set it before the spooler is
    // called.
    bool accept = true;

    QStringList printerIds() override { return {QStringLiteral("Office"), QStringLiteral("Lab Printer")}; }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    // Reads the file during the call, as a printing system would have to, since the path may be
    // gone once the call returns. A file that can't be opened is recorded with empty content,
    // which then differs from the expected bytes.
    bool printPdf(const QString& printerId, const QString& jobName, const QString& filePath, QString* error) override
    {
        QFile file(filePath);
        file.open(QIODevice::ReadOnly);
        QMutexLocker lock(&m_lock);
        m_submissions.append({printerId, jobName, filePath, file.readAll()});
        if (!accept && error)
            *error = QStringLiteral("queue is paused");
        return accept;
    }
    QList<Submission> submissions()
    {
        // The copy is made under the lock, so a caller can walk through it while another thread
        // adds a submission.
        QMutexLocker lock(&m_lock);
        return m_submissions;
    }

private:
    QMutex m_lock;
    QList<Submission> m_submissions;
};

// Takes the desktop's "open this file" requests.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened()
    {
        QMutexLocker lock(&m_lock);
        return m_opened;
    }
public slots:
    // QDesktopServices finds this slot by the name "open" and passes one QUrl. Renaming it or
    // changing its parameter breaks the handlers the cases register.
    void open(const QUrl& url)
    {
        QMutexLocker lock(&m_lock);
        m_opened.append(url);
    }

private:
    QMutex m_lock;
    QList<QUrl> m_opened;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so a case can't go on with half a file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPrintSpooler : public QObject
{
    Q_OBJECT

    std::shared_ptr<RecordingBackend> m_backend;
    // Shared by the cases and removed with the test object. It is not emptied in between, which is
    // why m_files gives each file a new number.
    QTemporaryDir m_dir;
    int m_files = 0;

    // Writes the content to a new file and returns its path, or an empty string when writing
    // fails. The first call gives "print 1.pdf", and a second one with ".xps" gives "print 2.xps";
    // the space in the name is part of what the spooler has to cope with.
    QString file(const QByteArray& content, const QString& suffix = QStringLiteral(".pdf"))
    {
        const QString path = m_dir.filePath(QStringLiteral("print %1%2").arg(++m_files).arg(suffix));
        return writeFile(path, content) ? path : QString();
    }

private slots:
    void init()
    {
        m_backend = std::make_shared<RecordingBackend>();
        platform::PrintBackend::install(m_backend);
    }
    void cleanup()
    {
        // The recorders are local objects of their cases and are gone by now. Doing this here also
        // covers a case that returned early from a failed check.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        platform::PrintBackend::install(nullptr);
    }

    // The rows show that the delete flag alone decides whether the file goes, whatever became of
    // the job, and that a printer missing from printerIds() is turned down before the backend is
    // asked.
    void printPdf_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("deleteFile");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("submissions");
        QTest::newRow("accepted, removed") << "Lab Printer" << true << true << true << 1;
        QTest::newRow("refused, removed") << "Lab Printer" << false << true << false << 1;
        QTest::newRow("accepted, kept") << "Office" << true << false << true << 1;
        QTest::newRow("refused, kept") << "Office" << false << false << false << 1;
        QTest::newRow("default printer") << "" << true << true << true << 1;
        // The backend would accept, so the refusal is the spooler's own. The file is removed all
        // the same.
        QTest::newRow("unknown printer, removed") << "Ghost" << true << true << false << 0;
        // Differs from the known "Office" in its first letter only, so names are compared with
        // case.
        QTest::newRow("printer ids are exact") << "office" << true << false << false << 0;
    }
    void printPdf()
    {
        QFETCH(QString, printer);
        QFETCH(bool, accept);
        QFETCH(bool, deleteFile);
        QFETCH(bool, printed);
        QFETCH(int, submissions);
        m_backend->accept = accept;
        const QString path = file(PDF);
        testsupport::LogCapture log;
        QCOMPARE(PrintSpooler::printPdfFile(printer, QStringLiteral("Remote Printer Job"), path, deleteFile), printed);
        QCOMPARE(QFileInfo::exists(path), !deleteFile);
        QCOMPARE(m_backend->submissions().size(), submissions);
        if (submissions) {
            const RecordingBackend::Submission submitted = m_backend->submissions().first();
            QCOMPARE(submitted.printerId, printer);
            QCOMPARE(submitted.jobName, QStringLiteral("Remote Printer Job"));
            QCOMPARE(submitted.filePath, path);
            QCOMPARE(submitted.content, PDF);
        }
        // A failure must leave at least one of these two texts in the log, and a success neither.
        QCOMPARE(log.contains(QStringLiteral("Printing on")) || log.contains(QStringLiteral("no printer")), !printed);
    }

    // file() names these files ".pdf" by default, so a refusal can't come from the suffix; the
    // content decides.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("PostScript") << QByteArray("%!PS-Adobe-3.0\n");
        QTest::newRow("XPS package") << XPS;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("almost") << QByteArray("%PDF");
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        const QString path = file(content);
        QVERIFY(!PrintSpooler::printPdfFile(QStringLiteral("Office"), QString(), path, true));
        QVERIFY(m_backend->submissions().isEmpty());
        // The flag applies to a file that was refused for its content as well.
        QVERIFY(!QFileInfo::exists(path));
        // With no path, or with a path where nothing exists, the call has nothing to delete and
        // just returns false.
        QVERIFY(!PrintSpooler::printPdfFile(QStringLiteral("Office"), QString(), QString(), true));
        QVERIFY(!PrintSpooler::printPdfFile(QStringLiteral("Office"), QString(), m_dir.filePath("missing.pdf"), true));
        QVERIFY(m_backend->submissions().isEmpty());
    }

    void deleteFlagRemovesOnlyRegularFiles()
    {
        const QString folder = m_dir.filePath(QStringLiteral("a folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!PrintSpooler::printPdfFile(QStringLiteral("Office"), QString(), folder, true));
        QVERIFY(QFileInfo(folder).isDir());

        const QString target = file(PDF);
        const QString link = m_dir.filePath(QStringLiteral("link.pdf"));
        QVERIFY(QFile::link(target, link));
        PrintSpooler::printPdfFile(QStringLiteral("Office"), QString(), link, true);
        // isSymLink() looks at the link itself, while exists() follows it to the target, so the
        // two checks cover both files.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(target));

        const QString xpsLink = m_dir.filePath(QStringLiteral("link.xps"));
        QVERIFY(QFile::link(file(XPS, QStringLiteral(".xps")), xpsLink));
        QVERIFY(!PrintSpooler::printXpsFile(QString(), QString(), xpsLink, true));
        QVERIFY(QFileInfo(xpsLink).isSymLink());
    }

    void openXps_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opener");
        QTest::addColumn<bool>("opened");
        QTest::newRow("accepted") << XPS << true << true;
        // With no handler registered the request goes on to the platform, and this row expects
        // that to be turned down.
        QTest::newRow("no application takes it") << XPS << false << false;
        QTest::newRow("not a ZIP package") << PDF << true << false;
    }
    void openXps()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opener);
        QFETCH(bool, opened);
        OpenRecorder recorder;
        if (opener)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        // Both flag values run for each row. A file that was not opened goes with true and stays
        // with false.
        for (const bool deleteFile : {true, false}) {
            const QString path = file(content, QStringLiteral(".xps"));
            QCOMPARE(PrintSpooler::printXpsFile(QStringLiteral("Office"), QStringLiteral("job"), path, deleteFile),
                     opened);
            // An accepted file stays for the application that opens it.
            QCOMPARE(QFileInfo::exists(path), opened || !deleteFile);
            if (opened)
                QCOMPARE(recorder.opened().last(), QUrl::fromLocalFile(path));
        }
        // One request for each pass of the loop, or none when the file was refused or nobody was
        // listening.
        QCOMPARE(recorder.opened().size(), opened ? 2 : 0);
        QVERIFY(!PrintSpooler::printXpsFile(QString(), QString(), QString(), true));
    }

    // printXpsFile2() returns false and keeps the file even with the delete flag set, unlike
    // printXpsFile(), which removes a file it could not hand over.
    void placeholderDoesNothing()
    {
        const QString path = file(XPS, QStringLiteral(".xps"));
        QVERIFY(!PrintSpooler::printXpsFile2(QStringLiteral("Office"), QStringLiteral("job"), path, true));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(m_backend->submissions().isEmpty());
    }

    void asynchronousCalls()
    {
        PrintSpooler spooler;
        spooler.init();
        const QString first = file(PDF);
        const QString second = file(PDF);
        PrintSpooler::printPdfFileAsync(QString(), QStringLiteral("Remote Printer Job"), first, true);
        PrintSpooler::printPdfFileAsync(QStringLiteral("Lab Printer"), QStringLiteral("Remote Printer Job"), second,
                                        false);
        QTRY_COMPARE(m_backend->submissions().size(), 2);
        // The two jobs may arrive in either order, so each is labelled by its path and the labels
        // are sorted before the comparison.
        QStringList printers;
        for (const auto& submitted : m_backend->submissions())
            printers << (submitted.filePath == first ? "first:" : "second:") + submitted.printerId;
        printers.sort();
        QCOMPARE(printers, QStringList({"first:Office", "second:Lab Printer"}));
        // The file is deleted after the submission, so the removal may still be on its way when
        // both submissions are in.
        QTRY_VERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second));

        OpenRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        const QString xps = file(XPS, QStringLiteral(".xps"));
        PrintSpooler::printXpsFileAsync(QString(), QStringLiteral("job"), xps, true);
        QTRY_COMPARE(recorder.opened().size(), 1);
        QCOMPARE(recorder.opened().first(), QUrl::fromLocalFile(xps));
        // A deletion would come after the opening. Checking before the pool is idle could pass too
        // early.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(QFileInfo::exists(xps));
        spooler.shutdown();
    }
};

KV_TEST_MAIN_GUI(TestPrintSpooler)
#include "tst_printspooler.moc"

// The console works on a device's folder through a whole remote-file session:
// RemotingClient, the session, prosody, FakeHost, and on the device side the
// real command handler over a LocalFileSysProvider (HostFileService).
#include "remote/filesys/RemoteFileSysProvider.h"
#include "remote/tests/support/FileSession.h"
#include "remote/tests/support/ResultRecorder.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QDirIterator>
#include <QtTest>

using namespace remote;
using namespace remote::proto;
using namespace remote::filesys;
using testsupport::FakeHost;
using testsupport::FileSession;
using testsupport::HostFileService;
using testsupport::ResultRecorder;

namespace {

// Upper limit for one wait, in milliseconds. The QTRY macros return as soon as their condition
// holds, so a large value costs time only when something fails.
const int kWaitMs = 15000;

// Every entry below a folder, to tell that nothing changed.
QStringList treeOf(const QString& root)
{
    QStringList entries;
    // Without the Hidden filter .profile would be missed. The result holds paths only, so a change
    // inside a file would not show.
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        entries << walk.next();
    // QDirIterator promises no order, so two walks can be compared only after sorting.
    entries.sort();
    return entries;
}

// Keeps the order of the listing, so comparing the names checks the sorting as well.
QStringList namesOf(const FileList& list)
{
    QStringList names;
    for (const File& file : list)
        names << file.name;
    return names;
}

} // namespace

// One server runs for the whole class, while init opens a new session and fills a device folder
// for each test. m_device and m_host point into m_session without owning it and are valid until
// cleanup resets it. Most tests send requests through m_files on the console side and then look at
// the device's folder for the effect.
class TestFileSysSession : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    std::unique_ptr<FileSession> m_session;
    HostFileService* m_device = nullptr;
    FakeHost* m_host = nullptr;
    std::shared_ptr<FileSysProvider> m_files;

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase keeps Qt Test from running the test functions, so a
        // machine without the server stops here and not in a timeout.
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        for (const char* user : {"console", "agent"})
            QVERIFY(m_server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user)));
    }

    void init()
    {
        m_session = std::make_unique<FileSession>(m_server, std::initializer_list<DescriptionType>{
                                                                DESCRIPTION_LIST, DESCRIPTION_CONTROL,
                                                                DESCRIPTION_DOWNLOAD});
        QVERIFY2(m_session->open(kWaitMs), qPrintable(m_session->lastError()));
        m_device = &m_session->device();
        m_host = &m_session->host();
        // The tests count on these entries: a hidden file of 6 bytes, a plain file of 5 and a
        // folder with one file in it.
        QVERIFY(m_device->writeFile(".profile", "hidden"));
        QVERIFY(m_device->writeFile("report.txt", "12345"));
        QVERIFY(m_device->writeFile("Photos/cat.jpg", "jpg"));
        m_files = m_session->files();
        // The deletion test later uses static_pointer_cast on m_files, which relies on the type
        // checked here.
        QVERIFY(std::dynamic_pointer_cast<RemoteFileSysProvider>(m_files));
    }

    void cleanup()
    {
        // The provider is released before the session it came from.
        m_files.reset();
        m_session.reset();
    }

    void consoleListsTheDeviceFolder()
    {
        FileListRequest request;
        request.path = m_device->root();
        request.count = 100;
        request.sortFlags = DEFAULT_SORT_FLAGS;
        auto listed = ResultRecorder<FileListResult>::make();
        m_files->fetchFilesEx(request, listed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(listed->count(), 1, kWaitMs);
        const auto& [listing, error] = listed->last();
        QCOMPARE(error.errorCode(), base::OK);
        // The folder comes first, then the files by name, the hidden one included.
        QCOMPARE(namesOf(listing.list), (QStringList{"Photos", ".profile", "report.txt"}));
        QCOMPARE(listing.total, 3u);
        // Files directly in the folder are added up; the 3 bytes of Photos/cat.jpg are not part of
        // the sum.
        QCOMPARE(listing.filesSize, qint64(6 + 5));
        // The reply carries the canonical path, which differs from root when the folder is reached
        // through a symbolic link.
        QCOMPARE(listing.path, QFileInfo(m_device->root()).canonicalFilePath());
        QVERIFY(listing.list[0].flags & File::FLAG_DIRECTORY);
        QVERIFY(listing.list[1].flags & File::FLAG_HIDDEN);
        QCOMPARE(listing.list[2].size, qint64(5));

        auto volumes = ResultRecorder<VolumeListResult>::make();
        m_files->fetchVolumes(volumes->callback());
        QTRY_COMPARE_WITH_TIMEOUT(volumes->count(), 1, kWaitMs);
        QVERIFY(!volumes->last().first.empty());
        // One request for the listing and one for the volumes; a repeated or split request would
        // raise the number.
        QCOMPARE(m_device->served(), 2);
    }

    void consoleCreatesRenamesAndErases()
    {
        auto made = ResultRecorder<FileOperationResult>::make();
        // Inbox does not exist yet, so this one request has to create both levels.
        m_files->makeDir(MakeDirRequest{m_device->path("Inbox/2024"), 0, File::PERMISSIONS_NOT_SET}, made->callback());
        QTRY_COMPARE_WITH_TIMEOUT(made->count(), 1, kWaitMs);
        QCOMPARE(made->last().second.errorCode(), base::OK);
        QVERIFY(made->last().first.isDir);
        QVERIFY(QFileInfo(m_device->path("Inbox/2024")).isDir());

        auto renamed = ResultRecorder<FileOperationResult>::make();
        m_files->rename(m_device->path("report.txt"), m_device->path("Inbox/report.txt"), false, renamed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(renamed->count(), 1, kWaitMs);
        QCOMPARE(renamed->last().second.errorCode(), base::OK);
        // The expected path is worked out after the answer, because canonicalFilePath is empty
        // until the file exists there.
        QCOMPARE(renamed->last().first.newPath, QFileInfo(m_device->path("Inbox/report.txt")).canonicalFilePath());
        // The target exists and the third argument is false, so the answer is error 9. The
        // recorder is reused, hence the count of 2.
        m_files->rename(m_device->path("Inbox/report.txt"), m_device->path("Photos/cat.jpg"), false,
                        renamed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(renamed->count(), 2, kWaitMs);
        QCOMPARE(int(renamed->last().second.errorCode()), 9);

        auto erased = ResultRecorder<FileOperationResult>::make();
        // Inbox still holds 2024 and report.txt, so the folder has to go together with its
        // contents.
        m_files->erase(m_device->path("Inbox"), erased->callback());
        QTRY_COMPARE_WITH_TIMEOUT(erased->count(), 1, kWaitMs);
        QCOMPARE(erased->last().second.errorCode(), base::OK);
        QVERIFY(erased->last().first.isDir);
        QVERIFY(!QFileInfo::exists(m_device->path("Inbox")));
    }

    void deletionWaitsForTheConsolesDecision()
    {
        const QString token = QStringLiteral("erase-1");
        auto started = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        auto progress = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        // The missing path comes first, so the task stops on it before reaching Photos. The token
        // ties the later adjust call to this task.
        m_files->eraseMultiple({token, {m_device->path("missing"), m_device->path("Photos")}}, started->callback(),
                               progress->callback());
        QTRY_COMPARE_WITH_TIMEOUT(started->count(), 1, kWaitMs);
        QCOMPARE(int(started->last().first.progressStage), 3);
        QCOMPARE(started->last().first.token, token);

        // Every report of the device's task is pushed to the console.
        QTRY_COMPARE_WITH_TIMEOUT(progress->count(), 2, kWaitMs);
        // The second report carries the failure. Its stage is still 3, as at the start: one failed
        // item does not end the task, which waits for a decision.
        const auto& [failed, failure] = progress->results[1];
        QCOMPARE(int(failed.progressStage), 3);
        QCOMPARE(failed.current.path, m_device->path("missing"));
        QCOMPARE(failure.errorCode(), base::FAIL);

        m_files->eraseMultipleAdjust(token, QJsonObject{{"action", "skip"}, {"remember", false}});
        QTRY_COMPARE_WITH_TIMEOUT(progress->count(), 3, kWaitMs);
        const MultipleItemsEraseResponse& done = progress->last().first;
        // After the skip the next report is the final one. It lists both items in the order of the
        // request, and the skipped one keeps its error although the task went on to delete Photos.
        QCOMPARE(int(done.progressStage), 6);
        QCOMPARE(done.items.size(), 2);
        QCOMPARE(done.items[0].path, m_device->path("missing"));
        QCOMPARE(done.items[0].error.errorCode(), base::FAIL);
        QCOMPARE(done.items[1].path, m_device->path("Photos"));
        QCOMPARE(done.items[1].error.errorCode(), base::OK);
        QVERIFY(!QFileInfo::exists(m_device->path("Photos")));
        // The provider holds a progress callback while an erasure runs; none may remain after the
        // final report.
        QCOMPARE(std::static_pointer_cast<RemoteFileSysProvider>(m_files)->pendingEraseCallbacks(), 0);
    }

    void theDeviceCannotListTheConsole()
    {
        // Shared with the callbacks, since an answer may arrive after a failed wait has already
        // left this function; a captured reference would then dangle.
        auto answers = std::make_shared<QList<QJsonObject>>();
        m_host->pushData(QJsonObject{{"cmd", "file-list"}, {"query", QJsonObject{{"path", "/"}}}},
                         [answers](const QJsonObject& answer) { answers->append(answer); });
        m_host->pushData(QJsonObject{{"cmd", "file-erase"}, {"query", QJsonObject{{"path", "/tmp"}}}},
                         [answers](const QJsonObject& answer) { answers->append(answer); });
        QTRY_COMPARE_WITH_TIMEOUT(answers->size(), 2, kWaitMs);
        for (const QJsonObject& answer : qAsConst(*answers)) {
            // The whole error object is compared, and no reply may come with it, so a refusal
            // carries no data.
            QCOMPARE(answer.value("error").toObject(),
                     (QJsonObject{{"error", 3006}, {"text", "Data request is not permitted"}, {"code", 0}}));
            QVERIFY(!answer.contains("reply"));
        }
        QCOMPARE(answers->at(0).value("cmd").toString(), QStringLiteral("file-list"));
    }

    void malformedPathsAreRefusedAndTouchNothing()
    {
        const QStringList before = treeOf(m_device->root());
        // A C string ends at the NUL, so a system call given this path would act on report.txt,
        // which exists. The path has to be refused before it gets that far.
        const QString withNul = m_device->path("report.txt") + QChar(0) + QStringLiteral("/x");
        // One more than the 255 bytes that common file systems allow for a name.
        const QString longName = m_device->path(QString(256, QLatin1Char('n')));
        QString longPath = m_device->root();
        // Each part is 200 letters, short enough for a name, so only the total length is at fault.
        // It is measured in UTF-8 bytes, and Linux sets PATH_MAX to 4096.
        while (longPath.toUtf8().size() <= 4096)
            longPath += QStringLiteral("/") + QString(200, QLatin1Char('d'));

        // One recorder per call: the device answers in the order it finishes.
        QList<std::pair<std::shared_ptr<ResultRecorder<FileListResult>>, int>> listings;
        QList<std::pair<std::shared_ptr<ResultRecorder<FileOperationResult>>, int>> operations;
        // Stores a new recorder with the code it should end with and returns its callback, so each
        // call below states its own expectation.
        const auto listing = [&](int expected) {
            listings.append({ResultRecorder<FileListResult>::make(), expected});
            return listings.last().first->callback();
        };
        const auto operation = [&](int expected) {
            operations.append({ResultRecorder<FileOperationResult>::make(), expected});
            return operations.last().first->callback();
        };
        // An empty path gives 3, a relative one or one with a NUL 1013, and one that is too long
        // 1003.
        m_files->fetchFiles(QString(), listing(3));
        m_files->fetchFiles(QStringLiteral("Photos"), listing(1013));
        m_files->erase(withNul, operation(1013));
        m_files->erase(QStringLiteral("report.txt"), operation(1013));
        m_files->makeDir(MakeDirRequest{longName, 0, 0}, operation(1003));
        m_files->makeDir(MakeDirRequest{longPath, 0, 0}, operation(1003));
        // The source exists, so the target alone causes the refusal.
        m_files->rename(m_device->path("report.txt"), withNul, true, operation(1013));
        for (const auto& [recorder, expected] : qAsConst(listings)) {
            QTRY_COMPARE_WITH_TIMEOUT(recorder->count(), 1, kWaitMs);
            QCOMPARE(int(recorder->last().second.errorCode()), expected);
        }
        for (const auto& [recorder, expected] : qAsConst(operations)) {
            QTRY_COMPARE_WITH_TIMEOUT(recorder->count(), 1, kWaitMs);
            QCOMPARE(int(recorder->last().second.errorCode()), expected);
        }
        // Compared after the last answer, when no request is left that could still change the
        // folder.
        QCOMPARE(treeOf(m_device->root()), before);
    }
};

KV_TEST_MAIN_CORE(TestFileSysSession)
#include "tst_filesyssession.moc"

/*
 * Exercises a LocalFileSysProvider on real temporary folders: paged listings and their cache,
 * single operations, refused transfers, deletions of several items, and the same operations bound
 * to one root folder. Requests take callbacks, which ResultRecorder supplies. Where it matters, a
 * test reads the recorder right after the call, to tell an answer given inside the call from one
 * that needs a later turn of the event loop, and then waits with a timeout. The folder "five" is
 * built once and shared, so a test that changes it has to put it back. The provider, and with it
 * its cache and tasks, is new for each test and data row.
 */
#include "remote/filesys/FileListing.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/RecentFolders.h"
#include "remote/tests/support/FileSystemConditions.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "testsupport/FolderContents.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace remote;
using namespace remote::filesys;
using testsupport::ResultRecorder;

namespace {

// The longest a single wait may last, not a delay: the QTRY macros go on as soon as their
// condition holds, so a generous value costs time only when a test fails.
const int kWaitMs = 10000;

// A count of 0 sets no limit: with offset 0 it brings the whole listing. The refresh,
// clearAfterFetching and token fields keep their defaults, and tests that need them set them on
// the returned request.
FileListRequest page(const QString& path, quint32 offset, quint32 count)
{
    FileListRequest request;
    request.path = path;
    request.offset = offset;
    request.count = count;
    request.sortFlags = DEFAULT_SORT_FLAGS;
    return request;
}

// WriteOnly creates the file, or empties one that is there. The parent folder has to exist
// already, unlike with write() below.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

bool write(const QString& path, const QByteArray& content)
{
    // The result is not looked at here: without the parent folder the open below fails, and the
    // caller gets false from that.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed write returns -1 and a short one less than the size, so the comparison turns both
    // into false.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// An entry as it stands, a link included.
bool isThere(const QString& path)
{
    // QFileInfo::exists follows links, so a link whose target is gone would count as missing;
    // isSymLink looks at the entry itself and catches that case.
    return QFileInfo(path).isSymLink() || QFileInfo::exists(path);
}

} // namespace

class TestLocalFileSys : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Made in init() and dropped in cleanup(), so no cached listing, walk bound or held token
    // passes from one test to the next.
    std::shared_ptr<LocalFileSysProvider> m_provider;

    QString at(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }

    // Five entries in the folder "five".
    QString five() const { return at("five"); }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(five()));
        for (const char* name : {"a", "b", "c", "d"})
            QVERIFY(touch(QDir(five()).filePath(name)));
        // With the four files above this makes five entries, the total that the listing tests
        // expect.
        QVERIFY(QDir().mkdir(QDir(five()).filePath("sub")));
    }

    void init() { m_provider = std::make_shared<LocalFileSysProvider>(); }
    void cleanup() { m_provider.reset(); }

    void pagesOfAListing_data()
    {
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<quint32>("count");
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("names");
        // "sub" leads although its name sorts after the others: the default sort flags put folders
        // before files.
        QTest::newRow("all") << 0u << 0u << 0 << QStringList{"sub", "a", "b", "c", "d"};
        // Offset 3 passes over sub, a and b. Two of the ten entries asked for are left, and a
        // short page is no error.
        QTest::newRow("tail") << 3u << 10u << 0 << QStringList{"c", "d"};
        // The valid offsets are 0 to 4, so an offset equal to the total of 5 is the first one
        // refused.
        QTest::newRow("past the end") << 5u << 1u << 3 << QStringList{};
    }

    // Each row meets a new provider with an empty cache, so the request has to read the folder and
    // cannot be answered inside the call.
    void pagesOfAListing()
    {
        QFETCH(quint32, offset);
        QFETCH(quint32, count);
        QFETCH(int, error);
        QFETCH(QStringList, names);
        auto answers = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(page(five(), offset, count), answers->callback());
        // A miss is answered on a later turn, on this thread.
        QCOMPARE(answers->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 1, kWaitMs);
        const auto& [response, result] = answers->last();
        QCOMPARE(int(result.errorCode()), error);
        QStringList listed;
        for (const File& file : response.list)
            listed << file.name;
        QCOMPARE(listed, names);
        if (error != 0) {
            // A refused page carries nothing: the response equals a default-constructed one,
            // without even the path or the total filled in.
            QCOMPARE(result.text(), QStringLiteral("INVALID_ARG"));
            QVERIFY(response == FileListResponse());
            return;
        }
        // The total counts the whole folder, not the page: the "tail" row brings two names and
        // still reports 5.
        QCOMPARE(response.total, 5u);
        QCOMPARE(response.offset, offset);
        // This echoes the request rather than counting what was delivered: "tail" reports 10 and
        // "all" reports 0.
        QCOMPARE(response.requestedCount, count);
        QCOMPARE(response.path, QFileInfo(five()).canonicalFilePath());
    }

    // The first request asks for two entries only, yet the whole listing is cached by it: the next
    // page needs no second look at the disk. A request with refresh set passes over that cache.
    void laterPagesComeFromTheCacheInsideTheCall()
    {
        auto first = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(page(five(), 0, 2), first->callback());
        QTRY_COMPARE_WITH_TIMEOUT(first->count(), 1, kWaitMs);

        // The listing changes on disk; the cached pages do not.
        QVERIFY(touch(QDir(five()).filePath("e")));
        auto second = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(page(five(), 2, 2), second->callback());
        // The event loop has not turned since the call, so a count of 1 means that the answer was
        // given before fetchFilesEx returned.
        QCOMPARE(second->count(), 1);
        // The folder now holds six entries; 5 shows that the page comes from the stored listing.
        QCOMPARE(second->last().first.total, 5u);
        QCOMPARE(second->last().first.requestedCount, 2u);
        QCOMPARE(second->last().first.offset, 2u);
        // Offset 2 in sub, a, b, c, d is "b", so the cached pages keep the order of the first
        // listing.
        QCOMPARE(second->last().first.list.front().name, QStringLiteral("b"));
        QCOMPARE(second->last().first.caseSensitive, first->last().first.caseSensitive);

        FileListRequest refresh = page(five(), 0, 0);
        refresh.refresh = true;
        auto fresh = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(refresh, fresh->callback());
        // Although the folder is cached, a refresh lists it again and therefore answers on a later
        // turn, as a miss does.
        QCOMPARE(fresh->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(fresh->count(), 1, kWaitMs);
        QCOMPARE(fresh->last().first.total, 6u);
        // Puts the shared folder back to five entries, which the other tests count on.
        QVERIFY(QFile::remove(QDir(five()).filePath("e")));
    }

    // The count right after a call tells where the answer comes from: 0 when the folder has to be
    // listed, 1 when it was cached. The four requests run in this order: a miss that stores
    // nothing, a miss that stores, a hit that removes, and a miss again.
    void clearAfterFetchingKeepsTheListingOut()
    {
        FileListRequest once = page(five(), 0, 0);
        once.clearAfterFetching = true;
        auto miss = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(once, miss->callback());
        QTRY_COMPARE_WITH_TIMEOUT(miss->count(), 1, kWaitMs);
        QCOMPARE(miss->last().first.total, 5u);
        // Nothing was stored: the next request lists again.
        auto again = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(page(five(), 0, 0), again->callback());
        QCOMPARE(again->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(again->count(), 1, kWaitMs);
        // Now it is cached: a clearing request is answered from it and removes it.
        auto hit = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(once, hit->callback());
        QCOMPARE(hit->count(), 1);
        auto after = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(page(five(), 0, 0), after->callback());
        // Without the removal by the hit before it, this request would have been answered inside
        // the call and the count would be 1.
        QCOMPARE(after->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(after->count(), 1, kWaitMs);
    }

    // The same folder is asked for without a token and then with one. The listing stored by the
    // first request does not serve the second, while a repeat with the same token is a hit.
    void tokensHaveTheirOwnCache()
    {
        auto plain = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(page(five(), 0, 0), plain->callback());
        QTRY_COMPARE_WITH_TIMEOUT(plain->count(), 1, kWaitMs);
        FileListRequest withToken = page(five(), 0, 0);
        withToken.token = QStringLiteral("transfer-7");
        auto tokened = ResultRecorder<FileListResult>::make();
        m_provider->fetchFilesEx(withToken, tokened->callback());
        QCOMPARE(tokened->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tokened->count(), 1, kWaitMs);
        m_provider->fetchFilesEx(withToken, tokened->callback());
        // The recorder is the one used for the previous request, so 2 is one waited answer plus
        // one given inside this call.
        QCOMPARE(tokened->count(), 2);
    }

    // Four unrelated operations are started in one turn, so their answers may come in any order:
    // the sum of the counts has to be 0 before the event loop turns and 4 at the end. The rename
    // and the erase after them build on one another and are waited for one by one.
    void shortOperationsAnswerAfterReturning()
    {
        auto missing = ResultRecorder<FileListResult>::make();
        m_provider->fetchFiles(at("missing"), missing->callback());
        auto volumes = ResultRecorder<VolumeListResult>::make();
        m_provider->fetchVolumes(volumes->callback());
        auto canonical = ResultRecorder<PathResult>::make();
        // The path leaves "five", comes back and passes a dot, so its canonical form is simply the
        // file "a" in that folder.
        m_provider->canonicalizePath(five() + "/../five/./a", canonical->callback());
        auto made = ResultRecorder<FileOperationResult>::make();
        // The parent "made" does not exist either; both levels have to be made by this one
        // request.
        m_provider->makeDir(MakeDirRequest{at("made/deep"), File::FLAG_DIRECTORY, File::PERMISSIONS_NOT_SET},
                            made->callback());
        QCOMPARE(missing->count() + volumes->count() + canonical->count() + made->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(missing->count() + volumes->count() + canonical->count() + made->count(), 4,
                                  kWaitMs);
        QCOMPARE(missing->last().second.errorCode(), base::NOT_FOUND);
        QVERIFY(!volumes->last().first.empty());
        QCOMPARE(canonical->last().first, QDir(five()).filePath("a"));
        QCOMPARE(made->last().second.errorCode(), base::OK);

        auto renamed = ResultRecorder<FileOperationResult>::make();
        // This needs the folder from makeDir, so it may start only once that answer is in. "deep"
        // moves along with its parent.
        m_provider->rename(at("made"), at("moved"), false, renamed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(renamed->count(), 1, kWaitMs);
        QCOMPARE(renamed->last().first.newPath, at("moved"));
        auto erased = ResultRecorder<FileOperationResult>::make();
        // "moved" still holds "deep", so the erase has to take a folder with its contents.
        m_provider->erase(at("moved"), erased->callback());
        QTRY_COMPARE_WITH_TIMEOUT(erased->count(), 1, kWaitMs);
        QCOMPARE(erased->last().second.errorCode(), base::OK);
        QVERIFY(!QFile::exists(at("moved")));
        // No callback: nothing happens at all.
        m_provider->erase(QDir(five()).filePath("a"), nullptr);
        // That something does not happen cannot be waited for with a condition; the fixed pause
        // gives an erase time to show itself.
        QTest::qWait(50);
        QVERIFY(QFile::exists(QDir(five()).filePath("a")));
    }

    void transfersAreRefusedOnTheNextTurn()
    {
        // A transfer without a token is refused.
        FileTransferRequest request;
        // The file exists and the token stays empty, so the token alone is the ground for the
        // refusal.
        request.path = QDir(five()).filePath("a");
        auto upload = ResultRecorder<FileTransferResponseResult>::make();
        auto download = ResultRecorder<FileTransferResponseResult>::make();
        auto progress = ResultRecorder<FileTransferResponseResult>::make();
        // Both transfers report to one progress recorder, since neither may make any progress; its
        // count is checked to be 0 below.
        m_provider->upload(request, upload->callback(), progress->callback());
        m_provider->download(request, download->callback(), progress->callback());
        QCOMPARE(upload->count() + download->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(upload->count() + download->count(), 2, kWaitMs);
        QCOMPARE(upload->last().second.errorCode(), base::INVALID_ARG);
        QCOMPARE(upload->last().second.text(), QStringLiteral("Invalid token"));
        QCOMPARE(download->last().second.errorCode(), base::INVALID_ARG);
        QCOMPARE(progress->count(), 0);

        // A refusal pending when the provider goes reaches nobody.
        auto late = ResultRecorder<FileTransferResponseResult>::make();
        m_provider->upload(request, late->callback(), nullptr);
        // The event loop has not turned since the upload call, so its answer is still pending
        // here. The reset in cleanup() then meets an empty pointer and does nothing.
        m_provider.reset();
        QTest::qWait(50);
        QCOMPARE(late->count(), 0);
    }

    // Controls that name an unknown token must do no harm. Only the status request answers, and it
    // does so inside the call; a cancel that finds no task leaves its callback uncalled.
    void transferControlsFindNoTask()
    {
        auto status = ResultRecorder<FileTransferResponseResult>::make();
        m_provider->transferStatus("nobody", status->callback());
        QCOMPARE(status->count(), 1);
        // The token asked for comes back also when no task holds it, so the caller can match the
        // answer to its request.
        QCOMPARE(status->last().first.token, QStringLiteral("nobody"));
        QCOMPARE(status->last().second.errorCode(), base::NOT_FOUND);
        QCOMPARE(status->last().second.text(), QStringLiteral("NOT_FOUND"));
        auto cancel = ResultRecorder<FileTransferResponseResult>::make();
        m_provider->transferCancel("nobody", cancel->callback());
        m_provider->transferPause(FileTransferPauseRequest{"nobody"});
        m_provider->transferResume(FileTransferResumeRequest{"nobody", "http://relay", 10});
        m_provider->transferAdjust({FileTransferResponse(), base::Error()});
        m_provider->eraseMultipleCancel("nobody");
        m_provider->eraseMultipleAdjust("nobody", QJsonObject{{"action", "skip"}});
        m_provider->freezeProvider();
        QTest::qWait(20);
        QCOMPARE(cancel->count(), 0);
    }

    // Checks who may start a deletion: one runs at a time, and a token must be neither empty nor
    // held already. The first three requests are made without a turn of the event loop between
    // them, so the first deletion still counts as running when the others come in.
    void deletionAdmission()
    {
        // The test keeps its own pointer to the peer, because it reads the notices the peer
        // collected later on.
        auto peer = std::make_shared<testsupport::ScriptedFileSysProvider>();
        m_provider->setPeer(peer);
        QVERIFY(QDir().mkpath(at("doomed")));
        auto first = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        auto firstProgress = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        m_provider->eraseMultiple({"del-1", {at("doomed")}}, first->callback(), firstProgress->callback());

        auto second = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        m_provider->eraseMultiple({"del-2", {at("doomed")}}, second->callback(), nullptr);
        auto noToken = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        // Both grounds for a refusal hold here, the missing token and the running deletion. The
        // answer expected is the one about the token.
        m_provider->eraseMultiple({QString(), {at("doomed")}}, noToken->callback(), nullptr);
        QCOMPARE(second->count() + noToken->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(second->count(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(noToken->count(), 1, kWaitMs);
        QCOMPARE(second->last().second.errorCode(), base::FAIL);
        QCOMPARE(second->last().second.text(), QStringLiteral("No more simultaneous erase tasks can be run"));
        QCOMPARE(noToken->last().second.errorCode(), base::INVALID_ARG);
        QCOMPARE(noToken->last().second.text(), QStringLiteral("Invalid token"));

        // The first runs to its end: result once, every report to the peer and the caller.
        QTRY_COMPARE_WITH_TIMEOUT(firstProgress->count(), 2, kWaitMs);
        QCOMPARE(first->count(), 1);
        // The result callback gets only the opening report, with stage 3. The progress callback
        // gets that one and the closing one with stage 6, hence the counts 1 and 2.
        QCOMPARE(int(first->last().first.progressStage), 3);
        QCOMPARE(int(firstProgress->last().first.progressStage), 6);
        QCOMPARE(peer->eraseNotices.size(), 2);
        QCOMPARE(peer->eraseNotices.last().first.token, QStringLiteral("del-1"));
        QVERIFY(!QFile::exists(at("doomed")));

        // An ended deletion still holds its token.
        auto reused = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        m_provider->eraseMultiple({"del-1", {}}, reused->callback(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(reused->count(), 1, kWaitMs);
        QCOMPARE(reused->last().second.text(), QStringLiteral("Invalid token"));
        // With the first ended, another may run.
        auto third = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        // An empty list of paths is accepted, so admission can be checked without anything to
        // delete.
        m_provider->eraseMultiple({"del-3", {}}, third->callback(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(third->count(), 1, kWaitMs);
        QCOMPARE(third->last().second.errorCode(), base::OK);
    }

    // A host's provider, bound to its shared folder: the operations on
    // entries reach them only through the folder's own folders, never
    // through a link, and keep their answers inside it. "out" is a link to
    // the outside, "sub/in" and "sub/out" links to a file inside and outside.
    void boundOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("overwrite");
        // The error code the answer must carry. It is 0 for success; the refusals at the bound
        // share the constant below.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("present"); // afterwards, in the shared folder
        QTest::addColumn<QStringList>("absent");
        const int outside = base::ACCESS_DENIED;
        // Rows that reach for the outside list nothing that must stay there: boundOperations()
        // compares the whole outside folder with its state before, for each row.
        QTest::newRow("erase through a link") << "erase" << "out/secret" << "" << false << outside << QStringList()
                                              << QStringList();
        QTest::newRow("erase a folder through a link")
            << "erase" << "out/d" << "" << false << outside << QStringList() << QStringList();
        QTest::newRow("rename out through a link")
            << "rename" << "out/secret" << "moved" << false << outside << QStringList() << QStringList{"moved"};
        // The source lies inside and replacing is allowed, so the link in the target path alone
        // causes the refusal. The source has to stay.
        QTest::newRow("rename in through a link")
            << "rename" << "a.txt" << "out/a.txt" << true << outside << QStringList{"a.txt"} << QStringList();
        QTest::newRow("make a folder through a link")
            << "mkdir" << "out/n" << "" << false << outside << QStringList() << QStringList();
        // Neither "n" nor "m" exists, so a walk that made missing folders as it went would create
        // "n" outside. It has to stop at "out".
        QTest::newRow("make folders below a link")
            << "mkdir" << "out/d/n/m" << "" << false << outside << QStringList() << QStringList();
        QTest::newRow("delete several through a link")
            << "erase several" << "out/secret" << "" << false << outside << QStringList() << QStringList();

        // A link in the last place of the path is the entry asked for, not a way through: the link
        // goes and its target stays.
        QTest::newRow("erase the link itself") << "erase" << "out" << "" << false << 0 << QStringList()
                                               << QStringList{"out"};
        // "sub" holds a link to b.txt and one to the file outside. Both links go with the folder,
        // while b.txt and the outside file remain.
        QTest::newRow("erase a folder with links in it")
            << "erase" << "sub" << "" << false << 0 << QStringList{"b.txt"} << QStringList{"sub"};
        QTest::newRow("erase a missing item") << "erase" << "missing" << "" << false << 1000 << QStringList()
                                              << QStringList();
        QTest::newRow("rename a link") << "rename" << "out" << "out2" << false << 0 << QStringList{"out2"}
                                       << QStringList{"out"};
        // Without overwrite the answer is 9, and both files are left in place.
        QTest::newRow("rename onto a file") << "rename" << "a.txt" << "b.txt" << false << 9
                                            << QStringList{"a.txt", "b.txt"} << QStringList();
        QTest::newRow("rename onto a file, replacing it")
            << "rename" << "a.txt" << "b.txt" << true << 0 << QStringList{"b.txt"} << QStringList{"a.txt"};
        // Overwrite lets a file replace a file, but not a folder: the answer is 1013, and the
        // folder keeps its contents.
        QTest::newRow("rename a file onto a folder")
            << "rename" << "a.txt" << "other" << true << 1013 << QStringList{"a.txt", "other/y"} << QStringList();
        // The target is replaced, not merged: x and the link "in" arrive with the renamed folder,
        // and the former "other/y" is gone.
        QTest::newRow("rename a folder over a folder")
            << "rename" << "sub" << "other" << true << 0 << QStringList{"other/x", "other/in"}
            << QStringList{"sub", "other/y"};
        QTest::newRow("rename a missing item") << "rename" << "missing" << "z" << false << 1000 << QStringList()
                                               << QStringList{"z"};
        // An existing folder is answered with 9 and keeps its contents. A file standing in the
        // way, as in the next row, gives 1 instead.
        QTest::newRow("make an existing folder") << "mkdir" << "sub" << "" << false << 9 << QStringList{"sub/x"}
                                                 << QStringList();
        QTest::newRow("make a folder where a file is")
            << "mkdir" << "a.txt" << "" << false << 1 << QStringList{"a.txt"} << QStringList();
        QTest::newRow("make folders") << "mkdir" << "new/deeper" << "" << false << 0 << QStringList{"new/deeper"}
                                      << QStringList();
    }

    // Each row gets a new shared folder and a new outside folder, joined by links. The outside is
    // recorded before the operation and compared at the end, also for the operations that succeed.
    void boundOperations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, overwrite);
        QFETCH(int, code);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir outside;
        QTemporaryDir folder;
        // A temporary path may itself run through a link. Resolving it once gives the bound, the
        // requests and the expected answers the same spelling.
        const QString root = QDir(folder.path()).canonicalPath();
        QVERIFY(write(outside.filePath("secret"), "secret") && write(outside.filePath("d/e"), "e"));
        QVERIFY(write(root + "/a.txt", "a") && write(root + "/b.txt", "b") && write(root + "/sub/x", "x")
                && write(root + "/other/y", "y"));
        QVERIFY(QFile::link(root + "/b.txt", root + "/sub/in"));
        QVERIFY(QFile::link(outside.filePath("secret"), root + "/sub/out"));
        QVERIFY(QFile::link(outside.path(), root + "/out"));
        const QStringList outsideBefore = testsupport::folderContents(outside.path());
        m_provider->setWalkBound(root);

        base::Error error(base::FAIL, QStringLiteral("no answer"));
        FileOperationResponse response;
        if (operation == "erase several") {
            auto reports = ResultRecorder<MultipleItemsEraseResponseResult>::make();
            m_provider->eraseMultiple({"bound", {root + '/' + first}}, nullptr, reports->callback());
            // The first report only announces the start; the failure comes with the second, so the
            // wait is for more than one.
            QTRY_VERIFY_WITH_TIMEOUT(reports->count() > 1, kWaitMs);
            error = reports->last().second;
            // A deletion that met a failure waits for a decision. The cancel ends it instead of
            // leaving it waiting.
            m_provider->eraseMultipleCancel("bound");
        } else {
            auto answer = ResultRecorder<FileOperationResult>::make();
            if (operation == "erase")
                m_provider->erase(root + '/' + first, answer->callback());
            else if (operation == "rename")
                m_provider->rename(root + '/' + first, root + '/' + second, overwrite, answer->callback());
            else
                m_provider->makeDir(MakeDirRequest{root + '/' + first}, answer->callback());
            QTRY_COMPARE_WITH_TIMEOUT(answer->count(), 1, kWaitMs);
            error = answer->last().second;
            response = answer->last().first;
        }
        QVERIFY2(int(error.errorCode()) == code, qPrintable(QString::number(error.errorCode()) + ' ' + error.text()));
        if (code == base::ACCESS_DENIED)
            QCOMPARE(error.text(), QStringLiteral("Path is outside the shared folder"));
        // An answer of 9 names the path as a success does, so both are checked.
        if (code == 0 || code == 9)
            QCOMPARE(response.path, root + '/' + first);
        if (code == 0 && operation == "rename")
            QCOMPARE(response.newPath, root + '/' + second);
        // isThere() counts a link as an entry, which the renamed link "out2" needs.
        for (const QString& path : present)
            QVERIFY2(isThere(root + '/' + path), qPrintable(path));
        for (const QString& path : absent)
            QVERIFY2(!isThere(root + '/' + path), qPrintable(path));
        QCOMPARE(testsupport::folderContents(outside.path()), outsideBefore);
    }

    // With deep placing each folder is made from the one made before; one
    // that was removed or moved meanwhile is not made into: the path is
    // walked again (a moved one once its name is checked again, within a
    // second).
    void deepPlacingFollowsTheFolderThatIsThere_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("removed") << false;
        QTest::newRow("moved aside") << true;
    }

    void deepPlacingFollowsTheFolderThatIsThere()
    {
        QFETCH(bool, moved);
        m_provider->setDeepPlacing(true);
        // Gives the error code, or -1 when no answer came in time. It uses qWaitFor because the
        // QTRY macros leave the function with a bare return, which does not fit one that returns a
        // value.
        const auto makeDir = [this](const QString& relative) {
            auto made = ResultRecorder<FileOperationResult>::make();
            m_provider->makeDir(MakeDirRequest{at(relative)}, made->callback());
            return QTest::qWaitFor([&] { return made->count() == 1; }, kWaitMs) ? int(made->last().second.errorCode())
                                                                                : -1;
        };
        // The rows share the temporary folder, so each works on a tree of its own name.
        const QString tree = moved ? "moved" : "removed";
        QCOMPARE(makeDir(tree + "/a"), 0);
        QCOMPARE(makeDir(tree + "/a/b"), 0);
        if (moved) {
            // The folders made before live on under the new name, so making "c" in the remembered
            // one would succeed in the wrong place. The last check of this test looks for exactly
            // that.
            QVERIFY(QDir().rename(at(tree), at(tree + ".aside")));
            // A remembered folder is used without checking its name for the time kTrusted; the 100
            // ms on top make sure that this time is over.
            QTest::qWait(int(RecentFolders::kTrusted.count()) + 100);
        } else {
            QVERIFY(QDir(at(tree)).removeRecursively());
        }
        // Only "c" is new to the request, but "a" and "b" are no longer under this name either, so
        // the three levels have to be made again.
        QCOMPARE(makeDir(tree + "/a/b/c"), 0);
        QVERIFY(QFileInfo(at(tree + "/a/b/c")).isDir());
        QVERIFY(!isThere(at(tree + ".aside/a/b/c")));
    }

    // A tree in the shared folder deeper than the process has descriptors
    // goes whole, by an erase and by a deletion of several items.
    void deepTreesEraseWhole_data()
    {
        QTest::addColumn<bool>("several");
        QTest::newRow("erase") << false;
        QTest::newRow("erase several") << true;
    }

    void deepTreesEraseWhole()
    {
        QFETCH(bool, several);
        const testsupport::MemoryFolder memory;
        // QDir takes an empty path for the current folder, and the tree would then be built there;
        // the test has to stop before that.
        QVERIFY(!memory.path().isEmpty());
        const QString root = QDir(memory.path()).canonicalPath();
        const QString deep = root + QStringLiteral("/deep");
        // The depth of 3000 is well above the limit of 1024 descriptors set below, so an erase
        // holding one open descriptor per level would run out on the way down.
        QCOMPARE(testsupport::makeDeepTree(deep, 3000).entries.size(), 6000);
        QVERIFY(write(root + QStringLiteral("/kept"), "k"));
        m_provider->setWalkBound(root);

        base::Error error(base::FAIL, QStringLiteral("no answer"));
        QStringList items;
        {
            // The limit lasts for this block only. The results are carried out of it in error and
            // items, and the checks after it run without the limit.
            const testsupport::DescriptorLimit limit(1024);
            QVERIFY(limit.isSet());
            if (several) {
                auto reports = ResultRecorder<MultipleItemsEraseResponseResult>::make();
                m_provider->eraseMultiple({"deep", {deep}}, nullptr, reports->callback());
                QTRY_VERIFY_WITH_TIMEOUT(reports->count() > 1, kWaitMs);
                error = reports->last().second;
                // An empty current path means that no item is left waiting at a failure.
                QCOMPARE(reports->last().first.current.path, QString());
                for (const ItemEraseResult& item : reports->last().first.items)
                    items << item.path + ':' + QString::number(item.error.errorCode());
                m_provider->eraseMultipleCancel("deep");
            } else {
                auto answer = ResultRecorder<FileOperationResult>::make();
                m_provider->erase(deep, answer->callback());
                QTRY_COMPARE_WITH_TIMEOUT(answer->count(), 1, kWaitMs);
                error = answer->last().second;
                // The answer still tells the path and that it was a folder, although the entry is
                // gone by then.
                QCOMPARE(answer->last().first.path, deep);
                QVERIFY(answer->last().first.isDir);
            }
        }
        QVERIFY2(error.errorCode() == base::OK, qPrintable(QString::number(error.errorCode()) + ' ' + error.text()));
        // There is one result for the one path asked for, none for the 6000 entries that went with
        // it.
        if (several)
            QCOMPARE(items, QStringList{deep + ":0"});
        QVERIFY(!isThere(deep));
        QVERIFY(isThere(root + QStringLiteral("/kept")));
    }

    // The impersonation is set before the request, and the listing must come out as usual. The
    // five entries rely on the earlier tests having left the shared folder as they found it.
    void workRunsUnderTheImpersonation()
    {
        m_provider->setImpersonation(proto::LoggedInUser);
        auto listed = ResultRecorder<FileListResult>::make();
        m_provider->fetchFiles(five(), listed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(listed->count(), 1, kWaitMs);
        QCOMPARE(listed->last().second.errorCode(), base::OK);
        QCOMPARE(int(listed->last().first.list.size()), 5);
        // fetchFiles takes no sort flags and reports 0, unlike fetchFilesEx with the requests from
        // page(), which name the default flags.
        QCOMPARE(listed->last().first.sortFlags, 0u);
    }
};

// The test class stands in a .cpp file, so the moc output has to be included after it; without
// that the Q_OBJECT class has no meta-object and the program does not link.
KV_TEST_MAIN_CORE(TestLocalFileSys)
#include "tst_localfilesys.moc"

/*
 * Tests deletions of several items: the order of removal, the reports, the decisions that answer a
 * failure, and what must survive. Most tests go through a LocalFileSysProvider, where a deletion
 * reports its start, then waits at a failure until it gets a skip, a retry or a cancel, and closes
 * with a final report of item results. The waiting is used on purpose: a missing path "X" put
 * first holds the deletion after its listing is made, so the test can change the disk before
 * letting it go on. Other tests run the task or the deleter directly on the test's thread, where
 * the outcome is there as soon as the call returns.
 */
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/MultipleItemsDeleter.h"
#include "remote/filesys/MultipleItemsDeleterTask.h"
#include "remote/tests/support/FileSystemConditions.h"
#include "remote/tests/support/ResultRecorder.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace remote;
using namespace remote::filesys;
using testsupport::ResultRecorder;
using Reports = ResultRecorder<MultipleItemsEraseResponseResult>;

namespace {

const int kWaitMs = 10000;

// Makes missing parent folders too. If that fails, the open fails as well, and the caller gets
// false.
bool write(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// The tests meet 3 while a deletion runs or waits at a failure, 6 when it has ended, and 7 after a
// cancel.
int stageOf(const MultipleItemsEraseResponseResult& report)
{
    return int(report.first.progressStage);
}

// "path:code" of each item result, in order.
QStringList outcomes(const QList<ItemEraseResult>& items, const QString& root)
{
    QStringList result;
    for (const ItemEraseResult& item : items)
        result << QDir(root).relativeFilePath(item.path) + ':' + QString::number(item.error.errorCode());
    return result;
}

// The permission bits in octal.
QString modeOf(const QString& path)
{
    struct stat info = {};
    // lstat looks at the entry itself, not at what a link leads to. The mask drops the file type
    // and keeps the permission bits, so a read-only file gives "444".
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? QString::number(info.st_mode & 07777, 8)
                                                                     : QStringLiteral("<missing>");
}

// A deleter of the paths run on this thread, up to its first failure or
// its end: the failed item's path, or empty when it finished.
QString runUntilAFailure(MultipleItemsDeleter& deleter)
{
    // The entries have to be listed before the removal starts. Nobody answers a failure here, so
    // startRemoving returns at the first one and leaves that item as the current one.
    deleter.prepareEntries();
    deleter.startRemoving();
    return deleter.currentItem().first;
}

} // namespace

class TestMultipleDeletion : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::shared_ptr<LocalFileSysProvider> m_provider;
    // Counts on through the tests, so each deletion gets a fresh token; the provider refuses one
    // that it has seen before, even after that deletion ended.
    int m_tokens = 0;

    QString at(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }

    // Starts a deletion of the paths below the folder; every report reaches
    // the returned recorder.
    std::shared_ptr<Reports> start(const QStringList& relative, QString* token = nullptr)
    {
        QStringList paths;
        for (const QString& path : relative)
            paths << at(path);
        return startRaw(paths, token);
    }

    // Takes the paths as they stand, so that empty and relative ones reach the provider unchanged.
    std::shared_ptr<Reports> startRaw(const QStringList& paths, QString* token)
    {
        const QString name = QStringLiteral("deletion-%1").arg(++m_tokens);
        if (token)
            *token = name;
        auto reports = Reports::make();
        // There is no result callback; the progress callback alone gets the opening report as well
        // as the later ones.
        m_provider->eraseMultiple({name, paths}, nullptr, reports->callback());
        return reports;
    }

    // Answers the failure a deletion is waiting at. With remember set, the answer also holds for
    // later failures, which are then not reported one by one.
    void decide(const QString& token, const QString& action, bool remember = false)
    {
        m_provider->eraseMultipleAdjust(token, QJsonObject{{"action", action}, {"remember", remember}});
    }

private slots:
    void init()
    {
        // Several tests check what is left in the folder, so each starts with an empty one. The
        // folder itself goes too and has to be made again.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        m_provider = std::make_shared<LocalFileSysProvider>();
    }

    void cleanup() { m_provider.reset(); }

    void foldersGoAfterTheirContents()
    {
        QVERIFY(write(at("A/f")));
        QVERIFY(QDir().mkpath(at("A/g")));
        QVERIFY(write(at("B")));
        const auto reports = start({"A", "B"});
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        QCOMPARE(stageOf(reports->results[0]), 3);
        // The opening report comes before any item is finished, so its list is empty.
        QCOMPARE(reports->results[0].first.items.size(), 0);
        const auto& [done, error] = reports->results[1];
        QCOMPARE(stageOf(reports->results[1]), 6);
        QCOMPARE(error.errorCode(), base::OK);
        // A folder removed with rmdir only once f and g were gone.
        QCOMPARE(outcomes(done.items, m_dir.path()), (QStringList{"A:0", "B:0"}));
        QVERIFY(done.items[0].isDir);
        QVERIFY(!done.items[1].isDir);
        // Hidden entries are counted too, so a leftover of that kind would fail the test.
        QVERIFY(QDir(m_dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // The file system alone sets the order of a listing, so the test reads it first. It then makes
    // the middle entry fail and looks at its neighbours: the one before must be gone and the one
    // after still there.
    void removalFollowsTheListingOrder()
    {
        for (const char* name : {"A/one", "A/two", "A/three"})
            QVERIFY(write(at(name)));
        QStringList order;
        QDirIterator entries(at("A"), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext())
            order << entries.next();
        QCOMPARE(order.size(), 3);
        // Waiting at the missing "X", the middle entry becomes one that a
        // file's removal cannot take.
        QString token;
        const auto reports = start({"X", "A"}, &token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        QVERIFY(QFile::remove(order[1]));
        // The deletion listed this entry as a file; now it is a folder with a file in it, so the
        // removal fails there.
        QVERIFY(write(order[1] + "/blocker"));
        decide(token, "skip");
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        QCOMPARE(reports->last().first.current.path, order[1]);
        QVERIFY(!QFileInfo::exists(order[0]));
        QVERIFY(QFileInfo::exists(order[2]));
        m_provider->eraseMultipleCancel(token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 4, kWaitMs);
        QCOMPARE(stageOf(reports->last()), 7);
        // "A" was not finished when the cancel came, so it has no result. "X" was skipped and
        // keeps its failure code 1.
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()), QStringList{"X:1"});
    }

    // An empty list is no error: it brings the same two reports, start and end, without item
    // results.
    void emptyListEndsAtOnce()
    {
        const auto reports = start({});
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        QCOMPARE(stageOf(reports->results[0]), 3);
        QCOMPARE(stageOf(reports->results[1]), 6);
        QVERIFY(reports->results[1].first.items.isEmpty());
    }

    void skipPassesOverAFailedItemAndItsFolder()
    {
        // "X" does not exist: it fails, and the deletion waits there while
        // A/f turns into a folder that a file's removal cannot take.
        QVERIFY(write(at("A/f")));
        QVERIFY(write(at("B")));
        QString token;
        const auto reports = start({"X", "A", "B"}, &token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        const auto& [failed, failure] = reports->results[1];
        // A failure does not change the stage. It shows in the current item's error and in the
        // error of the report as a whole.
        QCOMPARE(stageOf(reports->results[1]), 3);
        QCOMPARE(failed.current.path, at("X"));
        QCOMPARE(failed.current.error.errorCode(), base::FAIL);
        QCOMPARE(failure.errorCode(), base::FAIL);

        QVERIFY(QFile::remove(at("A/f")));
        QVERIFY(write(at("A/f/blocker")));
        decide(token, "skip");
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        QCOMPARE(reports->results[2].first.current.path, at("A/f"));
        decide(token, "skip");
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 4, kWaitMs);
        // Because A/f was skipped, "A" is not empty and its own removal fails. That is a failure
        // of its own and needs another decision.
        QCOMPARE(reports->results[3].first.current.path, at("A"));
        QVERIFY(reports->results[3].first.current.isDir);
        decide(token, "skip");
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 5, kWaitMs);
        QCOMPARE(stageOf(reports->results[4]), 6);
        // Only the paths asked for have results. The failure of A/f shows in the code of "A", and
        // "B" is still removed after it.
        QCOMPARE(outcomes(reports->results[4].first.items, m_dir.path()), (QStringList{"X:1", "A:1", "B:0"}));
        QVERIFY(QFile::exists(at("A/f/blocker")));
        QVERIFY(!QFile::exists(at("B")));
    }

    void rememberedSkipStopsAsking()
    {
        QVERIFY(write(at("B")));
        QString token;
        const auto reports = start({"X1", "X2", "B"}, &token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        decide(token, "skip", true);
        // The three reports are the start, the failure at X1 and the end. X2 fails as well, but
        // the remembered skip answers it without a report.
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        // Leaves time for a surplus report, which the repeated count would then show.
        QTest::qWait(50);
        QCOMPARE(reports->count(), 3);
        QCOMPARE(stageOf(reports->last()), 6);
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()), (QStringList{"X1:1", "X2:1", "B:0"}));
    }

    void retryAfterTheCauseIsGone()
    {
        QVERIFY(write(at("B")));
        QString token;
        const auto reports = start({"late", "B"}, &token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        QCOMPARE(reports->last().first.current.path, at("late"));
        // Neither a strange action nor a retry with the cause still there ends it.
        decide(token, "ignore");
        decide(token, "retry");
        // Two decisions bring one more report: the unknown action leaves the deletion waiting
        // without a word, and the retry fails again at the same item.
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        QCOMPARE(reports->last().first.current.path, at("late"));
        // The file did not exist when the deletion was started; the retry looks at the disk anew
        // and removes it.
        QVERIFY(write(at("late")));
        decide(token, "retry");
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 4, kWaitMs);
        QCOMPARE(stageOf(reports->last()), 6);
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()), (QStringList{"late:0", "B:0"}));
        QVERIFY(!QFile::exists(at("late")));
    }

    // Covers a link named in the request and one found inside a listed folder. Both are removed,
    // and the folder they lead to keeps its file.
    void linksGoAsLinks()
    {
        QVERIFY(write(at("target/keep.txt")));
        QVERIFY(QDir().mkpath(at("holder")));
        QVERIFY(QFile::link(at("target"), at("holder/inner-link")));
        QVERIFY(QFile::link(at("target"), at("top-link")));
        const auto reports = start({"top-link", "holder"});
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()), (QStringList{"top-link:0", "holder:0"}));
        QVERIFY(!QFileInfo(at("top-link")).isSymLink());
        QVERIFY(!QFileInfo::exists(at("holder")));
        QVERIFY(QFile::exists(at("target/keep.txt")));
    }

    // While the deletion waits, a folder it listed turns into a link to
    // another folder with the same names: the items fail where they were
    // and nothing the link leads to goes.
    void aListedFolderTurnedLinkKeepsWhatItLeadsTo()
    {
        for (const char* name : {"A/B/f", "A/B/g", "other/f", "other/g"})
            QVERIFY(write(at(name)));
        QString token;
        const auto reports = start({"X", "A"}, &token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        // The folder is moved rather than removed, so that its name is free for the link while the
        // deletion still holds the old listing.
        QVERIFY(QDir().rename(at("A/B"), at("aside")));
        QVERIFY(QFile::link(at("other"), at("A/B")));
        // The remembered skip answers the failures inside "A" as well, so only the final report
        // follows.
        decide(token, "skip", true);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        QCOMPARE(stageOf(reports->last()), 6);
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()), (QStringList{"X:1", "A:1"}));
        QVERIFY(QFile::exists(at("other/f")));
        QVERIFY(QFile::exists(at("other/g")));
        // "A/B" was listed as a folder, and the link now in its place is not taken for it: the
        // link stays, and "A" fails because it is not empty.
        QVERIFY(QFileInfo(at("A/B")).isSymLink());
    }

    void malformedPathsFailUntouched()
    {
        QVERIFY(write(at("victim/data")));
        const QString previous = QDir::currentPath();
        // From here "victim" names a real folder when resolved against the current one, so a
        // deletion that took relative paths would destroy it.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QString token;
        const auto reports = startRaw({QString(), QStringLiteral("victim")}, &token);
        // Both stay relative: the deletion itself must refuse them.
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        QCOMPARE(reports->last().first.current.error.errorCode(), base::INVALID_ARG);
        decide(token, "skip", true);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        // Put back before the comparisons, since a failed one leaves the function at once.
        QDir::setCurrent(previous);
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()).size(), 2);
        // The two bad paths fail differently: the empty one with INVALID_ARG, the relative one
        // with 1013.
        QCOMPARE(reports->last().first.items[1].error.errorCode(), base::ErrorCode(1013));
        QVERIFY(QFile::exists(at("victim/data")));
    }

    void cancelWhileWaitingReportsOnce()
    {
        QVERIFY(write(at("gone")));
        QString token;
        const auto reports = start({"gone", "X"}, &token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 2, kWaitMs);
        m_provider->eraseMultipleCancel(token);
        QTRY_COMPARE_WITH_TIMEOUT(reports->count(), 3, kWaitMs);
        QCOMPARE(stageOf(reports->last()), 7);
        // "X" was still waiting for its decision, so it has no result; the file removed before the
        // cancel keeps its own.
        QCOMPARE(outcomes(reports->last().first.items, m_dir.path()), (QStringList{"gone:0"}));
        // After the final report neither another cancel nor a decision may bring a further one.
        m_provider->eraseMultipleCancel(token);
        decide(token, "skip");
        QTest::qWait(50);
        QCOMPARE(reports->count(), 3);
    }

    void abortAfterTheFinalReportChangesNothing()
    {
        // The task alone, on this thread: its final report is made and the
        // abort is processed before the task is deleted.
        QVERIFY(write(at("one")));
        // Without a provider, start() does the whole work inside the call. The test owns the task
        // and deletes it itself.
        auto* task = new MultipleItemsDeleterTask({at("one")}, "direct");
        QSignalSpy reported(task, &base::RunnableTask::reported);
        task->start();
        QCOMPARE(reported.count(), 2);
        QCOMPARE(reported.last().first().value<base::RunnableTask::Stage>(), base::RunnableTask::Completed);
        task->abort();
        // Neither call may add a report or change the stage of a completed task.
        task->adjust(QVariantMap{{"action", "skip"}});
        QCOMPARE(reported.count(), 2);
        QCOMPARE(task->stage(), base::RunnableTask::Completed);
        delete task;
    }

    void aReadOnlyFileKeepsItsMode_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("linkedFromOutside");
        QTest::addColumn<bool>("locked"); // the folder may not be written
        QTest::newRow("in a locked folder") << "folder/file" << false << true;
        QTest::newRow("a hard link to a file outside, in a locked listed folder") << "folder" << true << true;
        QTest::newRow("in a folder that may be written") << "folder/file" << false << false;
    }

    // Whether a file may go is for the folder that holds it to say, never
    // for the file's own mode: a read-only file goes as it is, and one that
    // a deletion cannot remove keeps its mode, also where it is a hard link
    // to a file outside what was listed.
    void aReadOnlyFileKeepsItsMode()
    {
        QFETCH(QString, listed);
        QFETCH(bool, linkedFromOutside);
        QFETCH(bool, locked);
        const QString file = at("folder/file");
        const QString outside = at("outside.txt");
        QVERIFY(QDir().mkpath(at("folder")));
        if (linkedFromOutside) {
            QVERIFY(write(outside));
            // A hard link gives the same file a second name, so a change of mode made through the
            // listed name would show at the outside name too.
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(file).constData()), 0);
        } else {
            QVERIFY(write(file));
        }
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        // Removing an entry needs write permission on its folder; without it the file cannot go,
        // whatever its own mode is.
        if (locked)
            QCOMPARE(::chmod(QFile::encodeName(at("folder")).constData(), 0555), 0);
        // Runs also when a check leaves the function early. A folder left at 0555 could not be
        // emptied by the next init().
        auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(at("folder")).constData(), 0755); });
        QString failed;
        {
            // A superuser passes over permission bits, and the locked rows would then prove
            // nothing. The deleter has to run on this thread and inside this block, where the
            // modes are known to bind.
            const testsupport::ModesBindThisThread modesBind;
            QVERIFY(modesBind.holds());
            MultipleItemsDeleter deleter({at(listed)});
            failed = runUntilAFailure(deleter);
        }
        // In the row that lists the folder, the first failure is still the file inside it, not the
        // folder itself.
        QCOMPARE(failed, locked ? file : QString());
        QCOMPARE(modeOf(file), locked ? QStringLiteral("444") : QStringLiteral("<missing>"));
        if (linkedFromOutside)
            QCOMPARE(modeOf(outside), QStringLiteral("444"));
    }

    // A deletion stays on the mount of each folder it lists, as an erase
    // does: a folder another file system is mounted on is not entered, all
    // it holds stays, and its removal is the failure.
    void aMountInsideStaysWhole()
    {
        testsupport::ThreadMounts mounts;
        if (!mounts.isOwn())
            QSKIP("needs a mount namespace of its own, which only a superuser gets");
        QVERIFY(write(at("holder/beside")));
        QVERIFY(QDir().mkpath(at("holder/mnt")));
        QVERIFY(mounts.mountTmpfs(at("holder/mnt")));
        // Written after the mount, so these files lie on the mounted file system and not in the
        // folder beneath it.
        QVERIFY(write(at("holder/mnt/inside")) && write(at("holder/mnt/sub/deep")));
        MultipleItemsDeleter deleter({at("holder")});
        // The failure is the mount folder, not a file in it, which shows that the deletion did not
        // go in. The test says nothing about "beside", whose turn depends on the listing order.
        QCOMPARE(runUntilAFailure(deleter), at("holder/mnt"));
        QVERIFY(QFile::exists(at("holder/mnt/inside")));
        QVERIFY(QFile::exists(at("holder/mnt/sub/deep")));
    }

    void impersonationFailureEndsBeforeStarting()
    {
        auto* task = new MultipleItemsDeleterTask({at("whatever")}, "refused");
        // Has to be set before start(), which then ends the task with this code instead of
        // deleting.
        task->setProperty("error_code", 10);
        QSignalSpy reported(task, &base::RunnableTask::reported);
        task->start();
        // A single report, already with stage 6: the opening one with stage 3 is left out because
        // the deletion never began.
        QCOMPARE(reported.count(), 1);
        // The signal carries the stage first and the deletion's report second.
        const auto report = reported.first().at(1).value<MultipleItemsEraseResponseResult>();
        QCOMPARE(int(report.first.progressStage), 6);
        QCOMPARE(int(report.second.errorCode()), 10);
        QCOMPARE(report.second.text(), QStringLiteral("10"));
        delete task;
    }
};

// The included moc output gives the Q_OBJECT class its meta-object, through which Qt Test finds
// the private slots to run.
KV_TEST_MAIN_CORE(TestMultipleDeletion)
#include "tst_multipledeletion.moc"

// The transfer queue's parts on their own: file and folder tasks over a
// scripted queue provider, the relay provider task over real local providers
// and the loopback relay (or scripted file-system providers where a report
// must be chosen), and the queue with its audit and log-collector records.
#include "remote/base/Result.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/transfer/Sha256.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestMain.h"
#include "transfer/TransferErrorText.h"
#include "transfer/TransferHelpers.h"
#include "transfer/queue/TransferInfo.h"
#include "transfer/queue/TransferManager.h"
#include "transfer/relay/RecentRelayAddress.h"
#include "transfer/relay/TransferProviderTaskRelay.h"
#include "transfer/tasks/DirTransferTask.h"
#include "transfer/tasks/FileTransferTask.h"
#include "transfer/tests/TransferTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <thread>

using namespace transfertest;
using remote::base::Error;
using remote::base::make_result;
using remote::filesys::File;
using remote::filesys::FileListResponse;
using remote::filesys::FileTransferResponse;
using remote::filesys::LocalFileSysProvider;
using testsupport::LoopbackRelay;
using S = TransferState;
using Stage = remote::base::RunnableTask::Stage;

namespace {

// Upper limit for the waits on real transfers and timers. They return as soon as their condition
// holds, so the length costs time just when a test fails.
const int kWaitMs = 30000;

File fileOf(const QString& name, qint64 size)
{
    File file;
    file.name = name;
    file.size = size;
    file.permissions = 0644;
    return file;
}

File folderOf(const QString& name)
{
    File folder = fileOf(name, 0);
    folder.flags = File::FLAG_DIRECTORY;
    return folder;
}

// With errorsAreFinal the task stands for an item queued on its own, whose failure ends it.
// Without it the task acts as a file inside a folder, where a failure becomes a question.
FileTransferTask::FileTransferTaskParams fileParams(TransferManagerProvider* provider, bool errorsAreFinal = true,
                                                    qint32 resolution = conflictresolution::None)
{
    FileTransferTask::FileTransferTaskParams params;
    params.token = generateId();
    params.source = QStringLiteral("/r/a.txt");
    params.destination = QStringLiteral("/l/a.txt");
    params.type = TransferType::Download;
    params.file = fileOf(QStringLiteral("a.txt"), 100);
    params.provider = provider;
    params.conflictResolution = resolution;
    params.errorsAreFinal = errorsAreFinal;
    return params;
}

// The default destination ends in a slash on purpose: the tests expect the folder request for
// "/x/y", so the task has to clean the path before using it.
std::unique_ptr<DirTransferTask> folderTask(TransferManagerProvider* provider,
                                            const QString& source = QStringLiteral("/a/b"),
                                            const QString& destination = QStringLiteral("/x/y/"))
{
    DirTransferTask::DirTransferTaskParams params;
    params.token = generateId();
    params.source = source;
    params.destination = destination;
    params.type = TransferType::Download;
    params.provider = provider;
    params.flags = File::FLAG_DIRECTORY;
    params.permissions = 0755;
    return std::make_unique<DirTransferTask>(params);
}

// Builds one page of a listing the way a provider would: total counts the whole listing on each
// page, while the list holds just the entries from offset on, at most count of them. Offset 1000
// of 1200 entries yields no more than 200, and an offset at the end yields none.
FileListResponse pageOf(const QString& path, const QString& separator, const remote::filesys::FileList& all,
                        quint32 offset, quint32 count)
{
    FileListResponse page;
    page.path = path;
    page.separator = separator;
    page.offset = offset;
    page.total = quint32(all.size());
    for (quint32 i = offset; i < all.size() && i < offset + count; ++i) {
        page.list.push_back(all[i]);
        if (!all[i].isDir())
            page.filesSize += all[i].size;
    }
    // The first page reports the size of the whole listing, later ones that of their own files.
    // With 1200 files of one byte, page 0 says 1200 although it carries 500 entries, and the page
    // at 500 says 500.
    if (offset == 0) {
        page.filesSize = 0;
        for (const File& entry : all)
            page.filesSize += entry.isDir() ? 0 : entry.size;
    }
    return page;
}

// Answers every listing request not answered yet with its page of `all`,
// and the next pages as the task asks for them; a request for no entries
// gets an empty answer. Returns the requests as "offset,count,clear" items.
QStringList serveListing(ScriptedTransferProvider& provider, const QString& path, const QString& separator,
                         const remote::filesys::FileList& all, int from = 0)
{
    QStringList asked;
    // The task asks for its next page from the event loop, so each round answers what is waiting
    // and then lets events run. The fixed number of rounds ends the loop even if a task kept
    // asking.
    for (int round = 0; round < 20; ++round) {
        // The size is read again on each pass because an answer may lead to a further request at
        // once, such as the one that clears the listing.
        while (from < provider.listings.size()) {
            const auto& listing = provider.listings[from++];
            const auto& params = listing.params;
            asked << QStringLiteral("%1,%2,%3").arg(params.offset).arg(params.count).arg(int(params.clearAfterFetching));
            const FileListResponse page = params.count == 0 ? FileListResponse()
                                                            : pageOf(path, separator, all, params.offset, params.count);
            (*listing.callback)({page, Error()});
        }
        QCoreApplication::processEvents();
    }
    return asked;
}

// Builds a provider report with fixed path and permissions, so that a test has to name just the
// stage, the byte counts and, where it matters, the digest.
FileTransferResponse report(Stage stage, qint64 transferred, qint64 size, const QByteArray& hash = QByteArray())
{
    FileTransferResponse response;
    response.progressStage = stage;
    response.transferred = transferred;
    response.size = size;
    response.hash = hash;
    response.nativePath = QStringLiteral("/l/a.txt");
    response.flags = 0;
    response.permissions = 0644;
    return response;
}

void send(const remote::filesys::FileTransferCallback& callback, const FileTransferResponse& response,
          const Error& error = Error())
{
    (*callback)(make_result(response, error));
}

// Ends a scripted provider task the way the relay ends a good transfer.
void complete(ScriptedProviderTask* task)
{
    // The order matters: a file task ignores sigCompleted unless sigFinishing came first, so
    // leaving out the middle signal would keep the task in progress.
    emit task->sigTransferring();
    emit task->sigFinishing();
    emit task->sigCompleted();
}

// Scripted listings and transfers, with the folders made by this machine's
// own provider.
class LocalFoldersProvider : public ScriptedTransferProvider
{
public:
    // Folder requests go to the real file system, whatever side they name. The errors a test sees
    // are therefore those this machine gives, while listings and transfers stay scripted.
    void makeDir(const QString& path, File::Flags flags, File::Permissions permissions, TransferSide,
                 remote::filesys::FileOperationCallback callback) override
    {
        local->makeDir(remote::filesys::MakeDirRequest{path, flags, permissions}, std::move(callback));
    }

    LocalFoldersProvider() { local->setDeepPlacing(true); }

    // Members are initialised before the constructor body runs, so the call made there already
    // finds this provider.
    const std::shared_ptr<LocalFileSysProvider> local = std::make_shared<LocalFileSysProvider>();
};

// Queues one file item per type (0 download, 1 upload), from /s/<id> to /d/<id>.
QList<TransferTask*> queueItems(TransferManager& queue, const QList<int>& types)
{
    // The returned pointers are borrowed: the queue holds the tasks in smart pointers and drops
    // them when they are cleared. Tests that sweep the queue therefore read the tokens beforehand.
    QList<TransferTask*> tasks;
    for (const int type : types) {
        TransferData item;
        item.id = generateId();
        item.type = TransferType(type);
        // The id makes both paths unique, so a test can tell which item a provider transfer
        // belongs to by comparing sources.
        item.sourcePath = QStringLiteral("/s/%1").arg(item.id);
        item.destinationPath = QStringLiteral("/d/%1").arg(item.id);
        item.file = fileOf(QStringLiteral("f"), 10);
        tasks.append(queue.appendItem(item));
    }
    return tasks;
}

// A download of /device/a.txt to /l/a.txt.
TransferManagerProvider::TransferParams deviceDownload(qint64 size)
{
    TransferManagerProvider::TransferParams params;
    params.type = TransferType::Download;
    params.source = QStringLiteral("/device/a.txt");
    params.destination = QStringLiteral("/l/a.txt");
    params.file = fileOf(QStringLiteral("a.txt"), size);
    return params;
}

// Extra info is nested as key, then an object with a "value". Numbers are printed without decimals
// or exponent, so 1007 reads as "1007". A missing key gives an empty string rather than a failure.
QString extraValue(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value("extraInfo").toObject().value(key).toObject().value("value");
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
}

} // namespace

// The relay and the temporary folder are shared by the whole class. Tests therefore use their own
// subfolders and count relay log entries from where they began, instead of from zero.
class TestTransferQueue : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    LoopbackRelay m_relay;

    QString at(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }

private slots:
    void initTestCase()
    {
        // Done before the first test because spies and queued connections need the signal argument
        // types to be registered.
        registerTransferMetaTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_relay.start());
    }

    void cleanup()
    {
        // Puts the relay back to its defaults after each test, so the pacing of the pause test or
        // the error answer of the failure test does not carry over into the next one.
        m_relay.setUploadKnobs(QString(), LoopbackRelay::Knobs());
        m_relay.setDownloadKnobs(QString(), LoopbackRelay::Knobs());
    }

    // ---- vocabulary and helpers ---------------------------------------------------------

    void loggedStateFollowsWhatTheAuditRecords()
    {
        ScriptedTransferProvider provider;
        FileTransferTask task(fileParams(&provider));
        StateTrail trail(&task);
        // The numbers are raw states: 1 is Preparing, 3 Pausing, 4 Paused, 8 Finishing and 9
        // Completed.
        for (const int state : {0, 1, 2, 3, 4, 5, 2, 8, 9})
            task.setTransferState(TransferState(state));
        QCOMPARE(trail.states, (QList<int>{0, 1, 2, 3, 4, 5, 2, 8, 9}));
        // The logged state moves in coarser steps than the real one. Preparing still logs as
        // Pending (1 gives 0), Pausing already logs as Paused (3 gives 4), and resuming and
        // finishing both log as InProgress (5 and 8 give 2).
        QCOMPARE(trail.logged, (QList<int>{0, 0, 2, 4, 4, 2, 2, 2, 9}));
        task.setTransferState(S::Error);
        QCOMPARE(task.loggedState(), S::Error);
    }

    void generateIdNeverRepeatsAcrossThreads()
    {
        constexpr int kThreads = 8;
        constexpr int kEach = 20000;
        // Sized up front and indexed by thread, so each thread appends to a vector of its own and
        // the test needs no lock that might hide a race in generateId.
        std::vector<std::vector<unsigned long long>> drawn(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&drawn, t] {
                for (int i = 0; i < kEach; ++i)
                    drawn[size_t(t)].push_back(generateId());
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        std::vector<unsigned long long> all;
        for (const auto& ids : drawn)
            all.insert(all.end(), ids.begin(), ids.end());
        // Sorting puts equal ids next to each other, so one pass over neighbours finds a duplicate
        // among the 160000 drawn.
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        QCOMPARE(all.size(), size_t(kThreads * kEach));
    }

    void sliceToFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("sliced");
        // Cuts after every n characters, with the rest on the last line: 25 letters by 10 give 10,
        // 10 and 5. When the length is a multiple of n, as with 6 by 3, no newline trails.
        QTest::newRow("25 by 10") << "abcdefghijklmnopqrstuvwxy" << 10 << "abcdefghij\nklmnopqrst\nuvwxy";
        QTest::newRow("exact") << "abcdef" << 3 << "abc\ndef";
        QTest::newRow("short") << "abc" << 100 << "abc";
        QTest::newRow("empty") << "" << 10 << "";
        // A width below one is treated as one. Taken literally, a step of 0 would not advance
        // through the text.
        QTest::newRow("below one") << "abc" << 0 << "a\nb\nc";
        QTest::newRow("tool tip of a long path") << QString(250, '/') << 100
                                                 << QString(100, '/') + '\n' + QString(100, '/') + '\n' + QString(50, '/');
    }

    void sliceToFit()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, sliced);
        // The scope operator is needed because the test slot of the same name hides the free
        // function inside this class.
        QCOMPARE(::sliceToFit(text, n), sliced);
    }

    void appendToPath_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("joined");
        // The separator is added just when the base does not end in it, so "/x" and "/x/" both
        // give "/x/a".
        QTest::newRow("plain") << "/x" << "/" << "a" << "/x/a";
        QTest::newRow("base ends with it") << "/x/" << "/" << "a" << "/x/a";
        QTest::newRow("no separator") << "/x" << "" << "/a" << "/x/a";
        // An empty name returns the base unchanged, with no separator added, while an empty base
        // returns an empty path instead of a bare relative name.
        QTest::newRow("empty name") << "/x" << "/" << "" << "/x";
        QTest::newRow("empty base") << "" << "/" << "a" << "";
        QTest::newRow("drive root") << "C:\\" << "\\" << "a" << "C:\\a";
        // The end of the base is compared with regard to case: "dirX" does not end in "x", so the
        // separator goes in and the result is "dirXxn".
        QTest::newRow("case-sensitive end") << "C:\\dirX" << "x" << "n" << "C:\\dirXxn";
    }

    void appendToPath()
    {
        QFETCH(QString, base);
        QFETCH(QString, separator);
        QFETCH(QString, name);
        QFETCH(QString, joined);
        QCOMPARE(::appendToPath(base, separator, name), joined);
    }

    void userTexts()
    {
        QCOMPARE(transferStateText(S::InProgress), QStringLiteral("In progress"));
        QCOMPARE(transferStateText(S::Resuming), QStringLiteral("Resuming"));
        QCOMPARE(transferStateText(S::ResumingQueued), QStringLiteral("Resuming"));
        // A value outside the enumeration still gets a text, so a state unknown to the switch
        // shows as "Unknown" instead of an empty cell.
        QCOMPARE(transferStateText(TransferState(42)), QStringLiteral("Unknown"));
        // Codes are written as numbers so the wording is tied to the value that travels in a
        // response. The last two rows share the general system error text.
        const QList<QPair<int, QString>> errors{
            {4, "Operation failed due to timeout"},
            {9, "File with such name already exists at destination"},
            {1012, "The requested drive is disconnected or not ready"},
            {1014, "The path is invalid or doesn\u2019t lead to a directory"},
            {2005, "Network error"},
            {3017, "Network protocol error"},
            {3018, "Requested operation has failed due to system error"},
            {1004, "Requested operation has failed due to system error"},
        };
        for (const auto& [code, text] : errors)
            QCOMPARE(fileTransferErrorDescription(remote::base::ErrorCode(code)), text);
    }

    // ---- file task ----------------------------------------------------------------------

    void fileTaskFollowsItsProviderTask()
    {
        ScriptedTransferProvider provider;
        FileTransferTask task(fileParams(&provider));
        // Progress signals are counted below, so they are switched on first. The progress values
        // themselves can be read from the task as well.
        task.setEmitProgress(true);
        int progress = 0;
        int totals = 0;
        int destinations = 0;
        connect(&task, &TransferTask::sigProgress, this, [&progress] { ++progress; });
        connect(&task, &TransferTask::sigTotalSizeChanged, this, [&totals] { ++totals; });
        connect(&task, &TransferTask::sigDestinationPathChanged, this, [&destinations] { ++destinations; });
        task.start();
        QCOMPARE(task.state(), S::Preparing);
        QVERIFY(task.startedAt() > 0);
        QCOMPARE(provider.transfers.size(), 1);
        QCOMPARE(provider.transfers[0].params.source, QStringLiteral("/r/a.txt"));
        QCOMPARE(provider.transfers[0].params.file.size, qint64(100));
        QPointer<ScriptedProviderTask> running = provider.lastTask();

        emit running->sigDestination(QStringLiteral("/l/a (1).txt"));
        QCOMPARE(task.destination(), QStringLiteral("/l/a.txt")); // not keeping both
        emit running->sigTransferring();
        QCOMPARE(task.state(), S::InProgress);
        // A total of -1 means the provider does not know the size, and the task keeps the 100 from
        // its parameters.
        emit running->sigProgress(40, -1);
        QCOMPARE(task.progress().total, qint64(100));
        QCOMPARE(task.progress().transferred, qint64(40));
        // The report claims 500 of 100 bytes, and the task caps the figure at the total.
        emit running->sigProgress(500, 100);
        QCOMPARE(task.progress().transferred, qint64(100)); // never above the size
        // A new total replaces the old one and is announced once. The earlier reports kept it at
        // 100, so totals is 1 here while progress has counted the three reports.
        emit running->sigProgress(50, 200);
        QCOMPARE(task.progress().total, qint64(200));
        QCOMPARE(totals, 1);
        QCOMPARE(progress, 3);
        QCOMPARE(destinations, 0);

        emit running->sigCompleted(); // without finishing first: not yet
        QCOMPARE(task.state(), S::InProgress);
        emit running->sigFinishing();
        QCOMPARE(task.state(), S::Finishing);
        emit running->sigCompleted();
        QCOMPARE(task.state(), S::Completed);
        // The task lets go of its provider task through the event loop, so the pointer turns null
        // a little after completion and not within the signal.
        QTRY_VERIFY(running.isNull());

        // Keeping both: the receiver's name is the destination from now on.
        FileTransferTask both(fileParams(&provider, true, conflictresolution::KeepBoth));
        int moved = 0;
        connect(&both, &TransferTask::sigDestinationPathChanged, this, [&moved] { ++moved; });
        both.start();
        emit provider.lastTask()->sigDestination(QStringLiteral("/l/a (1).txt"));
        // An empty name is ignored: the destination keeps the name from the line before, and the
        // change signal has fired once.
        emit provider.lastTask()->sigDestination(QString());
        QCOMPARE(both.destination(), QStringLiteral("/l/a (1).txt"));
        QCOMPARE(moved, 1);
    }

    void failureEndsByFinality_data()
    {
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("pausing");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        // What a failure leads to depends on three things. A pause under way wins and ends in
        // Paused. Otherwise an existing destination (code 9) is a question even for a final task.
        // Other errors end a final task in Error but leave a folder's file in Conflict.
        QTest::newRow("final disk error") << true << false << 1007 << int(S::Error);
        QTest::newRow("final, exists") << true << false << 9 << int(S::Conflict);
        QTest::newRow("folder's file") << false << false << 1007 << int(S::Conflict);
        QTest::newRow("while pausing") << true << true << 1007 << int(S::Paused);
    }

    void failureEndsByFinality()
    {
        QFETCH(bool, final);
        QFETCH(bool, pausing);
        QFETCH(int, code);
        QFETCH(int, state);
        ScriptedTransferProvider provider;
        FileTransferTask task(fileParams(&provider, final));
        task.start();
        QPointer<ScriptedProviderTask> running = provider.lastTask();
        emit running->sigTransferring();
        emit running->sigProgress(30, 100);
        // The pause has been requested but not confirmed, so the error below arrives while the
        // task is Pausing.
        if (pausing)
            task.pause();
        emit running->sigError(Error(remote::base::ErrorCode(code), QStringLiteral("scripted")), TransferSide::Local);
        QCOMPARE(int(task.state()), state);
        // The error is kept in each of these outcomes, even under Paused, so the reason remains
        // readable whatever the state says.
        QCOMPARE(int(task.error().errorCode()), code);
        QCOMPARE(task.error().text(), QStringLiteral("scripted"));
        QCOMPARE(task.errorSide(), TransferSide::Local);
        // The 30 bytes reported earlier are dropped, because a later attempt begins with a new
        // transfer.
        QCOMPARE(task.progress().transferred, qint64(0));
        QTRY_VERIFY(running.isNull()); // the relay stopped both sides already
        if (task.state() == S::Conflict) {
            task.forceSuspend(); // a question stays a question
            QCOMPARE(task.state(), S::Conflict);
        }
    }

    void resolveDecides_data()
    {
        QTest::addColumn<int>("decision");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("overwrite");
        // Decisions 0 to 4 are skip, skip all, retry, overwrite and keep both. The last three
        // start over at once, overwrite with resolution 1 and keep both with 2. Skip all leaves a
        // lone file task in Conflict, though its error is cleared like the others'.
        QTest::newRow("skip") << 0 << int(S::Canceled) << 0 << false;
        QTest::newRow("skip all") << 1 << int(S::Conflict) << 0 << false;
        QTest::newRow("retry") << 2 << int(S::Preparing) << 0 << false;
        QTest::newRow("overwrite") << 3 << int(S::Preparing) << 1 << true;
        QTest::newRow("keep both") << 4 << int(S::Preparing) << 2 << false;
    }

    void resolveDecides()
    {
        QFETCH(int, decision);
        QFETCH(int, state);
        QFETCH(int, resolution);
        QFETCH(bool, overwrite);
        ScriptedTransferProvider provider;
        FileTransferTask task(fileParams(&provider, false));
        task.resolve(TransferFailDecision::Retry, false); // only a Conflict is resolved
        QCOMPARE(task.state(), S::Pending);
        task.start();
        // Remembered because starting over after a question must not move the start time: the
        // duration shown covers the whole task.
        const qint64 started = task.startedAt();
        emit provider.lastTask()->sigError(Error(remote::filesys::kAlreadyExists), TransferSide::Local);
        QCOMPARE(task.state(), S::Conflict);

        task.resolve(TransferFailDecision(decision), true);
        QCOMPARE(int(task.state()), state);
        QCOMPARE(task.error().errorCode(), remote::base::OK);
        QCOMPARE(task.errorSide(), TransferSide::None);
        QCOMPARE(task.conflictResolution(), resolution);
        QCOMPARE(task.overwrite(), overwrite);
        QCOMPARE(task.startedAt(), started);
        const bool again = task.state() == S::Preparing;
        // A decision that goes on creates a second provider transfer instead of reusing the failed
        // one, and that transfer has to carry the new resolution and overwrite flag.
        QCOMPARE(provider.transfers.size(), again ? 2 : 1);
        if (again) {
            QCOMPARE(provider.transfers[1].params.conflictResolution, resolution);
            QCOMPARE(provider.transfers[1].params.overwrite, overwrite);
        }
    }

    void pauseSuspendAndResume()
    {
        ScriptedTransferProvider provider;
        FileTransferTask task(fileParams(&provider));
        StateTrail trail(&task);
        task.pause(); // nothing runs yet: paused at once
        QCOMPARE(trail.states, (QList<int>{3, 4}));
        task.prepareForResume();
        // No provider transfer exists yet, so there is nothing to resume and the task goes back to
        // Pending. Further down, with a paused transfer in hand, the same call gives
        // ResumingQueued.
        QCOMPARE(task.state(), S::Pending);
        QCOMPARE(provider.transfers.size(), 0);

        task.start();
        ScriptedProviderTask* running = provider.lastTask();
        emit running->sigTransferring();
        task.pause();
        // With a transfer running, pausing takes two steps: the task asks and stays in Pausing
        // until the provider confirms with sigPaused.
        QCOMPARE(task.state(), S::Pausing);
        emit running->sigPaused(true);
        QCOMPARE(task.state(), S::Paused);
        task.prepareForResume();
        QCOMPARE(task.state(), S::ResumingQueued);
        // Waiting for a slot, its transfer is paused already: nothing would
        // confirm a second pause.
        task.pause();
        QCOMPARE(task.state(), S::Paused);
        task.prepareForResume();
        task.start();
        QCOMPARE(task.state(), S::Resuming);
        emit running->sigTransferring();
        QCOMPARE(task.state(), S::InProgress);
        // Unlike pause(), this does not wait for a confirmation: the task is Paused as soon as the
        // call returns.
        task.forceSuspend();
        QCOMPARE(task.state(), S::Paused);
        // pause() was called three times on the task but reached the provider once. The first call
        // had no transfer to pause and the last one found it paused already.
        QCOMPARE(running->calls, (QStringList{"pause", "resume", "forceSuspend"}));
        // Resuming went on with the same provider task, so no second transfer was created.
        QCOMPARE(provider.transfers.size(), 1);
    }

    void restartIsSilent()
    {
        ScriptedTransferProvider provider;
        FileTransferTask task(fileParams(&provider));
        task.prepareForRestart(); // not finished: nothing
        task.start();
        emit provider.lastTask()->sigTransferring();
        emit provider.lastTask()->sigProgress(100, 100);
        emit provider.lastTask()->sigFinishing();
        emit provider.lastTask()->sigCompleted();
        QCOMPARE(task.state(), S::Completed);
        const qint64 started = task.startedAt();
        // The trail is attached after completion, so it would record just what the restart
        // announces, and that has to be nothing.
        StateTrail trail(&task);
        task.prepareForRestart();
        QCOMPARE(task.state(), S::Pending);
        QCOMPARE(trail.states, QList<int>());
        QCOMPARE(task.startedAt(), started);
        // The audit still sees the task as Completed although its state is Pending. The logged
        // state changes again once the new run reaches a state that is logged.
        QCOMPARE(task.loggedState(), S::Completed);
        QCOMPARE(task.progress().transferred, qint64(0));
    }

    // ---- folder task --------------------------------------------------------------------

    void folderListsInPages_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QStringList>("asked");
        // Entries are asked for in pages of 500, written as offset, count and clear flag. For 1200
        // the last request asks for exactly the 200 left and can already tell the provider to
        // forget the listing.
        QTest::newRow("1200") << 1200 << QStringList{"0,500,0", "500,500,0", "1000,200,1"};
        // When the first page holds everything, its request went out before the total was known
        // and could not carry the clear flag. A small extra request for one entry follows just to
        // clear the listing. Exactly 500 entries take the same path.
        QTest::newRow("300") << 300 << QStringList{"0,500,0", "0,1,1"};
        QTest::newRow("500") << 500 << QStringList{"0,500,0", "0,1,1"};
    }

    void folderListsInPages()
    {
        QFETCH(int, entries);
        QFETCH(QStringList, asked);
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        remote::filesys::FileList all;
        for (int i = 0; i < entries; ++i)
            all.push_back(fileOf(QStringLiteral("/a/b/f%1").arg(i), 1));
        task->start();
        QCOMPARE(task->state(), S::Preparing);
        QCOMPARE(task->currentOperation(), quint32(DirTransferTask::OperationListing));
        QCOMPARE(serveListing(provider, "/a/b", "/", all), asked);
        // The pages belong together by this token: the provider finds the listing it is paging
        // through by it, so it must not change between requests.
        const QString token = provider.listings[0].params.token;
        QVERIFY(!token.isEmpty());
        for (const auto& listing : qAsConst(provider.listings)) {
            QCOMPARE(listing.params.token, token);
            QCOMPARE(listing.params.side, TransferSide::Remote);
            QCOMPARE(listing.params.path, QStringLiteral("/a/b"));
        }
        QCOMPARE(task->state(), S::InProgress);
        // The files have one byte each, so the total size equals the number of entries.
        QCOMPARE(task->progress().total, qint64(entries));
        QCOMPARE(provider.dirs.size(), 1);
        // A download reads the remote side and makes its folder on the local one. The trailing
        // slash of the destination is gone, and the source folder's permissions are passed along.
        QCOMPARE(provider.dirs[0].path, QStringLiteral("/x/y"));
        QCOMPARE(provider.dirs[0].side, TransferSide::Local);
        QCOMPARE(provider.dirs[0].permissions, File::Permissions(0755));
    }

    // A page that brings nothing while entries are missing would be asked for
    // again and again: the listing fails instead.
    void listingThatEndsEarlyFails()
    {
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        remote::filesys::FileList all;
        for (int i = 0; i < 600; ++i)
            all.push_back(fileOf(QStringLiteral("/a/b/f%1").arg(i), 1));
        task->start();
        (*provider.listings[0].callback)({pageOf("/a/b", "/", all, 0, 500), Error()});
        QCoreApplication::processEvents();
        QCOMPARE(provider.listings.size(), 2);
        // A count of 0 gives an empty list while the total still says 600, which is the case of a
        // page that brings nothing although 100 entries are missing.
        FileListResponse empty = pageOf("/a/b", "/", all, 500, 0);
        (*provider.listings[1].callback)({empty, Error()});
        QCOMPARE(task->state(), S::Error);
        QCOMPARE(task->error().errorCode(), remote::base::FAIL);
        QCOMPARE(task->errorSide(), TransferSide::Remote);
        QCoreApplication::processEvents();
        QCOMPARE(provider.listings.size(), 3); // only the clearing request followed
        QVERIFY(provider.listings[2].params.clearAfterFetching);
        // The destination folder is made after the listing is complete, so a failed listing leaves
        // nothing behind.
        QCOMPARE(provider.dirs.size(), 0);
    }

    void folderTopLevelStep_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("decision");
        QTest::addColumn<QList<int>>("states");
        // In these trails 1 is Preparing, 2 InProgress, 7 Conflict, 8 Finishing, 9 Completed and
        // 10 Canceled. A decision of -1 means no question is expected. Code 9, already exists,
        // counts as made, because the folder is there either way.
        QTest::newRow("made") << 0 << -1 << QList<int>{1, 2, 8, 9};
        QTest::newRow("exists") << 9 << -1 << QList<int>{1, 2, 8, 9};
        QTest::newRow("failed, retried") << 1001 << 2 << QList<int>{1, 2, 7, 2, 8, 9};
        // Leaving the question passes through InProgress before Canceled, so the trail shows 7, 2,
        // 10 and not 7, 10.
        QTest::newRow("failed, skipped") << 1001 << 0 << QList<int>{1, 2, 7, 2, 10};
        QTest::newRow("failed, skip all") << 1001 << 1 << QList<int>{1, 2, 7, 2, 10};
    }

    // An empty folder is made and completes; without its folder a task can
    // only retry, and any other answer cancels it.
    void folderTopLevelStep()
    {
        QFETCH(int, reply);
        QFETCH(int, decision);
        QFETCH(QList<int>, states);
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        StateTrail trail(task.get());
        task->start();
        QCOMPARE(serveListing(provider, "/a/b", "/", {}), (QStringList{"0,500,0", "0,1,1"}));
        QCOMPARE(provider.dirs.size(), 1);
        provider.dirs[0].answer(Error(remote::base::ErrorCode(reply)));
        if (decision >= 0) {
            QCOMPARE(task->state(), S::Conflict);
            // The task reports the general failure here, not the 1001 it was given. The errors
            // that keep their own code are tested with a real file system further down.
            QCOMPARE(task->error().errorCode(), remote::base::FAIL);
            QCOMPARE(task->errorSide(), TransferSide::Local);
            QCOMPARE(task->currentOperation(), quint32(DirTransferTask::OperationTopLevelDir));
            task->resolve(TransferFailDecision(decision), false);
            if (decision == int(TransferFailDecision::Retry)) {
                // A retry sends a new folder request instead of waiting for the old one, and the
                // test answers that second request with success.
                QCOMPARE(provider.dirs.size(), 2);
                provider.dirs[1].answer();
            }
        }
        QCOMPARE(trail.states, states);
        QCOMPARE(task->progress().total, qint64(0));
    }

    void folderFailureSaysWhichLimitStoppedIt_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("code");
        // One path component of 300 characters exceeds the 255 that common file systems allow,
        // whatever the length of the whole path.
        const QString longName(300, QLatin1Char('n'));
        QTest::newRow("a name too long below") << "copy" << longName << int(DirTransferTask::OperationSubDir)
                                               << int(remote::base::NAME_TOO_LONG);
        QTest::newRow("a name too long at the top") << longName << "" << int(DirTransferTask::OperationTopLevelDir)
                                                    << int(remote::base::NAME_TOO_LONG);
        QTest::newRow("a file in the way") << "copy" << "blocker" << int(DirTransferTask::OperationSubDir)
                                           << int(remote::base::FAIL);
    }

    // A folder this machine cannot make says why where a limit stopped it,
    // and stays a plain failure otherwise.
    void folderFailureSaysWhichLimitStoppedIt()
    {
        QFETCH(QString, top);
        QFETCH(QString, sub);
        QFETCH(int, operation);
        QFETCH(int, code);
        QTemporaryDir here;
        // This creates the folder "copy" with a file inside. In the rows that use "copy" the top
        // folder therefore exists, which counts as made, and the failure comes at the level below.
        QVERIFY(writeFile(here.filePath("copy/blocker"), "in the way"));
        LocalFoldersProvider provider;
        auto task = folderTask(&provider, QStringLiteral("/a/b"), here.filePath(top));
        task->start();
        // Without a sub folder the listing is empty, so the one folder left to fail is the top
        // one.
        serveListing(provider, "/a/b", "/", sub.isEmpty() ? remote::filesys::FileList() : remote::filesys::FileList{folderOf("/a/b/" + sub)});
        // The real provider may answer later, so the state is waited for rather than read at once.
        QTRY_COMPARE_WITH_TIMEOUT(task->state(), S::Conflict, kWaitMs);
        QCOMPARE(int(task->currentOperation()), operation);
        QCOMPARE(task->errorSide(), TransferSide::Local);
        QCOMPARE(int(task->error().errorCode()), code);
        if (code == remote::base::NAME_TOO_LONG)
            QVERIFY(fileTransferErrorDescription(task->error().errorCode()).startsWith("The path is too long"));
    }

    void folderPlacesEntriesBelowItsDestination_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("placed");
        // The listed folder is cut off the entry's path and the rest goes below the destination:
        // "/a/b/c/d.txt" listed under "/a/b" leaves "c/d.txt", which lands at "/x/y/c/d.txt". An
        // empty result means the entry has no place there.
        QTest::newRow("nested") << "/a/b" << "/" << "/a/b/c/d.txt" << "/x/y/" << "/x/y/c/d.txt";
        QTest::newRow("clean base") << "/a/b" << "/" << "/a/b/c/d.txt" << "/x/y" << "/x/y/c/d.txt";
        QTest::newRow("root listed") << "/" << "/" << "/etc/hosts" << "/x" << "/x/etc/hosts";
        // The rest is split at the separator of the listing and joined with the one of the
        // destination, so backslashes turn into slashes.
        QTest::newRow("windows") << "C:\\a\\b" << "\\" << "C:\\a\\b\\c\\d.txt" << "/x/y" << "/x/y/c/d.txt";
        // A root already ends in its separator, so none may be expected after it when the prefix
        // is cut off.
        QTest::newRow("windows root") << "C:\\" << "\\" << "C:\\c\\d.txt" << "/x" << "/x/c/d.txt";
        QTest::newRow("back out") << "/a/b" << "/" << "/a/b/../../e" << "/x/y" << "";
        // "/a/bc/x" starts with the letters of "/a/b" but is not below it: the match has to end at
        // a separator.
        QTest::newRow("sibling") << "/a/b" << "/" << "/a/bc/x" << "/x/y" << "";
        QTest::newRow("elsewhere") << "/a/b" << "/" << "/etc/passwd" << "/x/y" << "";
        QTest::newRow("dot") << "/a/b" << "/" << "/a/b/./c" << "/x/y" << "";
        QTest::newRow("empty name") << "/a/b" << "/" << "/a/b//c" << "/x/y" << "";
        QTest::newRow("the folder") << "/a/b" << "/" << "/a/b" << "/x/y" << "";
        QTest::newRow("nul") << "/a/b" << "/" << QStringLiteral("/a/b/c") + QChar(0) + "d" << "/x/y" << "";
        QTest::newRow("windows back out") << "C:\\a" << "\\" << "C:\\a\\..\\e" << "/x" << "";
        // With a backslash as separator, "b/../../e" is a single name. Joined on a side that
        // separates with slashes it would climb out of the destination, so a name containing one
        // is refused.
        QTest::newRow("slash in a windows name") << "C:\\a" << "\\" << "C:\\a\\b/../../e" << "/x" << "";
    }

    void folderPlacesEntriesBelowItsDestination()
    {
        QFETCH(QString, listed);
        QFETCH(QString, separator);
        QFETCH(QString, entry);
        QFETCH(QString, destination);
        QFETCH(QString, placed);
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider, listed, destination);
        task->start();
        // The listing has to be answered first, because it supplies the base path and the
        // separator that the placement works with.
        serveListing(provider, listed, separator, {fileOf(entry, 1)});
        QCOMPARE(task->destinationPath(fileOf(entry, 1)), placed);
    }

    void craftedListingWritesNothingOutside_data()
    {
        QTest::addColumn<int>("decision");
        QTest::addColumn<int>("questions");
        // Three of the four entries have no place below the destination, so skipping one at a time
        // asks three times, while skip all answers the later ones along with the first.
        QTest::newRow("skip each") << 0 << 3;
        QTest::newRow("skip all") << 1 << 1;
    }

    void craftedListingWritesNothingOutside()
    {
        QFETCH(int, decision);
        QFETCH(int, questions);
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        task->start();
        serveListing(provider, "/a/b", "/",
                     {fileOf("/a/b/../../e", 5), folderOf("/a/bc"), fileOf("/a/bc/x", 6), fileOf("/a/b/ok.txt", 7)});
        provider.dirs[0].answer();
        int asked = 0;
        // Resolving moves straight on to the next entry, so the loop meets the following question
        // without the event loop and ends at the first entry that can be placed.
        while (task->state() == S::Conflict) {
            ++asked;
            QCOMPARE(int(task->error().errorCode()), int(remote::filesys::kInvalidObjectName));
            QCOMPARE(task->errorSide(), TransferSide::Remote);
            // The refused folder is reported under the file operation as well, since it fails at
            // placing its name, before a folder request is made.
            QCOMPARE(task->currentOperation(), quint32(DirTransferTask::OperationFile));
            task->resolve(TransferFailDecision(decision), false);
        }
        QCOMPARE(asked, questions);
        QCOMPARE(provider.transfers.size(), 1);
        QCOMPARE(provider.transfers[0].params.source, QStringLiteral("/a/b/ok.txt"));
        QCOMPARE(provider.transfers[0].params.destination, QStringLiteral("/x/y/ok.txt"));
        QCOMPARE(provider.dirs.size(), 1); // "/a/bc" made nothing
        // Skipped files count as done, so progress can still reach its end: 5 and 6 bytes, while
        // the folder adds nothing.
        QCOMPARE(task->progress().done, qint64(5 + 6));
        complete(provider.lastTask());
        QCOMPARE(task->state(), S::Completed);
    }

    void staleFolderRepliesAreDropped()
    {
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        task->start();
        // The folder comes before the file inside it, and the file has to wait until the folder
        // request is answered.
        serveListing(provider, "/a/b", "/", {folderOf("/a/b/sub"), fileOf("/a/b/sub/f", 3)});
        provider.dirs[0].answer();
        QCOMPARE(provider.dirs.size(), 2);
        QCOMPARE(provider.dirs[1].path, QStringLiteral("/x/y/sub"));
        provider.dirs[1].answer(Error(remote::base::ACCESS_DENIED));
        QCOMPARE(task->state(), S::Conflict);
        QCOMPARE(task->currentOperation(), quint32(DirTransferTask::OperationSubDir));
        task->resolve(TransferFailDecision::Retry, false);
        QCOMPARE(provider.dirs.size(), 3);
        // Both late answers report success. If the task took them for the answer to the retry, it
        // would start the file before its folder was confirmed.
        provider.dirs[1].answer(); // the first request's late answer
        provider.dirs[0].answer();
        QCOMPARE(task->state(), S::InProgress);
        QCOMPARE(provider.transfers.size(), 0);
        // This is the request now waited for, so its answer lets the file begin.
        provider.dirs[2].answer();
        QCOMPARE(provider.transfers.size(), 1);
        QCOMPARE(provider.transfers[0].params.destination, QStringLiteral("/x/y/sub/f"));
    }

    // Paused while listing, the task lists again from the start under a new
    // token: the earlier pages are dropped, so no entry is handled twice.
    void resumedListingHandlesEachEntryOnce()
    {
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        remote::filesys::FileList all;
        // 600 entries need two pages, which leaves room to pause in between. As folders they each
        // lead to one request, so handling an entry twice would show in the count.
        for (int i = 0; i < 600; ++i)
            all.push_back(folderOf(QStringLiteral("/a/b/d%1").arg(i)));
        task->start();
        (*provider.listings[0].callback)({pageOf("/a/b", "/", all, 0, 500), Error()});
        const QString first = provider.listings[0].params.token;
        task->pause();
        QCOMPARE(task->state(), S::Paused);
        QCOMPARE(provider.listings.size(), 2); // the clearing request
        QVERIFY(provider.listings[1].params.clearAfterFetching);
        // The request for the next page was already due in the event loop when the pause came.
        // Letting events run shows that it was withdrawn.
        QCoreApplication::processEvents(); // the next page is not asked for
        QCOMPARE(provider.listings.size(), 2);

        task->prepareForResume();
        QCOMPARE(task->state(), S::ResumingQueued);
        task->start();
        // A task paused during its listing has no transfer to take up again, so it starts over in
        // Preparing instead of Resuming.
        QCOMPARE(task->state(), S::Preparing);
        QCOMPARE(provider.listings.size(), 3);
        QVERIFY(provider.listings[2].params.token != first);
        // The first two requests were dealt with above, so answering begins at index 2. The new
        // listing starts at offset 0 and ends with a request for the 100 entries left.
        QCOMPARE(serveListing(provider, "/a/b", "/", all, 2), (QStringList{"0,500,0", "500,100,1"}));
        // A page of the first listing, late: dropped.
        (*provider.listings[0].callback)({pageOf("/a/b", "/", all, 0, 500), Error()});
        QCOMPARE(task->state(), S::InProgress);
        // An answer leads to the next folder request, so the list grows while it is walked. The
        // bound of 1000 stops the test if requests went on without end.
        for (int answered = 0; answered < provider.dirs.size() && answered < 1000; ++answered)
            provider.dirs[answered].answer();
        // One request for the top folder and 600 for the entries. Had the pages of the first
        // listing been kept, there would be 500 more.
        QCOMPARE(provider.dirs.size(), 601);
        QCOMPARE(task->state(), S::Completed);
    }

    void folderPausesAndResumesItsFile()
    {
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        task->setEmitProgress(true);
        task->start();
        serveListing(provider, "/a/b", "/", {fileOf("/a/b/f", 10)});
        provider.dirs[0].answer();
        ScriptedProviderTask* running = provider.lastTask();
        emit running->sigTransferring();
        emit running->sigProgress(4, 10);
        // The folder's progress includes the bytes of the file under way, not just those of
        // finished files.
        QCOMPARE(task->progress().transferred, qint64(4));
        task->pause();
        // The folder hands the pause to its running file and waits in Pausing until that file's
        // transfer confirms it.
        QCOMPARE(task->state(), S::Pausing);
        emit running->sigPaused(true);
        QCOMPARE(task->state(), S::Paused);
        task->prepareForResume();
        QCOMPARE(task->state(), S::ResumingQueued);
        task->pause(); // its file is paused already
        QCOMPARE(task->state(), S::Paused);
        task->prepareForResume();
        task->start();
        QCOMPARE(task->state(), S::Resuming);
        emit running->sigTransferring();
        QCOMPARE(task->state(), S::InProgress);
        emit running->sigFinishing();
        emit running->sigCompleted();
        QCOMPARE(task->state(), S::Completed);
        // As with a single file, the pause made while waiting for a slot did not reach the
        // provider, and the resume continued the same transfer.
        QCOMPARE(running->calls, (QStringList{"pause", "resume"}));
    }

    void folderFileConflictsAreAskedOrSkipped()
    {
        ScriptedTransferProvider provider;
        auto task = folderTask(&provider);
        task->start();
        serveListing(provider, "/a/b", "/", {fileOf("/a/b/1", 10), fileOf("/a/b/2", 20), fileOf("/a/b/3", 30)});
        provider.dirs[0].answer();
        emit provider.lastTask()->sigError(Error(remote::filesys::kAlreadyExists), TransferSide::Local);
        QCOMPARE(task->state(), S::Conflict);
        QCOMPARE(int(task->error().errorCode()), 9);
        // The second argument applies the answer to later files with the same trouble. The first
        // file is skipped and the second starts within this call.
        task->resolve(TransferFailDecision::Skip, true); // and every later existing file
        QCOMPARE(provider.transfers.size(), 2);
        emit provider.lastTask()->sigError(Error(remote::filesys::kAlreadyExists), TransferSide::Local);
        QCOMPARE(provider.transfers.size(), 3); // skipped without asking
        // Both skipped files count as done, 10 and 20 bytes.
        QCOMPARE(task->progress().done, qint64(30));
        // The remembered answer covers existing files. A missing source is another kind of error,
        // so the task asks again.
        emit provider.lastTask()->sigError(Error(remote::base::NOT_FOUND), TransferSide::Remote);
        QCOMPARE(task->state(), S::Conflict);
        task->resolve(TransferFailDecision::SkipAll, false);
        QCOMPARE(task->state(), S::Completed);
        // The three files came to 60 bytes. The missing one takes its 30 out of the total instead
        // of counting as done, which leaves 30 of 30.
        QCOMPARE(task->progress().total, qint64(30)); // a file that is gone leaves the total
    }

    // ---- relay provider task ------------------------------------------------------------

    void relayTaskMovesAFile_data()
    {
        QTest::addColumn<bool>("fromGetter");
        QTest::newRow("address from the getter") << true;
        QTest::newRow("empty answer: fixed address") << false;
    }

    void relayTaskMovesAFile()
    {
        QFETCH(bool, fromGetter);
        // The odd 17 bytes keep the size from being a multiple of a block, so a short last block
        // is transferred too.
        const QByteArray data = randomBytes(3 * 1024 * 1024 + 17);
        const QString source = at(QStringLiteral("send/%1/a.bin").arg(QTest::currentDataTag()));
        const QString destination = at(QStringLiteral("received/%1/a.bin").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(source, data));
        QVERIFY(QDir().mkpath(QFileInfo(destination).path()));
        // The relay's log runs through the whole class, so this test looks at the entries added
        // after this point.
        const int logged = m_relay.log().size();
        auto sender = std::make_shared<LocalFileSysProvider>();
        auto receiver = std::make_shared<LocalFileSysProvider>();
        // In one row the getter knows the relay and the fixed address leads nowhere. In the other
        // the getter answers with nothing and the fixed address is the relay. Using the wrong one
        // would make the transfer fail.
        ScriptedUrlGetter getter(fromGetter ? m_relay.url().toString() : QString());
        TransferManagerProvider::TransferParams params;
        params.type = TransferType::Upload;
        params.source = source;
        params.destination = destination;
        params.file = fileOf(QStringLiteral("a.bin"), data.size());
        TransferProviderTaskRelay task(params, &getter,
                                       fromGetter ? QStringLiteral("http://127.0.0.1:1") : m_relay.url().toString(),
                                       receiver, sender);
        task.setProgressRefreshTimeout(100);
        ProviderTaskSignals seen(&task);
        task.start();
        // An error ends the wait as well, so a failed transfer shows up at once in the comparison
        // of signals instead of running into the time limit.
        QTRY_VERIFY_WITH_TIMEOUT(seen.names.contains("sigCompleted") || seen.names.contains("sigError"), kWaitMs);
        QCOMPARE(seen.milestones(),
                 (QStringList{"sigPreparing", "sigDestination", "sigTransferring", "sigFinishing", "sigCompleted"}));
        QCOMPARE(seen.progress.last(), qMakePair(qlonglong(data.size()), qlonglong(data.size())));
        QCOMPARE(readFile(destination), data);
        QCOMPARE(getter.asked, 1);

        // The relay may write its log entries after the receiver has finished, so completion of
        // the task does not yet mean that both are there.
        QVERIFY(m_relay.waitForLog(logged + 2));
        const QList<LoopbackRelay::LogEntry> entries = m_relay.log().mid(logged);
        QCOMPARE(entries.size(), 2);
        // Upload and download run at the same time and may be logged in either order, so they are
        // found by method instead of by position.
        const auto post = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.method == "POST"; });
        const auto get = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.method == "GET"; });
        QVERIFY(post != entries.end() && get != entries.end());
        QCOMPARE(post->path, QByteArray("/upload"));
        QCOMPARE(get->path, QByteArray("/download"));
        // The shared token is what pairs the two requests at the relay.
        QCOMPARE(post->queryValue("token"), get->queryValue("token"));
        QCOMPARE(QString::fromLatin1(post->queryValue("token")), task.uploadToken());
        QCOMPARE(post->queryValue("no-push"), QByteArray("1"));
        // This digest was taken by the relay over what it sent, so it shows that the bytes were
        // already right on the way and not just in the file.
        QCOMPARE(get->sha256, remote::filesys::Sha256::hash(data));
    }

    // The window's relay address serves a run of transfers: asked once while
    // the question is out and while the answer is recent, asked again when it
    // is old, was empty or never came.
    void recentRelayAddressServesARun()
    {
        qint64 now = 1000;
        // The raw pointer is kept to drive the getter by hand, while the object under test owns it
        // from the next line on. Its second argument makes it hold the callbacks until a test
        // answers them.
        auto* source = new ScriptedUrlGetter(QStringLiteral("http://relay-1"), false);
        // The clock is passed in, so the age of an answer is set by moving a variable and the test
        // does not have to wait.
        RecentRelayAddress recent(std::unique_ptr<ServiceUrlGetter>(source), [&now] { return now; });
        QStringList answers;
        const auto ask = [&] { recent.getRelayUrl([&answers](const QString& url) { answers << url; }); };

        // The first call sends the question and the other two join it. The single answer below
        // then serves the three of them.
        for (int i = 0; i < 3; ++i)
            ask();
        QCOMPARE(source->asked, 1);
        QVERIFY(answers.isEmpty());
        source->held.takeFirst()(QStringLiteral("http://relay-1"));
        QCOMPARE(answers, (QStringList{"http://relay-1", "http://relay-1", "http://relay-1"}));

        // One millisecond short of the limit the answer still counts as recent. The step of 1
        // further down reaches the limit exactly, and there it is already old.
        now += RecentRelayAddress::kKeepMs - 1;
        ask();
        QCOMPARE(source->asked, 1);
        QCOMPARE(answers.size(), 4);

        now += 1;
        ask();
        QCOMPARE(source->asked, 2);
        // An empty answer is passed on to the one who waited but not kept, so the next call asks
        // again.
        source->held.takeFirst()(QString());
        QCOMPARE(answers.last(), QString());
        ask();
        QCOMPARE(source->asked, 3);

        // The third question has been out for the full time without an answer. It is taken as lost
        // and the next call sends a fourth, while the earlier caller goes on waiting.
        now += RecentRelayAddress::kKeepMs;
        ask();
        QCOMPARE(source->asked, 4);
        // Three answers came from the first question, one from memory and one was empty. The last
        // two callers have received nothing yet.
        QCOMPARE(answers.size(), 5);
        // Both questions' answers reach the two waiting transfers once each.
        source->held.takeLast()(QStringLiteral("http://relay-2"));
        QCOMPARE(answers.mid(5), (QStringList{"http://relay-2", "http://relay-2"}));
        // The overdue answer to the third question finds nobody waiting, so the count stays at 7.
        source->held.takeFirst()(QStringLiteral("http://relay-2"));
        QCOMPARE(answers.size(), 7);
        ask();
        QCOMPARE(source->asked, 4);
        QCOMPARE(answers.last(), QStringLiteral("http://relay-2"));
    }

    void relayTaskSignalsProgressAtMostOncePerTimeout()
    {
        auto uploading = std::make_shared<ReportingFileSysProvider>();
        auto downloading = std::make_shared<ReportingFileSysProvider>();
        const TransferManagerProvider::TransferParams params = deviceDownload(1000000);
        // Without a getter the task uses the fixed address and can send its request within
        // start(), which is why the upload is there on the next line.
        TransferProviderTaskRelay task(params, nullptr, QStringLiteral("http://relay"), downloading, uploading);
        task.setProgressRefreshTimeout(500);
        ProviderTaskSignals seen(&task);
        QElapsedTimer clock;
        clock.start();
        QList<qint64> shown;
        connect(&task, &TransferProviderTask::sigProgress, this, [&shown, &clock] { shown.append(clock.elapsed()); });
        task.start();
        QCOMPARE(uploading->uploads.size(), 1);
        const auto upload = uploading->uploads[0];
        QCOMPARE(upload.url, QStringLiteral("http://relay/upload?token=%1&file=YS50eHQ=&no-push=1").arg(upload.token));
        QCOMPARE(upload.progressStrategy, 3); // the device tells only its stages
        QVERIFY(!upload.checkHash);
        // Once the sending side reports that it runs, the receiving side has been asked to
        // download under the same token.
        send(uploading->uploadReports, report(Stage::Running, 0, 1000000));
        QCOMPARE(downloading->downloads.size(), 1);
        const auto download = downloading->downloads[0];
        QCOMPARE(download.token, upload.token);
        QCOMPARE(download.url, QStringLiteral("http://relay/download?token=%1&file=YS50eHQ=&no-push=1").arg(upload.token));
        QCOMPARE(download.progressStrategy, 7);
        QVERIFY(download.checkHash);
        QCOMPARE(download.size, qint64(1000000));
        // The receiver's first running report is what turns into sigTransferring, since its bytes
        // are the ones that count as transferred.
        send(downloading->downloadReports, report(Stage::Running, 0, 1000000));
        QCOMPARE(seen.milestones(), (QStringList{"sigPreparing", "sigDestination", "sigTransferring"}));

        // Drops the times recorded during the start, so the gaps measured below are those between
        // throttled reports.
        shown.clear();
        // Forty reports at 25 ms take about one second, twice the timeout of 500 ms, so at least
        // two signals have to come through.
        for (int i = 1; i <= 40; ++i) {
            send(downloading->downloadReports, report(Stage::Running, i * 1000, 1000000));
            QTest::qWait(25);
        }
        // The last report falls inside a timeout and is held back, but it must not be lost: its
        // 40000 bytes have to appear once the time is over.
        QTRY_COMPARE_WITH_TIMEOUT(seen.progress.last().first, qlonglong(40000), kWaitMs);
        QVERIFY(shown.size() >= 2);
        // 495 instead of 500 allows for the rounding of timers and of the millisecond clock.
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY2(shown[i] - shown[i - 1] >= 495, qPrintable(QString::number(shown[i] - shown[i - 1])));

        // The digest goes to the receiver under its own token; finishing is told once.
        const QByteArray digest(32, 'd');
        send(uploading->uploadReports, report(Stage::Completed, 1000000, 1000000, digest));
        const auto adjusted = downloading->callsOf("transferAdjust");
        QCOMPARE(adjusted.size(), 1);
        QCOMPARE(adjusted[0].arguments.value("token").toString(), download.token);
        QCOMPARE(downloading->transferNotices.last().first.hash, digest);
        // The full size, the verifying stage and the completed report may each suggest the end,
        // yet sigFinishing has to appear once, before sigCompleted.
        send(downloading->downloadReports, report(Stage::Running, 1000000, 1000000));
        send(downloading->downloadReports, report(Stage::Verifying, 1000000, 1000000));
        send(downloading->downloadReports, report(Stage::Completed, 1000000, 1000000));
        QCOMPARE(seen.milestones(), (QStringList{"sigPreparing", "sigDestination", "sigTransferring", "sigFinishing",
                                                 "sigCompleted"}));
    }

    void relayTaskPausesAndResumesUnderANewToken()
    {
        const QByteArray data = randomBytes(4 * 1024 * 1024);
        const QString source = at(QStringLiteral("paused/device/p.bin"));
        const QString destination = at(QStringLiteral("paused/here/p.bin"));
        QVERIFY(writeFile(source, data));
        QVERIFY(QDir().mkpath(QFileInfo(destination).path()));
        // Slows the download to 64 KiB every 20 ms. The 4 MiB are 64 such chunks and take more
        // than a second, which leaves time to pause after the first MiB.
        LoopbackRelay::Knobs paced;
        paced.chunkBytes = 64 * 1024;
        paced.chunkDelayMs = 20;
        m_relay.setDownloadKnobs(QString(), paced);
        const int logged = m_relay.log().size();
        auto sender = std::make_shared<LocalFileSysProvider>();
        auto receiver = std::make_shared<LocalFileSysProvider>();
        TransferManagerProvider::TransferParams params;
        params.type = TransferType::Download;
        params.source = source;
        params.destination = destination;
        params.file = fileOf(QStringLiteral("p.bin"), data.size());
        TransferProviderTaskRelay task(params, nullptr, m_relay.url().toString(), receiver, sender);
        task.setProgressRefreshTimeout(50);
        ProviderTaskSignals seen(&task);
        task.start();
        QTRY_VERIFY_WITH_TIMEOUT(!seen.progress.isEmpty() && seen.progress.last().first >= 1024 * 1024, kWaitMs);
        const QString firstToken = task.uploadToken();
        task.pause();
        QTRY_VERIFY_WITH_TIMEOUT(seen.names.contains("sigPaused"), kWaitMs);
        QCOMPARE(seen.pausedWithProgress, QList<bool>{true});
        // The last progress before the pause is where the transfer has to continue, as the size of
        // the second upload confirms below.
        const qint64 offset = seen.progress.last().first;
        QVERIFY(offset > 0 && offset < data.size());

        task.resume();
        QTRY_VERIFY_WITH_TIMEOUT(seen.names.contains("sigCompleted") || seen.names.contains("sigError"), kWaitMs);
        QVERIFY(!seen.names.contains("sigError"));
        // The relay needs a fresh token for the second pair of requests, but the receiver knows
        // its half-written file by the first one. After a resume the two tokens therefore differ.
        QVERIFY(task.uploadToken() != firstToken);
        QCOMPARE(task.downloadToken(), firstToken);
        QCOMPARE(readFile(destination), data);
        QList<LoopbackRelay::LogEntry> posts;
        for (const auto& entry : m_relay.log().mid(logged)) {
            if (entry.method == "POST")
                posts.append(entry);
        }
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts[1].queryValue("token"), task.uploadToken().toLatin1());
        // The second upload sends just what is missing: paused at 1 MiB of 4, it would announce 3
        // MiB.
        QCOMPARE(posts[1].headers.value("x-file-size"), QByteArray::number(data.size() - offset));
    }

    void relayTaskResumesAfterSuspension_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("paused at 1000") << "paused";
        QTest::newRow("download unknown") << "not found";
        QTest::newRow("still stopping") << "stopping";
        QTest::newRow("no answer") << "silent";
        QTest::newRow("completed meanwhile") << "completed";
    }

    void relayTaskResumesAfterSuspension()
    {
        QFETCH(QString, answer);
        auto uploading = std::make_shared<ReportingFileSysProvider>();
        auto downloading = std::make_shared<ReportingFileSysProvider>();
        const TransferManagerProvider::TransferParams params = deviceDownload(5000);
        TransferProviderTaskRelay task(params, nullptr, QStringLiteral("http://relay"), downloading, uploading);
        // Shortens the status timings so that the rows with retries and with silence finish
        // quickly.
        task.setStatusTimings(200, 10);
        ProviderTaskSignals seen(&task);
        task.start();
        send(uploading->uploadReports, report(Stage::Running, 0, 5000));
        send(downloading->downloadReports, report(Stage::Running, 0, 5000));
        const QString firstToken = task.downloadToken();

        task.forceSuspend();
        task.forceSuspend(); // once is enough
        // The second call finds the task suspended already and sends nothing. The sender is
        // cancelled and not paused, because a resume opens a new upload anyway.
        QCOMPARE(downloading->callsOf("transferPause").size(), 1);
        QCOMPARE(downloading->callsOf("transferPause")[0].arguments.value("token").toString(), firstToken);
        QCOMPARE(uploading->callsOf("transferCancel").size(), 1);
        // The receiver's own paused report does not move the task.
        send(downloading->downloadReports, report(Stage::Paused, 1000, 5000, "h"));
        QCOMPARE(seen.milestones(), (QStringList{"sigPreparing", "sigDestination", "sigTransferring"}));

        task.resume();
        const auto statusQueries = [&downloading] { return downloading->callsOf("transferStatus").size(); };
        // After a suspension the task does not know how far the receiver got, so resuming starts
        // with a status query and the answer decides how to go on.
        QCOMPARE(statusQueries(), 1);
        const auto answerStatus = [&downloading](const FileTransferResponse& response, const Error& error = Error()) {
            (*downloading->callback<remote::filesys::FileTransferResponseResult>("transferStatus"))(
                make_result(response, error));
        };
        if (answer == "paused") {
            answerStatus(report(Stage::Paused, 1000, 5000, "hash-of-1000"));
            QCOMPARE(uploading->uploads.size(), 2);
            // The new upload starts where the receiver stopped. The digest of those 1000 bytes
            // goes along with the check switched on, so the sender can compare its own beginning
            // with what was received.
            QCOMPARE(uploading->uploads[1].offset, qint64(1000));
            QCOMPARE(uploading->uploads[1].hash, QByteArray("hash-of-1000"));
            QVERIFY(uploading->uploads[1].checkHash);
            QVERIFY(uploading->uploads[1].token != firstToken);
            send(uploading->uploadReports, report(Stage::Running, 1000, 5000));
            const auto resumed = downloading->callsOf("transferResume");
            QCOMPARE(resumed.size(), 1);
            // The receiver is addressed by its first token, while the new address it gets contains
            // the token of the second upload.
            QCOMPARE(resumed[0].arguments.value("token").toString(), firstToken);
            QVERIFY(resumed[0].arguments.value("url").toString().contains(uploading->uploads[1].token));
            QCOMPARE(resumed[0].arguments.value("size").toLongLong(), qint64(-1));
            send(downloading->downloadReports, report(Stage::Running, 1000, 5000));
            QCOMPARE(seen.milestones().last(), QStringLiteral("sigTransferring"));
        } else if (answer == "not found") {
            answerStatus(FileTransferResponse(), Error(remote::base::NOT_FOUND));
            QCOMPARE(uploading->uploads.size(), 2);
            // With no trace of the download left there is nothing to continue, so both sides start
            // again from 0 and share a new token.
            QCOMPARE(uploading->uploads[1].offset, qint64(0));
            QVERIFY(uploading->uploads[1].token != firstToken);
            send(uploading->uploadReports, report(Stage::Running, 0, 5000));
            QCOMPARE(downloading->downloads.size(), 2);
            QCOMPARE(downloading->downloads[1].token, uploading->uploads[1].token);
            QCOMPARE(downloading->downloads[1].offset, qint64(0));
        } else if (answer == "stopping") {
            // A receiver that still runs is asked again after a short while. When the allowed
            // number of queries is used up, the task gives up and reports itself paused, without
            // progress.
            for (int query = 1; query <= TransferProviderTaskRelay::kStatusRetries; ++query) {
                QTRY_COMPARE_WITH_TIMEOUT(statusQueries(), query, kWaitMs);
                answerStatus(report(Stage::Running, 1000, 5000));
            }
            QCOMPARE(seen.milestones().last(), QStringLiteral("sigPaused"));
            QCOMPARE(seen.pausedWithProgress, QList<bool>{false});
            // Leaves time for a further query, which must not come after the task has given up.
            QTest::qWait(100);
            QCOMPARE(statusQueries(), TransferProviderTaskRelay::kStatusRetries);
        } else if (answer == "silent") {
            // Taken before the retry, because this callback belongs to the first query and is
            // answered out of turn below.
            const auto unanswered = downloading->callback<remote::filesys::FileTransferResponseResult>("transferStatus");
            QTRY_COMPARE_WITH_TIMEOUT(statusQueries(), 2, kWaitMs); // the silence counted as one retry
            (*unanswered)(make_result(report(Stage::Paused, 1000, 5000, "late")));
            QCOMPARE(uploading->uploads.size(), 1); // the late answer moves nothing
            // The answer to the second query does count, and its offset of 2000 shows which of the
            // two was used.
            answerStatus(report(Stage::Paused, 2000, 5000, "h"));
            QCOMPARE(uploading->uploads.size(), 2);
            QCOMPARE(uploading->uploads[1].offset, qint64(2000));
        } else {
            // The receiver had finished before the suspension reached it, so the task completes
            // without transferring anything again.
            answerStatus(report(Stage::Completed, 5000, 5000));
            QCOMPARE(seen.milestones().last(), QStringLiteral("sigCompleted"));
        }
    }

    void relayUploadFailureCancelsTheDownload()
    {
        const QString source = at(QStringLiteral("failing/a.bin"));
        QVERIFY(writeFile(source, randomBytes(20000)));
        LoopbackRelay::Knobs failing;
        failing.status = 500;
        failing.body = "{\"error\":\"scripted\"}";
        m_relay.setUploadKnobs(QString(), failing);
        auto sender = std::make_shared<LocalFileSysProvider>();
        // The receiver is scripted and fails nothing by itself, so the cancel it gets can come
        // just from the task reacting to the upload's failure.
        auto receiving = std::make_shared<ReportingFileSysProvider>();
        TransferManagerProvider::TransferParams params;
        params.type = TransferType::Upload;
        params.source = source;
        params.destination = QStringLiteral("/device/a.bin");
        params.file = fileOf(QStringLiteral("a.bin"), 20000);
        ScriptedUrlGetter getter(m_relay.url().toString());
        TransferProviderTaskRelay task(params, &getter, QString(), receiving, sender);
        ProviderTaskSignals seen(&task);
        task.start();
        QTRY_COMPARE_WITH_TIMEOUT(seen.errors.size(), 1, kWaitMs);
        QCOMPARE(int(seen.errors[0].first.errorCode()), int(remote::base::INTERNAL_SERVER_ERROR));
        QCOMPARE(seen.errors[0].second, TransferSide::Local); // the source side of an upload
        QCOMPARE(receiving->downloads.size(), 1);
        const auto cancelled = receiving->callsOf("transferCancel");
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled[0].arguments.value("token").toString(), receiving->downloads[0].token);
        // Gives a second error time to arrive. The cancelled download must not be reported as a
        // failure of its own.
        QTest::qWait(50);
        QCOMPARE(seen.errors.size(), 1);
    }

    void relayTaskPausedBeforeItsAddressStaysPaused()
    {
        auto uploading = std::make_shared<ReportingFileSysProvider>();
        auto downloading = std::make_shared<ReportingFileSysProvider>();
        TransferManagerProvider::TransferParams params;
        params.type = TransferType::Download;
        params.file = fileOf(QStringLiteral("a.txt"), 10);
        // The getter holds its answer, so the pause falls between the question for the address and
        // its arrival.
        ScriptedUrlGetter getter(QStringLiteral("http://relay"), false);
        TransferProviderTaskRelay task(params, &getter, QString(), downloading, uploading);
        ProviderTaskSignals seen(&task);
        task.start();
        task.pause();
        QCOMPARE(seen.pausedWithProgress, QList<bool>{false});
        // An answer to a question from before the pause must not start the upload. The resume asks
        // again, and the answer to that second question does.
        getter.held.takeFirst()(QStringLiteral("http://relay")); // the address comes late
        QCOMPARE(uploading->uploads.size(), 0);
        task.resume();
        getter.held.takeFirst()(QStringLiteral("http://relay"));
        QCOMPARE(uploading->uploads.size(), 1);
        // The getter was declared before the task and outlives it, so callbacks it may still hold
        // are dropped while the task exists.
        getter.held.clear();
    }

    // ---- queue --------------------------------------------------------------------------

    void queueRunsOneTransferPerDirection()
    {
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        const QList<TransferTask*> tasks = queueItems(*queue, {0, 0, 0, 1, 1});
        QCOMPARE(provider->transfers.size(), 0); // queuing starts nothing
        queue->startTransfer();
        // Three downloads and two uploads are queued, and the first of each direction starts. The
        // directions do not wait for each other.
        QCOMPARE(provider->transfers.size(), 2);
        QCOMPARE(provider->transfers[0].params.source, tasks[0]->source());
        QCOMPARE(provider->transfers[1].params.source, tasks[3]->source());
        complete(provider->transfers[0].task);
        QCOMPARE(tasks[0]->state(), S::Completed);
        // The freed slot is not filled within the completion signal but in a later turn of the
        // event loop, so the next task does not start in the middle of the previous one's signal.
        QCOMPARE(tasks[1]->state(), S::Pending);
        QCoreApplication::processEvents(); // one turn later
        QCOMPARE(tasks[1]->state(), S::Preparing);
        QCOMPARE(tasks[2]->state(), S::Pending);
        QCOMPARE(provider->transfers.size(), 3);
    }

    void resumedTaskGoesBeforePendingOnes()
    {
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        const QList<TransferTask*> tasks = queueItems(*queue, {0, 0, 0});
        queue->startTransfer();
        ScriptedProviderTask* first = provider->lastTask();
        emit first->sigTransferring();
        queue->pauseTransfer({tasks[0]->token()});
        emit first->sigPaused(true);
        QCOMPARE(tasks[0]->state(), S::Paused);
        QCoreApplication::processEvents();
        // A paused task gives up its slot, so the second download starts.
        QCOMPARE(tasks[1]->state(), S::Preparing);
        queue->resumeTransfer({tasks[0]->token()});
        QCOMPARE(tasks[0]->state(), S::ResumingQueued);
        QCoreApplication::processEvents();
        QCOMPARE(tasks[0]->state(), S::ResumingQueued); // the slot is taken
        // The last provider task is the second download's. Completing it frees the slot that the
        // resumed first one is waiting for.
        complete(provider->lastTask());
        QCoreApplication::processEvents();
        QCOMPARE(tasks[0]->state(), S::Resuming);
        // The third was queued long before the resume but still comes after it.
        QCOMPARE(tasks[2]->state(), S::Pending);
        QCOMPARE(first->calls, (QStringList{"pause", "resume"}));
    }

    void conflictKeepsItsSlot()
    {
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        const QList<TransferTask*> tasks = queueItems(*queue, {0, 0});
        queue->startTransfer();
        emit provider->lastTask()->sigError(Error(remote::filesys::kAlreadyExists), TransferSide::Local);
        QCOMPARE(tasks[0]->state(), S::Conflict);
        // Long enough for a start to happen if the slot were free. A task with an open question
        // counts as running, so the second one stays behind it.
        QTest::qWait(20);
        QCOMPARE(tasks[1]->state(), S::Pending);
        queue->confirmProceedTransferring(tasks[0]->token(), TransferFailDecision::Overwrite, false);
        QCOMPARE(tasks[0]->state(), S::Conflict); // one turn later
        QCoreApplication::processEvents();
        QCOMPARE(tasks[0]->state(), S::Preparing);
        QCOMPARE(provider->transfers.last().params.overwrite, true);
        emit provider->lastTask()->sigError(Error(remote::filesys::kAlreadyExists), TransferSide::Local);
        // Cancelling from the question ends the task and gives the slot back, unlike the overwrite
        // above, which went on in the same slot.
        queue->confirmCancelTransfer(tasks[0]->token());
        QCOMPARE(tasks[0]->state(), S::Canceled);
        QCoreApplication::processEvents();
        QCOMPARE(tasks[1]->state(), S::Preparing);
    }

    void stopRecordsOnlyWhatStarted()
    {
        LoggedRecords records;
        DeviceJob job(QStringLiteral("Device 1"), 41);
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        queue->setJobInfo(job);
        QList<TransferTask*> tasks;
        for (int i = 0; i < 2; ++i) {
            TransferData item;
            item.id = generateId();
            item.type = TransferType::Download;
            item.sourcePath = QStringLiteral("/device/docs/report%1.txt").arg(i);
            item.destinationPath = QStringLiteral("/home/me/in/report%1.txt").arg(i);
            item.file = fileOf(QStringLiteral("report.txt"), 10);
            tasks.append(queue->appendItem(item));
        }
        queue->startTransfer();
        emit provider->lastTask()->sigTransferring();
        // The audit records the start, whereas the log collector gets an event at the end, so
        // there is none yet.
        QCOMPARE(records.audit.size(), 1);
        QCOMPARE(records.audit[0].value("newValue").toObject().value("transferStatus").toString(),
                 QStringLiteral("Transferring"));
        QCOMPARE(records.events.size(), 0);
        records.clear();

        // The first task has been recorded as transferring and so gets a closing record. The
        // second was still waiting and leaves no trace in either log.
        queue->stopTransfer({tasks[0]->token(), tasks[1]->token()});
        QCOMPARE(tasks[0]->state(), S::Canceled);
        QCOMPARE(tasks[1]->state(), S::Canceled);
        QCOMPARE(records.audit.size(), 1); // the pending one has none
        const QJsonObject record = records.audit[0];
        QCOMPARE(record.value("actionType").toInt(), 10111);
        QCOMPARE(record.value("objectType").toInt(), 1);
        QCOMPARE(record.value("objectName").toString(), QStringLiteral("Device 1"));
        QCOMPARE(record.value("objectId").toInt(), 41);
        QCOMPARE(record.value("oldValue").toObject().value("transferStatus").toString(), QStringLiteral("Transferring"));
        QCOMPARE(record.value("newValue").toObject().value("transferStatus").toString(), QStringLiteral("Cancelled"));
        const QJsonObject extra = record.value("extraInfo").toObject();
        for (const char* key : {"ftSessionId", "ftStartedAt", "ftEndedAt", "ftDuration", "ftSourceName", "ftRemotePath",
                                "ftDestName", "ftLocalPath", "ftStatus", "ftType"})
            QVERIFY2(extra.contains(key), key);
        // A stop by the user is not a failure, so the error fields are left out altogether instead
        // of being filled with zero.
        QVERIFY(!extra.contains("ftErrorCode"));
        QCOMPARE(extraValue(record, "ftSessionId"), job.sessionId());
        // The paths are the folders without the file name. For a download the remote one comes
        // from the source and the local one from the destination.
        QCOMPARE(extraValue(record, "ftRemotePath"), QStringLiteral("/device/docs"));
        QCOMPARE(extraValue(record, "ftLocalPath"), QStringLiteral("/home/me/in"));
        QCOMPARE(extraValue(record, "ftStatus"), QStringLiteral("Cancelled"));
        QCOMPARE(extraValue(record, "ftType"), QStringLiteral("File"));
        QCOMPARE(records.events.size(), 1);
        const QJsonObject event = records.events[0];
        // For the log collector, though, a cancelled transfer is of type "error". The number in
        // its message is the system error code, 0 here because no call failed.
        QCOMPARE(event.value("type").toString(), QStringLiteral("error"));
        QCOMPARE(event.value("name").toString(), QStringLiteral("receive file"));
        QCOMPARE(event.value("message").toString(), QStringLiteral("Failed (0) CANCELED"));
        QCOMPARE(event.value("session_id").toString(), job.sessionId());
        QCOMPARE(event.value("co_1").toString(), tasks[0]->source());
        QCOMPARE(event.value("co_2label").toString(), QStringLiteral("destination"));
    }

    void endsAreRecorded()
    {
        LoggedRecords records;
        DeviceJob job(QStringLiteral("Device 2"), 7);
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        queue->setJobInfo(job);
        TransferData file;
        file.id = generateId();
        file.type = TransferType::Download;
        file.sourcePath = QStringLiteral("/device/a.txt");
        file.destinationPath = QStringLiteral("/home/me/a.txt");
        file.file = fileOf(QStringLiteral("a.txt"), 10);
        TransferTask* received = queue->appendItem(file);
        TransferData folder;
        folder.id = generateId();
        folder.type = TransferType::Upload;
        folder.sourcePath = QStringLiteral("/home/me/photos");
        folder.destinationPath = QStringLiteral("/device/photos");
        folder.file = folderOf(QStringLiteral("photos"));
        TransferTask* sent = queue->appendItem(folder);
        queue->startTransfer();

        complete(provider->transfers[0].task);
        QCOMPARE(received->state(), S::Completed);
        // One record for the start and one for the end, both of the file. The folder is still
        // being listed, which logs as Pending and so adds none.
        QCOMPARE(records.audit.size(), 2);
        QCOMPARE(records.audit[1].value("oldValue").toObject().value("transferStatus").toString(),
                 QStringLiteral("Transferring"));
        QCOMPARE(records.audit[1].value("newValue").toObject().value("transferStatus").toString(),
                 QStringLiteral("Completed"));
        QCOMPARE(records.events.size(), 1);
        QCOMPARE(records.events[0].value("type").toString(), QStringLiteral("info"));
        QCOMPARE(records.events[0].value("message").toString(), QStringLiteral("Completed"));
        // The default of -1 makes the check fail if the duration is missing or is not a number.
        QVERIFY(records.events[0].value("duration").toDouble(-1) >= 0);
        QCOMPARE(records.events[0].value("co_1label").toString(), QStringLiteral("source"));
        QCOMPARE(records.events[0].value("co_2").toString(), QStringLiteral("/home/me/a.txt"));

        // The folder upload: listed (empty), started, then stopped.
        serveListing(*provider, "/home/me/photos", "/", {});
        // The folder request stays unanswered, which keeps the upload in progress until it is
        // stopped.
        QCOMPARE(sent->state(), S::InProgress);
        records.clear();
        queue->stopTransfer({sent->token()});
        QCOMPARE(records.audit.size(), 1);
        // Uploads and downloads have action types of their own; the download stopped in the test
        // before had 10111.
        QCOMPARE(records.audit[0].value("actionType").toInt(), 10110);
        QCOMPARE(extraValue(records.audit[0], "ftType"), QStringLiteral("Folder"));
        QCOMPARE(records.events.size(), 1);
        QCOMPARE(records.events[0].value("name").toString(), QStringLiteral("send folder"));
    }

    void failureIsRecordedWithItsText()
    {
        LoggedRecords records;
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        TransferData item;
        item.id = generateId();
        item.type = TransferType::Upload;
        item.file = fileOf(QStringLiteral("f"), 10);
        TransferTask* task = queue->appendItem(item);
        queue->startTransfer();
        emit provider->lastTask()->sigTransferring();
        // The third argument is the system's own error number. The event quotes it with the
        // technical text, whereas the audit gets the program's code 1007 and the wording meant for
        // users.
        emit provider->lastTask()->sigError(Error(remote::base::IO_FAILURE, QStringLiteral("disk full"), 28),
                                            TransferSide::Remote);
        QCOMPARE(task->state(), S::Error);
        QCOMPARE(records.audit.size(), 2);
        QCOMPARE(records.audit[1].value("newValue").toObject().value("transferStatus").toString(),
                 QStringLiteral("Failed"));
        QCOMPARE(extraValue(records.audit[1], "ftErrorCode"), QStringLiteral("1007"));
        QCOMPARE(extraValue(records.audit[1], "ftErrorText"),
                 QStringLiteral("Disk operation failure or permissions are limited"));
        QCOMPARE(records.events.size(), 1);
        QCOMPARE(records.events[0].value("message").toString(), QStringLiteral("Failed (28) disk full"));
        QCOMPARE(records.events[0].value("name").toString(), QStringLiteral("send file"));
    }

    void clearInactiveKeepsTheUnfinished()
    {
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        const QList<TransferTask*> tasks = queueItems(*queue, {1, 0, 1});
        queue->startTransfer();
        complete(provider->transfers[0].task);
        emit provider->transfers[1].task->sigTransferring();
        // The first upload is done, so this turn of the event loop starts the second one while the
        // download goes on.
        QCoreApplication::processEvents();
        QCOMPARE(provider->transfers.size(), 3);
        emit provider->transfers[2].task->sigError(Error(remote::base::IO_FAILURE), TransferSide::Local);
        // Tokens are read before the sweep, since the finished tasks may be gone after it.
        const unsigned long long kept = tasks[1]->token();
        const unsigned long long gone = tasks[0]->token();
        // The states come back in the order of the tokens asked for, not in queue order.
        QCOMPARE(queue->statesForTokens({gone, kept, tasks[2]->token()}),
                 (std::vector<TransferState>{S::Completed, S::InProgress, S::Error}));
        QCOMPARE(queue->countsPerState().value(S::Completed), 1);

        // Takes out the completed and the failed one. The running download stays, and the second
        // sweep finds nothing.
        QCOMPARE(queue->clearInactive(), 2);
        QCOMPARE(queue->tokensForStates(transferstates::active), TransferManager::Tokens{kept});
        QCOMPARE(queue->getTransferTaskByToken(kept).get(), tasks[1]);
        QVERIFY(!queue->getTransferTaskByToken(gone));
        QCOMPARE(queue->countByState(S::InProgress), 1);
        QCOMPARE(queue->clearInactive(), 0);
    }

    void clearInactiveTakesWhatFinishedByAnyWay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("swept");
        QTest::newRow("completed") << "completed" << 1;
        QTest::newRow("failed") << "failed" << 1;
        QTest::newRow("stopped while it ran") << "stopped" << 1;
        QTest::newRow("stopped while it waited") << "stopped waiting" << 1;
        // Cancelling covers the two waiting downloads as well as the running one, so three are
        // swept.
        QTest::newRow("every one cancelled") << "all cancelled" << 3;
        // A restart puts the task back to Pending before the sweep, so it no longer counts as
        // finished.
        QTest::newRow("restarted after it completed") << "restarted" << 0;
        QTest::newRow("restarted and completed again") << "completed again" << 1;
        QTest::newRow("swept before, restarted") << "swept, restarted" << 0;
    }

    // Three downloads; the first is the one the way is about. What the sweep
    // leaves stays in its order, the restarted one behind the others.
    void clearInactiveTakesWhatFinishedByAnyWay()
    {
        QFETCH(QString, way);
        QFETCH(int, swept);
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        const QList<TransferTask*> tasks = queueItems(*queue, {0, 0, 0});
        const unsigned long long first = tasks[0]->token(), second = tasks[1]->token(), third = tasks[2]->token();
        queue->startTransfer();
        ScriptedProviderTask* running = provider->lastTask();
        if (way == "completed" || way == "restarted" || way == "completed again") {
            complete(running);
        } else if (way == "failed") {
            emit running->sigTransferring();
            emit running->sigError(Error(remote::base::IO_FAILURE), TransferSide::Local);
        } else if (way == "stopped") {
            queue->stopTransfer({first});
        } else if (way == "stopped waiting") {
            // The first runs; the second, still pending, is the one stopped.
            queue->stopTransfer({second});
        } else if (way == "all cancelled") {
            queue->cancelAllTransfers();
        } else if (way == "swept, restarted") {
            complete(running);
            // Taken out: a restart of what left the queue finds nothing.
            QCOMPARE(queue->clearInactive(), 1);
            queue->restartTransfers({first});
            QVERIFY(!queue->getTransferTaskByToken(first));
            QCOMPARE(queue->clearInactive(), 0);
            return;
        }
        if (way == "restarted" || way == "completed again") {
            queue->restartTransfers({first});
            QCOMPARE(tasks[0]->state(), S::Pending);
        }
        if (way == "completed again") {
            // The second takes the slot; the restarted first comes after the third.
            QCoreApplication::processEvents();
            // The last provider task is the second download's at this point and the third one's
            // after the next turn. The turns in between are needed because a freed slot is filled
            // later.
            complete(provider->lastTask());
            QCoreApplication::processEvents();
            complete(provider->lastTask());
            QCoreApplication::processEvents();
            QCOMPARE(provider->transfers.last().params.source, tasks[0]->source());
            complete(provider->lastTask());
            QCOMPARE(queue->clearInactive(), 3);
            QCOMPARE(queue->clearInactive(), 0);
            return;
        }
        QCOMPARE(queue->clearInactive(), swept);
        QCOMPARE(queue->clearInactive(), 0);
        // In one case the stopped task is the second; in the others followed here the first is the
        // one that may have left.
        const unsigned long long gone = way == "stopped waiting" ? second : first;
        QCOMPARE(!queue->getTransferTaskByToken(gone), swept > 0);
        TransferManager::Tokens left;
        for (const unsigned long long token : {first, second, third}) {
            if (token != gone || swept == 0)
                left.append(token);
        }
        // Restarting moves the task to the end of the queue, so it is expected after the two it
        // used to precede.
        if (way == "restarted")
            left = {second, third, first};
        if (way == "all cancelled")
            left.clear();
        QCOMPARE(queue->tokensForStates(transferstates::active), left);
    }

    void amongUnfinished_data()
    {
        QTest::addColumn<int>("queuedType");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("askedType");
        QTest::addColumn<bool>("among");
        // The queued task goes from /s/x to /d/x; the question is about /d/x.
        QTest::newRow("same direction writes it") << 0 << false << 0 << true;
        // The destination of a download is on this machine and that of an upload on the device, so
        // equal paths name different files when the directions differ.
        QTest::newRow("other direction reads elsewhere") << 0 << false << 1 << false;
        QTest::newRow("finished") << 0 << true << 0 << false;
        QTest::newRow("upload, asked as upload") << 1 << false << 1 << true;
    }

    void amongUnfinished()
    {
        QFETCH(int, queuedType);
        QFETCH(bool, finished);
        QFETCH(int, askedType);
        QFETCH(bool, among);
        auto provider = std::make_shared<ScriptedTransferProvider>();
        TransferManager queue(provider);
        TransferData item;
        item.id = generateId();
        item.type = TransferType(queuedType);
        item.sourcePath = QStringLiteral("/s/x");
        item.destinationPath = QStringLiteral("/d/x");
        item.file = fileOf(QStringLiteral("x"), 1);
        TransferTask* task = queue.appendItem(item);
        // Stopped while still waiting, the task is finished and no longer claims either of its
        // paths.
        if (finished)
            queue.stopTransfer({task->token()});
        // The source asked about matches nothing queued, so the result rests on the destination
        // alone.
        QCOMPARE(queue.amongUnfinished(TransferType(askedType), QStringLiteral("/any"), QStringLiteral("/d/x")), among);
        // A transfer the other way that reads the path counts as well.
        QCOMPARE(queue.amongUnfinished(TransferType(1 - queuedType), QString(), QStringLiteral("/s/x")), !finished);
    }

    void amongUnfinishedFollowsTheQueue()
    {
        auto provider = std::make_shared<ScriptedTransferProvider>();
        TransferManager queue(provider);
        TransferData item;
        item.id = generateId();
        item.type = TransferType::Download;
        item.sourcePath = QStringLiteral("/s/x");
        item.destinationPath = QStringLiteral("/d/x");
        item.file = fileOf(QStringLiteral("x"), 1);
        item.conflictResolution = conflictresolution::KeepBoth;
        TransferTask* task = queue.appendItem(item);
        // The lambda asks with an empty source, so that the path given is compared as a
        // destination.
        const auto among = [&queue](const char* path) {
            return queue.amongUnfinished(TransferType::Download, QString(), QString::fromLatin1(path));
        };
        queue.startTransfer();
        // Keep both: the receiver writes under another name.
        emit provider->lastTask()->sigDestination(QStringLiteral("/d/x (1)"));
        QCOMPARE(task->destination(), QStringLiteral("/d/x (1)"));
        // The lookup has to follow the rename: the new name is taken from now on and the old one
        // is free again.
        QVERIFY(among("/d/x (1)"));
        QVERIFY(!among("/d/x"));
        complete(provider->lastTask());
        QCOMPARE(task->state(), S::Completed);
        QVERIFY(!among("/d/x (1)"));
        queue.restartTransfers({task->token()});
        QCOMPARE(task->state(), S::Pending);
        // The task keeps the name the receiver chose, so a restart claims that one and not the
        // name it was first queued with.
        QVERIFY(among("/d/x (1)"));
        // Naming the token takes the task out although it is Pending again, and its path is
        // released with it.
        QCOMPARE(queue.clearInactiveForTokens({task->token()}), 1);
        QVERIFY(!among("/d/x (1)"));

        // Many items, each checked before it is queued, one path twice.
        for (int i = 0; i < 2000; ++i) {
            TransferData next = item;
            next.id = generateId();
            // The remainder runs from 0 to 1998 and returns to 0 at i = 1999, so just the last of
            // the 2000 items finds its path taken by the first.
            next.destinationPath = QStringLiteral("/d/many/%1").arg(i % 1999);
            QCOMPARE(among(qPrintable(next.destinationPath)), i == 1999);
            queue.appendItem(next);
        }
        queue.cancelAllTransfers();
        QVERIFY(!among("/d/many/0"));
    }

    void suspendAllStopsEveryUnfinished()
    {
        auto provider = std::make_shared<ScriptedTransferProvider>();
        auto queue = std::make_shared<TransferManager>(provider);
        const QList<TransferTask*> tasks = queueItems(*queue, {0, 0, 0});
        queue->startTransfer();
        emit provider->lastTask()->sigTransferring();
        // The third is finished before the suspension and has to stay Canceled, since suspending
        // applies to the unfinished ones.
        queue->stopTransfer({tasks[2]->token()});
        queue->suspendAll();
        QCOMPARE(queue->statesForTokens({tasks[0]->token(), tasks[1]->token(), tasks[2]->token()}),
                 (std::vector<TransferState>{S::Paused, S::Paused, S::Canceled}));
        // The running transfer is stopped without waiting for a confirmation, while the pending
        // one turns Paused without a provider transfer being made for it.
        QCOMPARE(provider->lastTask()->calls, QStringList{"forceSuspend"});
        QCoreApplication::processEvents();
        QCOMPARE(provider->transfers.size(), 1); // nothing starts behind a suspension
    }

    // ---- rows ---------------------------------------------------------------------------

    void rowBuilderGivesInitialValues_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }

    void rowBuilderGivesInitialValues()
    {
        QFETCH(bool, folder);
        File entry = folder ? folderOf(QStringLiteral("photos")) : fileOf(QStringLiteral("a.txt"), 1234);
        // The folder gets a size too, to show that the builder keeps the number but marks it as
        // not known: what a folder holds is found out by listing it.
        entry.size = 1234;
        const unsigned long long id = generateId();
        const unsigned long long batch = generateId();
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const TransferInfo row = TransferInfoBuilder(id, batch)
                                     .type(TransferType::Upload)
                                     .source(QStringLiteral("/home/a.txt"), QStringLiteral("/home"))
                                     .destination(QStringLiteral("/device/a.txt"), QStringLiteral("/device"))
                                     .file(entry)
                                     .conflictResolution(conflictresolution::Overwrite, true)
                                     .build();
        QCOMPARE(row.id, id);
        QCOMPARE(row.batchId, batch);
        // A new row takes its own id as its index, so rows built later sort after earlier ones as
        // long as ids grow.
        QCOMPARE(row.globalIndex, id);
        QCOMPARE(row.state, S::Pending);
        QCOMPARE(row.sizeKnown, !folder);
        QCOMPARE(row.totalSize, qint64(1234));
        QCOMPARE(row.sourceFolder, QStringLiteral("/home"));
        QCOMPARE(row.destinationPath, QStringLiteral("/device/a.txt"));
        QCOMPARE(row.conflictResolution, 1);
        QVERIFY(row.overwrite);
        // The build time has to lie between the two readings of the clock, and the first progress
        // sample starts from that same moment.
        QVERIFY(row.time >= before && row.time <= QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(row.progressSampleTime, row.time);
        QCOMPARE(row.transferredBytes, qint64(0));
        QCOMPARE(row.error.errorCode(), remote::base::OK);
        QCOMPARE(row.errorSide, TransferSide::None);

        // The row store as the controller keeps it.
        auto store = std::make_shared<TransferInfoMap>();
        store->emplace(row.id, std::make_shared<TransferInfo>(row));
        // Whoever holds the store weakly has to lock it before reading. The strong pointer above
        // keeps it alive here, so the lock succeeds.
        const std::weak_ptr<TransferInfoMap> weak = store;
        QCOMPARE(weak.lock()->at(id)->totalSize, qint64(1234));
    }
};

KV_TEST_MAIN_CORE(TestTransferQueue)
#include "tst_transferqueue.moc"

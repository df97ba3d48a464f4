// Queued transfers over the whole road: the console's queue and relay
// provider over its LocalFileSysProvider and the RemoteFileSysProvider of a
// remote-file session (prosody, FakeHost and, on the device side, the real
// command handler over a LocalFileSysProvider), through the loopback relay.
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/transfer/Sha256.h"
#include "remote/tests/support/FileSession.h"
#include "remote/tests/support/FileSystemConditions.h"
#include "testsupport/FolderContents.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "transfer/TransferErrorText.h"
#include "transfer/TransferHelpers.h"
#include "transfer/queue/TransferManager.h"
#include "transfer/relay/TransferManagerProviderRelay.h"
#include "transfer/tasks/DirTransferTask.h"
#include "transfer/tests/TransferTestSupport.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;
using namespace remote::proto;
using remote::filesys::File;
using remote::filesys::Sha256;
using testsupport::FileSession;
using testsupport::HostFileService;
using testsupport::LoopbackRelay;
using S = TransferState;
using transfertest::randomBytes;
using transfertest::readFile;
using transfertest::writeFile;

namespace {

// Ceiling for each single wait, not a delay: the QTRY macros go on as soon as their condition
// holds, so only a stuck transfer uses up the full two minutes.
const int kWaitMs = 120000;
constexpr int kMiB = 1024 * 1024;

// Builds the entry from what is on disk at the moment of the call, so the source has to exist
// first: QFileInfo reports a missing path as no folder with size 0, which would queue an empty
// file. Folders get size 0 because their own size on disk says nothing about the content.
File entryOf(const QString& path)
{
    const QFileInfo info(path);
    File file;
    file.name = info.fileName();
    file.size = info.isDir() ? 0 : info.size();
    file.flags = info.isDir() ? File::FLAG_DIRECTORY : File::FLAG_NONE;
    file.permissions = File::getPermissions(info);
    return file;
}

} // namespace

// The server and both relays are started once and shared by all tests, while session, temporary
// folder and queue are built anew in init() and dropped in cleanup(). A test puts files on one
// side, queues them with queue(), starts m_queue and then compares the two sides on disk.
class TestTransferSession : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    LoopbackRelay m_storeRelay;
    LoopbackRelay m_pipeRelay;
    std::unique_ptr<FileSession> m_session;
    // Points into m_session and is valid only as long as that session lives; init() sets it again
    // for each test.
    HostFileService* m_device = nullptr;
    std::unique_ptr<QTemporaryDir> m_here;
    // Borrowed: init() moves the owning pointer into the relay provider, so this may be used only
    // while the current test's queue and provider exist.
    transfertest::ScriptedUrlGetter* m_getter = nullptr;
    std::shared_ptr<TransferManager> m_queue;

    QString here(const QString& relative) const { return QDir(m_here->path()).filePath(relative); }

    // Only appends the item; nothing moves until the test calls startTransfer(). The returned task
    // belongs to the queue, so it must not be used after cleanup() has reset m_queue.
    TransferTask* queue(TransferType type, const QString& source, const QString& destination,
                        qint32 resolution = conflictresolution::None)
    {
        TransferData item;
        item.id = generateId();
        item.type = type;
        item.sourcePath = source;
        item.destinationPath = destination;
        item.file = entryOf(source); // both sides lie on this machine here
        item.conflictResolution = resolution;
        item.overwrite = resolution == conflictresolution::Overwrite;
        return m_queue->appendItem(item);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        for (const char* user : {"console", "agent"})
            QVERIFY(m_server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user)));
        QVERIFY(m_storeRelay.start(LoopbackRelay::Store));
        QVERIFY(m_pipeRelay.start(LoopbackRelay::Pipe));
        // Set once for the whole run: cleanup() resets the knobs but not this buffer.
        m_pipeRelay.setPipeBuffer(256 * 1024);
    }

    // Runs before each test. The session must be open before its device and files are taken, and
    // the provider needs those files before the queue can be built on it.
    void init()
    {
        m_session = std::make_unique<FileSession>(m_server, std::initializer_list<DescriptionType>{
                                                                DESCRIPTION_LIST, DESCRIPTION_CONTROL,
                                                                DESCRIPTION_DOWNLOAD, DESCRIPTION_UPLOAD});
        QVERIFY2(m_session->open(kWaitMs), qPrintable(m_session->lastError()));
        m_device = &m_session->device();
        m_here = std::make_unique<QTemporaryDir>();
        QVERIFY(m_here->isValid());
        const auto remoteFiles = m_session->files();
        // This machine's side as the file manager makes it.
        auto local = std::make_shared<remote::filesys::LocalFileSysProvider>();
        local->setDeepPlacing(true);
        auto relayProvider = std::make_shared<TransferManagerProviderRelay>(local, remoteFiles, true);
        auto getter = std::make_unique<transfertest::ScriptedUrlGetter>(m_storeRelay.url().toString());
        // The raw pointer has to be taken before the move below, which leaves getter null.
        m_getter = getter.get();
        relayProvider->setServiceUrlGetter(std::move(getter));
        relayProvider->setProgressRefreshTimeout(500);
        m_queue = std::make_shared<TransferManager>(relayProvider);
    }

    // Tears down from the user to the used: the queue goes first because its provider works on the
    // session's files, and the temporary folder last, when no transfer can still be writing into
    // it.
    void cleanup()
    {
        m_queue.reset();
        m_session.reset();
        m_here.reset();
        // The relays outlive the test, so a closing or pacing knob left set would also hit the
        // transfers of the next one.
        for (LoopbackRelay* relay : {&m_storeRelay, &m_pipeRelay}) {
            relay->setUploadKnobs(QString(), LoopbackRelay::Knobs());
            relay->setDownloadKnobs(QString(), LoopbackRelay::Knobs());
        }
    }

    void downloadAndUploadRunTogether()
    {
        const QByteArray down = randomBytes(10 * kMiB);
        // The 3 extra bytes make 10485763, so this upload does not end on a whole MiB as the
        // download does.
        const QByteArray upward = randomBytes(10 * kMiB + 3);
        QVERIFY(m_device->writeFile("outbox/big.bin", down));
        QVERIFY(QDir().mkpath(m_device->path("inbox")));
        QVERIFY(writeFile(here("out/big-up.bin"), upward));
        QVERIFY(QDir().mkpath(here("in")));
        TransferTask* received =
            queue(TransferType::Download, m_device->path("outbox/big.bin"), here("in/big.bin"));
        TransferTask* sent = queue(TransferType::Upload, here("out/big-up.bin"), m_device->path("inbox/big-up.bin"));
        m_queue->startTransfer();
        // Checked straight after startTransfer(), with no event loop run in between: both tasks
        // must leave the queue within that call. With one slot shared by both directions the
        // second would still be waiting.
        QCOMPARE(received->state(), S::Preparing);
        QCOMPARE(sent->state(), S::Preparing); // one slot per direction
        // isFinished() also holds for a task that ended in Error, hence the separate checks for
        // Completed after the wait.
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(received->state()) && isFinished(sent->state()), kWaitMs);
        QCOMPARE(received->state(), S::Completed);
        QCOMPARE(sent->state(), S::Completed);
        QCOMPARE(Sha256::hash(readFile(here("in/big.bin"))), Sha256::hash(down));
        QCOMPARE(readFile(here("in/big.bin")), down);
        QCOMPARE(Sha256::hash(readFile(m_device->path("inbox/big-up.bin"))), Sha256::hash(upward));
        QCOMPARE(readFile(m_device->path("inbox/big-up.bin")), upward);
        QCOMPARE(received->progress().transferred, qint64(down.size()));
    }

    void nestedFolderArrivesWhole()
    {
        QVERIFY(m_device->writeFile("tree/a.txt", "alpha"));
        QVERIFY(m_device->writeFile("tree/sub/b.bin", randomBytes(300000)));
        QVERIFY(m_device->writeFile("tree/sub/deeper/c.bin", randomBytes(70000)));
        QVERIFY(m_device->writeFile("tree/sub/deeper/empty.txt", QByteArray()));
        // Folders without any file must arrive too; a copy that made folders only on the way to a
        // file would lose these two.
        QVERIFY(QDir().mkpath(m_device->path("tree/hollow/inner")));
        TransferTask* task = queue(TransferType::Download, m_device->path("tree"), here("copy"));
        QCOMPARE(task->taskType(), 1);
        m_queue->startTransfer();
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(task->state()), kWaitMs);
        QCOMPARE(task->state(), S::Completed);
        QCOMPARE(testsupport::folderContents(here("copy")), testsupport::folderContents(m_device->path("tree")));
        // Four files plus the folders sub, sub/deeper, hollow and hollow/inner make 8; the root is
        // not counted. The fixed number also keeps two empty listings from passing as equal.
        QCOMPARE(testsupport::folderContents(here("copy")).size(), 8);
    }

    // A chain of folders deeper than a path can name arrives whole, each
    // folder and file made from the one above it, with few descriptors: the
    // destination's own long path puts the files deeper than a path can
    // name here while they are still named on the device.
    void deepChainArrivesWhole()
    {
        const int depth = 3000;
        const QList<int> fileLevels{1, 1000, 1900};
        const QString source = m_device->path("chain");
        // Deeper than the temporary folders' own removal reaches.
        const auto removal = qScopeGuard([&] {
            testsupport::removeDeepTree(source);
            testsupport::removeDeepTree(here("long"));
        });
        const testsupport::DeepTree tree = testsupport::makeDeepTree(source, depth, [&](int level) {
            return fileLevels.contains(level);
        });
        // One entry for each folder level and one for each file: 3000 + 3 = 3003.
        QCOMPARE(tree.entries.size(), depth + fileLevels.size());
        QString destination = here("long");
        // Each round adds a slash and 250 characters, 8 * 251 = 2008 in all, while each single
        // name stays below the usual limit of 255 bytes.
        for (int i = 0; i < 8; ++i)
            destination += QLatin1Char('/') + QString(250, QLatin1Char('n'));
        QVERIFY(QDir().mkpath(destination));
        // Added after mkpath(), so the chain folder itself does not exist yet and the transfer has
        // to create it.
        destination += QStringLiteral("/chain");
        {
            // Well below the 3000 levels, so a copy that kept one descriptor open for each folder
            // on the way down would run out.
            const testsupport::DescriptorLimit limit(1024);
            QVERIFY(limit.isSet());
            TransferTask* task = queue(TransferType::Download, source, destination);
            // A real event loop: the test's polling would sleep between the folders.
            QEventLoop loop;
            // Conflict ends the loop as well, because nobody here would answer it and the test
            // would sit until the timeout. The loop is the context object, so the connection ends
            // with it although the task lives on.
            connect(task, &TransferTask::sigStateChanged, &loop, [&loop](const TransferTask& changed) {
                if (isFinished(changed.state()) || changed.state() == S::Conflict)
                    loop.quit();
            });
            // On timeout the loop simply ends; the state check below then fails and reports where
            // the task stood.
            QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
            m_queue->startTransfer();
            loop.exec();
            QVERIFY2(task->state() == S::Completed,
                     qPrintable(QStringLiteral("state %1, error %2 \"%3\" at %4")
                                    .arg(int(task->state()))
                                    .arg(int(task->error().errorCode()))
                                    .arg(task->error().text(),
                                         static_cast<DirTransferTask*>(task)->currentEntryDestination().right(40))));
        }
        bool read = false;
        const testsupport::DeepTree copied = testsupport::readDeepTree(destination, read);
        QVERIFY(read);
        QStringList expected;
        // Swaps the source prefix for the destination, so source + "/x" is expected as destination
        // + "/x". Both lists are sorted afterwards, as the order of the two walks need not agree.
        for (const QString& entry : tree.entries)
            expected << destination + entry.mid(source.size());
        QStringList names = copied.entries;
        names.sort();
        expected.sort();
        QCOMPARE(names.size(), expected.size());
        QVERIFY(names == expected);
        QCOMPARE(copied.filesSize, tree.filesSize);
    }

    // The relay cuts the download after 3 of 6 MiB. Overwrite is set in advance so that the
    // existing target raises no conflict, yet the old content must survive because the new file
    // never became complete.
    void brokenDownloadLeavesTheTargetAlone()
    {
        const QByteArray data = randomBytes(6 * kMiB);
        QVERIFY(m_device->writeFile("broken.bin", data));
        QVERIFY(writeFile(here("in/broken.bin"), "the old content"));
        LoopbackRelay::Knobs closing;
        closing.closeAfter = 3 * kMiB;
        m_storeRelay.setDownloadKnobs(QString(), closing);
        TransferTask* task = queue(TransferType::Download, m_device->path("broken.bin"), here("in/broken.bin"),
                                   conflictresolution::Overwrite);
        m_queue->startTransfer();
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(task->state()), kWaitMs);
        QCOMPARE(task->state(), S::Error);
        QVERIFY(task->error().errorCode() != base::OK);
        QVERIFY(!task->error().text().isEmpty());
        // The relay ends the upload with the download: either side may tell first.
        QVERIFY(task->errorSide() != TransferSide::None);
        QVERIFY(!fileTransferErrorDescription(task->error().errorCode()).isEmpty());
        QCOMPARE(readFile(here("in/broken.bin")), QByteArray("the old content"));
        // Hidden entries are listed too, so a partial file left beside the target would show. This
        // is polled because the removal may come later than the change to Error.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(here("in")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                                  QStringList{"broken.bin"}, kWaitMs);
    }

    void pausedDownloadResumesUnderANewToken()
    {
        const QByteArray data = randomBytes(10 * kMiB);
        QVERIFY(m_device->writeFile("paced.bin", data));
        QVERIFY(QDir().mkpath(here("in")));
        // The relay hands the bytes on only as fast as it sends them.
        m_getter->setUrl(m_pipeRelay.url().toString());
        LoopbackRelay::Knobs paced;
        paced.chunkBytes = 64 * 1024;
        paced.chunkDelayMs = 20;
        // 10 MiB are 160 chunks of 64 KiB, at 20 ms each about 3.2 seconds; the 3 MiB mark comes
        // after 48 chunks, which leaves time to pause in mid-transfer.
        m_pipeRelay.setDownloadKnobs(QString(), paced);
        // The log keeps growing across tests, so only entries after this mark belong to this
        // transfer.
        const int logged = m_pipeRelay.log().size();
        TransferTask* task = queue(TransferType::Download, m_device->path("paced.bin"), here("in/paced.bin"));
        m_queue->startTransfer();
        QTRY_VERIFY_WITH_TIMEOUT(task->progress().transferred >= 3 * kMiB, kWaitMs);
        QCOMPARE(task->state(), S::InProgress);
        m_queue->pauseTransfer({task->token()});
        QTRY_COMPARE_WITH_TIMEOUT(task->state(), S::Paused, kWaitMs);
        // Read only once the task is Paused, when the count no longer moves; the size check at the
        // end depends on it.
        const qint64 offset = task->progress().transferred;
        QVERIFY(offset >= 3 * kMiB && offset < data.size());

        m_queue->resumeTransfer({task->token()});
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(task->state()), kWaitMs);
        QCOMPARE(task->state(), S::Completed);
        QCOMPARE(Sha256::hash(readFile(here("in/paced.bin"))), Sha256::hash(data));
        QList<LoopbackRelay::LogEntry> posts;
        for (const LoopbackRelay::LogEntry& entry : m_pipeRelay.log().mid(logged)) {
            if (entry.method == "POST")
                posts.append(entry);
        }
        QCOMPARE(posts.size(), 2);
        QVERIFY(posts[0].queryValue("token") != posts[1].queryValue("token"));
        // The second upload must announce only the rest: with an offset of 4194304 of the 10485760
        // bytes that is 6291456. The full size here would mean that the transfer had started over.
        QCOMPARE(posts[1].headers.value("x-file-size"), QByteArray::number(data.size() - offset));
        QCOMPARE(QDir(here("in")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"paced.bin"});
    }
};

KV_TEST_MAIN_CORE(TestTransferSession)
#include "tst_transfersession.moc"

/*
 * Moves files and folders through LocalFileSysProvider and a relay on this machine, then checks
 * what lies on disk, what the relay logged and what the callbacks reported. A typical test writes
 * a source file or preloads the relay under a fresh token, calls upload() or download(), and gets
 * back a Transfer whose recorders fill while the test waits in the event loop. The relay, its log
 * and the temporary folder last for the whole run, so tests keep apart by file name, token and
 * position in the log, while the provider is new for each row. Limits and relay knobs have to be
 * set before the transfer that should meet them starts. The hashing and packing tests call those
 * parts directly, without the relay.
 */
#include "foundation/common/Identifiers.h"
#include "foundation/common/NetworkForms.h"
#include "foundation/tasks/TaskRunner.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/transfer/FileHash.h"
#include "remote/filesys/transfer/FileTransferController.h"
#include "remote/filesys/transfer/FileTransferUpload.h"
#include "remote/filesys/transfer/FolderArchive.h"
#include "remote/filesys/transfer/Sha256.h"
#include "remote/helper/Configurator.h"
#include "remote/tests/support/FileSystemConditions.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ZipEntries.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/LogCapture.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace remote;
using namespace remote::filesys;
using testsupport::LoopbackRelay;
using testsupport::ResultRecorder;
using Recorder = ResultRecorder<FileTransferResponseResult>;
using Stage = base::RunnableTask::Stage;

namespace {

// The longest a test waits for one condition. It lies above the 20000 ms stall limit that init()
// sets, so a transfer that hangs can report its own timeout before the test gives up on it.
const int kWaitMs = 30000;
// request() and the controller test's own subscription both use this value, so their progress
// reports follow the same strategy.
constexpr quint32 kEveryReport = 7;

// The size is also the seed: equal sizes give equal bytes in each run, so a failure can be
// repeated. Two files that must differ in content need different sizes or a cut from a larger
// block.
QByteArray randomBytes(qint64 size)
{
    // Left uninitialized because the two steps below write each byte: whole 32-bit words first,
    // then the rest.
    QByteArray data(int(size), Qt::Uninitialized);
    QRandomGenerator generator{quint32(size)};
    auto* words = reinterpret_cast<quint32*>(data.data());
    generator.fillRange(words, size_t(size / 4));
    // Up to three bytes remain after the words and get the low byte of their index. For 3145735
    // bytes, size / 4 * 4 is 3145732, so the last three bytes become 4, 5 and 6.
    for (qint64 i = size / 4 * 4; i < size; ++i)
        data[int(i)] = char(i);
    return data;
}

// WriteOnly cuts off an existing file's content, so a row can reuse the name an earlier row wrote.
// The file is closed on return, before a transfer opens it.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that is missing or can't be opened reads as empty. Comparing the result with non-empty
// content therefore also proves that the file is there.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Provider and relay both find a transfer by its token. A fresh one keeps knobs and content set
// for one transfer from reaching another.
QString newToken()
{
    return common::createUniqueIdShort(false);
}

// The file name goes in as base64 for URIs, so quotes, line breaks and plus signs in it can't
// break the query. The order token, file, no-push is what uploadSendsTheRelayRequest expects to
// find in the relay's log.
QString relayAddress(const LoopbackRelay& relay, const QString& path, const QString& token, const QString& name)
{
    return relay.url(path).toString() + QStringLiteral("?token=") + token + QStringLiteral("&file=")
           + common::toBase64URI(name) + QStringLiteral("&no-push=1");
}

// One transfer's callbacks.
struct Transfer
{
    // Shared pointers let a Transfer be returned and assigned by value while its copies still look
    // at the same recorders. `result` takes the answer to the request, `progress` the reports that
    // follow up to the end.
    std::shared_ptr<Recorder> result = Recorder::make();
    std::shared_ptr<Recorder> progress = Recorder::make();

    // Searches all reports, not just the newest, so an end that was once reported stays seen. It
    // looks at `progress` alone; a test about the answer to the request itself waits on
    // result->count() instead.
    bool ended() const
    {
        for (const auto& report : progress->results) {
            if (report.first.progressStage == Stage::Completed || report.first.progressStage == Stage::Failed)
                return true;
        }
        return false;
    }
    // Needs at least one progress report, so callers first wait for ended() or for a count above
    // zero. `first` of the pair is the response, `second` the error.
    const FileTransferResponseResult& last() const { return progress->last(); }
    // Tells whether the transfer passed through a stage at some time, which last() can't show once
    // later reports have come in.
    bool reported(Stage stage) const
    {
        for (const auto& report : progress->results) {
            if (report.first.progressStage == stage)
                return true;
        }
        return false;
    }
    // Counts over the whole history, so a test can ask for exactly one report of an error, or for
    // none, whatever the final one says.
    int reportsOf(base::ErrorCode code) const
    {
        int count = 0;
        for (const auto& report : progress->results)
            count += report.second.errorCode() == code;
        return count;
    }
};

// An archive with the given entry names, each holding its own name.
bool writeArchive(const QString& path, const QStringList& names)
{
    // An empty list of names still gives a valid archive without entries, which the "empty" row of
    // unpackingRefusesUnsafeArchives needs.
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const QString& name : names) {
        // Lives for one pass of the loop: its destructor closes the entry, which has to happen
        // before the next one is opened in the same archive.
        QuaZipFile entry(&zip);
        // The name is stored as given, without cleaning, so entries such as "../x" or "/etc/x"
        // really stand in the archive.
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            return false;
        // A trailing slash marks a folder entry in a ZIP archive, and such an entry has no
        // content.
        if (!name.endsWith(QLatin1Char('/')))
            entry.write(name.toUtf8());
    }
    // Closing writes the archive's directory of entries, so the error is asked for afterwards to
    // cover that step too.
    zip.close();
    return zip.getZipError() == 0;
}

// A local process's race on the temporary names of downloads: each name in
// a folder that ends in ".bin." and six characters changes places with
// `aside` and back, over and over, on a thread of its own, until stopped.
class TemporaryNameSwapper
{
public:
    // `aside` is a bare name inside the folder, not a path, because the exchanges are made
    // relative to the folder's descriptor. That file has to exist before start(), or no exchange
    // succeeds.
    TemporaryNameSwapper(const QString& folder, const QByteArray& aside)
        : m_folder(QFile::encodeName(folder))
        , m_aside(aside)
    {
    }
    // A failed check leaves the test function early, and destroying a std::thread that is still
    // joinable ends the process. Stopping here covers that way out.
    ~TemporaryNameSwapper() { stop(); }

    void start()
    {
        // The thread uses this object through `this`, so the object must outlive it; stop() sees
        // to that by joining. The flag is read between passes, so a pass that has begun is
        // finished first, with its second exchange.
        m_thread = std::thread([this] {
            while (!m_stop)
                swapAll();
        });
    }
    // The swaps made.
    int stop()
    {
        // The flag must be set before the join, or the thread would never leave its loop. After
        // the join the count no longer changes. A second call, as from the destructor, finds
        // nothing to join and returns the same count.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_swaps;
    }

private:
    // Makes one pass over the folder. It is opened anew each time, so that names which downloads
    // created since the last pass are found.
    void swapAll()
    {
        DIR* folder = ::opendir(m_folder.constData());
        if (!folder)
            return;
        // The descriptor belongs to the directory stream and is closed with it. Both names of an
        // exchange are resolved against it.
        const int fd = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder)) {
            const char* suffix = std::strstr(entry->d_name, ".bin.");
            // ".bin." has 5 characters and the random part 6, which makes 11. "target.bin.a1B2c3"
            // matches; the finished "target.bin" doesn't, as no dot follows its ending.
            if (!suffix || std::strlen(suffix) != 11)
                continue;
            // RENAME_EXCHANGE swaps the two names in one step and needs both to exist, so it fails
            // without effect once the download has moved or removed its temporary file. That is no
            // error here: the race is simply lost for this name.
            if (::renameat2(fd, entry->d_name, fd, m_aside.constData(), RENAME_EXCHANGE) == 0) {
                // Counts first exchanges that worked. The one that follows puts `aside` back under
                // its own name, which leaves a short time in which the download's name leads to
                // the other file.
                ++m_swaps;
                ::renameat2(fd, m_aside.constData(), fd, entry->d_name, RENAME_EXCHANGE);
            }
        }
        ::closedir(folder);
    }

    // Kept in the file system's encoding, because the calls on the swapping thread take raw names
    // and not a QString.
    QByteArray m_folder;
    QByteArray m_aside;
    // Written by the test's thread and read by the swapping one, hence atomic.
    std::atomic_bool m_stop{false};
    std::atomic_int m_swaps{0};
    std::thread m_thread;
};

// Lists what lies under a folder, hidden names included, as sorted relative paths, because
// QDirIterator promises no order. Folders appear without a trailing slash, unlike in archive
// entries, and an empty folder gives an empty list.
QStringList treeOf(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(root).relativeFilePath(it.next()));
    names.sort();
    return names;
}

} // namespace

// Qt Test runs initTestCase() once and init() and cleanup() around each test function and each of
// its data rows. Functions ending in _data supply the rows that QFETCH reads in the function of
// the same name. The helpers in the first private section are not slots, so they aren't run as
// tests.
class TestRelayTransfer : public QObject
{
    Q_OBJECT

private:
    // Removed with its content when the test object goes. Tests that write large files or change
    // modes still tidy up themselves, so the space and the names are free for the next row.
    QTemporaryDir m_dir;
    LoopbackRelay m_relay;
    // Made anew by init(), so a bound or a limit that one test sets can't reach the next.
    std::shared_ptr<LocalFileSysProvider> m_provider;

    QString at(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // By default the same token names the transfer for the provider and the content on the relay.
    // Where the two must differ, as for a download of what another transfer uploaded, the caller
    // replaces the URL afterwards.
    FileTransferRequest request(const QString& path, const QString& direction, const QString& token,
                                const QString& name) const
    {
        FileTransferRequest request;
        request.token = token;
        request.path = path;
        request.url = relayAddress(m_relay, direction, token, name);
        request.progressStrategy = kEveryReport;
        return request;
    }
    FileTransferRequest uploadOf(const QString& path, const QString& token) const
    {
        return request(path, QStringLiteral("/upload"), token, QFileInfo(path).fileName());
    }
    FileTransferRequest downloadTo(const QString& path, const QString& token) const
    {
        return request(path, QStringLiteral("/download"), token, QFileInfo(path).fileName());
    }
    // Returns as soon as the provider has taken the request. The recorders go on filling while the
    // caller runs the event loop, which the QTRY macros do.
    Transfer upload(const FileTransferRequest& request)
    {
        Transfer transfer;
        m_provider->upload(request, transfer.result->callback(), transfer.progress->callback());
        return transfer;
    }
    Transfer download(const FileTransferRequest& request)
    {
        Transfer transfer;
        m_provider->download(request, transfer.result->callback(), transfer.progress->callback());
        return transfer;
    }
    // An upload of `path` (5000 random bytes) or a download to it that the
    // relay answers with `knobs`.
    Transfer answeredWith(bool uploading, const QString& path, const LoopbackRelay::Knobs& knobs)
    {
        const QString token = newToken();
        if (uploading) {
            // QVERIFY would expand to a bare `return`, which a function with a return value can't
            // have, so the function behind the macro is called. On failure the caller gets a
            // Transfer that never ends, and the test is already marked as failed.
            if (!QTest::qVerify(writeFile(path, randomBytes(5000)), "writeFile", "", __FILE__, __LINE__))
                return Transfer();
            m_relay.setUploadKnobs(token, knobs);
            return upload(uploadOf(path, token));
        }
        // Clears what an earlier row may have left, so that no existing file stands in the way and
        // the relay's answer decides how the download ends.
        QFile::remove(path);
        // The content is there to be withheld or cut short by the knobs. It is 5 bytes long, so
        // the row that closes the connection after 2 still has some left to lose.
        m_relay.preload(token, "never");
        m_relay.setDownloadKnobs(token, knobs);
        return download(downloadTo(path, token));
    }
    // Three files up and down, one after the other; the uploads go over one
    // relay connection, and so do the downloads.
    void moveARow(const QString& prefix)
    {
        // Remembers where the log stands, so that connections of earlier tests aren't counted
        // below. QVERIFY and QCOMPARE leave just this helper and not the test that called it, so
        // the callers have it as their last statement.
        const int before = m_relay.log().size();
        for (int i = 0; i < 3; ++i) {
            const QByteArray data = randomBytes(4096);
            const QString source = at(QStringLiteral("%1-up-%2.bin").arg(prefix).arg(i));
            QVERIFY(writeFile(source, data));
            const QString relayToken = newToken();
            Transfer up = upload(uploadOf(source, relayToken));
            QTRY_VERIFY_WITH_TIMEOUT(up.ended(), kWaitMs);
            QCOMPARE(up.last().second.errorCode(), base::OK);
            const QString target = at(QStringLiteral("%1-down-%2.bin").arg(prefix).arg(i));
            // The download is a transfer of its own and gets its own token, but the relay holds
            // the content under the upload's token. That one goes into the URL in the next line.
            FileTransferRequest request = downloadTo(target, newToken());
            request.url = relayAddress(m_relay, QStringLiteral("/download"), relayToken, QFileInfo(source).fileName());
            Transfer down = download(request);
            QTRY_VERIFY_WITH_TIMEOUT(down.ended(), kWaitMs);
            QCOMPARE(down.last().second.errorCode(), base::OK);
            QCOMPARE(readFile(target), data);
        }
        // Gathers the relay's connection numbers by method. Three transfers each way that shared a
        // connection leave one number in each set; a reconnect would add a second.
        QSet<int> posts, gets;
        for (const LoopbackRelay::LogEntry& entry : m_relay.log().mid(before))
            (entry.method == "POST" ? posts : gets).insert(entry.connection);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(gets.size(), 1);
    }

    // Finds names that end in a dot and six characters, the form of the downloads' temporary
    // files. It looks at the top folder alone, so files placed there must not have an ending of
    // six letters: ".hidden" would match, but lies in the folder "flags".
    QStringList leftovers() const
    {
        return QDir(m_dir.path()).entryList(QStringList{QStringLiteral("*.??????")}, QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_relay.start());
        // The relay is shared by the whole run, so a test that changes this wait has to put 5000
        // back, as downloadOfAnUnknownTokenIsNotFound does.
        m_relay.setDownloadWait(5000);
    }

    void init()
    {
        m_provider = std::make_shared<LocalFileSysProvider>();
        TransferLimits limits;
        // Shorter than kWaitMs, so a stuck transfer ends with a timeout error that names the cause
        // instead of a wait that ran out.
        limits.stallTimeoutMs = 20000;
        m_provider->setTransferLimits(limits);
    }

    // Runs after failed tests as well. The Configurator is one instance for the whole process, so
    // a proxy left in it would redirect the transfers of the tests that follow.
    void cleanup()
    {
        m_provider.reset();
        remote::helper::Configurator::instance()->setNetworkProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        remote::helper::Configurator::instance()->setNetworkProxyFallback(false);
    }

    // ---- hashing devices ----------------------------------------------------------------

    void hashingDeviceHashesEachByteOnce()
    {
        const QString path = at("hash.bin");
        const QByteArray data = randomBytes(4000);
        QVERIFY(writeFile(path, data));
        FileHashFile file(path);
        QVERIFY(file.openRead(true));
        QCOMPARE(file.read(1000), data.left(1000));
        QVERIFY(file.seek(500));
        QCOMPARE(file.read(1000), data.mid(500, 1000));
        // The second read begins at 500 and overlaps the first, which ended at 1000. Only bytes
        // 1000 to 1499 are new to the hash, so 1000 + 500 = 1500 bytes are counted and not 2000.
        auto [digest, hashed] = FileHashFile::getHash(&file);
        QCOMPARE(hashed, qint64(1500));
        QCOMPARE(digest, Sha256::hash(data.left(1500)));
        // Read to the end, back to 0 and to the end again: one pass hashed.
        QVERIFY(file.seek(0));
        // Starts again at 0, but the first 1500 bytes are already in the digest, so this pass adds
        // 2500. The next pass adds nothing and the count stays at 4000.
        QCOMPARE(file.readAll(), data);
        QVERIFY(file.seek(0));
        QCOMPARE(file.readAll(), data);
        std::tie(digest, hashed) = FileHashFile::getHash(&file);
        QCOMPARE(hashed, qint64(data.size()));
        QCOMPARE(digest, Sha256::hash(data));
    }

    // A folder of small files hashes each on the transfer's own thread,
    // not on a thread started for it; a large one still hashes beside the
    // reading (more than one chunk).
    void smallFileIsHashedWithoutAThreadOfItsOwn()
    {
        // Linux keeps one folder here for each thread of the process, so the number of folders is
        // the number of threads.
        const auto threads = [] {
            return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        };
        // An empty file, one small file and one of several megabytes. The digest is checked for
        // all three, the thread count for the first two. The odd 7 bytes make the large file end
        // in the middle of a word.
        for (const int size : {0, 4096, 3 * 1024 * 1024 + 7}) {
            const QString path = at("small.bin");
            const QByteArray data = randomBytes(size);
            QVERIFY(writeFile(path, data));
            FileHashFile file(path);
            QVERIFY(file.openRead(true));
            const int before = threads();
            QCOMPARE(file.readAll(), data);
            const auto [digest, hashed] = FileHashFile::getHash(&file);
            QCOMPARE(digest, Sha256::hash(data));
            QCOMPARE(hashed, qint64(size));
            // "At most" and not "equal", because threads left from earlier tests may end while the
            // file is read and lower the count.
            if (size <= 4096)
                QVERIFY2(threads() <= before, qPrintable(QStringLiteral("%1 > %2").arg(threads()).arg(before)));
        }
    }

    void hashingDeviceKeepsTheSizeItOpenedWith()
    {
        const QString path = at("growing.bin");
        QVERIFY(writeFile(path, QByteArray(1000, 'a')));
        FileHashFile file(path);
        QVERIFY(file.openRead(true));
        // The file grows through a second handle after it was opened for hashing. size() and
        // readAll() must stay at the 1000 bytes seen on opening, so that the announced size and
        // the bytes sent agree.
        QFile writer(path);
        QVERIFY(writer.open(QIODevice::Append));
        QCOMPARE(writer.write(QByteArray(500, 'b')), qint64(500));
        writer.close();
        QCOMPARE(file.size(), qint64(1000));
        QCOMPARE(file.readAll(), QByteArray(1000, 'a'));
    }

    // The lock of a writer keeps out a second writer and a reader. All three files are opened by
    // the same process, so the lock has to belong to the open file and not to the process.
    void hashingDeviceLocksWithoutWaiting()
    {
        const QString path = at("locked.bin");
        FileHashFile first(path);
        QVERIFY(first.openWrite());
        FileHashFile second(path);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!second.openWrite());
        FileHashFile reader(path);
        QVERIFY(!reader.openRead(true));
        // Both refused opens together must stay under two seconds, which shows that they fail at
        // once instead of waiting for the lock to be released.
        QVERIFY(clock.elapsed() < 2000);
        first.close();
        QVERIFY(reader.openRead(true));
    }

    void temporaryFileIsPrivateAndGoesAway()
    {
        QString name;
        {
            FileHashTempFile temp(at("keep.txt.XXXXXX"));
            QVERIFY(temp.openWrite());
            name = temp.fileName();
            QVERIFY(name.startsWith(at("keep.txt.")));
            QVERIFY(!name.endsWith(QLatin1String("XXXXXX")));
            // Qt uses one hex digit for each class and reports the owner's rights again as those
            // of the current user. Mode 0600 reads as 0x4000 + 0x2000 + 0x0400 + 0x0200 = 0x6600;
            // a right for group or others would show up in the two lower digits.
            QCOMPARE(QFileInfo(name).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
            QVERIFY(QFile::exists(name));
        }
        // The scope has ended and the destructor has taken the file away, because it was never
        // renamed.
        QVERIFY(!QFile::exists(name));
        {
            FileHashTempFile temp(at("kept.txt.XXXXXX"));
            QVERIFY(temp.openWrite());
            temp.write("x");
            // After a successful rename the destructor must leave the file alone; the content is
            // read back once the object is gone.
            QVERIFY(temp.rename(at("kept.txt")));
        }
        QCOMPARE(readFile(at("kept.txt")), QByteArray("x"));
    }

    // ---- packing -----------------------------------------------------------------------------

    void packingNamesEntriesAfterTheFolder()
    {
        const QString folder = at("pack/Photos");
        QVERIFY(QDir().mkpath(folder + "/b"));
        QVERIFY(writeFile(folder + "/a.txt", "hello"));
        // The expected list is built by walking the folder with Qt and is compared unsorted. The
        // archive must therefore begin with the folder's own entry and keep the order of that
        // walk, with a slash after folders: "Photos/", then names like "Photos/a.txt" and
        // "Photos/b/".
        QStringList expected{QStringLiteral("Photos/")};
        QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            expected.append(QStringLiteral("Photos/") + QDir(folder).relativeFilePath(path)
                            + (it.fileInfo().isDir() ? QStringLiteral("/") : QString()));
        }
        QFile archive(at("pack/Photos.zip"));
        const auto [error, skipped] = zipFolder(folder, &archive, kPackedFolderLimit, [] { return false; });
        QCOMPARE(error.errorCode(), base::OK);
        QVERIFY(skipped.isEmpty());
        QCOMPARE(testsupport::zipEntryNames(archive.fileName()), expected);

        const QString unpacked = at("pack/out");
        QVERIFY(QDir().mkpath(unpacked));
        QFile packed(archive.fileName());
        QCOMPARE(extractArchive(unpacked, &packed, [] { return false; }).errorCode(), base::OK);
        // The archive carries its top folder, so unpacking creates "Photos" inside the target and
        // doesn't spill its content there.
        QCOMPARE(treeOf(unpacked), (QStringList{"Photos", "Photos/a.txt", "Photos/b"}));
        QCOMPARE(readFile(unpacked + "/Photos/a.txt"), QByteArray("hello"));
    }

    // A folder that packing cannot open fails it and is named, rather than
    // its content left out of an archive that passes for whole.
    void packingFailsOnAFolderItCannotOpen_data()
    {
        QTest::addColumn<QString>("packed");
        QTest::newRow("a locked folder below") << "Box";
        QTest::newRow("the locked folder itself") << "Box/shut";
    }

    void packingFailsOnAFolderItCannotOpen()
    {
        QFETCH(QString, packed);
        const QString folder = at("locked/Box");
        QVERIFY(QDir().mkpath(folder + "/shut"));
        QVERIFY(writeFile(folder + "/a.txt", "a"));
        QVERIFY(writeFile(folder + "/shut/inside.txt", "i"));
        // The mode is taken away last, since nothing could be written into the folder afterwards
        // without special rights.
        QCOMPARE(::chmod(QFile::encodeName(folder + "/shut").constData(), 0), 0);
        // Gives the mode back before removing, also when a check below fails. A folder with mode 0
        // can't be listed, so neither this removal nor that of the temporary folder would get past
        // it.
        auto removal = qScopeGuard([this, folder] {
            ::chmod(QFile::encodeName(folder + "/shut").constData(), 0700);
            QDir(at("locked")).removeRecursively();
        });
        QFile archive(at("locked/Box.zip"));
        std::pair<base::Error, QStringList> result;
        {
            // A run with root's rights could open the folder in spite of its mode, and the test
            // would prove nothing. The scope covers the packing alone, so the checks after it run
            // with the usual rights.
            const testsupport::ModesBindThisThread modesBind;
            QVERIFY(modesBind.holds());
            result = zipFolder(at("locked/" + packed), &archive, kPackedFolderLimit, [] { return false; });
        }
        QCOMPARE(int(result.first.errorCode()), int(base::ACCESS_DENIED));
        QCOMPARE(result.first.platformErrorCode(), EACCES);
        // In both rows the message must give the full path of the locked folder, also when the
        // folder being packed is the one above it.
        QVERIFY2(result.first.text().contains(QStringLiteral("'%1/shut'").arg(folder)), qPrintable(result.first.text()));
    }

    // A host packs only what lies in its shared folder: a link out of it is
    // left out and named among the skipped entries, one that stays inside is
    // followed; without a bound every link is followed.
    void packingKeepsToItsBound_data()
    {
        QTest::addColumn<bool>("bounded");
        QTest::newRow("bounded") << true;
        QTest::newRow("unbounded") << false;
    }

    void packingKeepsToItsBound()
    {
        QFETCH(bool, bounded);
        const QString shared = at("bound/shared");
        const QString outside = at("bound/outside");
        // Both rows use the same names, so what a failed earlier row left behind has to go before
        // the links are made again.
        QDir(at("bound")).removeRecursively();
        for (const QString& made : {outside, shared + "/Box", shared + "/kept"})
            QVERIFY(QDir().mkpath(made));
        QVERIFY(writeFile(outside + "/passwd", "root:x:0:0"));
        QVERIFY(writeFile(shared + "/Box/a.txt", "a"));
        QVERIFY(writeFile(shared + "/kept/k.txt", "k"));
        // Three links: a folder outside, a file outside, and a folder that lies in the shared
        // folder but beside the packed one. The bound is `shared`, not "Box", so the third is
        // followed in both rows.
        QVERIFY(QFile::link(outside, shared + "/Box/etc"));
        QVERIFY(QFile::link(outside + "/passwd", shared + "/Box/passwd"));
        QVERIFY(QFile::link(shared + "/kept", shared + "/Box/inner"));
        QFile archive(at("bound/Box.zip"));
        const auto [error, skipped] = zipFolder(shared + "/Box", &archive, kPackedFolderLimit, [] { return false; },
                                                bounded ? BoundFolder(shared) : BoundFolder());
        // Leaving out a link is no error. The packing succeeds, and the skipped list is the place
        // that tells what is missing.
        QCOMPARE(error.errorCode(), base::OK);
        QStringList entries = testsupport::zipEntryNames(archive.fileName());
        entries.sort();
        // A link that is followed is stored as an ordinary folder with its content, so "inner"
        // appears with a slash and with the file from "kept" below it.
        QStringList expected{"Box/", "Box/a.txt", "Box/inner/", "Box/inner/k.txt"};
        if (!bounded)
            expected << "Box/etc/" << "Box/etc/passwd" << "Box/passwd";
        expected.sort();
        QCOMPARE(entries, expected);
        QStringList left = skipped;
        left.sort();
        // Skipped names start with the packed folder, like the entries, but have no slash at the
        // end even where the link leads to a folder.
        const QStringList expectedSkipped = bounded ? QStringList{"Box/etc", "Box/passwd"} : QStringList();
        QCOMPARE(left, expectedSkipped);

        if (bounded) {
            // A folder that lies outside when it is opened is refused whole.
            QFile refused(at("bound/etc.zip"));
            // Here the link is the folder to pack and not something found inside it. There is
            // nothing left to pack then, so the call fails instead of returning an archive with a
            // skipped entry.
            const auto [outsideError, none] =
                zipFolder(shared + "/Box/etc", &refused, kPackedFolderLimit, [] { return false; }, BoundFolder(shared));
            QCOMPARE(outsideError.errorCode(), base::ACCESS_DENIED);
            QCOMPARE(outsideError.text(), QStringLiteral("Path is outside the shared folder"));
        }
        QDir(at("bound")).removeRecursively();
    }

    // A host's transfers read and write only in its shared folder: a file or
    // folder swapped for a link to outside after its path was checked is
    // refused once it is open, and nothing stays outside.
    void boundTransfersRefuseWhatLiesOutside_data()
    {
        QTest::addColumn<bool>("uploading");
        QTest::newRow("upload of a file swapped for a link") << true;
        QTest::newRow("download into a folder swapped for a link") << false;
    }

    void boundTransfersRefuseWhatLiesOutside()
    {
        QFETCH(bool, uploading);
        const QString shared = at("swapped/shared");
        const QString outside = at("swapped/outside");
        QDir(at("swapped")).removeRecursively();
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(outside));
        QVERIFY(writeFile(outside + "/secret", "secret"));
        // The links stand there from the beginning, which gives the state after a swap: by its
        // text the requested path lies inside the shared folder, and the outside shows only once
        // the path is followed.
        QVERIFY(QFile::link(outside + "/secret", shared + "/file"));
        QVERIFY(QFile::link(outside, shared + "/folder"));
        m_provider->setWalkBound(shared);
        const QString token = newToken();
        Transfer transfer;
        if (uploading) {
            transfer = upload(uploadOf(shared + "/file", token));
        } else {
            m_relay.preload(token, "fetched");
            transfer = download(downloadTo(shared + "/folder/fetched.txt", token));
        }
        QTRY_VERIFY_WITH_TIMEOUT(transfer.result->count() == 1, kWaitMs);
        QCOMPARE(transfer.result->last().second.errorCode(), base::ACCESS_DENIED);
        QCOMPARE(transfer.result->last().second.text(), QStringLiteral("Path is outside the shared folder"));
        // The listing must hold "secret" and nothing more, hidden names included, so a temporary
        // file counts as much as "fetched.txt". It is waited for, because the file may be removed
        // after the answer was given.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{"secret"}, kWaitMs);
        QDir(at("swapped")).removeRecursively();
    }

    // What an upload tells of the file it sends is what Qt reads by its
    // path when nothing moved.
    void uploadTellsTheFlagsQtReads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::newRow("a program") << "run.sh" << 0755;
        QTest::newRow("a private file") << "notes.txt" << 0600;
        QTest::newRow("a hidden file") << ".hidden" << 0644;
        QTest::newRow("nobody's rights") << "none" << 0;
    }

    void uploadTellsTheFlagsQtReads()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        const QString path = at("flags/" + name);
        QVERIFY(QDir().mkpath(at("flags")) && writeFile(path, "told"));
        // The mode is set after the content is written, so the rows without write permission for
        // the test's user don't stop it from preparing the file.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        const QString token = newToken();
        Transfer transfer = upload(uploadOf(path, token));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        // The file's flags and permissions come with the answer to the request, so they are read
        // from `result` and not from the final progress report.
        QCOMPARE(transfer.result->last().first.flags, File::getFlags(path));
        QCOMPARE(transfer.result->last().first.permissions, File::getPermissions(path));
        m_relay.take(token);
        QFile::remove(path);
    }

    // The shared folder is moved aside after it was taken and another put
    // at its name, holding a file of the same name with another mode: the
    // upload sends the file of the folder held, and tells the console that
    // file's flags and permissions, not those its path leads to now.
    void boundUploadTellsTheModeOfTheFileItSends()
    {
        const QString shared = at("moved/shared");
        QDir(at("moved")).removeRecursively();
        QVERIFY(QDir().mkpath(shared) && writeFile(shared + "/file", "held"));
        QVERIFY(QFile::setPermissions(shared + "/file", QFile::ReadOwner | QFile::WriteOwner));
        // The provider takes hold of the folder here, before the rename. Set after it, the bound
        // would be the new folder and the test would expect the wrong file.
        m_provider->setWalkBound(shared);
        QVERIFY(QDir().rename(shared, shared + ".aside"));
        QVERIFY(QDir().mkpath(shared) && writeFile(shared + "/file", "other"));
        // This is mode 0755, against 0600 on the file in the folder held. Permissions read through
        // the path would therefore fail the last comparison, even if the right content was sent.
        QVERIFY(QFile::setPermissions(shared + "/file", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                            | QFile::ExeOther));
        const QString token = newToken();
        Transfer transfer = upload(uploadOf(shared + "/file", token));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        QCOMPARE(m_relay.take(token), QByteArray("held"));
        QCOMPARE(transfer.result->last().first.flags, File::Flags(File::FLAG_NONE));
        QCOMPARE(transfer.result->last().first.permissions,
                 File::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
        QDir(at("moved")).removeRecursively();
    }

    void packingStopsPastTheLimit()
    {
        const QString folder = at("big/Large");
        QVERIFY(QDir().mkpath(folder));
        // Random bytes don't compress, so 4096 bytes more than the limit are enough to push the
        // archive past it. A file of zeros this long would pack to a small fraction of its size.
        QVERIFY(writeFile(folder + "/noise.bin", randomBytes(kPackedFolderLimit + 4096)));
        QFile archive(at("big/Large.zip"));
        const auto [error, skipped] = zipFolder(folder, &archive, kPackedFolderLimit, [] { return false; });
        QCOMPARE(error.errorCode(), base::FILE_TOO_LARGE);
        QCOMPARE(error.text(), QStringLiteral("The archive exceeds size limit (52.4M)"));
        QDir(at("big")).removeRecursively();
    }

    // The bad name stands last in each row, because the test looks for names.last() in the
    // message. A good entry comes first, so the test also sees whether a refused archive leaves
    // part of its content behind.
    void unpackingRefusesUnsafeArchives_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("code");
        QTest::newRow("parent") << QStringList{"ok.txt", "../x"} << 1013;
        QTest::newRow("absolute") << QStringList{"ok.txt", "/etc/x"} << 1013;
        QTest::newRow("backslash") << QStringList{"ok.txt", "a\\..\\x"} << 1013;
        QTest::newRow("inner parent") << QStringList{"ok/", "ok/../../x"} << 1013;
        QTest::newRow("too long") << QStringList{"ok.txt", QString(4097, QLatin1Char('n'))} << 1013;
        QTest::newRow("empty") << QStringList{} << 1010;
    }

    void unpackingRefusesUnsafeArchives()
    {
        QFETCH(QStringList, names);
        QFETCH(int, code);
        const QString archivePath = at("unsafe.zip");
        QFile::remove(archivePath);
        QVERIFY(writeArchive(archivePath, names));
        // Lies directly in the test's folder, so an entry that climbs one level out would land at
        // at("x"). That goes for "../x" and also for "ok/../../x", whose first step up merely
        // leaves "ok".
        QTemporaryDir target(at("unsafe-XXXXXX"));
        QFile archive(archivePath);
        const base::Error error = extractArchive(target.path(), &archive, [] { return false; });
        QVERIFY2(int(error.errorCode()) == code, qPrintable(error.text()));
        if (code == 1010)
            QCOMPARE(error.text(), QStringLiteral("ZIP archive is empty"));
        else
            QVERIFY2(error.text().contains(names.last().left(20)), qPrintable(error.text()));
        QCOMPARE(treeOf(target.path()), QStringList());
        QVERIFY(!QFile::exists(at("x")));
    }

    // ---- task start --------------------------------------------------------------------------

    void failedAccountIsTheOnlyReport()
    {
        const QString path = at("account.txt");
        QVERIFY(writeFile(path, "x"));
        const QString token = newToken();
        // Built by hand instead of through the provider, because the property below has to be set
        // on the task before it runs.
        auto* task = new FileTransferUpload(uploadOf(path, token));
        task->setProperty("error_code", 10);
        auto result = Recorder::make();
        auto progress = Recorder::make();
        auto controller = std::make_shared<FileTransferController>(token, task, proto::NoImpersonation, result->callback());
        // Records progress beside the result, so the test can tell one report on each side from a
        // failure that is told twice.
        controller->subscribeOnProgress(
            this, [progress](Stage, QVariant value) { progress->results.append(value.value<FileTransferResponseResult>()); },
            base::TaskController::ProgressStrategy(kEveryReport));
        base::TaskRunner runner;
        runner.runTask(controller);
        QTRY_COMPARE_WITH_TIMEOUT(result->count(), 1, kWaitMs);
        // The first report has arrived by now. The extra 300 ms give a second one time to come in,
        // which the two counts would then show.
        QTest::qWait(300);
        QCOMPARE(result->count(), 1);
        QCOMPARE(progress->count(), 1);
        QCOMPARE(result->last().first.progressStage, Stage::Failed);
        QCOMPARE(int(result->last().second.errorCode()), 10);
        QCOMPARE(result->last().second.text(), QStringLiteral("10"));
    }

    void nonRelayAddressIsRefused()
    {
        const QString path = at("scheme.txt");
        QVERIFY(writeFile(path, "x"));
        FileTransferRequest request = uploadOf(path, newToken());
        // The local file exists and can be read, so the address alone is left as the reason for
        // the failure.
        request.url = QStringLiteral("file:///etc/passwd");
        Transfer transfer = upload(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(int(transfer.last().second.errorCode()), 1013);
    }

    // ---- upload ------------------------------------------------------------------------------

    void uploadSendsTheRelayRequest()
    {
        // The name goes into a header of the multipart body, where a quote would end the value and
        // a line break the header. They must arrive as %22 and %0D%0A, while the plus sign stays
        // as it is.
        const QString name = QStringLiteral("say \"hi\"\r\nnow+.txt");
        const QString path = at(name);
        const QByteArray data = randomBytes(300000);
        QVERIFY(writeFile(path, data));
        const QString token = newToken();
        // The index that this upload's entry will have in the relay's log, which already holds
        // requests of earlier tests.
        const int before = m_relay.log().size();
        Transfer transfer = upload(uploadOf(path, token));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        QCOMPARE(transfer.result->count(), 1);
        // The request is answered once, when the transfer is under way. How it ended, with the
        // digest and the size, comes through `progress`.
        QCOMPARE(transfer.result->last().first.progressStage, Stage::Running);
        QCOMPARE(transfer.last().first.hash, Sha256::hash(data));
        QCOMPARE(transfer.last().first.size, qint64(data.size()));
        // The client can be done before the relay has written its log entry, so the entry is
        // waited for before it is read.
        QVERIFY(m_relay.waitForLog(before + 1));
        const LoopbackRelay::LogEntry entry = m_relay.log().at(before);
        QCOMPARE(entry.path, QByteArray("/upload"));
        QCOMPARE(entry.query.size(), 3);
        QCOMPARE(entry.query.at(0), qMakePair(QByteArray("token"), token.toUtf8()));
        QCOMPARE(entry.query.at(1), qMakePair(QByteArray("file"), common::toBase64URI(name).toUtf8()));
        QCOMPARE(entry.query.at(2), qMakePair(QByteArray("no-push"), QByteArray("1")));
        QCOMPARE(entry.partName, QByteArray("transfer_binary"));
        QCOMPARE(entry.fileName, QByteArray("say %22hi%22%0D%0Anow+.txt"));
        QCOMPARE(entry.partType, QByteArray("application/octet-stream"));
        QCOMPARE(entry.headers.value("x-file-size"), QByteArray::number(data.size()));
        // With this header a client sends its headers first and holds the body back until the
        // server agrees, so a refused upload needn't send its content.
        QCOMPARE(entry.headers.value("expect").toLower(), QByteArray("100-continue"));
        QCOMPARE(entry.bytes, qint64(data.size()));
        QCOMPARE(entry.sha256, Sha256::hash(data));
        QCOMPARE(m_relay.take(token), data);
    }

    // 50 * 1024 * 1024 = 52428800 is the largest size let through; one byte more is refused, and
    // the message gives both numbers.
    void uploadLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("code");
        QTest::newRow("at the limit") << qint64(52428800) << 0;
        QTest::newRow("one past") << qint64(52428801) << int(base::FILE_TOO_LARGE);
    }

    void uploadLimit()
    {
        QFETCH(qint64, size);
        QFETCH(int, code);
        const QString path = at("limit.bin");
        QFile file(path);
        // resize() sets the length without writing 50 MB of data, and the bytes read as zeros.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        file.close();
        const QString token = newToken();
        Transfer transfer = upload(uploadOf(path, token));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(int(transfer.last().second.errorCode()), code);
        if (code != 0) {
            QCOMPARE(transfer.last().second.text(),
                     QStringLiteral("The file '%1' size (52428801) exceeds limit (52428800)").arg(path));
        } else {
            QCOMPARE(m_relay.take(token).size(), int(size));
        }
        QFile::remove(path);
    }

    void uploadResumesAtOffset_data()
    {
        QTest::addColumn<bool>("rightDigest");
        QTest::newRow("matching prefix") << true;
        QTest::newRow("other prefix") << false;
    }

    void uploadResumesAtOffset()
    {
        QFETCH(bool, rightDigest);
        // The file is larger than the limit of 52428800, but 60000000 - 10000000 = 50000000 bytes
        // remain to be sent. The limit thus has to be held against the rest and not the whole
        // file.
        const qint64 size = 60000000;
        const qint64 offset = 10000000;
        const QString path = at("resume.bin");
        const QByteArray data = randomBytes(size);
        QVERIFY(writeFile(path, data));
        const QString token = newToken();
        FileTransferRequest request = uploadOf(path, token);
        request.offset = offset;
        // The wrong digest is taken over a block of the same length moved by one byte, so the
        // length fits and the content alone tells the two apart.
        request.hash = Sha256::hash(rightDigest ? data.left(int(offset)) : data.mid(1, int(offset)));
        const int before = m_relay.log().size();
        Transfer transfer = upload(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        // Checking the part already sent takes a pass over 10000000 bytes, so a resumed upload
        // gives its answer while still preparing. An upload from the start answers at Running.
        QCOMPARE(transfer.result->last().first.progressStage, Stage::Preparing);
        if (!rightDigest) {
            QCOMPARE(transfer.last().second.errorCode(), base::INTEGRITY_ERROR);
            QCOMPARE(transfer.last().second.text(), QStringLiteral("Integrity error"));
            // The prefix is compared before a connection is made, so a mismatch must leave no
            // request in the log.
            QCOMPARE(m_relay.log().size(), before);
            QFile::remove(path);
            return;
        }
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        // The digest covers the whole file, the skipped prefix included, although the relay
        // received the last 50000000 bytes alone.
        QCOMPARE(transfer.last().first.hash, Sha256::hash(data));
        QVERIFY(m_relay.waitForLog(before + 1));
        const LoopbackRelay::LogEntry entry = m_relay.log().at(before);
        QCOMPARE(entry.headers.value("x-file-size"), QByteArray("50000000"));
        QCOMPARE(entry.bytes, qint64(50000000));
        QCOMPARE(m_relay.take(token), data.mid(int(offset)));
        QFile::remove(path);
    }

    void uploadSendsOnlyRegularFiles()
    {
        const QString fifo = at("pipe");
        // Opening a FIFO for reading normally blocks until somebody opens it for writing, and
        // nobody does here. The upload has to fail instead of hanging.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        Transfer transfer = upload(uploadOf(fifo, newToken()));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::IO_FAILURE);
        QFile::remove(fifo);
    }

    void uploadPacksAFolder()
    {
        const QString folder = at("send/Photos");
        QVERIFY(QDir().mkpath(folder + "/b"));
        QVERIFY(writeFile(folder + "/a.txt", "hello"));
        const QString token = newToken();
        const int before = m_relay.log().size();
        Transfer transfer = upload(uploadOf(folder, token));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        QVERIFY(transfer.last().first.isDir);
        // For a folder the response names the packed archive and not the folder. The path is kept
        // to check later that the archive is gone.
        const QString archive = transfer.last().first.nativePath;
        QVERIFY(m_relay.waitForLog(before + 1));
        QCOMPARE(m_relay.log().at(before).fileName, QByteArray("Photos.zip"));
        const QString received = at("send/received.zip");
        QVERIFY(writeFile(received, m_relay.take(token)));
        QStringList entries = testsupport::zipEntryNames(received);
        // The folder's own entry has to come first, so this is checked before the list is sorted.
        // The order of the others isn't fixed here.
        QCOMPARE(entries.value(0), QStringLiteral("Photos/"));
        entries.sort();
        QCOMPARE(entries, (QStringList{"Photos/", "Photos/a.txt", "Photos/b/"}));
        // The archive and the folder it was made in are both temporary. They may be removed a
        // little after the end was reported, hence the waits.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(archive), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(QFileInfo(archive).path()).exists(), kWaitMs);
    }

    // A folder deeper than the process has descriptors is packed whole; in
    // a host's shared folder too, deeper than a path can name, with a link
    // at the bottom to a file above it.
    void uploadPacksAFolderDeeperThanTheDescriptorLimit_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("bounded");
        // A level adds "/d" to the path, so 3000 levels make 6000 characters, past the 4096 that
        // Linux takes in one path. The 1500 levels of the other row still fit with 3000
        // characters, but outnumber the 1024 descriptors allowed below.
        QTest::newRow("1500 deep") << 1500 << false;
        QTest::newRow("3000 deep in the shared folder") << 3000 << true;
    }

    void uploadPacksAFolderDeeperThanTheDescriptorLimit()
    {
        QFETCH(int, depth);
        QFETCH(bool, bounded);
        const testsupport::MemoryFolder memory;
        QVERIFY(!memory.path().isEmpty());
        const QString folder = memory.at("Deep");
        testsupport::DeepTree tree = testsupport::makeDeepTree(folder, depth);
        // Each level has a folder and a file, which makes two entries per level.
        QCOMPARE(tree.entries.size(), 2 * depth);
        if (bounded) {
            const int bottom = testsupport::openDeepFolder(folder, depth);
            QVERIFY(bottom >= 0);
            // The link lies in the lowest folder and leads to the file one level up. For a depth
            // of 3000 its target is "../f2999", which stays inside the shared folder and is
            // therefore followed.
            const QByteArray above = "../f" + QByteArray::number(depth - 1);
            // The link is made relative to a descriptor of the lowest folder, because the full
            // path is too long to be passed to the system.
            QCOMPARE(::symlinkat(above.constData(), bottom, "above"), 0);
            ::close(bottom);
            tree.entries << folder + QString(QStringLiteral("/d")).repeated(depth) + QStringLiteral("/above");
            m_provider->setWalkBound(memory.path());
        }
        QStringList expected{QStringLiteral("Deep/")};
        // Turns full paths into entry names: the folder's path and one slash are cut off, and a
        // path ending in "/d" is a folder and gets a slash at its end.
        for (const QString& entry : tree.entries)
            expected << entry.mid(memory.path().size() + 1) + (entry.endsWith(QLatin1String("/d")) ? "/" : "");
        const QString token = newToken();
        const int before = m_relay.log().size();
        Transfer transfer;
        {
            // Holds for the upload and the wait for its end, and is lifted before the archive is
            // fetched and read. If it couldn't be set, the test would prove nothing, hence the
            // check that follows.
            const testsupport::DescriptorLimit limit(1024);
            QVERIFY(limit.isSet());
            transfer = upload(uploadOf(folder, token));
            QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        }
        QVERIFY2(transfer.last().second.errorCode() == base::OK, qPrintable(transfer.last().second.text()));
        QVERIFY(m_relay.waitForLog(before + 1));
        const QString received = memory.at("received.zip");
        QVERIFY(writeFile(received, m_relay.take(token)));
        QStringList entries = testsupport::zipEntryNames(received);
        QCOMPARE(entries.size(), expected.size());
        entries.sort();
        expected.sort();
        QVERIFY(entries == expected);
    }

    // ---- download ----------------------------------------------------------------------------

    void downloadResolvesConflicts_data()
    {
        // A conflict needs both the resolution and the permission to overwrite: resolution 1
        // without `overwrite` is refused just like resolution 0. Resolution 2 needs no permission,
        // since it leaves the old file alone.
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<int>("code");
        QTest::newRow("refuse") << 0 << false << 9;
        QTest::newRow("overwrite not allowed") << 1 << false << 9;
        QTest::newRow("overwrite") << 1 << true << 0;
        QTest::newRow("versioned") << 2 << false << 0;
    }

    void downloadResolvesConflicts()
    {
        QFETCH(int, resolution);
        QFETCH(bool, overwrite);
        QFETCH(int, code);
        // Gives each row its own file, such as "conflict10.txt" and "conflict11.txt" for the two
        // overwriting rows, so none sees what another placed.
        const QString path = at(QStringLiteral("conflict%1%2.txt").arg(resolution).arg(overwrite));
        QVERIFY(writeFile(path, "old"));
        // Mode 0640 is neither the private mode of a temporary file nor a usual default, so
        // finding it on the replaced file shows that it was carried over.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString token = newToken();
        const QByteArray data = randomBytes(70000);
        m_relay.preload(token, data);
        FileTransferRequest request = downloadTo(path, token);
        request.conflictResolution = resolution;
        request.overwrite = overwrite;
        Transfer transfer = download(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(int(transfer.last().second.errorCode()), code);
        if (code == 9) {
            QCOMPARE(transfer.last().second.platformErrorCode(), 80);
            QCOMPARE(readFile(path), QByteArray("old"));
        } else if (resolution == 1) {
            QCOMPARE(readFile(path), data);
            // The replaced file keeps its mode.
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 0777), 0640);
        } else {
            // The new name is read from the response, because the provider chooses it. Cleaning
            // the path first keeps a mere difference in spelling from passing for a different
            // file.
            const QString versioned = QDir::cleanPath(transfer.last().first.nativePath);
            QVERIFY(versioned != path);
            QCOMPARE(readFile(versioned), data);
            QCOMPARE(readFile(path), QByteArray("old"));
        }
        // This covers the refused rows too: a download that isn't allowed to place its file must
        // not leave a temporary one either.
        QTRY_COMPARE_WITH_TIMEOUT(leftovers(), QStringList(), kWaitMs);
    }

    void downloadGivesANewFileTheDefaultMode()
    {
        const QString path = at("fresh.txt");
        const QString token = newToken();
        m_relay.preload(token, "new");
        Transfer transfer = download(downloadTo(path, token));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The data first goes into a temporary file that its owner alone can read, so the mode has
        // to be widened to the default when the file is new.
        QCOMPARE(int(info.st_mode & 0777), defaultFileMode());
    }

    // The file a download replaces hands on its mode but never its
    // set-user or set-group bit; a host running as root keeps another
    // user's file that user's, not root's with the user's rights on it.
    void replacedFileKeepsItsOwnerButNoSetIdBit_data()
    {
        // `mode` is what the old file has and `placedMode` what the new one must have. The set-id
        // bit in the first octal digit goes and the rest stays, so 04755 becomes 0755 and 02750
        // becomes 0750.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("anotherUsers");
        QTest::addColumn<int>("placedMode");
        QTest::newRow("set-user") << 04755 << false << 0755;
        QTest::newRow("set-group") << 02750 << false << 0750;
        QTest::newRow("another user's, writable by all") << 0666 << true << 0666;
        QTest::newRow("another user's, set-user") << 04755 << true << 0755;
    }

    void replacedFileKeepsItsOwnerButNoSetIdBit()
    {
        QFETCH(int, mode);
        QFETCH(bool, anotherUsers);
        QFETCH(int, placedMode);
        if (anotherUsers && ::geteuid() != 0)
            QSKIP("only a host running as root can replace another user's file");
        const QString path = at(QStringLiteral("owned-%1.bin").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(writeFile(path, "old"));
        const QByteArray name = QFile::encodeName(path);
        // nobody's and nogroup's ids, which need no entry in the user database
        const uid_t owner = anotherUsers ? 65534 : ::geteuid();
        const gid_t group = anotherUsers ? 65534 : ::getegid();
        // The owner is changed before the mode, because chown can clear the set-user and set-group
        // bits that the next line sets. In the rows with the user's own file the ids are those it
        // runs with.
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        const QString token = newToken();
        const QByteArray data = randomBytes(3000);
        m_relay.preload(token, data);
        FileTransferRequest request = downloadTo(path, token);
        request.conflictResolution = 1;
        request.overwrite = true;
        Transfer transfer = download(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        QCOMPARE(readFile(path), data);
        struct stat info = {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        // The mask 07777 takes in the set-id bits, which 0777 would hide. Both sides are compared
        // as octal text so that a failure shows readable modes.
        QCOMPARE(QString::number(info.st_mode & 07777, 8), QString::number(placedMode, 8));
        QCOMPARE(info.st_uid, owner);
        QCOMPARE(info.st_gid, group);
        QFile::remove(path);
    }

    // Downloads put their files in place one after the other while a
    // local process swaps their temporary names with a hard link to a file
    // outside, over and over. Whatever the race, the outside file keeps its
    // mode and is never put in place, and each download either placed what
    // it received or says that its file was replaced.
    void racedTemporaryNameNeverPlacesTheOutside_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new files") << false;
        QTest::newRow("replacing a file") << true;
    }

    void racedTemporaryNameNeverPlacesTheOutside()
    {
        QFETCH(bool, replacing);
        constexpr int kRounds = 60;
        const QString folder = at("raced");
        const QString outside = at("raced-outside/secret");
        QDir(folder).removeRecursively();
        QDir(at("raced-outside")).removeRecursively();
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(at("raced-outside")));
        QVERIFY(writeFile(outside, "outside"));
        const QByteArray outsideName = QFile::encodeName(outside);
        QCOMPARE(::chmod(outsideName.constData(), 0600), 0);
        struct stat outsideInfo = {};
        QCOMPARE(::stat(outsideName.constData(), &outsideInfo), 0);
        // A hard link shares mode and content with the outside file. If a download changed the
        // mode or wrote through its temporary name during a swap, the checks on the outside file
        // would show it.
        QCOMPARE(::link(outsideName.constData(), QFile::encodeName(folder + "/aside").constData()), 0);
        const QString replaced = QStringLiteral("The file received for '%1' was replaced at its temporary name before "
                                                "it was put in place");
        // Looks at the name itself without following a link and gives 0 when there is nothing,
        // which then doesn't equal the outside file's number.
        const auto inode = [](const QString& path) {
            struct stat info = {};
            return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };

        TemporaryNameSwapper swapper(folder, "aside");
        swapper.start();
        // Broken rounds are gathered and not checked at once, so all rounds are run and the
        // message lists each that went wrong.
        QStringList untrue;
        int placed = 0;
        for (int i = 0; i < kRounds; ++i) {
            const QString target =
                folder + (replacing ? QStringLiteral("/target.bin") : QStringLiteral("/new%1.bin").arg(i));
            const QString token = newToken();
            // The content names its round. When the same target is replaced over and over, a file
            // left from an earlier round can't pass for this one's.
            const QByteArray data = "round " + QByteArray::number(i);
            m_relay.preload(token, data);
            FileTransferRequest request = downloadTo(target, token);
            request.conflictResolution = 1;
            request.overwrite = replacing;
            Transfer transfer = download(request);
            QVERIFY(QTest::qWaitFor([&] { return transfer.ended(); }, kWaitMs));
            const base::Error end = transfer.last().second;
            const bool ok = end.errorCode() == base::OK;
            // The one failure accepted is the message that the received file was replaced. Another
            // code or text counts as a broken round.
            const bool told = end.errorCode() == base::INTEGRITY_ERROR && end.text() == replaced.arg(target);
            // Three things break a round: an end that is neither success nor that message, a
            // target that is the outside file itself, and a success whose content is not what was
            // sent.
            if ((!ok && !told) || inode(target) == outsideInfo.st_ino || (ok && readFile(target) != data))
                untrue << QStringLiteral("%1: %2 %3").arg(i).arg(int(end.errorCode())).arg(end.text());
            placed += int(ok);
        }
        // The swapping must be over before the outside file is looked at and the folders are
        // removed.
        const int swaps = swapper.stop();
        struct stat outsideNow = {};
        QCOMPARE(::stat(outsideName.constData(), &outsideNow), 0);
        QCOMPARE(QString::number(outsideNow.st_mode & 07777, 8), QStringLiteral("600"));
        QCOMPARE(readFile(outside), QByteArray("outside"));
        QVERIFY2(untrue.isEmpty(), qPrintable(untrue.join('\n')));
        // Without a single swap there was no race and the rounds above prove nothing. How many
        // were placed depends on timing, so that number is printed and not checked.
        QVERIFY(swaps > 0);
        qInfo("%d of %d placed, %d swaps", placed, kRounds, swaps);
        QDir(folder).removeRecursively();
        QDir(at("raced-outside")).removeRecursively();
    }

    void cancelledOverwriteKeepsTheOldFile()
    {
        const QString path = at("precious.txt");
        QVERIFY(writeFile(path, "precious"));
        const QString token = newToken();
        m_relay.preload(token, randomBytes(2000000));
        LoopbackRelay::Knobs knobs;
        // Half of the 2000000 bytes arrive and then nothing more, which holds the download open
        // long enough to look at the target and cancel.
        knobs.stallAfter = 1000000;
        m_relay.setDownloadKnobs(token, knobs);
        FileTransferRequest request = downloadTo(path, token);
        request.conflictResolution = 1;
        request.overwrite = true;
        Transfer transfer = download(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.progress->count() > 0 && transfer.last().first.transferred >= 1000000,
                                 kWaitMs);
        // Checked while a million bytes have already arrived: they must lie in a file of their
        // own, with the target untouched until the download is complete.
        QCOMPARE(readFile(path), QByteArray("precious"));
        m_provider->transferCancel(token, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::CANCELED);
        QCOMPARE(readFile(path), QByteArray("precious"));
        QTRY_COMPARE_WITH_TIMEOUT(leftovers(), QStringList(), kWaitMs);
    }

    // A download that fills the disk ends with NO_SPACE and the system's
    // reason, leaves no temporary file, and an existing target keeps its
    // content. The disk is a 256 KiB tmpfs in a private mount namespace,
    // where this test runs again by itself.
    void fullDiskIsToldAsSuch_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file") << true;
    }

    void fullDiskIsToldAsSuch()
    {
        QFETCH(bool, replacing);
        // Unset in the normal run, which takes the first branch and starts this program again. The
        // second run finds the mount point here and does the real test.
        const QString disk = qEnvironmentVariable("KV_SMALL_DISK");
        if (disk.isEmpty()) {
            const QString mountPoint = at("small-disk");
            QVERIFY(QDir().mkpath(mountPoint));
            // Runs a command in a mount namespace of its own, with a tmpfs over the mount point.
            // In the script "$0" is the mount point and "$@" the command. `exec` puts the command
            // in the shell's place, so its exit code comes back, and the private propagation keeps
            // the mount from showing outside.
            const auto inPrivateTmpfs = [&](const QStringList& command) {
                QProcess child;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert("KV_SMALL_DISK", mountPoint);
                child.setProcessEnvironment(environment);
                child.setProcessChannelMode(QProcess::MergedChannels);
                child.start("unshare", QStringList{"--mount", "--propagation", "private", "sh", "-c",
                                                   "mount -t tmpfs -o size=256k kvsmall \"$0\" && exec \"$@\"",
                                                   mountPoint}
                                           + command);
                child.waitForFinished(kWaitMs);
                return std::make_pair(child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
                                      child.readAll());
            };
            // Tries the setup with a command that does nothing. If it fails, the system doesn't
            // allow such a mount, and the row is skipped instead of failing.
            if (inPrivateTmpfs({"true"}).first != 0)
                QSKIP("no private mount namespace with a tmpfs here");
            const QString row = QString::fromLatin1(QTest::currentDataTag());
            // Starts this same program for the same row alone; the variable in its environment
            // sends it past this branch. Its output becomes the message if it fails.
            const auto [code, output] =
                inPrivateTmpfs({QCoreApplication::applicationFilePath(), QStringLiteral("fullDiskIsToldAsSuch:") + row});
            QVERIFY2(code == 0, output.constData());
            return;
        }
        const QString path = QDir(disk).filePath("big.bin");
        if (replacing)
            QVERIFY(writeFile(path, "the old content"));
        const QString token = newToken();
        // The disk holds 256 * 1024 = 262144 bytes and the relay sends 1000000, so writing has to
        // fail partway.
        m_relay.preload(token, randomBytes(1000000));
        FileTransferRequest request = downloadTo(path, token);
        request.conflictResolution = replacing ? 1 : 0;
        request.overwrite = replacing;
        Transfer transfer = download(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        const base::Error error = transfer.last().second;
        const QString told = QStringLiteral("%1 \"%2\"").arg(int(error.errorCode())).arg(error.text());
        QVERIFY2(error.errorCode() == base::NO_SPACE, qPrintable(told));
        // The system's own words for a full disk must appear in the message, fetched with strerror
        // so that the language doesn't matter.
        QVERIFY2(error.text().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(told));
        // The whole disk is listed: nothing may remain for a new file, and just the old target
        // when one was to be replaced.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(disk).entryList(QDir::Files | QDir::Hidden),
                                  replacing ? QStringList{"big.bin"} : QStringList(), kWaitMs);
        if (replacing)
            QCOMPARE(readFile(path), QByteArray("the old content"));
    }

    void relayFailures_data()
    {
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        for (const bool uploading : {true, false}) {
            const char* way = uploading ? "upload" : "download";
            // Pairs of the relay's HTTP status and the error code expected for it. 204 is a
            // success in HTTP, but brings no content and so counts as a failure here, for uploads
            // as well.
            const QList<QPair<int, int>> table{{403, 3005}, {404, 3007}, {409, 3010}, {410, 3011},
                                               {500, 3013}, {503, 3014}, {204, 3016}};
            for (const auto& row : table)
                QTest::addRow("%s %d", way, row.first) << uploading << row.first << row.second;
        }
    }

    void relayFailures()
    {
        QFETCH(bool, uploading);
        QFETCH(int, status);
        QFETCH(int, code);
        LoopbackRelay::Knobs knobs;
        knobs.status = status;
        // A 204 response has no body by the rules of HTTP, so that row sends none.
        knobs.body = status == 204 ? QByteArray() : QByteArray("{\"error\":\"scripted\"}");
        const QString path = at(QStringLiteral("failing%1.txt").arg(status));
        Transfer transfer = answeredWith(uploading, path, knobs);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(int(transfer.last().second.errorCode()), code);
        // The error keeps the HTTP status as its platform code, beside the code the status was
        // mapped to.
        QCOMPARE(transfer.last().second.platformErrorCode(), status);
        if (!uploading) {
            QVERIFY(!QFile::exists(path));
            QTRY_COMPARE_WITH_TIMEOUT(leftovers(), QStringList(), kWaitMs);
        }
    }

    void relayErrorTextIsReadAsUtf8_data()
    {
        QTest::addColumn<bool>("uploading");
        QTest::newRow("upload") << true;
        QTest::newRow("download") << false;
    }

    void relayErrorTextIsReadAsUtf8()
    {
        QFETCH(bool, uploading);
        // Has characters that take two and three bytes in UTF-8. Read as Latin-1 or cut to ASCII,
        // the text in the log would differ from this one.
        const QString text = QStringLiteral("Datei zu gro\u00df \u2013 \u6587\u4ef6");
        LoopbackRelay::Knobs knobs;
        knobs.status = 413;
        knobs.body = "{\"error\":\"" + text.toUtf8() + "\"}";
        // Has to exist before the transfer starts, because the relay's text is looked for in the
        // log and not in the error.
        testsupport::LogCapture log;
        const QString path = at(QStringLiteral("toolarge-%1.txt").arg(QTest::currentDataTag()));
        Transfer transfer = answeredWith(uploading, path, knobs);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.platformErrorCode(), 413);
        QVERIFY2(log.contains(QStringLiteral("vuqa-relay error: ") + text), qPrintable(log.lines().join('\n')));
    }

    void downloadOfAnUnknownTokenIsNotFound()
    {
        m_relay.setDownloadWait(300);
        const QString path = at("missing.txt");
        Transfer transfer = download(downloadTo(path, newToken()));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        // Put back ahead of the comparisons, as one that fails leaves the function at once and the
        // relay serves the following tests too.
        m_relay.setDownloadWait(5000);
        QCOMPARE(transfer.last().second.errorCode(), base::CONTENT_NOT_FOUND);
        QCOMPARE(transfer.last().second.platformErrorCode(), 404);
        QVERIFY(!QFile::exists(path));
    }

    void downloadChecksWhatArrived_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // A code of -1 or an empty text means that this value isn't compared in the row.
        QTest::newRow("short body") << 0 << -1 << "INCOMPLETE";
        QTest::newRow("flipped byte") << 1 << int(base::INTEGRITY_ERROR) << "Integrity error";
        QTest::newRow("longer than asked") << 2 << int(base::INTEGRITY_ERROR) << "";
    }

    void downloadChecksWhatArrived()
    {
        QFETCH(int, fault);
        QFETCH(int, code);
        QFETCH(QString, text);
        const QString path = at("checked.txt");
        QVERIFY(writeFile(path, "old"));
        const QString token = newToken();
        const QByteArray data = randomBytes(100000);
        m_relay.preload(token, data);
        LoopbackRelay::Knobs knobs;
        FileTransferRequest request = downloadTo(path, token);
        request.conflictResolution = 1;
        request.overwrite = true;
        request.checkHash = true;
        if (fault == 0) {
            knobs.contentLength = LoopbackRelay::Knobs::Length::Wrong;
            // The relay announces 100100 bytes and sends 100000, so the connection ends 100 bytes
            // short of what was promised.
            knobs.wrongLength = data.size() + 100;
        } else if (fault == 1) {
            // The length stays right and one byte differs, so nothing but the digest can reveal
            // it.
            knobs.flipByte = 4321;
        } else {
            // Without an announced length the receiver has just the size from the request to go
            // by. It asked for 99990 bytes and 100000 come, so the surplus shows while reading.
            knobs.contentLength = LoopbackRelay::Knobs::Length::Missing;
            request.size = data.size() - 10;
        }
        m_relay.setDownloadKnobs(token, knobs);
        Transfer transfer = download(request);
        FileTransferResponse digest;
        digest.token = token;
        digest.hash = Sha256::hash(data);
        // Hands over the sender's digest under the transfer's token once the download has been
        // started. With checkHash set, the received content is compared with it before the target
        // may be replaced.
        m_provider->transferAdjust(base::make_result(digest));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        if (code >= 0)
            QCOMPARE(int(transfer.last().second.errorCode()), code);
        if (!text.isEmpty())
            QCOMPARE(transfer.last().second.text(), text);
        if (fault == 0)
            QCOMPARE(transfer.last().second.platformErrorCode(), 500);
        QCOMPARE(readFile(path), QByteArray("old"));
        QTRY_COMPARE_WITH_TIMEOUT(leftovers(), QStringList(), kWaitMs);
    }

    void downloadWaitsForTheDigest_data()
    {
        QTest::addColumn<bool>("early");
        QTest::newRow("no digest") << false;
        QTest::newRow("early digest") << true;
    }

    void downloadWaitsForTheDigest()
    {
        QFETCH(bool, early);
        TransferLimits limits = m_provider->transferLimits();
        // Half a second is how long a finished download waits for its digest. It has to be set
        // before the download starts, and it keeps the row without a digest short.
        limits.digestWaitMs = 500;
        m_provider->setTransferLimits(limits);
        const QString path = at(early ? "early.txt" : "late.txt");
        const QString token = newToken();
        const QByteArray data = randomBytes(50000);
        m_relay.preload(token, data);
        FileTransferRequest request = downloadTo(path, token);
        request.checkHash = true;
        Transfer transfer = download(request);
        // Called before the event loop runs again, so the digest is known by the time the data is
        // complete and no separate Verifying stage is needed.
        if (early) {
            FileTransferResponse digest;
            digest.token = token;
            digest.hash = Sha256::hash(data);
            m_provider->transferAdjust(base::make_result(digest));
        }
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        if (early) {
            QCOMPARE(transfer.last().second.errorCode(), base::OK);
            QVERIFY(!transfer.reported(Stage::Verifying));
            QCOMPARE(readFile(path), data);
        } else {
            // All bytes arrived intact here. With no digest to compare them with, the download
            // still ends as an integrity error and places nothing.
            QVERIFY(transfer.reported(Stage::Verifying));
            QCOMPARE(transfer.last().second.errorCode(), base::INTEGRITY_ERROR);
            QCOMPARE(transfer.last().second.text(), QStringLiteral("Integrity error"));
            QVERIFY(!QFile::exists(path));
        }
    }

    void pauseAndResumeUnderANewToken()
    {
        const QString path = at("paused.bin");
        const QByteArray data = randomBytes(3000000);
        const int half = 1200000;
        const QString token = newToken();
        m_relay.preload(token, data);
        LoopbackRelay::Knobs knobs;
        knobs.stallAfter = half;
        m_relay.setDownloadKnobs(token, knobs);
        FileTransferRequest request = downloadTo(path, token);
        request.checkHash = true;
        Transfer transfer = download(request);
        // Waits for exactly the stalling point, so that the pause comes at a known size.
        QTRY_VERIFY_WITH_TIMEOUT(transfer.progress->count() > 0 && transfer.last().first.transferred == half, kWaitMs);
        m_provider->transferPause({token});
        QTRY_VERIFY_WITH_TIMEOUT(transfer.reported(Stage::Paused), kWaitMs);
        QCOMPARE(transfer.last().first.transferred, qint64(half));
        // The paused report carries the digest of the 1200000 bytes received. An upload that
        // resumes at an offset takes such a prefix digest to check that both sides mean the same
        // file.
        QCOMPARE(transfer.last().first.hash, Sha256::hash(data.left(half)));

        const QString next = newToken();
        // The relay gets the remaining 1800000 bytes under a new token, as a resumed sender would
        // provide them.
        m_relay.preload(next, data.mid(half));
        FileTransferResumeRequest resume;
        // The transfer keeps its first token for the provider and the new one appears in the URL
        // alone. The digest below is sent under the first token for the same reason.
        resume.token = token;
        resume.url = relayAddress(m_relay, QStringLiteral("/download"), next, QStringLiteral("paused.bin"));
        // The size of the whole file, not of the part still to come. The digest sent below
        // likewise covers all 3000000 bytes.
        resume.size = data.size();
        m_provider->transferResume(resume);
        FileTransferResponse digest;
        digest.token = token;
        digest.hash = Sha256::hash(data);
        m_provider->transferAdjust(base::make_result(digest));
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        QCOMPARE(transfer.last().first.hash, Sha256::hash(data));
        QCOMPARE(readFile(path), data);
    }

    // Files moved one after the other, as a folder's are.
    void transfersInARowKeepTheirConnection()
    {
        moveARow(QStringLiteral("row"));
    }

    // A request the relay refused or cut off leaves its thread ready: the
    // next transfers in the row still move, over one connection each way.
    void transfersAfterAFailedOneStillMove_data()
    {
        // Each row has one kind of fault: either the relay answers with a status, or it closes the
        // connection partway.
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("closeAfter");
        QTest::newRow("upload refused") << true << 503 << qint64(-1);
        QTest::newRow("upload cut off") << true << 0 << qint64(1000);
        QTest::newRow("download refused") << false << 503 << qint64(-1);
        QTest::newRow("download cut off") << false << 0 << qint64(2);
    }
    void transfersAfterAFailedOneStillMove()
    {
        QFETCH(bool, uploading);
        QFETCH(int, status);
        QFETCH(qint64, closeAfter);
        LoopbackRelay::Knobs knobs;
        knobs.status = status;
        knobs.closeAfter = closeAfter;
        // A failure of any code is enough here. What counts is that the transfers in moveARow()
        // then succeed and share one connection each way.
        Transfer failed = answeredWith(uploading, at(QStringLiteral("failed-%1.bin").arg(QTest::currentDataTag())), knobs);
        QTRY_VERIFY_WITH_TIMEOUT(failed.ended(), kWaitMs);
        QVERIFY(failed.last().second.errorCode() != base::OK);
        moveARow(QStringLiteral("after-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    void stalledRelayTimesOut_data()
    {
        QTest::addColumn<bool>("uploading");
        QTest::newRow("upload") << true;
        QTest::newRow("download") << false;
    }

    void stalledRelayTimesOut()
    {
        QFETCH(bool, uploading);
        TransferLimits limits = m_provider->transferLimits();
        // Far below the 20000 ms from init(), so the test ends soon, and set before the transfer
        // starts.
        limits.stallTimeoutMs = 1500;
        m_provider->setTransferLimits(limits);
        const QString token = newToken();
        LoopbackRelay::Knobs knobs;
        knobs.stallAfter = 100000;
        const QString path = at(uploading ? "stalled-up.bin" : "stalled-down.bin");
        Transfer transfer;
        if (uploading) {
            // Much more than the relay takes. A small file could disappear into the socket buffers
            // and look sent, although nobody was reading any more.
            QVERIFY(writeFile(path, randomBytes(20000000)));
            m_relay.setUploadKnobs(token, knobs);
            transfer = upload(uploadOf(path, token));
        } else {
            m_relay.preload(token, randomBytes(400000));
            m_relay.setDownloadKnobs(token, knobs);
            transfer = download(downloadTo(path, token));
        }
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::TIMEOUT);
        if (!uploading)
            QVERIFY(!QFile::exists(path));
    }

    void proxyFallsBackOnce_data()
    {
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("upload, fallback") << true << true;
        QTest::newRow("upload, no fallback") << true << false;
        QTest::newRow("download, fallback") << false << true;
        QTest::newRow("download, no fallback") << false << false;
    }

    void proxyFallsBackOnce()
    {
        QFETCH(bool, uploading);
        QFETCH(bool, fallback);
        testsupport::HttpTestProxy proxy;
        // The proxy runs but turns requests away. That differs from a proxy that can't be reached
        // and leads to the error code checked below.
        QVERIFY(proxy.start(testsupport::HttpTestProxy::Refuse));
        remote::helper::Configurator::instance()->setNetworkProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
        // Both settings are global to the process, and cleanup() takes them back after each row.
        remote::helper::Configurator::instance()->setNetworkProxyFallback(fallback);
        const QString token = newToken();
        const QByteArray data = randomBytes(10000);
        const QString path = at(uploading ? "proxied-up.bin" : "proxied-down.bin");
        const int before = m_relay.log().size();
        Transfer transfer;
        if (uploading) {
            QVERIFY(writeFile(path, data));
            transfer = upload(uploadOf(path, token));
        } else {
            QFile::remove(path);
            m_relay.preload(token, data);
            transfer = download(downloadTo(path, token));
        }
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        if (fallback) {
            QCOMPARE(transfer.last().second.errorCode(), base::OK);
            // Exactly one request reached the relay: the direct attempt after the proxy had
            // refused. The refusal must not be reported, since the transfer went on to succeed.
            QCOMPARE(m_relay.log().size(), before + 1);
            QCOMPARE(transfer.reportsOf(base::PROXY_CONNECTION_REFUSED), 0);
        } else {
            QCOMPARE(int(transfer.last().second.errorCode()), int(base::PROXY_CONNECTION_REFUSED));
            // Without the fallback the transfer must not go around the proxy, so the relay saw no
            // request at all.
            QCOMPARE(m_relay.log().size(), before);
        }
    }

    void relayCertificateMustBeTrusted()
    {
        // A relay of its own, since m_relay serves the other tests. The requests are built by hand
        // for the same reason, as request() writes the address of m_relay.
        LoopbackRelay relay;
        QVERIFY(relay.start(LoopbackRelay::Store, true));
        const QString path = at("secure.bin");
        const QByteArray data = randomBytes(20000);
        QVERIFY(writeFile(path, data));
        // The untrusted round has to come first, because trustByDefault() makes the certificate
        // acceptable for the transfers after it.
        for (const bool trusted : {false, true}) {
            if (trusted)
                QVERIFY(testsupport::TestCertificates::trustByDefault());
            for (const bool uploading : {true, false}) {
                const QString token = newToken();
                FileTransferRequest request;
                request.token = token;
                request.progressStrategy = kEveryReport;
                request.path = uploading ? path : at(QStringLiteral("secure-%1.bin").arg(trusted));
                request.url = relayAddress(relay, uploading ? "/upload" : "/download", token, "secure.bin");
                if (!uploading)
                    relay.preload(token, data);
                Transfer transfer = uploading ? upload(request) : download(request);
                QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
                if (trusted) {
                    QCOMPARE(transfer.last().second.errorCode(), base::OK);
                    QCOMPARE(transfer.last().first.hash, Sha256::hash(data));
                } else {
                    // The certificate error must be told exactly once, and the last report must be
                    // a failure.
                    QCOMPARE(transfer.reportsOf(base::SSL_ERROR), 1);
                    QVERIFY(transfer.last().first.progressStage == Stage::Failed);
                    QVERIFY(transfer.last().second.errorCode() != base::OK);
                }
            }
        }
    }

    // Also as a host unpacks into its shared folder, every step by name in
    // the target's folder.
    void unpackedFolderArrivesWhole_data()
    {
        QTest::addColumn<bool>("bounded");
        QTest::newRow("this computer") << false;
        QTest::newRow("a shared folder") << true;
    }

    void unpackedFolderArrivesWhole()
    {
        QFETCH(bool, bounded);
        QDir(at("zipped")).removeRecursively();
        QDir(at("unpacked")).removeRecursively();
        const QString source = at("zipped/Album");
        QVERIFY(QDir().mkpath(source + "/inner"));
        QVERIFY(writeFile(source + "/one.txt", "1"));
        QVERIFY(writeFile(source + "/inner/two.txt", "2"));
        QFile archive(at("zipped/Album.zip"));
        QCOMPARE(zipFolder(source, &archive, kPackedFolderLimit, [] { return false; }).first.errorCode(), base::OK);
        // The archive's bytes become the relay's content, so the provider has to unpack what
        // zipFolder() made, without an upload taking part.
        const QByteArray packed = readFile(archive.fileName());
        QVERIFY(QDir().mkpath(at("unpacked")));
        // canonicalPath() gives an empty string for a folder that doesn't exist, so it is made
        // first. The resolved path serves as bound and as target, which keeps a link on the way to
        // the temporary folder out of the test.
        const QString target = QDir(at("unpacked")).canonicalPath();
        if (bounded)
            m_provider->setWalkBound(target);

        const QString token = newToken();
        m_relay.preload(token, packed);
        FileTransferRequest request = downloadTo(target + "/Album", token);
        // The archive already holds "Album/" at its top. The tree expected below shows it directly
        // in the target, not as a second "Album" inside the first.
        request.unpack = true;
        Transfer transfer = download(request);
        QTRY_VERIFY_WITH_TIMEOUT(transfer.ended(), kWaitMs);
        QCOMPARE(transfer.last().second.errorCode(), base::OK);
        QCOMPARE(treeOf(target), (QStringList{"Album", "Album/inner", "Album/inner/two.txt", "Album/one.txt"}));

        // The same again: Album exists, nothing is replaced or left behind.
        QVERIFY(writeFile(target + "/Album/one.txt", "mine"));
        const QString again = newToken();
        m_relay.preload(again, packed);
        // The requested name now ends in ".zip", but the conflict is with the folder in the
        // archive. It ends with code 9, as a refused download of a plain file does.
        FileTransferRequest second = downloadTo(target + "/Album.zip", again);
        second.unpack = true;
        Transfer refused = download(second);
        QTRY_VERIFY_WITH_TIMEOUT(refused.ended(), kWaitMs);
        QCOMPARE(int(refused.last().second.errorCode()), 9);
        QCOMPARE(readFile(target + "/Album/one.txt"), QByteArray("mine"));
        QTRY_COMPARE_WITH_TIMEOUT(treeOf(target), (QStringList{"Album", "Album/inner", "Album/inner/two.txt", "Album/one.txt"}),
                                  kWaitMs);
    }

    // ---- admission -----------------------------------------------------------------------------

    void transfersAreAdmittedByToken()
    {
        const QString path = at("admission.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(20000000));
        file.close();
        // The relay takes nothing, so the uploads keep running.
        QStringList tokens;
        for (int i = 0; i < 4; ++i) {
            tokens.append(newToken());
            LoopbackRelay::Knobs knobs;
            knobs.stallAfter = 0;
            m_relay.setUploadKnobs(tokens.last(), knobs);
        }
        Transfer first = upload(uploadOf(path, tokens.at(0)));
        auto status = Recorder::make();
        // The answer is there before the call returns, as the count in the next line shows. The
        // event loop hasn't run since the upload was requested, so the stage is still Idle.
        m_provider->transferStatus(tokens.at(0), status->callback());
        QCOMPARE(status->count(), 1);
        QCOMPARE(status->last().first.token, tokens.at(0));
        QCOMPARE(status->last().first.progressStage, Stage::Idle);
        QCOMPARE(status->last().second.errorCode(), base::OK);
        m_provider->transferStatus(QStringLiteral("nobody"), status->callback());
        QCOMPARE(status->count(), 2);
        QCOMPARE(status->last().first.token, QStringLiteral("nobody"));
        QCOMPARE(status->last().second.errorCode(), base::NOT_FOUND);

        // Refused though one upload alone was admitted: as long as that one is preparing, no other
        // may start. The refusal comes later through the event loop, so the count is still 0 right
        // after the call.
        Transfer whilePreparing = upload(uploadOf(path, tokens.at(1)));
        QCOMPARE(whilePreparing.result->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(whilePreparing.result->count(), 1, kWaitMs);
        QCOMPARE(whilePreparing.result->last().second.errorCode(), base::FAIL);
        QCOMPARE(whilePreparing.result->last().second.text(),
                 QStringLiteral("No more simultaneous transfer tasks can be run"));

        // The first upload has answered and is past its preparation. The next refusal is therefore
        // about the token, which is still in use, and has another code and text.
        QTRY_COMPARE_WITH_TIMEOUT(first.result->count(), 1, kWaitMs);
        Transfer reused = upload(uploadOf(path, tokens.at(0)));
        QTRY_COMPARE_WITH_TIMEOUT(reused.result->count(), 1, kWaitMs);
        QCOMPARE(reused.result->last().second.errorCode(), base::INVALID_ARG);
        QCOMPARE(reused.result->last().second.text(), QStringLiteral("Invalid token"));

        const QStringList running{tokens.at(0), newToken(), newToken()};
        for (int i = 1; i < 3; ++i) {
            LoopbackRelay::Knobs knobs;
            knobs.stallAfter = 0;
            m_relay.setUploadKnobs(running.at(i), knobs);
            Transfer next = upload(uploadOf(path, running.at(i)));
            // Waits until each upload runs before the next is requested, because one still in
            // preparation would cause a refusal like the one above.
            QTRY_COMPARE_WITH_TIMEOUT(next.result->count(), 1, kWaitMs);
            QCOMPARE(next.result->last().first.progressStage, Stage::Running);
        }
        // Three uploads are running now, and the fourth gets the same text as the one refused
        // during preparation.
        Transfer fourth = upload(uploadOf(path, tokens.at(3)));
        QTRY_COMPARE_WITH_TIMEOUT(fourth.result->count(), 1, kWaitMs);
        QCOMPARE(fourth.result->last().second.text(),
                 QStringLiteral("No more simultaneous transfer tasks can be run"));
        // A download is another class: it is admitted.
        const QString down = newToken();
        m_relay.preload(down, "d");
        Transfer other = download(downloadTo(at("admitted.txt"), down));
        QTRY_VERIFY_WITH_TIMEOUT(other.ended(), kWaitMs);
        QCOMPARE(other.last().second.errorCode(), base::OK);
        for (const QString& token : running)
            m_provider->transferCancel(token, nullptr);
        // Cancelling takes effect later, so the count of active uploads is watched until it
        // reaches 0. Only then is the file they were reading removed.
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->taskRunner()->getActiveTaskCount(FileTransferController::classUploadName()),
                                  0, kWaitMs);
        QFile::remove(path);
    }
};

// fullDiskIsToldAsSuch starts the built program again with "function:row" as its argument, so the
// program has to go on accepting test names on its command line. The include after this is needed
// because the class with Q_OBJECT is defined in a .cpp file.
KV_TEST_MAIN_CORE(TestRelayTransfer)
#include "tst_relaytransfer.moc"

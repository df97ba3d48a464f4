// The console's own client side against the host program over prosody: a
// client-role session manager with the console's authenticator and
// RemotingClient, and kv_hostpeer as a child process with its password and
// job token in files.

#include "foundation/common/Identifiers.h"
#include "foundation/tasks/TaskController.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/filesys/FileSysProvider.h"
#include "remote/filesys/transfer/FileHash.h"
#include "remote/filesys/transfer/FolderArchive.h"
#include "remote/filesys/transfer/RelayTexts.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/services/process/ProcessInfoProvider.h"
#include "remote/services/service/ServiceInfoProvider.h"
#include "remote/services/sysinfo/SysInfoProvider.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "remote/tests/support/FakeSystemctl.h"
#include "remote/tests/support/FileSystemConditions.h"
#include "remote/tests/support/IdleChild.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ZipEntries.h"
#include "testsupport/tests/HostPeerRun.h"
#include "testsupport/FolderContents.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/ScriptedDevicePeer.h"
#include "testsupport/TestMain.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppRosterManager.h>
#include <QXmppUtils.h>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace remote;
using namespace remote::proto;
using client::ConnectionToHost;
using client::RemoteConnectionToHost;
using testsupport::ResultRecorder;

namespace {

// Upper bound for one wait, not for a whole test: a swap test makes a hundred or more waits and
// each may take up to this long before it counts as no answer.
const int kWaitMs = 20000;
// The token the host program is started with. The console gives the same one in its authentication
// data unless a test passes another, and the log check in checkPointAndTermination looks for it
// and for its SHA-1.
const QString kJobToken = QStringLiteral("job-token-0123456789");
const QString kPassword = QStringLiteral("pw-device");

// Makes a file with the seven bytes "partial" and then sets its mode, creating the folders above
// it first. False when the open, the write or the change of mode fails, so a caller can wrap the
// call in QVERIFY.
bool makeFile(const QString& path, QFile::Permissions permissions)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("partial") == 7 && file.setPermissions(permissions);
}

// A file being received, named and made as the transfer engine makes it
// beside `target`. A suffix of one kind of character only is one a
// person could have chosen, and left alone: another is drawn.
std::unique_ptr<filesys::FileHashTempFile> receivedFile(const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    for (;;) {
        // The X's are a template that opening the file turns into six drawn characters. A rejected
        // file goes with its unique_ptr before the next one is drawn.
        auto file = std::make_unique<filesys::FileHashTempFile>(target + ".XXXXXX");
        if (!file->openWrite())
            return nullptr;
        file->write("partial");
        const QString suffix = file->fileName().right(6);
        // Counts which of the three kinds occur: "abcdef" gives 1 and is drawn again, "ab12cd"
        // gives 2 and "aB3xYz" gives 3, and both of those are kept.
        const int kinds = int(suffix.contains(QRegularExpression("[a-z]")))
                          + int(suffix.contains(QRegularExpression("[A-Z]")))
                          + int(suffix.contains(QRegularExpression("[0-9]")));
        if (kinds >= 2)
            return file;
    }
}

// This machine's physical memory, to compare with what the host program reports about the same
// machine. 0 means that the file could not be read or has no such line; a real report never equals
// it, so the comparison then fails.
quint64 memTotalBytes()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Kernel files have no size: read them whole.
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The label is nine characters long and the value is in kB: "MemTotal:  16384 kB" leaves
        // "16384", which becomes 16384 * 1024 = 16777216 bytes.
        if (line.startsWith("MemTotal:"))
            return line.mid(9).trimmed().split(' ').first().toULongLong() * 1024;
    }
    return 0;
}

// Makes a file that holds its own path, so files made this way differ in content. Unlike write()
// it doesn't create the folder above, which must already be there.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(path.toUtf8()) > 0;
}

// Makes or overwrites a file, creating missing folders above it. The swap tests rely on that:
// writing "d0/deeper/g" makes the whole chain, and writing into a twin folder creates the twin
// itself.
bool write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A local process's race: a folder and a link to the outside (or another
// folder) beside it change names with each other over and over, on a thread
// of its own, until stopped.
class FolderSwapper
{
public:
    // The names are encoded once here, so the racing thread works on plain bytes and a swap costs
    // little more than the system call.
    FolderSwapper(const QString& folder, const QString& link)
        : m_folder(QFile::encodeName(folder))
        , m_link(QFile::encodeName(link))
    {
    }
    // A test that returns early on a failed check still ends the thread here; destroying a
    // joinable std::thread would terminate the program.
    ~FolderSwapper() { stop(); }

    // Call it at most once per object: assigning over a thread that is still joinable terminates
    // the program, and m_stop is not reset, so a start after stop() would end at once.
    void start()
    {
        m_thread = std::thread([this] {
            while (!m_stop)
                swap();
        });
    }
    // Ends the race with the folder under its own name; the swaps made.
    int stop()
    {
        // The flag goes up before the join, or the loop would never end. After the join nobody
        // else swaps, so the count can be read and corrected without a race.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        // An odd count means that the two names are exchanged. With 7 swaps made, one more puts
        // the folder back and 8 is returned. A second call, such as the destructor's, finds an
        // even count and no thread, and changes nothing.
        if (m_swaps % 2 != 0)
            swap();
        return m_swaps;
    }
    // One exchange, on the caller's thread. Called without start() it holds the names exchanged
    // until stop(), which is how the deletion test places a single swap at an exact moment.
    bool swap()
    {
        // RENAME_EXCHANGE trades the two names in one atomic step, so neither name is ever
        // missing: a reader finds the folder or the other entry, not a gap that it would report as
        // "not found". Both entries have to exist and be on one file system.
        const bool swapped =
            ::renameat2(AT_FDCWD, m_folder.constData(), AT_FDCWD, m_link.constData(), RENAME_EXCHANGE) == 0;
        // Counts successful exchanges alone, since the parity tells which entry has which name.
        // Tests also require a count above zero, so a system where the call fails cannot pass for
        // a race that was survived.
        m_swaps += int(swapped);
        return swapped;
    }

private:
    QByteArray m_folder;
    QByteArray m_link;
    std::atomic_bool m_stop{false};
    std::atomic_int m_swaps{0};
    std::thread m_thread;
};

// Removes an entry, a link as a link and a folder with its content.
void removeEntry(const QString& path)
{
    // The link is looked for first because isDir() follows links: a link to the outside would
    // count as a folder, and removing it recursively would empty the folder it leads to. A path
    // that doesn't exist reaches the last branch, where the failed removal is ignored, so clean-up
    // may name entries that were never made.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Runs the event loop until `done`, woken by each event that arrives
// rather than polling: a round of the swap tests is a few messages.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // also looks at `done` now and then when nothing arrives
    wake.start(20);
    // The condition is looked at before the clock, so a result that arrives together with the
    // deadline still counts.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // This call blocks until some event comes. Without the timer above, a host that never
        // answers would keep it blocked and the deadline would not be looked at again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Rounds of each operation against the swapping folder; the race is won
// often enough that a path resolved again after its check leaks within a
// few of them.
constexpr int kSwapRounds = 100;
const QByteArray kOutsideContent = QByteArrayLiteral("outside content");

// The entries of a folder's contents (testsupport::folderContents) that
// hold the outside's content.
QStringList withOutsideContent(const QString& folder)
{
    // The contents list has a SHA-256 for each file, so the search finds a copy of the outside's
    // content whatever name it ended up under. A copy of just a part of it has another digest and
    // is not found.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(kOutsideContent, QCryptographicHash::Sha256).toHex());
    return testsupport::folderContents(folder).filter(digest);
}

// The soft limit of open descriptors of a running process, -1 when unknown.
int descriptorLimitOf(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : limits.readAll().split('\n')) {
        // The line reads like "Max open files   1024   4096   files". Past the 14 characters of
        // the label and with the spaces collapsed, the first word is the soft limit, here 1024. A
        // word that is no number, such as "unlimited", gives 0.
        if (line.startsWith("Max open files"))
            return line.mid(14).simplified().split(' ').value(0).toInt();
    }
    return -1;
}

} // namespace

// Tests of a real host process as the console sees it. The XMPP server, the relay, the folders and
// the console's XMPP connection are made once and shared by the tests; the session manager and the
// client are made anew in init() for each test or data row, and cleanup() stops the host program.
// A test starts the program with the options it needs, opens a session for one kind of content,
// calls that session's provider and waits for the recorded answers. Files left in the shared
// folder are seen by later tests, so tests use folder names of their own.
class TestHostPeer : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    testsupport::LoopbackRelay m_relay;
    QTemporaryDir m_files;
    // Stands for everything the host must not touch. It is a directory separate from m_files, so
    // no path below the shared folder reaches it except through a link.
    QTemporaryDir m_outside;
    // The folder the host program shares in most tests, one level below m_files. That leaves room
    // beside it for things which must be outside the share, such as a swapped twin or a received
    // archive.
    QString m_root;
    std::unique_ptr<QXmppClient> m_console;
    // Owned by m_console, which takes it over in addExtension(). Each test's session manager is
    // registered with this same object.
    signaling::XmppRemotingExtension* m_extension = nullptr;
    std::shared_ptr<RemoteSessionManager> m_manager;
    client::RemotingClient::_ptr m_client;
    // Declared after the server it refers to, so it is constructed later and destroyed earlier.
    HostPeerRun m_peer{m_server, kPassword, kJobToken};

    // Starts the program on the usual shared folder. Tests that share another folder call
    // m_peer.start() themselves, because the folder option is already set here.
    bool startPeer(const QStringList& extra)
    {
        return m_peer.start(QStringList{"--files-root", m_root, "--relay", m_relay.url().toString()} + extra, kWaitMs);
    }

    // The names of a listing of `path`, waited for.
    static QStringList listed(filesys::FileSysProvider& files, const QString& path, bool recursive,
                              base::Error& error)
    {
        // The answer's names are bare for a plain listing and full paths for a recursive one;
        // expected values in the tests differ accordingly. `error` is written when an answer
        // arrives and left as it was on a timeout, so the marker name returned then is what makes
        // a comparison fail.
        filesys::FileListRequest request;
        request.path = path;
        request.recursive = recursive;
        request.refresh = true;
        auto answer = ResultRecorder<filesys::FileListResult>::make();
        files.fetchFilesEx(request, answer->callback());
        if (!QTest::qWaitFor([&] { return answer->count() == 1; }, kWaitMs))
            return {QStringLiteral("<no answer>")};
        error = answer->last().second;
        QStringList names;
        for (const filesys::File& file : answer->last().first.list)
            names << file.name;
        return names;
    }

    // Opens a session of one kind with the running host program. By default it returns once the
    // session is connected, or null after kWaitMs; a refusal is not noticed earlier, since the
    // wait looks for CONNECTED alone. Tests that expect a refusal pass waitConnected = false, get
    // the connection at once and watch its session themselves. A content type without a case gets
    // an information session.
    std::shared_ptr<RemoteConnectionToHost> open(ContentType content, const QString& token = kJobToken,
                                                 bool waitConnected = true)
    {
        const QJsonObject auth{{"token", token}};
        ConnectionToHost::_ptr connection;
        switch (content) {
        case REMOTE_FILE:
            connection = m_client->startRemoteFileConnection(m_peer.jid(), nullptr, auth, {});
            break;
        case REMOTE_PROCESS:
            connection = m_client->startRemoteProcessConnection(m_peer.jid(), nullptr, auth, {});
            break;
        case REMOTE_SERVICE:
            connection = m_client->startRemoteServiceConnection(m_peer.jid(), nullptr, auth, {});
            break;
        default:
            connection = m_client->startRemoteInfoConnection(m_peer.jid(), nullptr, auth);
            break;
        }
        // The tests need session(), state() and getProvider() of the concrete class, while the
        // client hands out the interface.
        const auto remote = std::dynamic_pointer_cast<RemoteConnectionToHost>(connection);
        if (!remote || !waitConnected)
            return remote;
        if (!QTest::qWaitFor([&] { return remote->state() == ConnectionToHost::CONNECTED; }, kWaitMs))
            return nullptr;
        return remote;
    }

    // A file session with the program started afresh; null when it could not be opened.
    std::shared_ptr<RemoteConnectionToHost> openFileSession()
    {
        return startPeer({}) ? open(REMOTE_FILE) : nullptr;
    }

    // Watches the session below the connection, as the reason for an end, such as HOST_OVERLOAD or
    // END_SESSION, is read from the session afterwards.
    static bool waitClosed(const std::shared_ptr<RemoteConnectionToHost>& connection)
    {
        return QTest::qWaitFor([&] { return connection->session()->state() == Session::CLOSED; }, kWaitMs);
    }

    // Round `i` of an operation in the swapping folder "swap"; its answer,
    // for a download its end.
    base::Error operateInSwapped(filesys::FileSysProvider& files, const QString& operation, int i)
    {
        const QString n = QString::number(i);
        const QString swapped = m_root + "/swap/";
        // A download has two stages, a first answer and an end, and goes through the relay, so it
        // has its own helper instead of the single recorder below.
        if (operation == "download into it")
            return downloadTo(files, swapped + "dl" + n + ".txt", "swap-dl-" + n, "fetched " + n.toUtf8());
        auto answer = ResultRecorder<filesys::FileOperationResult>::make();
        if (operation == "erase a file") {
            files.erase(swapped + "f" + n, answer->callback());
        } else if (operation == "erase a folder") {
            files.erase(swapped + "d" + n, answer->callback());
        } else if (operation == "rename within it") {
            files.rename(swapped + "f" + n, swapped + "r" + n, false, answer->callback());
        } else if (operation == "rename out of it") {
            files.rename(swapped + "f" + n, m_root + "/m" + n, false, answer->callback());
        } else if (operation == "rename into it") {
            files.rename(m_root + "/g" + n, swapped + "g" + n, false, answer->callback());
        } else {
            // "make a folder" has no test of its own here: any text not matched above ends up in
            // this branch.
            filesys::MakeDirRequest request;
            request.path = swapped + "n" + n;
            files.makeDir(request, answer->callback());
        }
        if (!waitFor([&] { return answer->count() == 1; }, kWaitMs))
            return base::Error(base::TIMEOUT, QStringLiteral("no answer"));
        return answer->last().second;
    }

    // Whether round `i` of the operation was done in the folder, which is
    // under its own name again.
    bool doneInSwapped(const QString& operation, int i) const
    {
        // Judges by the disk, not by the answer, so it must run after FolderSwapper::stop() has
        // put the real folder back under its name. Otherwise it might look into the outside.
        const QString n = QString::number(i);
        const QString swapped = m_root + "/swap/";
        const auto content = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        if (operation == "erase a file")
            return !QFileInfo::exists(swapped + "f" + n);
        if (operation == "erase a folder")
            return !QFileInfo::exists(swapped + "d" + n);
        // A rename counts when the old name is gone and the new one holds "inside". Existence
        // would not be enough: an entry taken from the twin also has the new name, but holds
        // "outside content".
        if (operation == "rename within it")
            return !QFileInfo::exists(swapped + "f" + n) && content(swapped + "r" + n) == "inside";
        if (operation == "rename out of it")
            return !QFileInfo::exists(swapped + "f" + n) && content(m_root + "/m" + n) == "inside";
        if (operation == "rename into it")
            return !QFileInfo::exists(m_root + "/g" + n) && content(swapped + "g" + n) == "inside";
        if (operation == "make a folder")
            return QFileInfo(swapped + "n" + n).isDir();
        // What remains is "download into it", where round 7 must have left "fetched 7" in dl7.txt.
        // A missing or unreadable file gives empty bytes and so counts as not done.
        return content(swapped + "dl" + n + ".txt") == "fetched " + n.toUtf8();
    }

    // The file or folder (packed) at `path` uploaded through the relay,
    // waited for to its end: OK with the bytes that arrived in `body`, or
    // why the upload did not complete.
    base::Error uploadTo(filesys::FileSysProvider& files, const QString& path, const QString& token,
                         QByteArray& body)
    {
        filesys::FileTransferRequest request;
        // The token ties the parts together: it names the transfer to the host, is part of the
        // relay address and is the key under which the bytes are taken from the relay at the end.
        request.token = token;
        request.path = path;
        request.url = filesys::relaytexts::relayAddress(m_relay.url().toString(), filesys::relaytexts::kUploadPath,
                                                         token, QFileInfo(path).fileName());
        request.progressStrategy = 1;
        auto started = ResultRecorder<filesys::FileTransferResponseResult>::make();
        auto progress = ResultRecorder<filesys::FileTransferResponseResult>::make();
        files.upload(request, started->callback(), progress->callback());
        // Until the first report arrives there is no last() to look at, so the stage is Idle,
        // which doesn't end the wait for a stopped stage.
        const auto stage = [&] {
            return progress->count() > 0 ? progress->last().first.progressStage : base::RunnableTask::Idle;
        };
        if (!waitFor([&] { return started->count() == 1; }, kWaitMs))
            return base::Error(base::TIMEOUT, QStringLiteral("no answer"));
        // A refusal comes in the first answer; no progress would follow it, and waiting for some
        // would take the full timeout.
        if (started->last().second.errorCode() != base::OK)
            return started->last().second;
        if (!waitFor([&] { return base::RunnableTask::isStopped(stage()); }, kWaitMs))
            return base::Error(base::TIMEOUT, QStringLiteral("no end"));
        if (stage() != base::RunnableTask::Completed)
            return progress->last().second;
        // `body` is written on this path alone; on any failure it stays as the caller passed it.
        body = m_relay.take(token);
        return base::Error();
    }

    // The folder packed and uploaded through the relay, waited for to its
    // end: the names in the archive that arrived, sorted; none, and why in
    // `failure`, when the upload did not complete.
    QStringList uploadedEntries(filesys::FileSysProvider& files, const QString& folder, const QString& token,
                                QString& failure)
    {
        // `failure` has to be empty on entry, since a text already in it is taken for a failure of
        // this upload and no names are returned.
        QByteArray body;
        const base::Error error = uploadTo(files, folder, token, body);
        // An error without a text still gets one from its code. With an empty `failure` the caller
        // would take the missing names for an empty but complete archive.
        if (error.errorCode() != base::OK)
            failure = error.text().isEmpty() ? QStringLiteral("failed (%1)").arg(int(error.errorCode())) : error.text();
        else if (body.isEmpty())
            failure = QStringLiteral("no archive at the relay");
        if (!failure.isEmpty())
            return {};
        return archivedNames(body, token);
    }

    // The names in a packed folder's archive, sorted.
    QStringList archivedNames(const QByteArray& packed, const QString& token)
    {
        // The file is written into m_files, beside the shared folder and not in it, so that it
        // cannot turn up in a listing or a later archive. The token is used as a file name and
        // must not contain a slash.
        QFile archive(m_files.filePath(token + ".zip"));
        // A write failure is returned as an entry, which no expected list contains, so the
        // caller's comparison fails and shows it.
        if (!archive.open(QIODevice::WriteOnly) || archive.write(packed) != packed.size())
            return {QStringLiteral("<archive not written>")};
        archive.close();
        QStringList entries = testsupport::zipEntryNames(archive.fileName());
        archive.remove();
        entries.sort();
        return entries;
    }

    // Round `i` of reading the swapping shared folder at `share`: what the
    // answer holds (names sorted and joined, or a file's bytes), or why
    // there is none in `error`.
    QString readSwappedShare(filesys::FileSysProvider& files, const QString& operation, const QString& share, int i,
                             base::Error& error)
    {
        // Cleared for each round because listed() leaves the error alone on a timeout, and the
        // last round's refusal would otherwise be counted again.
        error = base::Error();
        if (operation == "recursive listing" || operation == "plain listing") {
            QStringList names = listed(files, share, operation == "recursive listing", error);
            // Sorted, because a listing's order is not fixed and the caller compares the joined
            // text with one expected string.
            names.sort();
            return names.join(',');
        }
        const QString token = QStringLiteral("share-swap-%1").arg(i);
        QByteArray body;
        // The file read here exists under the same name in the twin, with other content. A path
        // that resolved to the outside therefore shows as "outside content" instead of "inside".
        error = uploadTo(files, operation == "folder packing" ? share : share + "/file.txt", token, body);
        if (error.errorCode() != base::OK)
            return QString();
        return operation == "folder packing" ? archivedNames(body, token).join(',') : QString::fromUtf8(body);
    }

    // The request of a download of `data`, which the relay holds, to `path`.
    filesys::FileTransferRequest downloadRequest(const QString& path, const QString& token, const QByteArray& data)
    {
        // The relay must hold the data before the request goes out, since the host may fetch it as
        // soon as it has been asked.
        m_relay.preload(token, data);
        filesys::FileTransferRequest request;
        request.token = token;
        request.path = path;
        request.url = filesys::relaytexts::relayAddress(m_relay.url().toString(), filesys::relaytexts::kDownloadPath,
                                                         token, QFileInfo(path).fileName());
        request.size = data.size();
        request.progressStrategy = 1;
        return request;
    }

    // A download of `data` through the relay to `path`, waited for to its end.
    base::Error downloadTo(filesys::FileSysProvider& files, const QString& path, const QString& token,
                           const QByteArray& data)
    {
        const filesys::FileTransferRequest request = downloadRequest(path, token, data);
        auto started = ResultRecorder<filesys::FileTransferResponseResult>::make();
        auto progress = ResultRecorder<filesys::FileTransferResponseResult>::make();
        files.download(request, started->callback(), progress->callback());
        // A transfer ends with an error or with one of the stages Completed and Failed. The same
        // test serves both recorders, because the first answer may already be the end, and then
        // the second wait is skipped.
        const auto ended = [](const filesys::FileTransferResponseResult& report) {
            return report.second.errorCode() != base::OK
                   || report.first.progressStage == base::RunnableTask::Completed
                   || report.first.progressStage == base::RunnableTask::Failed;
        };
        if (!waitFor([&] { return started->count() == 1; }, kWaitMs))
            return base::Error(base::TIMEOUT, QStringLiteral("no answer"));
        if (ended(started->last()))
            return started->last().second;
        if (!waitFor([&] { return progress->count() > 0 && ended(progress->last()); }, kWaitMs))
            return base::Error(base::TIMEOUT, QStringLiteral("no end"));
        return progress->last().second;
    }

private slots:
    void initTestCase()
    {
        // The server comes first, as accounts can be added to a running one only here; a failed
        // check stops the whole test object before any host program is started.
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_relay.start());
        // One account for the console, one for the host program, with the password HostPeerRun was
        // given, and one for the extra peer of checkPointAndTermination.
        QVERIFY(m_server.addAccount("console", "pw-console"));
        QVERIFY(m_server.addAccount("device.acme", kPassword));
        QVERIFY(m_server.addAccount("checker", "pw-checker"));
        // The canonical path is used because the tests compare names in answers with paths built
        // from m_root; a link somewhere above the temporary folder would make equal files look
        // different.
        m_root = QDir(m_files.path()).canonicalPath() + "/shared";
        QVERIFY(QDir().mkpath(m_root));
        QVERIFY(QFile(m_outside.filePath("secret.txt")).open(QIODevice::WriteOnly));
        // A link in the shared folder that leads out of it. filesStayInTheSharedFolder asks for it
        // by name and expects a refusal.
        QVERIFY(QFile::link(m_outside.path(), m_root + "/out"));
        QVERIFY(QFile(m_root + "/a.txt").open(QIODevice::WriteOnly));

        m_console = std::make_unique<QXmppClient>();
        m_extension = new signaling::XmppRemotingExtension;
        m_console->addExtension(m_extension);
        // The spy is set up before connecting so that the signal cannot be missed. wait() looks
        // for a new signal alone, so the connected state is checked as well.
        QSignalSpy up(m_console.get(), &QXmppClient::connected);
        m_console->connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
        QVERIFY(up.wait(kWaitMs) || m_console->isConnected());
    }

    void init()
    {
        // A fresh manager and client per data row, so no session of an earlier row can be counted
        // or reused. The XMPP connection below them stays up.
        m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        m_manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        m_manager->registerSignaller(m_extension);
        m_client = std::make_shared<client::RemotingClient>(m_manager);
        m_client->initialize(CLIENT_KORVINAL, "alice");
        m_client->setRemoteConfig(CLIENT_NONE, testsupport::hostpeer::consoleContents());
    }

    void cleanup()
    {
        // Sessions are ended while the host program still runs, and the client is released before
        // the manager it was built on. The turn of the event loop afterwards lets pending events
        // be delivered before the program is stopped.
        m_client->shutdown();
        m_client.reset();
        m_manager.reset();
        QTest::qWait(0);
        // Its output is printed before stop(), while the run is still there, and just the last
        // 20000 bytes of it.
        if (m_peer.running() && QTest::currentTestFailed())
            qWarning("kv_hostpeer said: %s", m_peer.output().right(20000).constData());
        m_peer.stop();
    }

    void cleanupTestCase() { m_console->disconnectFromServer(); }

    void authentication_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("token");
        // An expected session error, or -1 for a session that must be accepted. The reason column
        // is compared for accepted rows alone, and the 0 in the others fills the column.
        QTest::addColumn<int>("error"); // -1: authenticated
        QTest::addColumn<int>("reason");
        QTest::newRow("ok") << QStringList{"--approval", "ok"} << kJobToken << -1 << int(Session::ByRule);
        QTest::newRow("approving, then ok by timeout")
            << QStringList{"--approval", "by_timeout", "--approving", "2", "--approval-delay", "100"} << kJobToken
            << -1 << int(Session::ByTimeout);
        QTest::newRow("deny") << QStringList{"--approval", "deny"} << kJobToken << int(SESSION_REJECTED) << 0;
        QTest::newRow("deny by timeout") << QStringList{"--approval", "deny_by_timeout"} << kJobToken
                                         << int(SESSION_REJECTED_BY_TIMEOUT) << 0;
        // No approval option is needed here: the token is refused, so the row tells a failed
        // authentication from a denied approval by the error code.
        QTest::newRow("wrong token") << QStringList{} << QStringLiteral("another token") << int(AUTHENTICATION_FAILED)
                                     << 0;
    }

    void authentication()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, token);
        QFETCH(int, error);
        QFETCH(int, reason);
        QVERIFY(startPeer(options));
        // Opened without waiting for the connection, because in the refused rows it never connects
        // and the helper would return null after its timeout. The wait below accepts either end,
        // and the session then tells which one it was.
        const auto connection = open(REMOTE_INFO, token, false);
        QVERIFY(connection);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return connection->state() == ConnectionToHost::CONNECTED
                    || connection->session()->state() == Session::CLOSED;
            },
            kWaitMs));
        if (error < 0) {
            QCOMPARE(connection->session()->state(), Session::AUTHENTICATED);
            QCOMPARE(int(connection->session()->acceptionReason()), reason);
        } else {
            QCOMPARE(int(connection->session()->error()), error);
        }
    }

    void informationAndProcesses()
    {
        // The process to be killed has a name of its own, and the host program is allowed to kill
        // by that name. The name is sent again with the pid in the kill request.
        testsupport::IdleChild child("kv_hp_victim");
        QVERIFY(child.isValid());
        QVERIFY(startPeer({"--kill-allow", "kv_hp_victim"}));
        const auto info = open(REMOTE_INFO);
        QVERIFY(info);
        const auto sysinfo = info->getProvider<sysinfo::SysInfoProvider>();
        auto identity = ResultRecorder<sysinfo::SystemInfoResult>::make();
        auto metrics = ResultRecorder<sysinfo::SystemMetricsResult>::make();
        sysinfo->fetchSystemInfo(identity->callback());
        sysinfo->fetchSystemMetrics(metrics->callback());
        // Both requests are under way at once, so the sum of the two counts is waited for: two
        // answers, in whichever order they come.
        QTRY_COMPARE_WITH_TIMEOUT(identity->count() + metrics->count(), 2, kWaitMs);
        QCOMPARE(identity->last().second.errorCode(), base::OK);
        // The host program runs on this machine, so what it reports can be compared with what this
        // process finds out directly.
        QCOMPARE(identity->last().first.machineName, QHostInfo::localHostName());
        QCOMPARE(identity->last().first.directorySeparator, QStringLiteral("/"));
        QCOMPARE(metrics->last().second.errorCode(), base::OK);
        QCOMPARE(metrics->last().first.memoryUsage.memoryTotalPhys, memTotalBytes());

        const auto processes = open(REMOTE_PROCESS);
        QVERIFY(processes);
        const auto provider = processes->getProvider<process::ProcessInfoProvider>();
        auto list = ResultRecorder<process::ProcessListResult>::make();
        provider->fetchProcessList(list->callback());
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, kWaitMs);
        QCOMPARE(list->last().second.errorCode(), base::OK);
        // The host program itself is a process sure to be running now, so a list without its pid
        // is not the machine's process list.
        const qint64 peerPid = m_peer.child().process().processId();
        bool seenPeer = false;
        for (const auto& entry : list->last().first)
            seenPeer = seenPeer || qint64(entry.pid) == peerPid;
        QVERIFY(seenPeer);
        auto killed = ResultRecorder<base::Error>::make();
        provider->killProcess(quint32(child.pid()), QStringLiteral("kv_hp_victim"), killed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(killed->count(), 1, kWaitMs);
        QCOMPARE(killed->last().errorCode(), base::OK);
        QVERIFY(child.reap() != 0);
    }

    void filesStayInTheSharedFolder()
    {
        QVERIFY(startPeer({}));
        const auto files = open(REMOTE_FILE);
        QVERIFY(files);
        const auto provider = files->getProvider<filesys::FileSysProvider>();
        auto listed = ResultRecorder<filesys::FileListResult>::make();
        provider->fetchFiles(m_root, listed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(listed->count(), 1, kWaitMs);
        QCOMPARE(listed->last().second.errorCode(), base::OK);
        QStringList names;
        for (const auto& file : listed->last().first.list)
            names << file.name;
        QVERIFY2(names.contains("a.txt"), qPrintable(names.join(',')));

        // One recorder takes the three answers, so the expected count rises from 1 to 3. Each
        // answer is waited for before the next request, since the rename needs the folder made and
        // the deletion needs the folder renamed.
        auto operations = ResultRecorder<filesys::FileOperationResult>::make();
        filesys::MakeDirRequest made;
        made.path = m_root + "/made";
        provider->makeDir(made, operations->callback());
        QTRY_COMPARE_WITH_TIMEOUT(operations->count(), 1, kWaitMs);
        QVERIFY2(operations->last().second.errorCode() == base::OK, qPrintable(operations->last().second.text()));
        provider->rename(m_root + "/made", m_root + "/renamed", false, operations->callback());
        QTRY_COMPARE_WITH_TIMEOUT(operations->count(), 2, kWaitMs);
        QCOMPARE(operations->last().second.errorCode(), base::OK);
        // The answer is checked against the disk too: OK from the host has to mean that the folder
        // really moved.
        QVERIFY(QDir(m_root + "/renamed").exists());
        provider->erase(m_root + "/renamed", operations->callback());
        QTRY_COMPARE_WITH_TIMEOUT(operations->count(), 3, kWaitMs);
        QCOMPARE(operations->last().second.errorCode(), base::OK);
        QVERIFY(!QDir(m_root + "/renamed").exists());

        // Three ways out: an absolute path elsewhere, the parent by "..", and the link made in
        // initTestCase(). The last begins with the shared folder's path, so comparing prefixes
        // would let it through.
        for (const QString& path : {QStringLiteral("/etc"), m_root + "/..", m_root + "/out"}) {
            auto refused = ResultRecorder<filesys::FileListResult>::make();
            provider->fetchFiles(path, refused->callback());
            QTRY_COMPARE_WITH_TIMEOUT(refused->count(), 1, kWaitMs);
            QVERIFY2(refused->last().second.errorCode() == base::ACCESS_DENIED, qPrintable(path));
        }
        QVERIFY(QFile::exists(m_outside.filePath("secret.txt")));
    }

    // Links below the shared folder: sub/etc and sub/passwd lead out of it,
    // sub/inner stays inside. A recursive listing and a packed folder hold
    // nothing from outside.
    void walksStayInTheSharedFolder()
    {
        const QString links = m_root + "/links";
        // "kept" is beside "sub", not in it. Its file k.txt can therefore show up in the archive
        // of "sub" just by way of the link sub/inner, which tells that links staying inside are
        // followed.
        QVERIFY(QDir().mkpath(links + "/sub") && QDir().mkpath(links + "/kept"));
        QVERIFY(QDir().mkpath(m_outside.filePath("planted")));
        QVERIFY(touch(m_outside.filePath("planted/x")));
        QVERIFY(touch(links + "/sub/a.txt") && touch(links + "/kept/k.txt"));
        QVERIFY(QFile::link(m_outside.path(), links + "/sub/etc"));
        QVERIFY(QFile::link(m_outside.filePath("secret.txt"), links + "/sub/passwd"));
        QVERIFY(QFile::link(links + "/kept", links + "/sub/inner"));
        QVERIFY(startPeer({}));
        const auto session = open(REMOTE_FILE);
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();

        base::Error error;
        const QStringList tree = listed(*files, links, true, error);
        QCOMPARE(error.errorCode(), base::OK);
        for (const QString& name : tree) {
            QVERIFY2(!name.startsWith(links + "/sub/etc/"), qPrintable(name));
            // The outside is also looked for by its own names, in case its entries were listed
            // under a path other than that of the link.
            QVERIFY2(!name.contains("secret") && !name.contains("planted"), qPrintable(name));
        }
        // The link that leads out is itself an entry of the shared folder and is listed; what it
        // leads to is not. The inner link is gone into, so k.txt appears below it.
        QVERIFY2(tree.contains(links + "/sub/etc") && tree.contains(links + "/sub/inner/k.txt"),
                 qPrintable(tree.join(',')));
        // The outside itself stays refused.
        listed(*files, links + "/sub/etc", false, error);
        QCOMPARE(error.errorCode(), base::ACCESS_DENIED);

        QString failure;
        const QStringList entries = uploadedEntries(*files, links + "/sub", QStringLiteral("pack-sub"), failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The archive differs from the listing here: it has no entry at all for etc and passwd,
        // while inner is packed as a folder with its file.
        QCOMPARE(entries, (QStringList{"sub/", "sub/a.txt", "sub/inner/", "sub/inner/k.txt"}));
    }

    // A tree in the shared folder deeper than the program has descriptors,
    // and deeper than a path can name, lists whole and is packed whole.
    void deepTreeInTheSharedFolderListsAndPacksWhole()
    {
        const testsupport::MemoryFolder memory;
        QVERIFY(!memory.path().isEmpty());
        const QString shared = QDir(memory.path()).canonicalPath();
        const QString root = shared + "/deep";
        // A level costs at least two bytes of path, a slash and a name, so 3000 levels take 6000
        // bytes or more, beyond Linux's PATH_MAX of 4096. They are also nearly three times the
        // 1024 descriptors the program gets below.
        const int depth = 3000;
        const testsupport::DeepTree tree = testsupport::makeDeepTree(root, depth);
        // Two entries per level, 6000 in all. A tree cut short while being made would otherwise
        // let a shortened listing pass.
        QCOMPARE(tree.entries.size(), 2 * depth);
        {
            // A child process inherits the limit in force when it starts, so the limit is set
            // around the start alone. The block ends it before the test goes on, as this process
            // needs descriptors too.
            const testsupport::DescriptorLimit limit(1024);
            QVERIFY(limit.isSet());
            QVERIFY(m_peer.start(QStringList{"--files-root", shared, "--relay", m_relay.url().toString()}, kWaitMs));
        }
        // Reads the limit back from the running program: had it not been inherited, or been raised
        // since, the rest of the test would prove nothing about few descriptors.
        QCOMPARE(descriptorLimitOf(m_peer.child().process().processId()), 1024);
        const auto session = open(REMOTE_FILE);
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();

        base::Error error;
        QStringList names = listed(*files, root, true, error);
        QVERIFY2(error.errorCode() == base::OK, qPrintable(error.text()));
        QCOMPARE(names.size(), tree.entries.size());
        names.sort();
        QStringList expected = tree.entries;
        expected.sort();
        QVERIFY(names == expected);

        QString failure;
        const QStringList packed = uploadedEntries(*files, root, QStringLiteral("pack-deep"), failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QStringList inArchive{QStringLiteral("deep/")};
        // Turns a full path into an archive name: with the share at "/x", "/x/deep/d" becomes
        // "deep/d", and as an entry ending in "/d" is a folder, it gets a final slash, "deep/d/".
        // The archive also holds the packed folder itself, so it has 6001 names.
        for (const QString& entry : tree.entries)
            inArchive << entry.mid(shared.size() + 1) + (entry.endsWith(QLatin1String("/d")) ? "/" : "");
        QCOMPARE(packed.size(), inArchive.size());
        inArchive.sort();
        QVERIFY(packed == inArchive);
    }

    // The folder a listing names turns into a link to the outside and back
    // while it is listed: the answer is its own content or a refusal, never
    // what lies outside.
    void swappedFolderNeverShowsTheOutside()
    {
        QVERIFY(startPeer({}));
        const auto session = open(REMOTE_FILE);
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();
        const QString swapped = m_root + "/swap";
        const QString aside = m_root + "/swap.aside";
        QVERIFY(QDir().mkpath(swapped));
        QVERIFY(touch(swapped + "/inside.txt"));
        QVERIFY(QFile::link(m_outside.path(), aside));
        FolderSwapper swapper(swapped, aside);
        swapper.start();
        int shown = 0;
        int refused = 0;
        QStringList leaked;
        // Stops at the first leak, so the names that leaked are those shown in the failure.
        for (int i = 0; i < 400 && leaked.isEmpty(); ++i) {
            base::Error error;
            const QStringList names = listed(*files, swapped, false, error);
            // The list must match exactly, not just contain the folder's file: a listing that
            // mixed both places would fail as well. A missing answer returns the marker name and
            // ends up as a leak.
            if (error.errorCode() == base::OK && names == QStringList{"inside.txt"})
                ++shown;
            else if (error.errorCode() == base::ACCESS_DENIED)
                ++refused;
            else
                leaked = names;
        }
        // The race is ended and both entries are removed before any check, because a failed check
        // returns from the function and would leave them to later tests.
        const int swaps = swapper.stop();
        for (const QString& path : {swapped, aside})
            removeEntry(path);
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(',')));
        // Catches what the leak list cannot: an answer with some other error and no names leaves
        // `leaked` empty, but is counted neither as shown nor as refused.
        QCOMPARE(shown + refused, 400);
        QVERIFY(swaps > 0);
        qInfo("%d listings showed the folder, %d were refused, %d swaps", shown, refused, swaps);
    }

    // The console works in a folder that a local process swaps for a link
    // to the outside and back, over and over. Whatever the race, nothing
    // outside changes, nothing from outside comes into the shared folder,
    // and the console is told the truth: an answer is OK exactly when the
    // operation was done in the folder, and a refusal says the path is
    // outside the shared folder.
    void swappedFolderNeverLetsTheOutsideChange_data()
    {
        QTest::addColumn<QString>("operation");
        // The swapped folder is the shared folder itself, swapped with the
        // outside folder rather than a link to it.
        QTest::addColumn<bool>("shared");
        for (const char* operation :
             {"erase a file", "erase a folder", "rename within it", "rename out of it", "rename into it",
              "make a folder", "download into it"})
            QTest::newRow(operation) << QString(operation) << false;
        // In these rows no link is involved, so looking for links along the path is not enough to
        // notice that the folder has been exchanged.
        for (const char* operation : {"erase a file", "rename within it", "make a folder"})
            QTest::newRow(qPrintable(QStringLiteral("%1, the shared folder swapped with a folder").arg(operation)))
                << QString(operation) << true;
    }

    void swappedFolderNeverLetsTheOutsideChange()
    {
        QFETCH(QString, operation);
        QFETCH(bool, shared);
        const QString swapped = m_root + "/swap";
        // With the shared folder swapped, the other folder is in m_files, outside both m_root and
        // the share. Otherwise it is a link beside the swapped folder. Either way it must be on
        // the folder's file system, or the exchange fails.
        const QString aside = shared ? m_files.filePath("swap.aside") : m_root + "/swap.aside";
        QTemporaryDir linked;
        const QString twin = shared ? aside : linked.path(); // the outside, with the folder's names
        // Covers the folder put in m_files, which the clean-up of m_root further down doesn't
        // reach. In the rows with a link nothing has that name and the guard does nothing.
        const auto removeTwin = qScopeGuard([&] { removeEntry(m_files.filePath("swap.aside")); });
        QVERIFY(QDir().mkpath(swapped));
        // The share is the swapped folder itself or the folder above it, depending on the row,
        // which is why startPeer() with its fixed folder isn't used.
        QVERIFY(m_peer.start(QStringList{"--files-root", shared ? swapped : m_root, "--relay", m_relay.url().toString()},
                             kWaitMs));
        const auto session = open(REMOTE_FILE);
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();
        for (int i = 0; i < kSwapRounds; ++i) {
            const QString n = QString::number(i);
            QVERIFY(write(swapped + "/f" + n, "inside") && write(swapped + "/d" + n + "/deeper/g", "inside"));
            // The twin has the same names as the folder, so an operation that lands outside finds
            // something to erase or rename there. With other names it would merely fail, and the
            // mistake would look like a refusal. In the rows without a link, these writes also
            // create the twin.
            QVERIFY(write(twin + "/f" + n, kOutsideContent) && write(twin + "/d" + n + "/deeper/g", kOutsideContent));
            QVERIFY(write(m_root + "/g" + n, "inside"));
        }
        QVERIFY(shared || QFile::link(twin, aside));
        // Taken before the race begins, as the state that must be found unchanged after it.
        const QStringList outside = testsupport::folderContents(twin);

        FolderSwapper swapper(swapped, aside);
        swapper.start();
        QList<base::Error> answers;
        for (int i = 0; i < kSwapRounds; ++i)
            answers << operateInSwapped(*files, operation, i);
        // Everything below looks at the disk by name, so the folder has to be back in its place
        // first.
        const int swaps = swapper.stop();

        QStringList untrue;
        int done = 0;
        for (int i = 0; i < kSwapRounds; ++i) {
            const base::Error& answer = answers[i];
            const bool ok = answer.errorCode() == base::OK;
            const bool refusedAsOutside = answer.errorCode() == base::ACCESS_DENIED
                                          && answer.text() == QStringLiteral("Path is outside the shared folder");
            // An answer is untrue in three ways: an error other than the refusal, OK although the
            // disk shows nothing done, or a refusal although it was done. If round 7 of "erase a
            // file" answers OK while f7 is still there, it is listed here.
            if ((!ok && !refusedAsOutside) || ok != doneInSwapped(operation, i))
                untrue << QStringLiteral("%1: %2 %3").arg(i).arg(int(answer.errorCode())).arg(answer.text());
            done += int(ok);
        }
        const QStringList outsideNow = testsupport::folderContents(twin);
        const QStringList leaked = withOutsideContent(m_root);
        // Looks for temporary files of downloads, such as "dl7.txt.Ab12Cd". A line of the contents
        // has the name, a space and the digest, so the space at the end of the pattern makes sure
        // that the six characters end the name.
        const QStringList leftOver =
            testsupport::folderContents(swapped).filter(QRegularExpression("\\.txt\\.[A-Za-z0-9]{6} "));
        // The disk has been read into variables by now, so the entries can go before the first
        // check that may return early. The pattern takes names like g12 and m7 and leaves the
        // other tests' folders alone.
        for (const QString& name : QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name.startsWith("swap") || QRegularExpression("^[gm][0-9]+$").match(name).hasMatch())
                removeEntry(m_root + "/" + name);
        }
        QCOMPARE(outsideNow, outside);
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(',')));
        QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(',')));
        QVERIFY2(untrue.isEmpty(), qPrintable(untrue.join('\n')));
        // With no swap made there was no race, and the other checks would have passed without
        // testing anything.
        QVERIFY(swaps > 0);
        qInfo("%d of %d done in the folder, %d swaps", done, kSwapRounds, swaps);
    }

    // A local process that may rename the shared folder swaps its name,
    // over and over, with a link to a folder beside it, or with that folder
    // itself, while the console reads the shared folder. Every answer is
    // the shared folder's own content or a refusal as outside it, never
    // what the other folder holds under the shared folder's names.
    void swappedShareNeverShowsTheOutside_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("withALink"); // else with the folder itself
        QTest::addColumn<QStringList>("own"); // what an answer of the shared folder's own holds
        // Must be the same path as in the test function, since a recursive listing answers with
        // full paths.
        const QString share = QDir(m_files.path()).canonicalPath() + "/own";
        // Each list is already in sorted order, because the test joins it with commas and compares
        // the text with the sorted answer. The upload of one file has its content here instead of
        // names.
        const QList<std::pair<const char*, QStringList>> operations{
            {"recursive listing",
             {share + "/file.txt", share + "/inside.txt", share + "/sub", share + "/sub/inner.txt"}},
            {"plain listing", {"file.txt", "inside.txt", "sub"}},
            {"folder packing", {"own/", "own/file.txt", "own/inside.txt", "own/sub/", "own/sub/inner.txt"}},
            {"single-file upload", {"inside"}},
        };
        for (const bool withALink : {true, false}) {
            for (const auto& [operation, own] : operations)
                QTest::newRow(qPrintable(QStringLiteral("%1, swapped with %2")
                                             .arg(operation, withALink ? "a link" : "a folder")))
                    << QString(operation) << withALink << own;
        }
    }

    // Each answer is put in one of three classes: exactly the share's own content, the refusal as
    // outside, or untrue. Nothing is changed on the disk, so unlike in the test of operations the
    // answers alone decide.
    void swappedShareNeverShowsTheOutside()
    {
        QFETCH(QString, operation);
        QFETCH(bool, withALink);
        QFETCH(QStringList, own);
        const QString share = QDir(m_files.path()).canonicalPath() + "/own";
        const QString aside = share + ".aside";
        // The outside, with a file of the shared folder's name and its own.
        QTemporaryDir linked;
        const QString twin = withALink ? linked.path() : aside;
        QVERIFY(write(share + "/file.txt", "inside") && write(share + "/inside.txt", "inside")
                && write(share + "/sub/inner.txt", "inside"));
        // The twin can be recognised in each kind of answer: its listing and archive have
        // secret.txt and hidden, and its file.txt has the share's name but other content.
        QVERIFY(write(twin + "/file.txt", kOutsideContent) && write(twin + "/secret.txt", kOutsideContent)
                && write(twin + "/hidden/deeper.txt", kOutsideContent));
        QVERIFY(!withALink || QFile::link(twin, aside));
        // These entries lie beside m_root, where no other clean-up reaches them. The swapper is
        // declared later and so destroyed earlier, which means the race is over when the guard
        // removes the two.
        const auto removeShare = qScopeGuard([&] {
            removeEntry(share);
            removeEntry(aside);
        });
        QVERIFY(m_peer.start(QStringList{"--files-root", share, "--relay", m_relay.url().toString()}, kWaitMs));
        const auto session = open(REMOTE_FILE);
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();

        FolderSwapper swapper(share, aside);
        swapper.start();
        int shown = 0;
        int refused = 0;
        QStringList untrue;
        for (int i = 0; i < kSwapRounds; ++i) {
            base::Error error;
            const QString answer = readSwappedShare(*files, operation, share, i, error);
            // The whole text is compared, so an answer put together from both folders, such as the
            // right names plus one more, counts as untrue.
            if (error.errorCode() == base::OK && answer == own.join(','))
                ++shown;
            else if (error.errorCode() == base::ACCESS_DENIED
                     && error.text() == QStringLiteral("Path is outside the shared folder"))
                ++refused;
            else
                untrue << QStringLiteral("%1: %2 %3: %4").arg(i).arg(int(error.errorCode())).arg(error.text(), answer);
        }
        // Stopped before the checks, so that the entries have their own names when the guard
        // removes them.
        const int swaps = swapper.stop();
        QVERIFY2(untrue.isEmpty(),
                 qPrintable(QString::number(untrue.size()) + " untrue answers:\n" + untrue.join('\n')));
        QVERIFY(swaps > 0);
        qInfo("%d answers showed the shared folder, %d were refused, %d swaps", shown, refused, swaps);
    }

    // A deletion stops at an item it cannot remove and waits for the
    // console's decision; meanwhile a local process swaps the folder it
    // deletes in for a link to the outside. After the decision each item is
    // found again from the shared folder: the outside stays whole and the
    // items are reported as outside the shared folder.
    void waitingDeletionNeverErasesTheOutside()
    {
        const auto session = openFileSession();
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();
        QTemporaryDir twin;
        const QString swapped = m_root + "/erased";
        const QString aside = m_root + "/erased.aside";
        // The twin repeats the three names, "c/d" making a folder with content, so a deletion that
        // followed the link would have something to erase at each item.
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("c/d"), QStringLiteral("b")}) {
            QVERIFY(write(swapped + "/" + name, "inside"));
            QVERIFY(write(twin.filePath(name), kOutsideContent));
        }
        QVERIFY(QFile::link(twin.path(), aside));
        const QStringList outside = testsupport::folderContents(twin.path());
        const QStringList inside = testsupport::folderContents(swapped);

        const QString token = QStringLiteral("erase-swapped");
        // The missing item is first on purpose: it cannot be erased, so the deletion stops there
        // before it has touched any of the others.
        const QStringList items{m_root + "/missing", swapped + "/a", swapped + "/c", swapped + "/b"};
        auto started = ResultRecorder<filesys::MultipleItemsEraseResponseResult>::make();
        auto reports = ResultRecorder<filesys::MultipleItemsEraseResponseResult>::make();
        files->eraseMultiple({token, items}, started->callback(), reports->callback());
        // Looks through all reports so far, not just the last one, for the error at the missing
        // item. That report is the sign that the host is now waiting for a decision.
        const auto waiting = [&] {
            for (const auto& report : reports->results)
                if (report.first.current.path == items.first() && report.second.errorCode() != base::OK)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(waiting(), kWaitMs);
        FolderSwapper swapper(swapped, aside);
        // One swap on this thread instead of a race: from here until stop() the name "erased" is
        // the link to the outside, so the outcome doesn't depend on timing.
        QVERIFY(swapper.swap());
        // "remember" applies the skipping to the later items as well. Without it the deletion
        // would stop again at the first refused one and never complete.
        files->eraseMultipleAdjust(token, QJsonObject{{"action", "skip"}, {"remember", true}});
        QTRY_VERIFY_WITH_TIMEOUT(int(reports->last().first.progressStage) == int(base::RunnableTask::Completed),
                                 kWaitMs);
        QStringList results;
        for (const filesys::ItemEraseResult& item : reports->last().first.items)
            results << QDir(m_root).relativeFilePath(item.path) + ":" + QString::number(item.error.errorCode());
        // One swap was made, an odd count, so this puts the folder back. It has to come before the
        // contents are read by name, or the outside would be compared with the inside.
        swapper.stop();
        const QStringList outsideNow = testsupport::folderContents(twin.path());
        const QStringList insideNow = testsupport::folderContents(swapped);
        removeEntry(swapped);
        removeEntry(aside);
        QCOMPARE(outsideNow, outside);
        QCOMPARE(insideNow, inside);
        QCOMPARE(results, (QStringList{"missing:1", "erased/a:1001", "erased/c:1001", "erased/b:1001"}));
    }

    // A download has all its data and waits for the console's digest;
    // meanwhile a local process that may write the target's folder puts a
    // hard link to a file outside the shared folder at the received file's
    // temporary name. What the host checked, gives its mode and puts in
    // place is the file it received, never the one at the name: the outside
    // file keeps its mode and is never placed, a file to put in place ends
    // the transfer failed with the reason, and an archive to unpack is the
    // one that arrived. A received file written to meanwhile is not what
    // was checked, and is not placed either.
    void waitingDownloadPlacesOnlyWhatItReceived_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<bool>("unpack");
        QTest::addColumn<bool>("written");
        QTest::newRow("a new file, its name linked outside") << false << false << false;
        QTest::newRow("replacing a set-user file, its name linked outside") << true << false << false;
        QTest::newRow("an archive to unpack, its name linked outside") << false << true << false;
        QTest::newRow("a new file written to meanwhile") << false << false << true;
    }

    // The transfer is held at the stage Verifying by not sending the digest. In that pause the
    // received file is exchanged or written to, then the right digest is sent, and what the host
    // puts in place is compared with what arrived.
    void waitingDownloadPlacesOnlyWhatItReceived()
    {
        QFETCH(bool, replacing);
        QFETCH(bool, unpack);
        QFETCH(bool, written);
        const auto session = openFileSession();
        QVERIFY(session);
        const auto files = session->getProvider<filesys::FileSysProvider>();
        const QString folder = m_root + "/held";
        const QString target = folder + (unpack ? "/Album.zip" : "/target.txt");
        // A row that failed returns before the clean-up at the end, so the folder may still be
        // there from the row before.
        removeEntry(folder);
        QVERIFY(QDir().mkpath(folder));
        if (replacing) {
            QVERIFY(write(target, "the old content"));
            // 04755 has the set-user-ID bit. Replacing such a file is the case where its mode
            // matters most: were it applied by name, the outside file would get it.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 04755) == 0);
        }
        // Outside, on the same file system, so that it can be linked to.
        QTemporaryDir packing;
        const QString outside = m_outside.filePath("held-outside");
        QByteArray data = "the console's file";
        if (unpack) {
            const auto pack = [](const QString& folder, const QString& archivePath) {
                QFile::remove(archivePath);
                QFile archive(archivePath);
                const auto packed =
                    filesys::zipFolder(folder, &archive, filesys::kPackedFolderLimit, [] { return false; });
                return packed.first.errorCode() == base::OK;
            };
            // Two archives with different content: the relay sends the one with Album/one.txt, and
            // the other lies outside. Unpacking by name would make Other/evil.txt appear in the
            // folder.
            QVERIFY(write(packing.filePath("Album/one.txt"), "1") && write(packing.filePath("Other/evil.txt"), "e"));
            QVERIFY(pack(packing.filePath("Album"), packing.filePath("Album.zip")));
            QVERIFY(pack(packing.filePath("Other"), outside));
            QFile received(packing.filePath("Album.zip"));
            QVERIFY(received.open(QIODevice::ReadOnly));
            data = received.readAll();
        } else {
            QVERIFY(write(outside, kOutsideContent));
        }
        // A narrow mode that the host has no reason to give, so any change of mode made through
        // the linked name shows in the check after the end.
        QVERIFY(::chmod(QFile::encodeName(outside).constData(), 0600) == 0);
        // Keeps the inode number, which stays with the file under whatever name it is linked, and
        // so identifies it should it be put in place.
        struct stat outsideBefore = {};
        QVERIFY(::stat(QFile::encodeName(outside).constData(), &outsideBefore) == 0);

        // Makes a token from the row's name, with a dash for each run of spaces and commas: "a new
        // file written to meanwhile" becomes "held-a-new-file-written-to-meanwhile".
        const QString token =
            QStringLiteral("held-%1").arg(QTest::currentDataTag()).replace(QRegularExpression("[ ,]+"), "-");
        filesys::FileTransferRequest request = downloadRequest(target, token, data);
        // This makes the host wait for the console's digest after the last byte, and that wait is
        // the window the test needs.
        request.checkHash = true;
        request.conflictResolution = replacing ? 1 : 0;
        request.overwrite = replacing;
        request.unpack = unpack;
        // The test acts when it sees the stage Verifying, so it asks for reports of working stages
        // and not just of the stopped ones.
        request.progressStrategy = qint32(base::TaskController::StoppedStages | base::TaskController::WorkingStages);
        auto started = ResultRecorder<filesys::FileTransferResponseResult>::make();
        auto progress = ResultRecorder<filesys::FileTransferResponseResult>::make();
        files->download(request, started->callback(), progress->callback());
        const auto stage = [&] {
            return progress->count() > 0 ? progress->last().first.progressStage : base::RunnableTask::Idle;
        };
        QTRY_VERIFY_WITH_TIMEOUT(stage() == base::RunnableTask::Verifying, kWaitMs);

        // The temporary name is the target's with a dot and six characters, such as
        // "target.txt.Ab12Cd". Exactly one must be found; with more it would be unclear which one
        // the transfer is using.
        const QStringList temporaries =
            QDir(folder).entryList({QFileInfo(target).fileName() + ".??????"}, QDir::Files | QDir::Hidden);
        QCOMPARE(temporaries.size(), 1);
        const QByteArray temporary = QFile::encodeName(folder + "/" + temporaries.first());
        if (written) {
            const int fd = ::open(temporary.constData(), O_WRONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            // Writes "T" over the first byte, so "the console's file" becomes "The console's
            // file". The size stays the same, and a check of the length alone would see no change.
            const bool changed = ::pwrite(fd, "T", 1, 0) == 1;
            ::close(fd);
            QVERIFY(changed);
        } else {
            // Unlinking takes away just the name; a file that a process holds open lives on. The
            // new link then makes the old name lead to the outside file.
            QVERIFY(::unlink(temporary.constData()) == 0);
            QVERIFY(::link(QFile::encodeName(outside).constData(), temporary.constData()) == 0);
        }
        filesys::FileTransferResponse digest;
        digest.token = token;
        // The digest of what was really sent, so the transfer cannot fail for a wrong digest. An
        // INTEGRITY_ERROR below must come from the exchange or the change of the file.
        digest.hash = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
        files->transferAdjust(base::make_result(digest));
        QTRY_VERIFY_WITH_TIMEOUT(base::RunnableTask::isStopped(stage()), kWaitMs);

        const base::Error end = progress->last().second;
        struct stat outsideAfter = {};
        QVERIFY(::stat(QFile::encodeName(outside).constData(), &outsideAfter) == 0);
        // The mask drops the file type and keeps the permission and set-ID bits, shown in octal,
        // so an untouched file gives "600" and one given the old target's mode would give "4755".
        QCOMPARE(QString::number(outsideAfter.st_mode & 07777, 8), QStringLiteral("600"));
        struct stat placed = {};
        // lstat() looks at the entry itself and does not follow a link. For a file put in place
        // from the linked name, the inode number would be that of the outside file.
        const bool targetThere = ::lstat(QFile::encodeName(target).constData(), &placed) == 0;
        QVERIFY2(!targetThere || placed.st_ino != outsideBefore.st_ino, "the outside file was put in place");
        // Builds a line as testsupport::folderContents() writes it, name, space and SHA-256 in
        // hex, so the folder can be compared as a whole.
        const auto contentLine = [](const QString& name, const QByteArray& content) {
            return name + " " + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        };
        // Stays empty for a new file that was not placed: neither a target nor a temporary file
        // may be left. When replacing, the old content must still be there.
        QStringList expected;
        if (unpack) {
            QCOMPARE(end.errorCode(), base::OK);
            expected = QStringList{"Album/", contentLine("Album/one.txt", "1")};
        } else {
            QCOMPARE(stage(), base::RunnableTask::Failed);
            QCOMPARE(end.errorCode(), base::INTEGRITY_ERROR);
            const QString told =
                written ? QStringLiteral("The file received for '%1' changed before it was put in place")
                        : QStringLiteral("The file received for '%1' was replaced at its temporary name before it "
                                         "was put in place");
            QCOMPARE(end.text(), told.arg(target));
            if (replacing)
                expected = QStringList{contentLine("target.txt", "the old content")};
        }
        // Compared repeatedly until it fits, so that a clean-up finishing shortly after the last
        // report doesn't fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::folderContents(folder), expected, kWaitMs);
        removeEntry(folder);
        QFile::remove(outside);
    }

    // A download that names a loopback service other than the relay is
    // refused, and the service sees no request.
    void transfersGoToTheRelayOnly()
    {
        QVERIFY(startPeer({}));
        const auto session = open(REMOTE_FILE);
        QVERIFY(session);
        testsupport::LoopbackRelay service;
        QVERIFY(service.start());
        // The service would answer with data if it were asked, so an empty log shows that the host
        // refused before sending anything, not that the request failed.
        service.preload("t-service", "the service's answer");
        filesys::FileTransferRequest request;
        request.token = QStringLiteral("t-service");
        request.path = m_root + "/fetched.txt";
        request.url = service.url(QStringLiteral("/download?token=t-service")).toString();
        request.size = -1;
        auto started = ResultRecorder<filesys::FileTransferResponseResult>::make();
        session->getProvider<filesys::FileSysProvider>()->download(request, started->callback(), nullptr);
        // The refusal comes in the first answer, so no recorder for progress is passed.
        QTRY_COMPARE_WITH_TIMEOUT(started->count(), 1, kWaitMs);
        QCOMPARE(started->last().second.errorCode(), base::NETWORK_NOT_PERMITTED);
        QVERIFY(service.log().isEmpty());
        QVERIFY(!QFile::exists(request.path));
    }
    // A run killed mid-transfer left its temporary files in the shared
    // folder; the next run removes them as it starts, and nothing else: not
    // a transfer another process still runs, not a name a person gave, not
    // what a link leads to.
    void temporaryFilesOfAnEarlierRunGo()
    {
        const QString stale = m_root + "/stale";
        const QFile::Permissions mine = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions shared = mine | QFile::ReadGroup | QFile::ReadOther;
        QStringList gone;
        {
            auto killed = receivedFile(stale + "/report.txt");
            QVERIFY(killed);
            // The file must outlive its object, like one whose process was killed. Leaving the
            // block closes it, so nobody holds it when the host program starts.
            killed->setAutoRemove(false);
            gone << killed->fileName();
        }
        gone << stale + "/deeper/photo.jpg.Ab12Cd" << stale + "/.kv-unpack-Xy12ab/part.txt";
        // The first entry was already made by receivedFile(), so just the two after it are created
        // here.
        for (const QString& path : gone.mid(1))
            QVERIFY(makeFile(path, mine));
        QVERIFY(QFile::setPermissions(stale + "/.kv-unpack-Xy12ab", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Lives until the end of the test, so its file is still open when the host program looks
        // through the folder. It plays the transfer another process is running.
        const auto running = receivedFile(stale + "/live.txt");
        QVERIFY(running);
        const QString outside = m_outside.filePath("outside.txt.Qq1Ww2");
        QVERIFY(makeFile(outside, mine));
        QVERIFY(QFile::link(outside, stale + "/linked.txt.Zz9Yy8"));
        const QStringList kept{running->fileName(), stale + "/notes.backup", stale + "/log.202401",
                               stale + "/shared.txt.Ab12Cd", stale + "/.kv-parked-Ab12Cd", outside,
                               stale + "/linked.txt.Zz9Yy8"};
        // Entries 1 to 4 are made here. Entry 0 is the open file, and the last two, the outside
        // file and the link to it, exist already.
        for (const QString& path : kept.mid(1, 4))
            QVERIFY(makeFile(path, path.contains("shared") ? shared : mine));

        // No wait follows the start: by the time the program counts as started, the old files must
        // already be gone.
        QVERIFY(startPeer({}));
        for (const QString& path : gone)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY(!QFileInfo::exists(stale + "/.kv-unpack-Xy12ab"));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo(path).exists(), qPrintable(path));
        // exists() above follows the link and so speaks for the file outside. This check tells
        // that the link in the shared folder is still there too.
        QVERIFY(QFileInfo(stale + "/linked.txt.Zz9Yy8").isSymLink());
    }

    void allowedServiceStarts()
    {
        QFile units(QStringLiteral(KV_SOURCE_DIR "/remote/tests/data/services/units.json"));
        QVERIFY(units.open(QIODevice::ReadOnly));
        // Takes the place of systemctl: the host program is pointed at it by an option, so no real
        // unit is touched and the calls made can be read back.
        testsupport::FakeSystemctl fake(QJsonDocument::fromJson(units.readAll()).object());
        QVERIFY(fake.isValid());
        QVERIFY(startPeer({"--services", "systemd", "--service-allow", "demo", "--systemctl", fake.program()}));
        const auto connection = open(REMOTE_SERVICE);
        QVERIFY(connection);
        const auto provider = connection->getProvider<service::ServiceInfoProvider>();
        auto answers = ResultRecorder<service::ServiceResponse>::make();
        auto pushed = ResultRecorder<service::ServiceResponse>::make();
        // Subscribed before the request is sent, so a report that comes right after the start
        // cannot be missed.
        provider->subscribeOnProgress("start-1", pushed->callback());
        provider->changeServiceState(service::ServiceRequest{"start-1", "demo", service::Service::START},
                                     answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 1, kWaitMs);
        QCOMPARE(answers->last().second.errorCode(), base::OK);
        QTRY_COMPARE_WITH_TIMEOUT(pushed->count(), 1, kWaitMs);
        QCOMPARE(pushed->last().first.stage, 6);
        // The unit's name is completed to "demo.service" and comes after "--", which ends the
        // options, so a name beginning with a dash could not be read as one.
        QCOMPARE(fake.calls().first(), (QStringList{"--no-block", "start", "--", "demo.service"}));

        // A unit off the allow-list is not started.
        provider->changeServiceState(service::ServiceRequest{"start-2", "web", service::Service::START},
                                     answers->callback());
        QTRY_COMPARE_WITH_TIMEOUT(answers->count(), 2, kWaitMs);
        QVERIFY(answers->last().second.errorCode() != base::OK);
    }

    void thirdConcurrentSessionIsOverload()
    {
        QVERIFY(startPeer({"--limits", "1,1"}));
        const auto first = open(REMOTE_INFO);
        const auto second = open(REMOTE_INFO);
        QVERIFY(first && second);
        // Opened without waiting, as it is not going to connect; the test waits for the session to
        // close and then reads the reason.
        const auto third = open(REMOTE_INFO, kJobToken, false);
        QVERIFY(third && waitClosed(third));
        QCOMPARE(int(third->session()->error()), int(HOST_OVERLOAD));
        // Turning the third session away must not cost an earlier one its place.
        QCOMPARE(first->session()->state(), Session::AUTHENTICATED);
    }

    void checkPointAndTermination()
    {
        QVERIFY(startPeer({}));
        // A second XMPP client with its own account, since the command is sent and its answer read
        // as plain signalling, without a session.
        testsupport::ScriptedDevicePeer checker;
        QVERIFY(checker.connectTo(m_server, "checker", "pw-checker", "console"));
        checker.sendQadCommand(m_peer.jid(), "check_point", "{}", "get", "cp-1");
        QTRY_VERIFY_WITH_TIMEOUT(!checker.received("check_point", "result").isEmpty(), kWaitMs);

        const auto session = open(REMOTE_INFO);
        QVERIFY(session);
        // The session is open when the signal arrives, so the test sees the host end it with
        // END_SESSION, not just a connection that is lost.
        QCOMPARE(::kill(pid_t(m_peer.child().process().processId()), SIGTERM), 0);
        QVERIFY(waitClosed(session));
        QCOMPARE(int(session->session()->error()), int(END_SESSION));
        QVERIFY(m_peer.child().waitForFinished(kWaitMs));
        // A process killed by the signal itself would count as crashed. A normal exit with code 0
        // means the program handled the signal and finished its own way.
        QCOMPARE(m_peer.child().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_peer.child().exitCode(), 0);
        // Fetches what the program wrote last, up to its exit, so the search for secrets below
        // covers the shutdown too.
        m_peer.output() += m_peer.child().process().readAllStandardOutput();

        // Its log holds neither its password nor the job token or its digest.
        for (const QString& secret : {kPassword, kJobToken, common::getSha1String(kJobToken)})
            QVERIFY2(!m_peer.output().contains(secret.toUtf8()), qPrintable(secret));
        // A test program: beside the tests, not among the shipped ones.
        QVERIFY(QFile::exists(QStringLiteral(KV_BUILD_DIR "/tests/kv_hostpeer")));
        QVERIFY(!QFile::exists(QStringLiteral(KV_BUILD_DIR "/bin/kv_hostpeer")));
    }

    // Stopped by a signal, the program signs off before it goes: the
    // watchers of its presence get its own unavailable presence (QXmpp's
    // sign-off says "Logged out"), not the bare one prosody sends for a
    // connection that dropped.
    void stoppedByASignalItSignsOff()
    {
        QVERIFY(m_server.addAccount("watcher", "pw-watcher"));
        QXmppClient watcher;
        // Keeps every presence in the order it came, because the unavailable one may arrive while
        // the test is not looking and is searched for afterwards.
        QList<QXmppPresence> presences;
        connect(&watcher, &QXmppClient::presenceReceived, this, [&](const QXmppPresence& presence) {
            presences.append(presence);
        });
        QSignalSpy up(&watcher, &QXmppClient::connected);
        watcher.connectToServer(m_server.clientConfiguration("watcher", "pw-watcher", "watcher"));
        QVERIFY(up.wait(kWaitMs) || watcher.isConnected());
        QVERIFY(startPeer({}));
        // The first presence of the given type from the host program's full address. When there is
        // none yet it returns one of type Error, which equals neither type asked for, so the
        // repeated comparisons go on until the right one arrives.
        const auto from = [&](QXmppPresence::Type type) {
            for (const QXmppPresence& presence : qAsConst(presences))
                if (presence.from() == m_peer.jid() && presence.type() == type)
                    return presence;
            return QXmppPresence(QXmppPresence::Error);
        };
        // A server sends presence to subscribers, so without the subscription the watcher would
        // see neither the arrival nor the sign-off. The bare address is used because a
        // subscription is to an account, not to one connection of it.
        watcher.findExtension<QXmppRosterManager>()->subscribe(QXmppUtils::jidToBareJid(m_peer.jid()));
        // The available presence has to be seen before the signal is sent: it shows that the
        // subscription is in force, so the sign-off will reach the watcher.
        QTRY_COMPARE_WITH_TIMEOUT(from(QXmppPresence::Available).type(), QXmppPresence::Available, kWaitMs);

        QCOMPARE(::kill(pid_t(m_peer.child().process().processId()), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(from(QXmppPresence::Unavailable).type(), QXmppPresence::Unavailable, kWaitMs);
        QCOMPARE(from(QXmppPresence::Unavailable).statusText(), QString("Logged out"));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.child().process().state(), QProcess::NotRunning, kWaitMs);
        QCOMPARE(m_peer.child().exitCode(), 0);
        watcher.disconnectFromServer();
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below,
// after the definition.
KV_TEST_MAIN_CORE(TestHostPeer)
#include "tst_hostpeer.moc"

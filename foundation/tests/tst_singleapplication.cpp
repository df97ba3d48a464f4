/*
 * Checks how one running instance is recognised and how later starts hand it a message. A
 * QtLocalPeer in this process plays the first instance: isClient() makes it take the lock and
 * listen on a local socket, so it has to be called before anyone connects. The later start is a
 * real child process whose exit code tells the outcome: 0 for an acknowledged message, 2 for no
 * first instance, 3 for a refused message. Other cases cover the choice of the private folder that
 * holds lock and socket, and the application object's handling of open and activate requests.
 */
#include "foundation/app/QtLocalPeer.h"
#include "foundation/app/QtSingleApplication.h"
#include "platform/SecuritySession.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/ForeignFolder.h"
#include "testsupport/FileMode.h"
#include "testsupport/TestMain.h"

#include <QDataStream>
#include <QFileOpenEvent>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using SharedTools::QtLocalPeer;
using SharedTools::QtSingleApplication;

namespace {

// The process id separates parallel runs and the counter separates cases within a run, so no case
// meets the lock or socket of another. In process 4711 the first id is ORVANE.test-4711-1.
QString uniqueId()
{
    static int counter = 0;
    return QStringLiteral("ORVANE.test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// Starts the probe program as a later instance and returns its exit code, or -1 if it did not
// start or was still running after 30 seconds.
int laterInstanceSends(const QString& id, const QString& message)
{
    testsupport::ChildProcess later(testsupport::testProgramPath(QStringLiteral("kv_single_instance_probe")),
                                    {id, message});
    if (!later.start())
        return -1;
    // The first instance answers from this process's event loop.
    QElapsedTimer timer;
    timer.start();
    // Alternates between up to 20 ms of event handling and a 10 ms wait for the child. Waiting for
    // the child alone would block both sides, since it needs an answer that only this loop can
    // produce.
    while (later.process().state() != QProcess::NotRunning && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        later.process().waitForFinished(10);
    }
    return later.process().state() == QProcess::NotRunning ? later.exitCode() : -1;
}

// What a crashed instance leaves behind: a socket file nobody listens on.
bool leaveDeadSocketFile(const QString& path)
{
    // Zeroing the structure and copying at most one byte less than the field holds keeps the path
    // terminated. A longer path would be cut short, and the exists() check at the end would then
    // report failure.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::strncpy(address.sun_path, native.constData(), sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind() that creates the file in the file system.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::listen(fd, 1) == 0;
    // Closing the descriptor ends the listening but does not remove the file, which leaves the
    // dead socket wanted here.
    if (fd >= 0)
        ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    // The name consists of a checksum of the id's UTF-8 bytes and the user id, both in hex: user
    // 1000 appears as 3e8. Different users therefore get different names for the same id, and the
    // lock file sits next to the socket.
    void namesFollowIdAndUser()
    {
        const QString id = QStringLiteral("ORVANE.ZevoruRareziz");
        const QByteArray bytes = id.toUtf8();
        const QString expected = QStringLiteral("qtsingleapplication-%1-%2")
                                     .arg(qChecksum(bytes.constData(), uint(bytes.size())), 0, 16)
                                     .arg(::getuid(), 0, 16);
        QtLocalPeer peer(nullptr, id);
        QCOMPARE(peer.socketName(), expected);
        QCOMPARE(peer.socketPath(), qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + expected);
        QCOMPARE(peer.lockFilePath(), peer.socketPath() + QStringLiteral("-lockfile"));
    }

    void firstInstanceHoldsLockAndListens()
    {
        QtLocalPeer first(nullptr, uniqueId());
        QVERIFY(!first.isClient());
        QVERIFY(!first.isClient()); // asking again keeps the answer
        QVERIFY(QFile::exists(first.lockFilePath()));
        QLocalSocket probe;
        // The system completes the connection as soon as someone listens, so no event loop is
        // needed for this step.
        probe.connectToServer(first.socketPath());
        QVERIFY(probe.waitForConnected(2000));
        // The lock holder has no other instance to talk to, so sending from it fails.
        QVERIFY(!first.sendMessage(QStringLiteral("to myself"), 5000));
    }

    void laterProcessSeesFirstAndHandsMessage()
    {
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        // The dash and the umlaut show that text outside ASCII arrives unchanged.
        const QString text = QStringLiteral("lumov://host/x?params=p — ü");
        QCOMPARE(laterInstanceSends(id, text), 0);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), text);
    }

    void laterProcessWithoutFirstInstance()
    {
        // No peer exists in this process for the new id, so the child finds nobody to hand its
        // message to.
        QCOMPARE(laterInstanceSends(uniqueId(), QStringLiteral("nobody")), 2);
    }

    void oversizedMessageIsRefused()
    {
        QtLocalPeer first(nullptr, uniqueId());
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QLocalSocket sender;
        sender.connectToServer(first.socketPath());
        QVERIFY(sender.waitForConnected(2000));
        // A message starts with its length as a big-endian 32-bit number. This one announces
        // 2147483647 bytes and sends none of them, so the peer has to refuse on the length alone.
        QDataStream(&sender) << quint32(0x7fffffff);
        QVERIFY(sender.waitForBytesWritten(2000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QtLocalPeer: Message reception failed")));
        // The retrying compare runs the event loop, in which the peer reads the length and drops
        // the connection.
        QTRY_COMPARE(sender.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
    }

    // After a crash the socket file stays, or a link stands in the socket's
    // place; the lock holder is the only live instance and removes the path
    // itself (never what a link points to), so later starts can still hand
    // over links.
    void staleSocketPathIsRemovedByTheLockHolder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("dead socket") << "socket";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("link to a dead socket") << "link to socket";
        QTest::newRow("link to a file") << "link to file";
    }
    void staleSocketPathIsRemovedByTheLockHolder()
    {
        QFETCH(QString, left);
        const QString id = uniqueId();
        // This temporary peer is there to compute the path. It is never asked isClient(), so it
        // takes no lock.
        const QString path = QtLocalPeer(nullptr, id).socketPath();
        QTemporaryDir elsewhere;
        // Nothing is created here yet; in the dangling link row it stays that way.
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        if (left == QLatin1String("socket")) {
            QVERIFY(leaveDeadSocketFile(path));
        } else {
            if (left == QLatin1String("link to socket")) {
                QVERIFY(leaveDeadSocketFile(target));
            } else if (left == QLatin1String("link to file")) {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("keep me");
            }
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
        }
        QtLocalPeer first(nullptr, id);
        // Here the peer takes the lock, clears the path and puts its own socket there.
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QCOMPARE(laterInstanceSends(id, QStringLiteral("lumov://after/crash")), 0);
        QCOMPARE(received.count(), 1);
        struct stat info {};
        // lstat() looks at the path itself. With stat(), a link left in place and pointing to a
        // socket would pass as one.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        if (left == QLatin1String("link to file")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("keep me"));
        }
    }

    // Connections that send nothing, or trickle, neither block the first
    // instance nor keep a real later start from handing its link over; they
    // are dropped at the deadline.
    void silentConnectionsDoNotBlockTheHandOff()
    {
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QLocalSocket silent;
        QLocalSocket trickle;
        for (QLocalSocket* socket : {&silent, &trickle}) {
            socket->connectToServer(first.socketPath());
            QVERIFY(socket->waitForConnected(2000));
        }
        // The header announces 16 bytes (0x10) but just "lu" follows, so the peer is left waiting
        // for 14 more. The size is given explicitly because the literal contains zero bytes.
        trickle.write(QByteArray("\0\0\0\x10lu", 6));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(laterInstanceSends(id, QStringLiteral("lumov://while/others/wait")), 0);
        // Finishing within 2.5 seconds shows that the real message did not have to wait for the
        // two idle connections.
        QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("lumov://while/others/wait"));
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(trickle.state(), QLocalSocket::UnconnectedState, 10000);
        // The unfinished message is discarded with its connection and not delivered in part.
        QCOMPARE(received.count(), 1);
    }

    // Only what the first instance takes is acknowledged: the later start
    // then knows its link was not opened.
    void refusedMessageIsNotAcknowledged()
    {
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QVERIFY(!first.isClient());
        QStringList offered;
        // Returning false refuses the message. The taker is set before the child starts, so it is
        // in place when the message arrives; the child then exits with 3, and the message was
        // offered once.
        first.setMessageTaker([&offered](const QString& message) {
            offered << message;
            return false;
        });
        QCOMPARE(laterInstanceSends(id, QStringLiteral("http://not/a/link")), 3);
        QCOMPARE(offered, QStringList{QStringLiteral("http://not/a/link")});
    }

    // Another user may take the name under the shared temporary folder
    // first; the user's cache folder then holds the runtime folder, and with
    // none to be had the single-instance check says why instead of passing
    // for a second instance.
    void runtimeFolderTakenByAnotherUser()
    {
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedTemp = qgetenv("TMPDIR");
        const testsupport::SharedFolder sharedTemp;
        const QString shared = sharedTemp.path();
        QVERIFY(!shared.isEmpty());
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(shared));
        // This is the name the fallback under the temporary folder would use, now occupied by a
        // folder that is not the user's own.
        const QString planted = shared + QStringLiteral("/kv-runtime-%1").arg(::getuid());
        QVERIFY(testsupport::plantForeignFolder(planted));
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
            + QStringLiteral("/kv-runtime");
        // With the folder gone, the call below has to create it, so its mode is chosen by the code
        // under test.
        QDir(cache).removeRecursively();

        // The results are collected in locals and compared after the environment is restored,
        // because a failing compare leaves the function at once.
        const QString folder = platform::SecuritySession::userRuntimeFolder();
        const uint folderMode = testsupport::fileModeOf(folder);
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        const bool firstIsClient = first.isClient();
        const int later = laterInstanceSends(id, QStringLiteral("lumov://x"));

        // No other user can enter the test's home: a folder open to others.
        QVERIFY(QDir(cache).removeRecursively());
        QVERIFY(QDir().mkpath(cache));
        // An explicit chmod() gives 0755 whatever the umask is. The folder belongs to the right
        // user but others can enter it, so it must not be used.
        QCOMPARE(::chmod(QFile::encodeName(cache).constData(), 0755), 0);
        const QString none = platform::SecuritySession::userRuntimeFolder();
        const QString scoped = platform::SecuritySession::sessionScopedName(QStringLiteral("name"));
        QtLocalPeer unavailable(nullptr, uniqueId());
        const bool unavailableIsClient = unavailable.isClient();
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("TMPDIR", savedTemp);

        QCOMPARE(folder, cache);
        QCOMPARE(folderMode, 0700u);
        QVERIFY(first.unavailableReason().isEmpty());
        QVERIFY(!firstIsClient);
        // The lock and socket follow the folder: the peer used the cache location and still took a
        // message from a later process.
        QCOMPARE(first.socketPath(), cache + QLatin1Char('/') + first.socketName());
        QCOMPARE(later, 0);

        QCOMPARE(none, QString());
        QCOMPARE(scoped, QString());
        // With no usable folder isClient() also answers true, so the reason is what distinguishes
        // "cannot tell" from a real second instance. For the working peer above it is empty.
        QVERIFY(unavailableIsClient);
        QVERIFY2(unavailable.unavailableReason().startsWith(QStringLiteral("Cannot tell whether another instance runs: "
                                                                           "no private runtime folder")),
                 qPrintable(unavailable.unavailableReason()));
    }

    // Each row fills either the file or the url, and the test builds the event from the one that
    // is set.
    void fileOpenEventBecomesRequest_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("url") << QString() << QUrl(QStringLiteral("lumov://host/s?a=1")) << "lumov://host/s?a=1";
        QTest::newRow("file") << "/tmp/a.txt" << QUrl() << "/tmp/a.txt";
    }
    void fileOpenEventBecomesRequest()
    {
        QFETCH(QString, file);
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        auto* app = qobject_cast<QtSingleApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        // sendEvent() delivers directly, so the request must have been emitted by the time it
        // returns. The second argument of the signal is empty in both rows.
        QSignalSpy requests(app, &QtSingleApplication::fileOpenRequest);
        QFileOpenEvent event = file.isEmpty() ? QFileOpenEvent(url) : QFileOpenEvent(file);
        QVERIFY(QCoreApplication::sendEvent(app, &event));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0).at(0).toString(), expected);
        QCOMPARE(requests.at(0).at(1).toString(), QString());
    }

    void activateMessageRestoresWindow()
    {
        auto* app = qobject_cast<QtSingleApplication*>(QCoreApplication::instance());
        QWidget window;
        window.showMinimized();
        app->setActivationWindow(&window, false);
        // Any text other than the agreed word leaves the window alone; "activate" then clears the
        // minimised state and shows it.
        app->activateWindow(QStringLiteral("something else"));
        QVERIFY(window.windowState() & Qt::WindowMinimized);
        app->activateWindow(QStringLiteral("activate"));
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(window.isVisible());
    }

    void runtimeFolderFallsBackToPrivateTempFolder_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("unset") << true;
        QTest::newRow("open to others") << false;
    }
    void runtimeFolderFallsBackToPrivateTempFolder()
    {
        QFETCH(bool, unset);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir open;
        if (unset) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            // QTemporaryDir creates a folder for its owner alone. Letting others read and enter it
            // makes it unfit as a private runtime folder, so the variable is set but must be
            // passed over.
            QFile::setPermissions(open.path(), QFile::permissions(open.path()) | QFile::ReadOther | QFile::ExeOther);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
        }
        const QString folder = platform::SecuritySession::userRuntimeFolder();
        // Restored before the compares, so a failure here does not carry a changed environment
        // into later cases.
        qputenv("XDG_RUNTIME_DIR", saved);
        // Both rows end in the same folder under the temporary path. The user id is decimal here,
        // unlike in the socket name.
        QCOMPARE(folder, QDir::tempPath() + QStringLiteral("/kv-runtime-%1").arg(::getuid()));
        QCOMPARE(testsupport::fileModeOf(folder), 0700u);
    }
};

// The application object is created as a QtSingleApplication, which the casts of
// QCoreApplication::instance() above depend on.
KV_TEST_MAIN_WITH(SharedTools::QtSingleApplication, TestSingleApplication)
#include "tst_singleapplication.moc"

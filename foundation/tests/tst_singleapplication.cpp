#include "foundation/app/QtLocalPeer.h"
#include "foundation/app/QtSingleApplication.h"
#include "platform/SecuritySession.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/TestMain.h"

#include <QDataStream>
#include <QFileOpenEvent>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

using SharedTools::QtLocalPeer;
using SharedTools::QtSingleApplication;

namespace {

QString uniqueId()
{
    static int counter = 0;
    return QStringLiteral("ORVANE.test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

int laterInstanceSends(const QString& id, const QString& message)
{
    testsupport::ChildProcess later(testsupport::testProgramPath(QStringLiteral("kv_single_instance_probe")),
                                    {id, message});
    if (!later.start())
        return -1;
    // The first instance answers from this process's event loop.
    QElapsedTimer timer;
    timer.start();
    while (later.process().state() != QProcess::NotRunning && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        later.process().waitForFinished(10);
    }
    return later.process().state() == QProcess::NotRunning ? later.exitCode() : -1;
}

uint modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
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
        probe.connectToServer(first.socketPath());
        QVERIFY(probe.waitForConnected(2000));
        QVERIFY(!first.sendMessage(QStringLiteral("to myself"), 5000));
    }

    void laterProcessSeesFirstAndHandsMessage()
    {
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        const QString text = QStringLiteral("lumov://host/x?params=p — ü");
        QCOMPARE(laterInstanceSends(id, text), 0);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), text);
    }

    void laterProcessWithoutFirstInstance()
    {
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
        QDataStream(&sender) << quint32(0x7fffffff);
        QVERIFY(sender.waitForBytesWritten(2000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QtLocalPeer: Message reception failed")));
        QTRY_COMPARE(sender.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
    }

    void staleSocketFileStillLetsFirstInstanceWin()
    {
        const QString id = uniqueId();
        const QString path = QtLocalPeer(nullptr, id).socketPath();
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QtLocalPeer first(nullptr, id);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^QtSingleCoreApplication: listen on local socket failed")));
        QVERIFY(!first.isClient());
    }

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
            QFile::setPermissions(open.path(), QFile::permissions(open.path()) | QFile::ReadOther | QFile::ExeOther);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
        }
        const QString folder = platform::SecuritySession::userRuntimeFolder();
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(folder, QDir::tempPath() + QStringLiteral("/kv-runtime-%1").arg(::getuid()));
        QCOMPARE(modeOf(folder), 0700u);
    }
};

KV_TEST_MAIN_WITH(SharedTools::QtSingleApplication, TestSingleApplication)
#include "tst_singleapplication.moc"

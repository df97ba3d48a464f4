// Queued transfers with the host program (kv_hostpeer) as the device, over
// prosody and the loopback relay, when the device goes away mid-transfer:
// the row names the device, not the network. When the relay breaks off and
// the device stays, the network is named as before.
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "testsupport/hostpeer/HostContents.h"
#include "testsupport/tests/HostPeerRun.h"
#include "transfer/TransferErrorText.h"
#include "transfer/TransferHelpers.h"
#include "transfer/queue/TransferManager.h"
#include "transfer/relay/TransferManagerProviderRelay.h"
#include "transfer/tests/TransferTestSupport.h"

#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QtTest>

#include <csignal>

using namespace remote;
using namespace remote::proto;
using remote::filesys::File;
using S = TransferState;

namespace {

// The upper limit of a single wait, not a delay: each wait ends as soon as its condition holds.
const int kWaitMs = 60000;
// Given both to the host program and, as "token", to the connection request in init().
const QString kJobToken = QStringLiteral("job-token-0123456789");
const QString kPassword = QStringLiteral("pw-device");
constexpr int kMiB = 1024 * 1024;

// Makes the listing record the queue needs for an item, with the size on disk as the expected
// total. The file must exist already, or the size would be 0. It works for both directions because
// the device's folder is on this machine too.
File entryOf(const QString& path)
{
    const QFileInfo info(path);
    File file;
    file.name = info.fileName();
    file.size = info.size();
    file.flags = File::FLAG_NONE;
    file.permissions = File::getPermissions(info);
    return file;
}

} // namespace

class TestDeviceGone : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    testsupport::LoopbackRelay m_relay;
    testsupport::LoopbackRelay::Knobs m_paced; // a download lasts a few seconds
    QTemporaryDir m_files;
    QString m_shared;
    QString m_here;
    std::unique_ptr<QXmppClient> m_console;
    signaling::XmppRemotingExtension* m_extension = nullptr;
    std::shared_ptr<RemoteSessionManager> m_manager;
    client::RemotingClient::_ptr m_client;
    std::shared_ptr<client::RemoteConnectionToHost> m_session;
    std::shared_ptr<TransferManager> m_queue;
    // Declared after m_server, which it is constructed with, so it is also destroyed before it.
    HostPeerRun m_peer{m_server, kPassword, kJobToken};

private slots:
    void initTestCase()
    {
        // A machine without prosody fails the test here instead of skipping it.
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount("console", "pw-console"));
        QVERIFY(m_server.addAccount("device.acme", kPassword));
        QVERIFY(m_relay.start(testsupport::LoopbackRelay::Pipe));
        m_relay.setPipeBuffer(256 * 1024);
        // 20 MiB makes 320 chunks of 64 KiB; at 20 ms each that is about 6.4 s, long enough to
        // stop the device midway.
        m_paced.chunkBytes = 64 * 1024;
        m_paced.chunkDelayMs = 20;
        m_relay.setDownloadKnobs(QString(), m_paced);
        m_shared = QDir(m_files.path()).canonicalPath() + "/shared";
        m_here = QDir(m_files.path()).canonicalPath() + "/here";
        QVERIFY(QDir().mkpath(m_shared) && QDir().mkpath(m_here));
        QVERIFY(transfertest::writeFile(m_shared + "/down.bin", transfertest::randomBytes(20 * kMiB)));
        QVERIFY(transfertest::writeFile(m_here + "/up.bin", transfertest::randomBytes(20 * kMiB)));
        m_console = std::make_unique<QXmppClient>();
        m_extension = new signaling::XmppRemotingExtension;
        // The client takes ownership of the extension, so m_extension is a borrowed pointer that
        // is valid only as long as m_console lives.
        m_console->addExtension(m_extension);
        // Created before connecting so that the signal can't be missed. wait() reports only a
        // signal that arrives during the wait, so isConnected() covers one that came earlier.
        QSignalSpy up(m_console.get(), &QXmppClient::connected);
        m_console->connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
        QVERIFY(up.wait(kWaitMs) || m_console->isConnected());
    }

    void init()
    {
        // A fresh host program for each row, since most rows end the previous one. The console's
        // server connection is made once and shared by all rows.
        QVERIFY(m_peer.start({"--files-root", m_shared, "--relay", m_relay.url().toString()}, kWaitMs));
        m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        m_manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        m_manager->registerSignaller(m_extension);
        m_client = std::make_shared<client::RemotingClient>(m_manager);
        m_client->initialize(CLIENT_KORVINAL, "alice");
        m_client->setRemoteConfig(CLIENT_NONE, testsupport::hostpeer::consoleContents());
        // The cast gives null if the connection is of another type, which the next check catches
        // before the session is used.
        m_session = std::dynamic_pointer_cast<client::RemoteConnectionToHost>(
            m_client->startRemoteFileConnection(m_peer.jid(), nullptr, QJsonObject{{"token", kJobToken}}, {}));
        QVERIFY(m_session);
        // Runs the event loop while waiting. The remote file-system provider is taken from the
        // session only after it is connected.
        QVERIFY(QTest::qWaitFor([&] { return m_session->state() == client::ConnectionToHost::CONNECTED; }, kWaitMs));
        auto relayProvider = std::make_shared<TransferManagerProviderRelay>(
            std::make_shared<remote::filesys::LocalFileSysProvider>(),
            m_session->getProvider<remote::filesys::FileSysProvider>(), true);
        relayProvider->setServiceUrlGetter(std::make_unique<transfertest::ScriptedUrlGetter>(m_relay.url().toString()));
        // A device that is there answers at once on loopback.
        relayProvider->setDeviceAnswerWait(5000);
        m_queue = std::make_shared<TransferManager>(relayProvider);
    }

    void cleanup()
    {
        // Has to come before the host is stopped below, since its output is printed only while it
        // runs.
        if (QTest::currentTestFailed() && m_peer.running())
            qWarning("kv_hostpeer said: %s", m_peer.output().right(20000).constData());
        // Taken down in the reverse order of init(): the queue works through the session's
        // provider, the session belongs to the client's connection, and the host goes last.
        m_queue.reset();
        m_session.reset();
        m_client->shutdown();
        m_client.reset();
        m_manager.reset();
        m_peer.stop();
        // Clears away whole and partial downloads under whatever name. up.bin is then written
        // again with the same bytes, as they depend on the size alone. In the shared folder only
        // the upload goes: down.bin is made once for all rows and must stay.
        QDir(m_here).removeRecursively();
        QDir().mkpath(m_here);
        transfertest::writeFile(m_here + "/up.bin", transfertest::randomBytes(20 * kMiB));
        QFile::remove(m_shared + "/up.bin");
    }

    void cleanupTestCase() { m_console->disconnectFromServer(); }

    void goneMidTransfer_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<int>("signal"); // for the device; 0: the relay breaks off
        QTest::addColumn<QString>("shown");
        const QString device = QStringLiteral("The device is no longer reachable");
        QTest::newRow("download, device killed") << true << int(SIGKILL) << device;
        QTest::newRow("download, device stopped") << true << int(SIGTERM) << device;
        QTest::newRow("upload, device killed") << false << int(SIGKILL) << device;
        QTest::newRow("upload, device stopped") << false << int(SIGTERM) << device;
        // The device stays up in this row, so the same broken download has to be put down to the
        // network.
        QTest::newRow("download, relay breaks off") << true << 0 << QStringLiteral("Network error");
    }

    void goneMidTransfer()
    {
        QFETCH(bool, downloading);
        QFETCH(int, signal);
        QFETCH(QString, shown);
        TransferData item;
        item.id = generateId();
        item.type = downloading ? TransferType::Download : TransferType::Upload;
        item.sourcePath = downloading ? m_shared + "/down.bin" : m_here + "/up.bin";
        item.destinationPath = downloading ? m_here + "/down.bin" : m_shared + "/up.bin";
        item.file = entryOf(item.sourcePath);
        TransferTask* task = m_queue->appendItem(item);
        m_queue->startTransfer();
        if (signal == 0) {
            testsupport::LoopbackRelay::Knobs breaking = m_paced;
            // Breaks off after 3 of the 20 MiB, so the download has begun but can't be complete.
            breaking.closeAfter = 3 * kMiB;
            m_relay.setDownloadKnobs(QString(), breaking);
        }
        if (signal != 0) {
            // Waits until 2 of the 20 MiB have moved, so the signal hits a transfer under way and
            // not one still being set up.
            QTRY_VERIFY_WITH_TIMEOUT(task->progress().transferred >= 2 * kMiB, kWaitMs);
            // kill() returns 0 only if the signal could be sent, so a host that had already gone
            // by itself fails the row here.
            QCOMPARE(::kill(pid_t(m_peer.child().process().processId()), signal), 0);
        }
        // Waits for any final state and compares afterwards, so a transfer that wrongly completes
        // fails at once instead of running into the time limit.
        QTRY_VERIFY_WITH_TIMEOUT(isFinished(task->state()), kWaitMs);
        // Restored before the comparisons: a failed QCOMPARE returns from the function, and the
        // next row would otherwise inherit the breaking relay.
        m_relay.setDownloadKnobs(QString(), m_paced);
        QCOMPARE(task->state(), S::Error);
        QCOMPARE(fileTransferErrorDescription(task->error().errorCode()), shown);
        // The side is checked only where the device went away; for a relay failure it is left
        // open.
        if (signal != 0)
            QCOMPARE(task->errorSide(), TransferSide::Remote);
    }
};

KV_TEST_MAIN_CORE(TestDeviceGone)
#include "tst_devicegone.moc"

/*
 * Checks message passing over local sockets and loopback TCP, where each message is a text ended
 * by a NUL byte. The splitting is tested on IpcFrameReader alone, and the same data rows are then
 * sent through a live server connection. Tests that need exact bytes and read boundaries put a
 * plain socket on one side; others pair the project's own client and server. The sockets work
 * through the event loop of the test thread, so the QTRY macros and qWait calls are what let both
 * sides make progress. Further tests cover logging, file permissions and the identity of the
 * connecting process.
 */
#include "foundation/ipc/IpcFraming.h"
#include "foundation/ipc/IpcLocalClient.h"
#include "foundation/ipc/IpcLocalServer.h"
#include "foundation/ipc/IpcTcpClient.h"
#include "foundation/ipc/IpcTcpServer.h"
#include "foundation/ipc/PeerCredentials.h"
#include "testsupport/TestMain.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUuid>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

using namespace remote::ipc;

// Lets the list travel as a column of test data, which Qt Test holds in a QVariant.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// A new name for each server keeps tests and parallel runs from meeting on the same socket. Id128
// gives 32 hex digits without braces or dashes, so the name is 39 characters long; this matters
// because a socket path has to fit into the small sun_path array.
QString uniqueName()
{
    return QStringLiteral("kv-ipc-") + QUuid::createUuid().toString(QUuid::Id128);
}

// The text sits at a different place in each signal: the servers send the connection id first and
// the text at index 1, while the clients send the text at index 0.
QStringList messagesOf(const QSignalSpy& spy, int argument)
{
    QStringList out;
    for (const QList<QVariant>& call : spy)
        out << call.at(argument).toString();
    return out;
}

// Captures the debug lines written while it lives.
struct LogCapture
{
    // A Qt message handler is a plain function without an object to work on, so the lines are kept
    // in a static list. They outlive the capture that collected them.
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    LogCapture()
    {
        // Drops the lines of an earlier capture. Two captures must not overlap, since the second
        // would empty the list of the first.
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    // Restores the previous handler even when a failed check leaves the test early, so that later
    // messages reach the test output again.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};

// Whether a process running as `uid` can connect to the socket at `path`.
bool canConnectAs(uid_t uid, const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // The address was zeroed and the copy stops one byte short of the array, so the path ends with
    // a NUL even if it had to be cut.
    std::strncpy(address.sun_path, encoded.constData(), sizeof(address.sun_path) - 1);
    // The user is switched in a child process because root rights given up with setuid cannot be
    // regained, and the remaining tests still need the original user.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user id is switched, the process no longer has
        // the right to change its group. The same number serves as user and group id.
        if (setgid(uid) != 0 || setuid(uid) != 0)
            _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const int result = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // _exit skips the exit handlers and buffers copied from the parent. The code is 0 for a
        // connection, 1 for a failed one and 2 when the switch of user failed; the parent treats
        // everything except 0 as unable to connect.
        _exit(result == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestIpc : public QObject
{
    Q_OBJECT

private slots:
    void frameSplitting_data();
    void frameSplitting();
    void serverReassemblesReads_data();
    void serverReassemblesReads();
    void clientReassemblesReads();
    void oversizedMessageDropsConnection();
    void clientsKeepSeparateBuffers();
    void closeAllConnectionsNotifiesEach();
    void doCloseIsSilent();
    void reopenDoesNotDoubleHandling();
    void sendToClosedOrNone();
    void clientWithoutServerDisconnects();
    void logShowsCommandNameOnly();
    void emptyFramesAreIgnoredWithOneLine();
    void socketIsOwnerOnly();
    void peerCredentialsNameTheConnectingProcess();
    void tcpRoundTripOnLoopback();
    void tcpRefusesOutsideAddress();

private:
    // The id stays -1 unless the whole setup worked, and raw may then be null, so callers check
    // the id before using the rest. Since raw is declared after server, it is destroyed before it.
    struct Connected
    {
        std::unique_ptr<IpcLocalServer> server;
        std::unique_ptr<QLocalSocket> raw;
        SocketDescriptor id = -1;
    };
    Connected connectRaw();
};

void TestIpc::frameSplitting_data()
{
    // A row holds the pieces in reading order, the texts expected from them and the number of
    // bytes left in the reader. Pieces with a NUL are given an explicit length, because a
    // QByteArray made from a bare literal stops at the first NUL.
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pendingAfter");

    QTest::newRow("two in one read") << QList<QByteArray>{QByteArray("AUTH:1\0START:x\0", 15)}
                                     << QStringList{"AUTH:1", "START:x"} << 0;
    QTest::newRow("one over three reads") << QList<QByteArray>{"REA", "D", QByteArray("Y:ok\0", 5)}
                                          << QStringList{"READY:ok"} << 0;
    QTest::newRow("two NULs give two empty texts") << QList<QByteArray>{QByteArray("\0\0", 2)}
                                                   << QStringList{"", ""} << 0;
    // The literal is written in two parts because a hex escape takes in all hex digits that
    // follow, and the b would otherwise become part of it.
    QTest::newRow("invalid UTF-8 becomes replacement")
        << QList<QByteArray>{QByteArray("a\xff" "b\0", 4)} << QStringList{QStringLiteral("a\uFFFDb")} << 0;
    // The letter é is the two bytes C3 A9, and the first read ends between them. Bytes must
    // therefore be collected up to the NUL before they are decoded.
    QTest::newRow("split inside a UTF-8 sequence")
        << QList<QByteArray>{"\xc3", QByteArray("\xa9\0", 2)} << QStringList{QStringLiteral("\u00e9")} << 0;
    // Of the four bytes, A and its NUL form a message. B and C have no NUL yet, so two bytes stay
    // pending.
    QTest::newRow("tail waits for the rest") << QList<QByteArray>{QByteArray("A\0BC", 4)} << QStringList{"A"} << 2;
}

void TestIpc::frameSplitting()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, expected);
    QFETCH(int, pendingAfter);
    // One reader takes all pieces of a row, because bytes without a NUL are held in it until a
    // later feed completes the message.
    IpcFrameReader reader;
    QStringList got;
    for (const QByteArray& chunk : chunks)
        QVERIFY(reader.feed(chunk, got));
    QCOMPARE(got, expected);
    QCOMPARE(reader.pendingSize(), pendingAfter);
}

// Opens a server under a new name and attaches a plain QLocalSocket, which sends bytes exactly as
// the test writes them. The connection id is taken from the server's signal, as the socket itself
// does not know it.
TestIpc::Connected TestIpc::connectRaw()
{
    Connected c;
    c.server = std::make_unique<IpcLocalServer>();
    c.server->setName(uniqueName());
    if (!c.server->doOpen())
        return c;
    QSignalSpy connected(c.server.get(), &IpcLocalServer::sigClientConnected);
    c.raw = std::make_unique<QLocalSocket>();
    c.raw->connectToServer(c.server->fullServerName());
    // The server may have announced the client while waitForConnected was running.
    // QSignalSpy::wait looks for a further emission and would then time out, so the count is
    // checked first.
    if (c.raw->waitForConnected(5000) && (connected.count() || connected.wait(5000)))
        c.id = connected.first().first().value<SocketDescriptor>();
    return c;
}

void TestIpc::serverReassemblesReads_data()
{
    // Reusing the rows holds the server to the same splitting as the bare reader. The test does
    // not fetch pendingAfter, since a connection's buffer cannot be seen from here.
    frameSplitting_data();
}

void TestIpc::serverReassemblesReads()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, expected);
    // The reader splits out empty messages; the connections do not deliver them.
    expected.removeAll(QString());
    Connected c = connectRaw();
    QVERIFY(c.id >= 0);
    QSignalSpy received(c.server.get(), &IpcLocalServer::sigMessageReceived);
    for (const QByteArray& chunk : chunks) {
        c.raw->write(chunk);
        QVERIFY(c.raw->waitForBytesWritten(5000));
        // Let the server take this piece as a read of its own.
        QTest::qWait(20);
    }
    // For the row of two NULs the expected list is now empty, and the comparison passes at once.
    // The wait after each write has already given an unwanted message time to arrive.
    QTRY_COMPARE(received.count(), expected.size());
    QCOMPARE(messagesOf(received, 1), expected);
    for (const QList<QVariant>& call : received)
        QCOMPARE(call.at(0).value<SocketDescriptor>(), c.id);
}

void TestIpc::clientReassemblesReads()
{
    QLocalServer raw;
    const QString name = uniqueName();
    // Here the plain side is the server. It listens in the runtime directory because the client,
    // given just the bare name, looks for the socket there.
    QVERIFY(raw.listen(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + name));
    IpcLocalClient client;
    QSignalSpy connected(&client, &IpcLocalClient::onIpcConnected);
    QSignalSpy received(&client, &IpcLocalClient::onReceiveMessage);
    QVERIFY(client.doOpen(name));
    QVERIFY(raw.waitForNewConnection(5000));
    QLocalSocket* peer = raw.nextPendingConnection();
    QTRY_COMPARE(connected.count(), 1);
    // The last piece ends with two NULs: the first completes START:ab, the second makes an empty
    // message that must not be delivered.
    for (const QByteArray& chunk : {QByteArray("STA"), QByteArray("RT:a"), QByteArray("b\0\0", 3)}) {
        peer->write(chunk);
        peer->waitForBytesWritten(5000);
        QTest::qWait(20);
    }
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(messagesOf(received, 0), (QStringList{"START:ab"}));
    QVERIFY(client.isOpen());
    QVERIFY(client.sendMsg(QStringLiteral("READY:1")));
    QVERIFY(client.sendData(QByteArray("AUTH:2")));
    // sendMsg and sendData both add the closing NUL: READY:1 is 7 bytes and AUTH:2 is 6, which
    // makes 15 with the two NULs.
    QTRY_VERIFY(peer->bytesAvailable() >= 15);
    QCOMPARE(peer->readAll(), QByteArray("READY:1\0AUTH:2\0", 15));
}

void TestIpc::oversizedMessageDropsConnection()
{
    Connected c = connectRaw();
    QVERIFY(c.id >= 0);
    // The client from connectRaw is closed so that hasConnections can later show that the
    // oversized one is gone. The limit is in place before the next client connects.
    c.server->closeSocket(c.id, false);
    c.server->setMaxMessageBytes(1024);
    QSignalSpy connected(c.server.get(), &IpcLocalServer::sigClientConnected);
    QSignalSpy disconnected(c.server.get(), &IpcLocalServer::sigClientDisconnected);
    QSignalSpy received(c.server.get(), &IpcLocalServer::sigMessageReceived);
    QLocalSocket raw;
    raw.connectToServer(c.server->fullServerName());
    QVERIFY(raw.waitForConnected(5000));
    QTRY_COMPARE(connected.count(), 1);
    // OK is complete and must still be delivered although it shares a write with the excess. The
    // 1025 bytes after it are one more than the limit, so the connection is dropped without
    // waiting for a NUL that might not come.
    raw.write(QByteArray("OK\0", 3) + QByteArray(1025, 'x'));
    raw.waitForBytesWritten(5000);
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(messagesOf(received, 1), QStringList{"OK"});
    QVERIFY(!c.server->hasConnections());
    QTRY_COMPARE(raw.state(), QLocalSocket::UnconnectedState);
}

void TestIpc::clientsKeepSeparateBuffers()
{
    IpcLocalServer server;
    server.setName(uniqueName());
    QVERIFY(server.doOpen());
    QSignalSpy connected(&server, &IpcLocalServer::sigClientConnected);
    QSignalSpy received(&server, &IpcLocalServer::sigMessageReceived);
    QLocalSocket a, b;
    a.connectToServer(server.fullServerName());
    // Waiting for a before b connects fixes the order of the signals, so the first id belongs to a
    // and the second to b.
    QTRY_COMPARE(connected.count(), 1);
    b.connectToServer(server.fullServerName());
    QTRY_COMPARE(connected.count(), 2);
    const SocketDescriptor idA = connected.at(0).at(0).value<SocketDescriptor>();
    const SocketDescriptor idB = connected.at(1).at(0).value<SocketDescriptor>();
    QVERIFY(idA != idB);
    // The two messages are sent in alternating halves. A buffer shared by both clients would hold
    // AUTH:from-START:from-a when the first NUL arrives.
    a.write("AUTH:from-");
    a.flush();
    QTest::qWait(20);
    b.write("START:from-");
    b.flush();
    QTest::qWait(20);
    a.write(QByteArray("a\0", 2));
    a.flush();
    QTest::qWait(20);
    b.write(QByteArray("b\0", 2));
    b.flush();
    QTRY_COMPARE(received.count(), 2);
    QMap<SocketDescriptor, QString> byId;
    for (const QList<QVariant>& call : received)
        byId[call.at(0).value<SocketDescriptor>()] = call.at(1).toString();
    QCOMPARE(byId.value(idA), QStringLiteral("AUTH:from-a"));
    QCOMPARE(byId.value(idB), QStringLiteral("START:from-b"));

    // Without an id the message goes to both clients, and the result is the number reached.
    // READY:all takes 10 bytes with its NUL; b also gets the 7 bytes of ONLY:b, hence 10 and 17
    // below.
    QCOMPARE(server.sendMsg(QStringLiteral("READY:all")), 2);
    QVERIFY(server.sendMsg(idB, QStringLiteral("ONLY:b")));
    QTRY_COMPARE(a.bytesAvailable(), qint64(10));
    QTRY_COMPARE(b.bytesAvailable(), qint64(17));
}

void TestIpc::closeAllConnectionsNotifiesEach()
{
    IpcLocalServer server;
    server.setName(uniqueName());
    QVERIFY(server.doOpen());
    QSignalSpy connected(&server, &IpcLocalServer::sigClientConnected);
    QSignalSpy disconnected(&server, &IpcLocalServer::sigClientDisconnected);
    IpcLocalClient clients[3];
    // A QSignalSpy needs its signal when it is constructed, so the array holds pointers that are
    // filled in the loop and deleted at the end.
    QSignalSpy* lost[3];
    for (int i = 0; i < 3; ++i) {
        lost[i] = new QSignalSpy(&clients[i], &IpcLocalClient::onIpcDisconnected);
        QVERIFY(clients[i].doOpen(server.name()));
    }
    QTRY_COMPARE(connected.count(), 3);
    server.closeAllConnections();
    // The server reports the three clients before closeAllConnections returns, so no waiting is
    // needed here. The clients notice the loss through the event loop, hence the QTRY below.
    QCOMPARE(disconnected.count(), 3);
    QVERIFY(!server.hasConnections());
    for (int i = 0; i < 3; ++i) {
        QTRY_COMPARE(lost[i]->count(), 1);
        QVERIFY(!clients[i].sendMsg(QStringLiteral("AUTH:x")));
        delete lost[i];
    }
    // Gives late socket events time to arrive: they must not make the server report a client a
    // second time.
    QTest::qWait(20);
    QCOMPARE(disconnected.count(), 3);
}

void TestIpc::doCloseIsSilent()
{
    Connected c = connectRaw();
    QVERIFY(c.id >= 0);
    QSignalSpy disconnected(c.server.get(), &IpcLocalServer::sigClientDisconnected);
    // Unlike closeAllConnections, doClose drops its clients without emitting
    // sigClientDisconnected, so code that cleans up in response to that signal is not run by it.
    // The remote side still sees its connection end.
    QVERIFY(c.server->doClose());
    QVERIFY(!c.server->isOpen());
    QVERIFY(!c.server->hasConnections());
    QTRY_COMPARE(c.raw->state(), QLocalSocket::UnconnectedState);
    QTest::qWait(20);
    QCOMPARE(disconnected.count(), 0);
}

void TestIpc::reopenDoesNotDoubleHandling()
{
    IpcLocalServer server;
    server.setName(uniqueName());
    QVERIFY(server.doOpen());
    // Opening an open server again succeeds and must change nothing. If it attached its handlers a
    // second time, one client would be announced twice.
    QVERIFY(server.doOpen());
    QSignalSpy connected(&server, &IpcLocalServer::sigClientConnected);
    QLocalSocket raw;
    raw.connectToServer(server.fullServerName());
    QTRY_COMPARE(connected.count(), 1);
    QTest::qWait(20);
    QCOMPARE(connected.count(), 1);
}

void TestIpc::sendToClosedOrNone()
{
    Connected c = connectRaw();
    QVERIFY(c.id >= 0);
    QVERIFY(c.server->isConnectionValid(c.id));
    // The last message before the close still reaches the client.
    QVERIFY(c.server->sendMsg(c.id, QStringLiteral("CLOSE:")));
    c.server->closeSocket(c.id, true);
    // Either condition will do, since the data and the disconnect may be noticed in either order.
    // The check relies on received bytes staying readable after the disconnect; CLOSE: and its NUL
    // are 7 bytes.
    QTRY_VERIFY(c.raw->state() == QLocalSocket::UnconnectedState || c.raw->bytesAvailable() >= 7);
    QCOMPARE(c.raw->readAll().left(7), QByteArray("CLOSE:\0", 7));
    QVERIFY(!c.server->isConnectionValid(c.id));
    // Sending to a closed id fails, while sending to everyone with no client left is not an error
    // and returns 0.
    QVERIFY(!c.server->sendMsg(c.id, QStringLiteral("AUTH:x")));
    QCOMPARE(c.server->sendMsg(QStringLiteral("AUTH:x")), 0);
}

void TestIpc::clientWithoutServerDisconnects()
{
    IpcLocalClient client;
    QSignalSpy connected(&client, &IpcLocalClient::onIpcConnected);
    QSignalSpy disconnected(&client, &IpcLocalClient::onIpcDisconnected);
    // A true result does not mean that a connection exists: no server has this name, and the
    // failure is reported by onIpcDisconnected instead.
    QVERIFY(client.doOpen(uniqueName()));
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!client.isOpen());
    QVERIFY(!client.sendMsg(QStringLiteral("READY:1")));
    // A closed client stays closed.
    QVERIFY(client.doOpen(uniqueName()));
    QTest::qWait(20);
    QCOMPARE(connected.count(), 0);
}

// A stream of NUL bytes is a stream of empty messages: none is delivered and
// each connection logs that once, however many arrive.
void TestIpc::emptyFramesAreIgnoredWithOneLine()
{
    Connected c = connectRaw();
    QVERIFY(c.id >= 0);
    QSignalSpy received(c.server.get(), &IpcLocalServer::sigMessageReceived);
    LogCapture capture;
    // Four writes of 65,536 NULs make 262,144 empty messages, enough to show that the log does not
    // grow with their number.
    const QByteArray flood(64 * 1024, '\0');
    for (int i = 0; i < 4; ++i) {
        c.raw->write(flood);
        QVERIFY(c.raw->waitForBytesWritten(5000));
        QTest::qWait(10);
    }
    // Marks the end of the flood. A stream keeps its order, so once AUTH:1 has arrived the empty
    // messages before it have been dealt with.
    c.raw->write(QByteArray("AUTH:1\0", 7));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(messagesOf(received, 1), QStringList{"AUTH:1"});
    const QString notice = QStringLiteral("IPC connection %1: empty messages are ignored").arg(c.id);
    QCOMPARE(LogCapture::lines().count(notice), 1);
    // The single receive line belongs to AUTH:1; empty messages must not leave such a line either.
    QCOMPARE(LogCapture::lines().filter(QStringLiteral("<<<")).size(), 1);

    IpcLocalClient client;
    QSignalSpy clientReceived(&client, &IpcLocalClient::onReceiveMessage);
    QSignalSpy connected(c.server.get(), &IpcLocalServer::sigClientConnected);
    // Covers the receiving side of the client, opened here with the full path where other tests
    // pass the bare name. READY again marks the end, and the two empty texts before it share one
    // notice.
    QVERIFY(client.doOpen(c.server->fullServerName()));
    QTRY_COMPARE(connected.count(), 1);
    const SocketDescriptor second = connected.first().first().value<SocketDescriptor>();
    QVERIFY(c.server->sendMsg(second, QString()));
    QVERIFY(c.server->sendMsg(second, QString()));
    QVERIFY(c.server->sendMsg(second, QStringLiteral("READY")));
    QTRY_COMPARE(clientReceived.count(), 1);
    QCOMPARE(messagesOf(clientReceived, 0), QStringList{"READY"});
    QCOMPARE(LogCapture::lines().count(QStringLiteral("IPC: empty messages are ignored")), 1);
}

void TestIpc::logShowsCommandNameOnly()
{
    Connected c = connectRaw();
    QVERIFY(c.id >= 0);
    LogCapture capture;
    QVERIFY(c.server->sendMsg(c.id, QStringLiteral("START:lumov://secret-token@host")));
    // 13 bytes, a NUL, 5 bytes and a NUL make 20. The part before the colon is what gets logged;
    // PLAIN has no colon and so appears whole.
    c.raw->write(QByteArray("AUTH:password\0PLAIN\0", 20));
    // The spy is in time although the bytes are already written, because the server reads them
    // when the event loop runs, and that happens in the QTRY below.
    QSignalSpy received(c.server.get(), &IpcLocalServer::sigMessageReceived);
    QTRY_COMPARE(received.count(), 2);
    const QStringList lines = LogCapture::lines();
    QVERIFY(lines.contains(QStringLiteral("IPC: >>> 'START'")));
    QVERIFY(lines.contains(QStringLiteral("IPC: <<< 'AUTH'")));
    QVERIFY(lines.contains(QStringLiteral("IPC: <<< 'PLAIN'")));
    // The check covers all captured lines, not just those with an IPC prefix, so that the text
    // after the colon cannot reach the log by another route.
    for (const QString& line : lines) {
        QVERIFY2(!line.contains(QLatin1String("secret")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("password")), qPrintable(line));
    }
}

void TestIpc::socketIsOwnerOnly()
{
    IpcLocalServer server;
    server.setName(uniqueName());
    QVERIFY(server.doOpen());
    const QString path = server.fullServerName();
    struct stat socketStat {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &socketStat), 0);
    QVERIFY(S_ISSOCK(socketStat.st_mode));
    QCOMPARE(socketStat.st_uid, geteuid());
    // Masks out the bits for group and others: a mode such as 0600 or 0700 passes, 0755 does not.
    QCOMPARE(socketStat.st_mode & (S_IRWXG | S_IRWXO), 0u);
    // The directory is checked as well because some Unix systems ignore the mode of the socket
    // file, and access to the directory then decides who can connect.
    struct stat dirStat {};
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &dirStat), 0);
    QCOMPARE(dirStat.st_uid, geteuid());
    QCOMPARE(dirStat.st_mode & (S_IRWXG | S_IRWXO), 0u);

    // Without root the test ends here and is marked as skipped, but the checks above have run by
    // then.
    if (geteuid() != 0)
        QSKIP("connecting as another user needs root to switch users");
    QSignalSpy connected(&server, &IpcLocalServer::sigClientConnected);
    // Connecting as root first proves that the path and the helper work, so the refusal below
    // comes from the change of user. The helper blocks this thread, but the kernel completes a
    // connect to a listening socket by itself, without the server's event loop.
    QVERIFY(canConnectAs(0, path));
    QTRY_COMPARE(connected.count(), 1);
    QVERIFY(!canConnectAs(65534, path));
    QTest::qWait(20);
    QCOMPARE(connected.count(), 1);
}

void TestIpc::peerCredentialsNameTheConnectingProcess()
{
    IpcLocalServer server;
    server.setName(uniqueName());
    QVERIFY(server.doOpen());
    QSignalSpy connected(&server, &IpcLocalServer::sigClientConnected);

    // A child process connects and waits until the parent has looked.
    int hold[2];
    QCOMPARE(::pipe(hold), 0);
    // The address is prepared before the fork so that the child can manage with plain system calls
    // and does not touch Qt.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(server.fullServerName());
    std::strncpy(address.sun_path, encoded.constData(), sizeof(address.sun_path) - 1);
    // The child connects and then blocks in read, which keeps its process alive while the parent
    // asks about it. The read returns 0 once no writing end is open, so the child has to close its
    // own copy first.
    const pid_t child = fork();
    if (child == 0) {
        ::close(hold[1]);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            _exit(1);
        char byte = 0;
        const ssize_t got = ::read(hold[0], &byte, 1);
        _exit(got >= 0 ? 0 : 1);
    }
    ::close(hold[0]);
    QTRY_COMPARE(connected.count(), 1);
    const SocketDescriptor id = connected.first().first().value<SocketDescriptor>();

    PeerCredentials peer;
    QVERIFY(peerCredentials(id, &peer));
    QCOMPARE(peer.processId, qint64(child));
    QCOMPARE(peer.userId, currentUserId());
    QVERIFY(peerIsProcess(id, child));
    // The test process has the same user as the child but must not match, which shows that the
    // process itself is compared. Process id 0 and the descriptor -1 are refused as well.
    QVERIFY(!peerIsProcess(id, QCoreApplication::applicationPid()));
    QVERIFY(!peerIsProcess(id, 0));
    QVERIFY(!peerCredentials(-1, &peer));

    ::close(hold[1]);
    int status = 0;
    // Collects the child so that it does not remain as a zombie. Its exit code of 0 confirms that
    // it had connected and then left by way of the pipe.
    waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

void TestIpc::tcpRoundTripOnLoopback()
{
    IpcTcpServer server;
    QVERIFY(server.doOpen());
    // The test sets no port itself; it asks the server which one is in use and opens the client
    // with that number.
    QVERIFY(server.listeningPort() != 0);
    QSignalSpy connected(&server, &IpcTcpServer::sigClientConnected);
    QSignalSpy received(&server, &IpcTcpServer::sigMessageReceived);
    QSignalSpy disconnected(&server, &IpcTcpServer::sigClientDisconnected);
    IpcTcpClient client;
    QSignalSpy clientUp(&client, &IpcTcpClient::onIpcConnected);
    QSignalSpy clientGot(&client, &IpcTcpClient::onReceiveMessage);
    QVERIFY(client.doOpen(server.listeningPort()));
    QTRY_COMPARE(clientUp.count(), 1);
    // Both sides are waited for, because the client may be up before the server has announced it,
    // and the id used below comes from the server's signal.
    QTRY_COMPARE(connected.count(), 1);
    const SocketDescriptor id = connected.first().first().value<SocketDescriptor>();
    QVERIFY(client.sendMsg(QStringLiteral("host_info:1")));
    QVERIFY(client.sendData(QByteArray("log_event:2")));
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(messagesOf(received, 1), (QStringList{"host_info:1", "log_event:2"}));
    QVERIFY(server.sendMsg(id, QStringLiteral("check_turn:3")));
    QTRY_COMPARE(clientGot.count(), 1);
    QCOMPARE(clientGot.first().first().toString(), QStringLiteral("check_turn:3"));
    client.doClose();
    QTRY_COMPARE(disconnected.count(), 1);
    QVERIFY(server.doClose());
    QCOMPARE(server.listeningPort(), quint16(0));
}

void TestIpc::tcpRefusesOutsideAddress()
{
    IpcTcpServer server;
    // AnyIPv4 would accept connections on all IPv4 interfaces, so doOpen refuses it and the server
    // stays closed.
    server.setHost(QHostAddress::AnyIPv4, 0);
    QVERIFY(!server.doOpen());
    QVERIFY(!server.isOpen());
    // A refused open does not spoil the object: given a loopback address it opens, and the IPv6
    // form counts as loopback too.
    server.setHost(QHostAddress::LocalHostIPv6, 0);
    QVERIFY(server.doOpen());
}

KV_TEST_MAIN_CORE(TestIpc)
#include "tst_ipc.moc"

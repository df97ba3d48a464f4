/*
 * Uses a file lock to settle which process is first, and a local socket to pass text to it. The
 * constructor only works out the paths and opens the lock file; the first isClient() call that
 * gets the lock also starts the server. A later process connects in sendMessage(), writes one
 * message and waits for the acknowledgement. On the first process's side receiveConnection() gives
 * every connection its own reader, whose result decides whether the acknowledgement is sent.
 */
#include "foundation/app/QtLocalPeer.h"

#include "foundation/app/PeerMessageReader.h"
#include "platform/SecuritySession.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace SharedTools {

namespace {

constexpr int RETRY_PAUSE_MS = 250;
constexpr int ACK_SIZE = 3;

void removeStalePath(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // lstat looks at a link itself, not its target. A missing path needs no work, and a directory
    // is left alone.
    if (::lstat(native.constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return;
    if (::unlink(native.constData()) != 0)
        qWarning("QtSingleCoreApplication: cannot remove the stale socket %s: %s", native.constData(),
                 std::strerror(errno));
}

} // namespace

const char QtLocalPeer::ack[] = "ack";

QString QtLocalPeer::socketNameFor(const QString& appId)
{
    const QByteArray id = appId.toUtf8();
    // The name joins a 16-bit checksum of the id and the user id, both in hexadecimal: for user
    // 1000 it ends in "-3e8".
    const quint16 checksum = qChecksum(id.constData(), uint(id.size()));
    return QStringLiteral("qtsingleapplication-%1-%2").arg(checksum, 0, 16).arg(qulonglong(::getuid()), 0, 16);
}

QtLocalPeer::QtLocalPeer(QObject* parent, const QString& appId)
    : QObject(parent)
    , m_id(appId.isEmpty() ? QCoreApplication::applicationFilePath() : appId)
    , m_socketName(socketNameFor(m_id))
    , m_server(new QLocalServer(this))
{
    const QString folder = platform::SecuritySession::userRuntimeFolder();
    if (folder.isEmpty()) {
        // m_socketPath stays empty on this path, which sendMessage() checks before it connects.
        m_unavailable = QStringLiteral("Cannot tell whether another instance runs: ")
            + platform::SecuritySession::runtimeFolderProblem();
        return;
    }
    m_socketPath = folder + QLatin1Char('/') + m_socketName;
    m_lockFile.setFileName(m_socketPath + QStringLiteral("-lockfile"));
    if (!m_lockFile.open(QIODevice::ReadWrite))
        m_unavailable = QStringLiteral("Cannot tell whether another instance runs: the lock file %1 cannot be opened: %2")
                            .arg(m_lockFile.fileName(), m_lockFile.errorString());
}

bool QtLocalPeer::isClient()
{
    // Once the lock is held, further calls end here, so the server is started and connected only
    // once.
    if (m_lockFile.isLocked())
        return false;
    if (!m_unavailable.isEmpty())
        return true;
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false)) {
        const int error = m_lockFile.lastLockError();
        // EAGAIN and EACCES mean that another process holds the lock. Other errors prove nothing
        // about an instance, so they are kept as the reason and later calls stop at the check
        // above.
        if (error != EAGAIN && error != EACCES)
            m_unavailable = QStringLiteral("Cannot tell whether another instance runs: the lock file %1 cannot be "
                                           "locked: %2")
                                .arg(m_lockFile.fileName(), QString::fromLocal8Bit(std::strerror(error)));
        return true;
    }

    // The lock holder is the only live instance: a socket file left by one
    // that crashed, or a link in its place, would make the listen fail and
    // every later hand-off with it. The path itself goes, never what a link
    // points to; Qt's removeServer looks through links and keeps a dangling one.
    removeStalePath(m_socketPath);
    bool listening = m_server->listen(m_socketPath);
    if (!listening && m_server->serverError() == QAbstractSocket::AddressInUseError)
        listening = m_server->listen(m_socketPath);
    // A failed listen costs only the hand-off from later processes; the lock still makes this one
    // the first.
    if (!listening)
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s", qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);
    return false;
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout)
{
    // This call can itself take the lock and start the server; a process that thereby becomes the
    // first has nobody to send to.
    if (!isClient() || m_socketPath.isEmpty())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        if (attempt > 0)
            QThread::msleep(RETRY_PAUSE_MS);
        socket.connectToServer(m_socketPath);
        // Each attempt gets half the time: 5000 ms allows two waits of 2500 ms with a 250 ms pause
        // between them.
        connected = socket.waitForConnected(timeout / 2);
    }
    if (!connected)
        return false;

    const QByteArray bytes = message.toUtf8();
    QDataStream stream(&socket);
    // writeBytes puts a 32-bit big-endian length before the data, the form PeerMessageReader
    // expects.
    stream.writeBytes(bytes.constData(), uint(bytes.size()));
    bool ok = socket.waitForBytesWritten(timeout);
    if (ok) {
        ok &= socket.waitForReadyRead(timeout);
        // A message that was refused brings no "ack", so delivery alone does not count as success.
        if (ok)
            ok &= socket.read(ACK_SIZE) == QByteArray(ack);
    }
    return ok;
}

void QtLocalPeer::receiveConnection()
{
    // Several connections may be pending at one signal, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        new PeerMessageReader(socket, MAX_MESSAGE_BYTES, [this](const QString& message) {
            // Looked up when the message is complete, so a taker set after the connection came
            // still applies.
            if (m_taker)
                return m_taker(message);
            emit messageReceived(message);
            return true;
        }, this);
    }
}

} // namespace SharedTools

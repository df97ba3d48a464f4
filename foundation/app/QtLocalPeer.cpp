#include "foundation/app/QtLocalPeer.h"

#include "platform/SecuritySession.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace SharedTools {

namespace {
constexpr int COUNT_WAIT_MS = 30000;
constexpr int PIECE_WAIT_MS = 2000;
constexpr int ACK_WRITE_WAIT_MS = 1000;
constexpr int RETRY_PAUSE_MS = 250;
constexpr int ACK_SIZE = 3;
} // namespace

const char QtLocalPeer::ack[] = "ack";

QString QtLocalPeer::socketNameFor(const QString& appId)
{
    const QByteArray id = appId.toUtf8();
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
    if (folder.isEmpty())
        return; // no private folder: no lock file, so this process counts as a later one
    m_socketPath = folder + QLatin1Char('/') + m_socketName;
    m_lockFile.setFileName(m_socketPath + QStringLiteral("-lockfile"));
    m_lockFile.open(QIODevice::ReadWrite);
}

bool QtLocalPeer::isClient()
{
    if (m_lockFile.isLocked())
        return false;
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false))
        return true;

    bool listening = m_server->listen(m_socketPath);
    if (!listening && m_server->serverError() == QAbstractSocket::AddressInUseError)
        listening = m_server->listen(m_socketPath);
    if (!listening)
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s", qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);
    return false;
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout)
{
    if (!isClient() || m_socketPath.isEmpty())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        if (attempt > 0)
            QThread::msleep(RETRY_PAUSE_MS);
        socket.connectToServer(m_socketPath);
        connected = socket.waitForConnected(timeout / 2);
    }
    if (!connected)
        return false;

    const QByteArray bytes = message.toUtf8();
    QDataStream stream(&socket);
    stream.writeBytes(bytes.constData(), uint(bytes.size()));
    bool ok = socket.waitForBytesWritten(timeout);
    if (ok) {
        ok &= socket.waitForReadyRead(timeout);
        if (ok)
            ok &= socket.read(ACK_SIZE) == QByteArray(ack);
    }
    return ok;
}

void QtLocalPeer::receiveConnection()
{
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket)
        return;

    while (socket->bytesAvailable() < qint64(sizeof(quint32))) {
        if (!socket->waitForReadyRead(COUNT_WAIT_MS))
            break;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32))) {
        delete socket;
        return;
    }

    QDataStream stream(socket);
    quint32 remaining = 0;
    stream >> remaining;
    if (remaining > MAX_MESSAGE_BYTES) {
        qWarning("QtLocalPeer: Message reception failed, announced size %u is too large", remaining);
        delete socket;
        return;
    }
    QByteArray bytes;
    bytes.reserve(int(remaining));
    for (;;) {
        const QByteArray piece = socket->read(remaining);
        bytes += piece;
        remaining -= quint32(piece.size());
        if (remaining == 0 || !socket->waitForReadyRead(PIECE_WAIT_MS))
            break;
    }
    if (socket->error() != QLocalSocket::UnknownSocketError && socket->error() != QLocalSocket::PeerClosedError
        && socket->error() != QLocalSocket::SocketTimeoutError) {
        qWarning("QtLocalPeer: Message reception failed %s", qPrintable(socket->errorString()));
        delete socket;
        return;
    }

    const int end = bytes.indexOf('\0');
    const QString message = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    socket->write(ack, ACK_SIZE);
    socket->waitForBytesWritten(ACK_WRITE_WAIT_MS);
    delete socket;
    emit messageReceived(message);
}

} // namespace SharedTools

/*
 * Stands between a viewer and a VNC server that asks for a password, so the viewer needs none.
 * Each accepted connection gets a state machine that socket signals drive through step() and
 * advance(): it logs in to the server, then greets the viewer with no security, then copies bytes
 * both ways. The server goes first so that its refusal can still be told in the viewer's own
 * handshake. listen() has to succeed before target() names a usable port, and connections from
 * other processes are dropped.
 */
#include "testsupport/hostpeer/ScreenRelay.h"

#include "testsupport/ProcessSockets.h"
#include "testsupport/VncPassword.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace testsupport::hostpeer {

namespace {

const QByteArray VERSION_3_8 = QByteArrayLiteral("RFB 003.008\n");
// The length of an RFB version message: 4 for "RFB ", 7 for "003.008" and 1 for the line end.
constexpr int VERSION_SIZE = 12;
constexpr quint8 SECURITY_NONE = 1;
constexpr quint8 SECURITY_VNC_AUTH = 2;
constexpr quint32 SECURITY_OK = 0;
// A longer refusal reason than this is no VNC server's.
constexpr quint32 MAX_REASON = 4096;
constexpr int HANDSHAKE_MS = 30000;
// A refused viewer closes by itself once it read why; closing first could
// end the data channel before the reason crossed it.
constexpr int REFUSED_LINGER_MS = 10000;
// Bytes read ahead and waiting to be written, per direction: a slow viewer
// slows the server's side down instead of filling the memory.
constexpr qint64 CHUNK = 256 * 1024;
constexpr qint64 HIGH_WATER = 4 * CHUNK;

quint32 u32(const QByteArray& bytes, int at = 0)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

QByteArray u32Bytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// The minor version of an RFB 3.x version message, as the client side
// answers it (3, 7 or 8); 0 for anything else.
int minorOf(const QByteArray& version)
{
    if (version.size() != VERSION_SIZE || !version.startsWith("RFB 003.") || !version.endsWith('\n'))
        return 0;
    bool ok = false;
    const int minor = version.mid(8, 3).toInt(&ok);
    if (!ok)
        return 0;
    // Minor 889 gives 8 and minor 5 gives 3: higher ones are answered as 3.8, and those other than
    // 7 below it as 3.3.
    return minor >= 8 ? 8 : minor == 7 ? 7 : 3;
}

// Whether the other end of `socket`, a connection accepted on loopback, is
// a socket of this process: the kernel's table names its inode, and this
// process holds it.
bool isOwnConnection(const QTcpSocket& socket)
{
    // The table is searched for the far end, which has our ports swapped: if the relay listens on
    // 40000 and the driver connects from 50000, the wanted entry has port 50000 and remote port
    // 40000. The entry with them the other way round is our accepted end and proves nothing.
    const QHash<QByteArray, InetSocket> sockets = inetSockets();
    QByteArray theirs;
    for (auto it = sockets.cbegin(); it != sockets.cend(); ++it) {
        if (it->table == QLatin1String("tcp") && isLoopback(*it) && it->port == socket.peerPort()
            && it->remotePort == socket.localPort())
            theirs = it.key();
    }
    // An inode of 0 stands for a socket no process holds any more, so it cannot show who made the
    // connection.
    return !theirs.isEmpty() && theirs != "0" && socketInodes(::getpid()).contains(theirs);
}

} // namespace

// One viewer's connection: the server's handshake first, then the viewer's,
// then the bytes both ways. Deletes itself once both ends are closed.
class ScreenRelay::Connection : public QObject
{
public:
    Connection(QTcpSocket* viewer, const QHostAddress& address, quint16 port, const QByteArray& password,
               QObject* parent)
        : QObject(parent)
        , m_viewer(viewer)
        , m_password(password)
    {
        m_viewer->setParent(this);
        m_server = new QTcpSocket(this);
        for (QTcpSocket* socket : {m_viewer, m_server}) {
            // A full read buffer makes Qt stop reading, and TCP then slows the sender; without a
            // limit, holding back in pass() would only move the backlog into this buffer.
            socket->setReadBufferSize(CHUNK);
            connect(socket, &QTcpSocket::readyRead, this, &Connection::step);
            // Needed to go on after pass() stopped at HIGH_WATER: the bytes left in the other
            // socket may bring no new readyRead.
            connect(socket, &QTcpSocket::bytesWritten, this, &Connection::step);
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onClosed(socket); });
            connect(socket, &QTcpSocket::stateChanged, this, &Connection::deleteWhenClosed);
        }
        connect(m_server, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            // refuse() acts only until the viewer is greeted; step() then takes up a viewer
            // version that may have arrived already and would bring no further signal.
            if (refuse(QStringLiteral("The demo screen's VNC server cannot be reached: %1")
                           .arg(m_server->errorString())))
                step();
        });
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            if (m_stage != Relaying)
                closeBoth();
        });
        m_deadline.start(HANDSHAKE_MS);
        m_server->connectToHost(address, port);
    }

private:
    // The order counts: refuse() and onClosed() take the stages before ViewerVersion as the
    // server's handshake.
    enum Stage { ServerVersion, ServerTypes, ServerChallenge, ServerResult, ServerReason, ViewerVersion,
                 ViewerChoice, Relaying, Refused, Closing };

    // Moves `size` bytes of `socket` into `taken`; false while fewer are there.
    bool take(QTcpSocket* socket, QByteArray& buffer, int size, QByteArray& taken)
    {
        // What comes beyond size stays in buffer for the next call: a version and three more bytes
        // read together give 12 bytes to taken and keep 3.
        buffer += socket->read(CHUNK);
        if (buffer.size() < size)
            return false;
        taken = buffer.left(size);
        buffer.remove(0, size);
        return true;
    }

    void step()
    {
        // Writing or aborting inside advance() can emit signals that lead back here. The inner
        // call returns and the loop below picks up the new state, so no stage runs in the middle
        // of another.
        if (m_stepping)
            return;
        m_stepping = true;
        while (advance()) {
        }
        m_stepping = false;
    }

    // One step of the handshakes, or the bytes that can pass; false when it
    // waits for more.
    bool advance()
    {
        QByteArray taken;
        switch (m_stage) {
        case ServerVersion:
            if (!take(m_server, m_fromServer, VERSION_SIZE, taken))
                return false;
            m_serverMinor = minorOf(taken);
            if (m_serverMinor == 0)
                return refuse(QStringLiteral("The demo screen's VNC server does not speak RFB 3"));
            // The answer is never above 3.8: a server saying 3.889 is told "RFB 003.008", and the
            // rest of its handshake follows that minor.
            m_server->write(QByteArray("RFB 003.00") + QByteArray::number(m_serverMinor) + '\n');
            m_stage = ServerTypes;
            return true;
        case ServerTypes:
            return readServerTypes();
        case ServerChallenge:
            if (!take(m_server, m_fromServer, vnc::CHALLENGE_SIZE, taken))
                return false;
            m_server->write(vnc::challengeResponse(m_password, taken));
            m_stage = ServerResult;
            return true;
        case ServerResult:
            if (!take(m_server, m_fromServer, 4, taken))
                return false;
            if (u32(taken) == SECURITY_OK) {
                m_viewer->write(VERSION_3_8);
                m_stage = ViewerVersion;
                return true;
            }
            // A 3.8 server sends a reason after a failed result; the older versions send none, so
            // waiting for one would be in vain.
            if (m_serverMinor == 8) {
                m_stage = ServerReason;
                return true;
            }
            return refuse(QStringLiteral("The demo screen's VNC server refused the host program's password"));
        case ServerReason:
            return readServerRefusal(QStringLiteral("The demo screen's VNC server refused the host program: "));
        case ViewerVersion:
            return answerViewerVersion();
        case ViewerChoice:
            if (!take(m_viewer, m_fromViewer, 1, taken))
                return false;
            if (quint8(taken.at(0)) != SECURITY_NONE) {
                closeBoth();
                return false;
            }
            // With no security, 3.8 still expects a result word, while 3.7 goes straight on and
            // would take it for session data.
            if (m_viewerMinor == 8)
                m_viewer->write(u32Bytes(SECURITY_OK));
            startRelaying();
            return true;
        case Relaying: {
            // Both calls run in each round; joined directly by ||, the viewer's bytes would wait
            // while the server's keep moving.
            const bool down = pass(m_server, m_viewer);
            const bool up = pass(m_viewer, m_server);
            return down || up;
        }
        case Refused:
            m_viewer->readAll();
            return false;
        case Closing:
            return false;
        }
        return false;
    }

    bool readServerTypes()
    {
        QByteArray taken;
        if (m_serverMinor == 3) {
            // 3.3: the server decides, in a 32-bit word.
            if (!take(m_server, m_fromServer, 4, taken))
                return false;
            const quint32 type = u32(taken);
            if (type == 0) {
                m_stage = ServerReason;
                return true;
            }
            if (type != SECURITY_VNC_AUTH)
                return refuse(QStringLiteral("The demo screen's VNC server does not ask for its password"));
            m_stage = ServerChallenge;
            return true;
        }
        m_fromServer += m_server->read(CHUNK);
        if (m_fromServer.isEmpty())
            return false;
        const int count = quint8(m_fromServer.at(0));
        if (count == 0) {
            m_fromServer.remove(0, 1);
            m_stage = ServerReason;
            return true;
        }
        // Nothing is removed until the list is whole. The bytes 2, 1, 2 are a count and two types,
        // 3 in all, and contain type 2; with only 2, 1 there the method waits and reads the count
        // again next time.
        if (m_fromServer.size() < 1 + count)
            return false;
        const bool asksPassword = m_fromServer.mid(1, count).contains(char(SECURITY_VNC_AUTH));
        m_fromServer.remove(0, 1 + count);
        if (!asksPassword)
            return refuse(QStringLiteral("The demo screen's VNC server does not ask for its password"));
        m_server->write(QByteArray(1, char(SECURITY_VNC_AUTH)));
        m_stage = ServerChallenge;
        return true;
    }

    bool readServerRefusal(const QString& what)
    {
        m_fromServer += m_server->read(CHUNK);
        if (m_fromServer.size() < 4)
            return false;
        const quint32 length = u32(m_fromServer);
        // Tested before 4 + length is formed, so the sum cannot wrap around, and a huge length is
        // not waited for.
        if (length > MAX_REASON)
            return refuse(what + QStringLiteral("(a reason too long to read)"));
        if (quint32(m_fromServer.size()) < 4 + length)
            return false;
        return refuse(what + QString::fromUtf8(m_fromServer.mid(4, int(length))));
    }

    bool answerViewerVersion()
    {
        QByteArray taken;
        if (!take(m_viewer, m_fromViewer, VERSION_SIZE, taken))
            return false;
        m_viewerMinor = minorOf(taken);
        if (m_viewerMinor == 0) {
            closeBoth();
            return false;
        }
        if (!m_refusal.isEmpty()) {
            // Both forms offer no security type and then give the reason: 3.3 as a 32-bit zero,
            // later ones as an empty list. A reason of 5 bytes makes 4 + 4 + 5 = 13 bytes for 3.3
            // and 1 + 4 + 5 = 10 otherwise.
            const QByteArray reason = m_refusal.toUtf8();
            m_viewer->write((m_viewerMinor == 3 ? u32Bytes(0) : QByteArray(1, '\0')) + u32Bytes(quint32(reason.size()))
                            + reason);
            m_stage = Refused;
            m_deadline.start(REFUSED_LINGER_MS);
            return false;
        }
        if (m_viewerMinor == 3) {
            m_viewer->write(u32Bytes(SECURITY_NONE));
            startRelaying();
            return true;
        }
        m_viewer->write(QByteArray(1, '\1') + char(SECURITY_NONE));
        m_stage = ViewerChoice;
        return true;
    }

    // The server's side is off: the viewer hears why once it said its version.
    bool refuse(const QString& why)
    {
        if (m_stage >= ViewerVersion)
            return false;
        qWarning("Screen: %s", qPrintable(why));
        m_refusal = why;
        m_fromServer.clear();
        m_viewer->write(VERSION_3_8);
        m_stage = ViewerVersion;
        // Last, because abort() can emit disconnected at once, and onClosed() must already find
        // ViewerVersion and a refusal; in an earlier stage it would refuse a second time.
        m_server->abort();
        return true;
    }

    void startRelaying()
    {
        m_stage = Relaying;
        // The handshake may have read further than its own messages, for instance when a viewer
        // sends its next message along with its choice. Those bytes go out before pass() moves
        // newer ones.
        m_viewer->write(m_fromServer);
        m_server->write(m_fromViewer);
        m_fromServer.clear();
        m_fromViewer.clear();
    }

    // What `from` brought, to `to`, while `to` keeps up; true when bytes moved.
    static bool pass(QTcpSocket* from, QTcpSocket* to)
    {
        bool moved = false;
        while (from->bytesAvailable() > 0 && to->bytesToWrite() < HIGH_WATER) {
            to->write(from->read(CHUNK));
            moved = true;
        }
        return moved;
    }

    void onClosed(QTcpSocket* socket)
    {
        if (m_stage == Relaying) {
            // What was read still goes on before the other end is closed.
            QTcpSocket* other = socket == m_server ? m_viewer : m_server;
            // HIGH_WATER is left aside: the closed socket brings no more data signals to continue
            // on, so what it still holds goes over now.
            while (socket->bytesAvailable() > 0)
                other->write(socket->read(CHUNK));
        } else if (socket == m_server && m_stage < ViewerVersion) {
            // The viewer stays connected to hear the reason, and step() follows because its
            // version may already be here.
            refuse(QStringLiteral("The demo screen's VNC server closed the connection"));
            step();
            return;
        } else if (socket == m_server && m_stage == ViewerVersion) {
            // Authenticated, and gone before the viewer was answered.
            if (m_refusal.isEmpty())
                m_refusal = QStringLiteral("The demo screen's VNC server closed the connection");
            return;
        }
        // Reached when the viewer leaves in any stage, or the server during relaying or the
        // viewer's choice.
        closeBoth();
    }

    void closeBoth()
    {
        m_stage = Closing;
        for (QTcpSocket* socket : {m_viewer, m_server}) {
            // Bytes still to be written are sent before this closes the socket; abort() would drop
            // them.
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->disconnectFromHost();
        }
        deleteWhenClosed();
    }

    void deleteWhenClosed()
    {
        // Deletion is put off because this runs inside signals of the child sockets, and step()
        // may still be on the stack.
        if (m_stage == Closing && m_viewer->state() == QAbstractSocket::UnconnectedState
            && m_server->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    QTcpSocket* m_viewer;
    QTcpSocket* m_server;
    QTimer m_deadline;
    QByteArray m_password;
    QByteArray m_fromServer;
    QByteArray m_fromViewer;
    QString m_refusal;
    Stage m_stage = ServerVersion;
    int m_serverMinor = 0;
    int m_viewerMinor = 0;
    bool m_stepping = false;
};

// Splits at the last colon, so "::1:5900" gives ::1 and 5900. The text is taken as valid;
// HostPeerScreen::start() checks it with isTarget() beforehand.
ScreenRelay::ScreenRelay(const QString& server, const QByteArray& password, QObject* parent)
    : QObject(parent)
    , m_serverAddress(server.left(server.lastIndexOf(QLatin1Char(':'))))
    , m_serverPort(quint16(server.mid(server.lastIndexOf(QLatin1Char(':')) + 1).toUInt()))
    , m_password(password)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &ScreenRelay::onNewConnection);
}

// The connections are children of the relay, so those still open are deleted with it.
ScreenRelay::~ScreenRelay() = default;

bool ScreenRelay::listen(QString& error)
{
    // Port 0 lets the system pick a free one, which target() then reports.
    if (m_listener.listen(QHostAddress::LocalHost, 0))
        return true;
    error = QStringLiteral("Screen: cannot listen on loopback: %1").arg(m_listener.errorString());
    return false;
}

QString ScreenRelay::target() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_listener.serverPort());
}

void ScreenRelay::onNewConnection()
{
    // One signal can stand for several waiting connections, so the loop takes them until none is
    // left.
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        if (!isOwnConnection(*socket)) {
            qWarning("Screen: a connection from another process to the screen's relay was closed");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new Connection(socket, m_serverAddress, m_serverPort, m_password, this);
    }
}

} // namespace testsupport::hostpeer

/*
 * Accepts a viewer on a local socket and splits its byte stream into NUL-terminated messages.
 * Incoming data goes from the socket through a buffer into a growing list, which the wait methods
 * search by prefix. They poll while running the event loop, since the socket's signals are
 * delivered there.
 */
#include "testsupport/FakeConsole.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTest>

namespace testsupport {

FakeConsole::FakeConsole()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] { onNewConnection(); });
}

FakeConsole::~FakeConsole()
{
    if (m_socket)
        m_socket->abort();
    m_server.close();
}

bool FakeConsole::listen(const QString& name)
{
    // On Unix a crashed run can leave its socket file behind, and listening on that name would
    // then fail.
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

void FakeConsole::onNewConnection()
{
    QLocalSocket* socket = m_server.nextPendingConnection();
    if (!socket)
        return;
    // The first viewer keeps its place even after it disconnects, because its socket object stays.
    if (m_socket) {
        // One viewer at a time, like the console's job.
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_socket = socket;
    QObject::connect(socket, &QLocalSocket::readyRead, [this] { onReadyRead(); });
    // Bytes may have arrived before readyRead was connected, and no signal would announce them
    // again.
    onReadyRead();
}

void FakeConsole::onReadyRead()
{
    if (!m_socket)
        return;
    m_buffer += m_socket->readAll();
    int end = 0;
    // Only whole messages are decoded, so a character split between two reads survives. "ab\0c"
    // yields "ab" and leaves "c" for the next read.
    while ((end = m_buffer.indexOf('\0')) >= 0) {
        m_messages << QString::fromUtf8(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
    }
}

bool FakeConsole::waitForConnection(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_socket && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_socket != nullptr;
}

bool FakeConsole::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

int FakeConsole::findFrom(const QString& prefix, int from) const
{
    for (int i = from; i < m_messages.size(); ++i) {
        if (m_messages.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

QString FakeConsole::waitForMessage(const QString& prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    int index = -1;
    while ((index = findFrom(prefix, m_handedOut)) < 0 && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    if (index < 0)
        return QString();
    // Moves past the match and everything before it: after A, B, C, waiting for B leaves only C to
    // find. A time-out moves nothing.
    m_handedOut = index + 1;
    return m_messages.at(index);
}

bool FakeConsole::staysWithout(const QString& prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (findFrom(prefix, m_handedOut) >= 0)
            return false;
        QTest::qWait(10);
    }
    // Catches a message that came in during the last wait.
    return findFrom(prefix, m_handedOut) < 0;
}

void FakeConsole::send(const QString& message)
{
    QByteArray bytes = message.toUtf8();
    bytes.append('\0');
    sendRaw(bytes);
}

void FakeConsole::sendRaw(const QByteArray& bytes)
{
    if (!m_socket)
        return;
    m_socket->write(bytes);
    m_socket->flush();
}

void FakeConsole::disconnectViewer()
{
    if (m_socket)
        m_socket->disconnectFromServer();
}

} // namespace testsupport

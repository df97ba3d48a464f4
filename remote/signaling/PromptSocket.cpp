#include "remote/signaling/PromptSocket.h"

#include <QAbstractSocket>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace remote::signaling {

namespace {

// The name of the socket's child that holds the connection arming it after
// each read: a socket that has one is armed already.
const QString ARMED = QStringLiteral("remote-signaling-quick-ack");

// Acknowledges what has come in at once, and what comes next too, until
// the kernel goes back to delaying by itself.
void acknowledgeAtOnce(QAbstractSocket* socket)
{
#ifdef TCP_QUICKACK
    const qintptr descriptor = socket->socketDescriptor();
    const int on = 1;
    if (descriptor >= 0)
        ::setsockopt(int(descriptor), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    Q_UNUSED(socket)
#endif
}

} // namespace

void keepPrompt(QAbstractSocket* socket)
{
    if (!socket)
        return;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!socket->findChild<QObject*>(ARMED, Qt::FindDirectChildrenOnly)) {
        auto* armed = new QObject(socket);
        armed->setObjectName(ARMED);
        QObject::connect(socket, &QIODevice::readyRead, armed, [socket] { acknowledgeAtOnce(socket); });
    }
    acknowledgeAtOnce(socket);
}

} // namespace remote::signaling

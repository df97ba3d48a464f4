/*
 * Turns message stanzas in the client namespace into sigQadMessage signals and sends QadMessages
 * the other way. A message that does not parse as a QadMessage is declined, so other extensions of
 * the client can still take it.
 */
#include "signalling/extensions/QadMessageExtention.h"

#include <QDomElement>
#include <QXmppClient.h>

namespace {
// The client namespace of XMPP stanzas (RFC 6120).
const QString kClientNamespace = QStringLiteral("jabber:client");
} // namespace

QadMessageExtention::QadMessageExtention()
{
    // Queued connections can carry a QadMessage only once its type is registered.
    qRegisterMetaType<QadMessage>("QadMessage");
}

void QadMessageExtention::sendQadMessage(const QadMessage& message)
{
    if (client() && client()->isConnected())
        client()->sendPacket(message);
}

bool QadMessageExtention::handleStanza(const QDomElement& element)
{
    if (element.namespaceURI() != kClientNamespace || element.tagName() != QLatin1String("message"))
        return false;
    QadMessage message;
    message.parse(element);
    if (!message.isQadMessage())
        return false;
    emit sigQadMessage(message);
    return true;
}

/*
 * Carries remote-session IQs between an XMPP client and the objects that consume them, and matches
 * replies to requests. A Get or Set that is sent waits in m_pending under its id until an accepted
 * reply or its deadline removes it. Incoming stanzas are either requests, which are passed on as
 * they come, or replies, which must match a pending id and come from the entity asked. Failures
 * found locally, a missing connection or a time-out, leave through the same incomingReply signal
 * as real replies, so a receiver has one path to handle.
 */
#include "remote/signaling/XmppRemotingExtension.h"

#include "remote/proto/ProtocolNames.h"
#include "remote/signaling/AnswerAddressee.h"
#include "remote/signaling/PromptSocket.h"
#include "remote/signaling/StanzaErrorCondition.h"

#include <QDomElement>
#include <QSslSocket>
#include <QXmppClient.h>
#include <QXmppOutgoingClient.h>
#include <QtDebug>

namespace remote::signaling {

using proto::RemoteMessage;

namespace {
// An IQ may have no message, for instance when its body did not parse.
const char* actionOf(const IqRequest& iq)
{
    return RemoteMessage::actionTypeName(iq.message ? iq.message->action : RemoteMessage::NONE_ACTION);
}

// Bodies carry relay tokens, paths and command output: the log names only
// the action and the size of the element's text.
int bodySize(const QDomElement& stanza)
{
    return stanza.firstChildElement(proto::REMOTE_TAG).text().size();
}
} // namespace

// The deadlines hold weak pointers, so a request already answered is not kept alive until its time
// runs out.
XmppRemotingExtension::XmppRemotingExtension()
    : m_deadlines(this, Qt::PreciseTimer,
                  [this](const std::pair<QString, IqRequest::_wptr>& due) { onTimeout(due.first, due.second); })
{
    // Queued connections, as registerSignaller makes them, can only carry the pointer type once it
    // is registered.
    qRegisterMetaType<IqRequest::_ptr>("remote::signaling::IqRequest::_ptr");
}

XmppRemotingExtension::~XmppRemotingExtension() = default;

void XmppRemotingExtension::setClient(QXmppClient* client)
{
    QXmppClientExtension::setClient(client);
    // Runs on every connect, since a reconnect may bring a new socket.
    if (client)
        connect(client, &QXmppClient::connected, this, &XmppRemotingExtension::keepSocketPrompt);
}

void XmppRemotingExtension::keepSocketPrompt()
{
    if (auto* stream = client()->findChild<QXmppOutgoingClient*>())
        keepPrompt(stream->socket());
}

// Returning true claims the stanza; false leaves it to the client's other handlers.
bool XmppRemotingExtension::handleStanza(const QDomElement& stanza)
{
    const QString id = stanza.attribute(QStringLiteral("id"));
    const QString type = stanza.attribute(QStringLiteral("type"));
    if (!RemoteMessage::isRemoteMessage(stanza)) {
        // A resource that does not speak the protocol refuses our request
        // with a bare error; it is the request's answer all the same.
        if (!isBareErrorToOurRequest(stanza, id, type))
            return false;
        handleReply(stanza, id);
        return true;
    }
    if (type == QLatin1String("result") || type == QLatin1String("error")) {
        handleReply(stanza, id);
        return true;
    }
    // Anything that is neither a result nor an error is taken as a request.
    auto request = std::make_shared<IqRequest>();
    request->parse(stanza);
    qDebug("Remote request %s %s received, %d characters", qPrintable(id), actionOf(*request), bodySize(stanza));
    emit incomingRequest(request);
    return true;
}

void XmppRemotingExtension::handleReply(const QDomElement& stanza, const QString& id)
{
    const auto pending = m_pending.constFind(id);
    // Covers a reply that comes after its time-out and a second reply to the same id: the first
    // outcome stands.
    if (pending == m_pending.cend()) {
        qDebug("Remote reply %s is not awaited; dropped", qPrintable(id));
        return;
    }
    const IqRequest::_ptr request = pending.value();
    const QString from = stanza.attribute(QStringLiteral("from"));
    // The request stays pending here, so the true answer or the deadline can still settle it.
    if (!isAnswerFromAddressee(*request, from)) {
        qWarning("Remote reply %s comes from another entity than the request went to; dropped", qPrintable(id));
        return;
    }
    auto reply = std::make_shared<IqReply>();
    reply->parse(stanza);
    // Gives the reply the request's session, action and callback. It comes before the log lines so
    // that they can name the action even for a bare error.
    reply->copyMessageContext(request->message.get());
    // Removed before the signal, so the request is already settled when receivers run.
    m_pending.remove(id);
    if (reply->type() == QXmppIq::Error)
        qInfo("Remote request %s %s refused: %s", qPrintable(id), actionOf(*reply), qPrintable(loggedErrorCondition(stanza)));
    else
        qDebug("Remote reply %s %s received, %d characters", qPrintable(id), actionOf(*reply), bodySize(stanza));
    emit incomingReply(reply);
}

// Checks the id and the sender before the stanza is claimed; handleReply would only drop a foreign
// error, and handleStanza would still hide it from other handlers.
bool XmppRemotingExtension::isBareErrorToOurRequest(const QDomElement& stanza, const QString& id, const QString& type)
{
    if (stanza.tagName() != QLatin1String("iq") || type != QLatin1String("error"))
        return false;
    const auto pending = m_pending.constFind(id);
    return pending != m_pending.cend() && isAnswerFromAddressee(*pending.value(), stanza.attribute(QStringLiteral("from")));
}

bool XmppRemotingExtension::isAnswerFromAddressee(const IqRequest& request, const QString& from)
{
    const QString ownBare = client() ? client()->configuration().jidBare() : QString();
    return signaling::isAnswerFromAddressee(request.to(), from, ownBare);
}

void XmppRemotingExtension::sendRequest(IqRequest::_ptr request)
{
    if (!request)
        return;
    // The sender gets a local failure instead of silence, and nothing is left pending.
    if (!client() || !client()->isConnected()) {
        qDebug("Remote %s %s not sent: not connected", qPrintable(request->id()), actionOf(*request));
        sendReply(request, XmppIqRequest::REQUEST_DISCONNECTED);
        return;
    }
    // Only these two types expect an answer; results and errors are sent without being tracked.
    if (request->type() == QXmppIq::Get || request->type() == QXmppIq::Set) {
        const QString id = request->id();
        // An id that is still pending keeps its first entry and deadline, though the packet is
        // sent again.
        if (!m_pending.contains(id)) {
            m_pending.insert(id, request);
            // With a time-out of 0 no deadline is set, and only an accepted reply removes the
            // entry.
            if (request->timeout != 0)
                m_deadlines.add(request->timeout, {id, request});
        }
    }
    qDebug("Remote %s %s sent", qPrintable(request->id()), actionOf(*request));
    client()->sendPacket(*request);
}

void XmppRemotingExtension::onTimeout(const QString& id, const IqRequest::_wptr& request)
{
    const auto pending = m_pending.find(id);
    // The entry may be gone (answered) or belong to a later request of that id.
    if (pending == m_pending.end() || pending.value() != request.lock())
        return;
    // Copied before the erase, because the map may hold the last reference to the request.
    const IqRequest::_ptr expired = pending.value();
    m_pending.erase(pending);
    qDebug("Remote request %s %s timed out", qPrintable(id), actionOf(*expired));
    sendReply(expired, XmppIqRequest::REQUEST_EXPIRED);
}

// Sends nothing over the network: the reply is made here and handed to the local receivers, with
// type Result and the error's condition.
void XmppRemotingExtension::sendReply(const IqRequest::_ptr& request, XmppIqRequest::RequestError error)
{
    auto reply = std::make_shared<IqReply>(*request, error);
    reply->copyMessageContext(request->message.get());
    emit incomingReply(reply);
}

void XmppRemotingExtension::onOutgoingRequest(IqRequest::_ptr request)
{
    sendRequest(std::move(request));
}

} // namespace remote::signaling

/*
 * Translates between local request outcomes and XMPP stanza errors, and carries a remote message
 * as the content of an IQ. One table serves both directions. A failure made locally is an IqReply
 * of type Result with an error condition set, whereas a peer's refusal comes as an IQ of type
 * Error; the predicates rely on that difference, so the type and the condition have to be read
 * together.
 */
#include "remote/signaling/XmppIqRequest.h"

#include "remote/base/KeyValue.h"

#include <QDomElement>

namespace remote::signaling {

namespace {
using Condition = QXmppStanza::Error::Condition;

QXmppStanza::Error cancelWith(Condition condition)
{
    return QXmppStanza::Error(QXmppStanza::Error::Cancel, condition);
}

// Searched in value order; entry 0 is the empty error of a success.
const base::KeyValuePair<XmppIqRequest::RequestError, QXmppStanza::Error> XmmpRequestErrors[] = {
    {XmppIqRequest::REQUEST_OK, QXmppStanza::Error()},
    {XmppIqRequest::REQUEST_EXPIRED, cancelWith(QXmppStanza::Error::RemoteServerTimeout)},
    {XmppIqRequest::REQUEST_DISCONNECTED, cancelWith(QXmppStanza::Error::RemoteServerNotFound)},
    {XmppIqRequest::REQUEST_BAD, cancelWith(QXmppStanza::Error::BadRequest)},
    {XmppIqRequest::REQUEST_WRONG_PEER, cancelWith(QXmppStanza::Error::JidMalformed)},
    {XmppIqRequest::REQUEST_UNEXPECTED, cancelWith(QXmppStanza::Error::UnexpectedRequest)},
    {XmppIqRequest::REQUEST_NOT_SUPPORTED, cancelWith(QXmppStanza::Error::FeatureNotImplemented)},
};
} // namespace

XmppIqRequest::XmppIqRequest()
    : QXmppIq(QXmppIq::Get)
{
}

QXmppStanza::Error XmppIqRequest::RequestToXmppError(RequestError error)
{
    QXmppStanza::Error stanzaError;
    base::keyToValue(error, XmmpRequestErrors, stanzaError);
    return stanzaError;
}

XmppIqRequest::RequestError XmppIqRequest::XmppToRequestError(const QXmppStanza::Error& error)
{
    // Only the condition is compared, not the error's type or text, so a peer's
    // remote-server-timeout also gives REQUEST_EXPIRED.
    for (const auto& known : XmmpRequestErrors) {
        if (known.value.condition() == error.condition())
            return known.key;
    }
    return REQUEST_OK;
}

bool XmppIqRequest::hasErrorCondition() const
{
    // The value -1 marks an error whose condition was never set; the cast allows comparing it as a
    // number.
    return static_cast<int>(error().condition()) != -1;
}

bool XmppIqRequest::isRequestError() const
{
    return type() != QXmppIq::Error && hasErrorCondition();
}

bool XmppIqRequest::isRequestExpired() const
{
    return isRequestError() && error().condition() == QXmppStanza::Error::RemoteServerTimeout;
}

bool XmppIqRequest::isRequestUnexpected() const
{
    return isRequestError() && error().condition() == QXmppStanza::Error::UnexpectedRequest;
}

bool XmppIqRequest::isConnectionError() const
{
    const auto condition = error().condition();
    // An error IQ counts whatever its condition. Of the local failures only two do:
    // REQUEST_EXPIRED gives true, REQUEST_BAD gives false.
    return type() == QXmppIq::Error
        || (isRequestError()
            && (condition == QXmppStanza::Error::RemoteServerTimeout || condition == QXmppStanza::Error::RemoteServerNotFound));
}

void IqRequest::parseElementFromChild(const QDomElement& element)
{
    // Parsed into a temporary first: `message` is replaced only on success, so after a failed
    // parse a fresh request still has a null message, which users of it must expect.
    auto read = std::make_unique<proto::RemoteMessage>(proto::VERSION_NONE, QString(), proto::RemoteMessage::NONE_ACTION);
    if (read->parseXml(element))
        message = std::move(read);
}

void IqRequest::toXmlElementFromChild(QXmlStreamWriter* writer) const
{
    if (message)
        message->toXml(writer);
}

void IqRequest::copyMessageContext(const proto::RemoteMessage* source)
{
    if (!source)
        return;
    // A bare error or a locally made reply has no message yet, so an empty one is made to hold the
    // context.
    if (!message)
        message = std::make_unique<proto::RemoteMessage>(proto::VERSION_NONE, QString(), proto::RemoteMessage::NONE_ACTION);
    // The session and action of the source win over whatever the reply itself carried.
    message->sid = source->sid;
    message->action = source->action;
    if (source->data && source->data->replyCallback) {
        // A reply without a data body of its own (a local failure, a refusal)
        // stands for the query, so that its error reply can name the command.
        if (!message->data)
            message->data = std::make_shared<proto::MessageData>(*source->data);
        // Needed for a reply that arrived with a body of its own; a body copied just above already
        // has the callback.
        message->data->replyCallback = source->data->replyCallback;
    }
}

IqReply::IqReply()
{
    // The base constructor makes every request a Get, so a reply has to change its type.
    setType(QXmppIq::Result);
}

IqReply::IqReply(const IqRequest& request, XmppIqRequest::RequestError error)
    : IqReply()
{
    // Addresses are swapped and the id kept, so the reply looks as if the request's addressee had
    // sent it. The type stays Result even with an error set, which is how isRequestError
    // recognises it.
    setTo(request.from());
    setFrom(request.to());
    setId(request.id());
    setError(RequestToXmppError(error));
}

} // namespace remote::signaling

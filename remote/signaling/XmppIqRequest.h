#pragma once

#include "remote/base/DeclarePtr.h"
#include "remote/proto/RemoteMessage.h"

#include <QMetaType>
#include <QXmppIq.h>

#include <memory>

namespace remote::signaling {

// An IQ of the remote-session protocol with its time-out.
class XmppIqRequest : public QXmppIq
{
public:
    // The outcome of a request as seen locally; each stands for one stanza error.
    enum RequestError : int {
        REQUEST_OK = 0,
        REQUEST_EXPIRED = 1,
        REQUEST_DISCONNECTED = 2,
        REQUEST_BAD = 3,
        REQUEST_WRONG_PEER = 4,
        REQUEST_UNEXPECTED = 5,
        REQUEST_NOT_SUPPORTED = 6,
    };

    static constexpr int kDefaultTimeoutMs = 30000;

    XmppIqRequest();

    // The stanza error of a value, of type cancel; an empty error for REQUEST_OK
    // or a value not in the table.
    static QXmppStanza::Error RequestToXmppError(RequestError error);
    // The first value whose condition matches; REQUEST_OK when none does.
    static RequestError XmppToRequestError(const QXmppStanza::Error& error);

    // How an answer turned out, by its IQ type and stanza error condition.
    bool hasErrorCondition() const;
    // A result that carries a condition: a local failure or a refusal.
    bool isRequestError() const;
    bool isRequestExpired() const;
    bool isRequestUnexpected() const;
    // An error IQ, or a local failure of time-out or no connection.
    bool isConnectionError() const;

    // Milliseconds to wait for the reply; 0 waits forever.
    int timeout = kDefaultTimeoutMs;
};

// A request that carries one remote message.
class IqRequest : public XmppIqRequest, public common::DeclarePtr<IqRequest>
{
public:
    IqRequest() = default;
    IqRequest(const IqRequest&) = delete;
    IqRequest& operator=(const IqRequest&) = delete;

    // Makes this reply name the session and action of `source`, and carry the
    // reply callback of its data body.
    void copyMessageContext(const proto::RemoteMessage* source);

    std::unique_ptr<proto::RemoteMessage> message;

protected:
    void parseElementFromChild(const QDomElement& element) override;
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override;
};

// A reply, received or made locally.
class IqReply : public IqRequest
{
public:
    IqReply();
    IqReply(const IqRequest& request, XmppIqRequest::RequestError error);
};

} // namespace remote::signaling

Q_DECLARE_METATYPE(remote::signaling::IqRequest::_ptr)

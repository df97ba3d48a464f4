#pragma once

#include "foundation/common/ExpiryQueue.h"
#include "remote/signaling/XmppIqRequest.h"

#include <QMap>
#include <QXmppClientExtension.h>

#include <utility>

namespace remote::signaling {

// Takes the remote IQs off one XMPP client, pairs replies with the requests
// this side sent, and answers a request locally when it cannot be sent or its
// reply does not come in time. Lives on the thread of its client, whose
// socket it sets to send each stanza at once: a reply followed by the next
// request must not wait for the server to acknowledge the first (Nagle).
class XmppRemotingExtension : public QXmppClientExtension
{
    Q_OBJECT

public:
    XmppRemotingExtension();
    ~XmppRemotingExtension() override;

    bool handleStanza(const QDomElement& stanza) override;
    void setClient(QXmppClient* client) override;

    // Sends a request (paired and timed) or a reply.
    void sendRequest(IqRequest::_ptr request);
    // Answers one of this side's own requests locally.
    void sendReply(const IqRequest::_ptr& request, XmppIqRequest::RequestError error);

signals:
    void incomingRequest(remote::signaling::IqRequest::_ptr request);
    void incomingReply(remote::signaling::IqRequest::_ptr reply);

public slots:
    void onOutgoingRequest(remote::signaling::IqRequest::_ptr request);

private:
    void handleReply(const QDomElement& stanza, const QString& id);
    // An error IQ without a remote element that answers one of our pending
    // requests from where it went.
    bool isBareErrorToOurRequest(const QDomElement& stanza, const QString& id, const QString& type);
    void onTimeout(const QString& id, const IqRequest::_wptr& request);
    bool isAnswerFromAddressee(const IqRequest& request, const QString& from);
    void keepSocketPrompt();

    QMap<QString, IqRequest::_ptr> m_pending;
    // The deadlines of the pending requests, behind one timer.
    common::ExpiryQueue<std::pair<QString, IqRequest::_wptr>> m_deadlines;
};

} // namespace remote::signaling

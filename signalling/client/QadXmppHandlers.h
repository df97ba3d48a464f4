#pragma once

class QadCommandIq;
class QadXmppClientBase;

namespace QadXmpp {

// Takes the signalling commands it knows; every registered handler is offered
// every command in turn until one takes it. The owner deletes it through its
// concrete type.
class ICommandHandler
{
public:
    virtual bool handleCommand(const QadCommandIq& iq) = 0;
    // Once, at registration.
    virtual void connectCommandHandler(QadXmppClientBase* client) = 0;
    // Once, when the client is destroyed.
    virtual void disconnectCommandHandler() = 0;

protected:
    ~ICommandHandler() = default;
};

// The same for answers to commands.
class ICommandResponseHandler
{
public:
    virtual bool handleResponse(const QadCommandIq& iq) = 0;
    virtual void connectResponseHandler(QadXmppClientBase* client) = 0;
    virtual void disconnectResponseHandler() = 0;

protected:
    ~ICommandResponseHandler() = default;
};

} // namespace QadXmpp

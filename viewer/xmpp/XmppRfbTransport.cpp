/*
 * Adapts XmppClient to the RfbTransport interface: calls go down to the owned client, and its
 * signals are passed up unchanged except for the failure text. No other state is kept here, so
 * XmppClient's order of calls applies.
 */
#include "viewer/xmpp/XmppRfbTransport.h"

#include "viewer/xmpp/XmppClient.h"

// Takes over the given client; null makes a new one with default channel options.
XmppRfbTransport::XmppRfbTransport(XmppClient* client) : mClient(client ? client : new XmppClient)
{
    XmppClient* c = mClient.get();
    connect(c, &XmppClient::xmppConnected, this, &RfbTransport::xmppConnected);
    connect(c, &XmppClient::xmppConnectionFailed, this, [this](const QString& text) {
        // The general text becomes an empty string, so a receiver can tell a plain failure from a
        // sign-in guard's reason, which passes unchanged.
        emit xmppConnectionFailed(text == XmppClient::NotConnectedText ? QString() : text);
    });
    connect(c, &XmppClient::peerCheckSuccess, this, &RfbTransport::peerCheckSuccess);
    connect(c, &XmppClient::channelConnected, this, &RfbTransport::channelConnected);
    connect(c, &XmppClient::channelDisconnected, this, &RfbTransport::channelDisconnected);
    connect(c, &XmppClient::channelPayloadReceivedRfbData, this, &RfbTransport::channelPayloadReceivedRfbData);
    connect(c, &XmppClient::statsNotify, this, &RfbTransport::statsNotify);
    connect(c, &XmppClient::webRtcError, this, &RfbTransport::webRtcError);
    connect(c, &XmppClient::closeAll, this, &RfbTransport::closeAll);
}

// Defined here because the unique_ptr needs the complete XmppClient to delete it, and the header
// only declares that class.
XmppRfbTransport::~XmppRfbTransport() = default;

FenViewer::RfbTransportFactory XmppRfbTransport::factory(const ChannelOptions& options)
{
    // The options are captured by copy, so the factory can outlive the caller's object. Each call
    // makes a new transport with its own client.
    return [options]() -> FenViewer::RfbTransport* { return new XmppRfbTransport(new XmppClient(options)); };
}

bool XmppRfbTransport::isConnected() const
{
    return mClient->isConnected();
}

void XmppRfbTransport::disconnectFromServer()
{
    mClient->disconnectFromServer();
}

void XmppRfbTransport::setTurnCredential(const QString& credential)
{
    mClient->setTurnCredential(credential);
}

bool XmppRfbTransport::connectToServer(const ServerInfo& info)
{
    return mClient->connectToServer(info);
}

void XmppRfbTransport::startVerification(const QString& jid)
{
    mClient->startVerification(jid);
}

bool XmppRfbTransport::isChannelConnected() const
{
    return mClient->isChannelConnected();
}

void XmppRfbTransport::startChannelConnection(const QString& jid)
{
    // Also makes this JID the stored peer that getStats, sendChannelPayload and
    // stopChannelConnection use afterwards.
    mClient->startChannelConnection(jid);
}

void XmppRfbTransport::getStats()
{
    mClient->getStats();
}

void XmppRfbTransport::startClientOnPeer(const QHostAddress& address, quint16 port)
{
    mClient->startClientOnPeer(address, port);
}

void XmppRfbTransport::sendChannelPayload(const QByteArray& bytes, DataSourceType type)
{
    mClient->sendChannelPayload(bytes, type);
}

void XmppRfbTransport::stopChannelConnection()
{
    mClient->stopChannelConnection();
}

void XmppRfbTransport::slotVeskUserNameChanged(const QString& userName)
{
    mClient->slotVeskUserNameChanged(userName);
}

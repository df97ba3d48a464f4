#pragma once

#include "viewer/common/ChannelTypes.h"
#include "viewer/common/ServerInfo.h"
#include "viewer/common/WebRtcTypes.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

namespace FenViewer {

// The RFB client's road to the device: XMPP sign-in, peer check, data channel.
// Lives on the RFB handler's thread; its signals are connected there.
class RfbTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~RfbTransport() override = default;

    virtual bool isConnected() const = 0;
    virtual void disconnectFromServer() = 0;
    virtual void setTurnCredential(const QString& credential) = 0;
    virtual bool connectToServer(const ServerInfo& info) = 0;
    virtual void startVerification(const QString& jid) = 0;
    virtual bool isChannelConnected() const = 0;
    virtual void startChannelConnection(const QString& jid) = 0;
    virtual void getStats() = 0;
    virtual void startClientOnPeer(const QHostAddress& address, quint16 port) = 0;
    virtual void sendChannelPayload(const QByteArray& bytes, DataSourceType type) = 0;
    virtual void stopChannelConnection() = 0;
    virtual void slotVeskUserNameChanged(const QString& userName) = 0;

signals:
    void xmppConnected();
    // Signing in failed: the reason when the client refused to sign in on
    // this stream, empty for a refused login, an unreachable server or a
    // connection lost before the sign-in ended.
    void xmppConnectionFailed(QString reason);
    void peerCheckSuccess(QString jid, XmppPingCheckResult status);
    void channelConnected();
    void channelDisconnected();
    void channelPayloadReceivedRfbData(QByteArray data);
    void statsNotify(QJsonObject stats);
    void webRtcError(QString message);
    void closeAll();
};

// Makes the transport of a new connection; called on the handler's thread.
using RfbTransportFactory = std::function<RfbTransport*()>;
// The process-wide factory; empty until the transport layer registers one.
void setRfbTransportFactory(RfbTransportFactory factory);
RfbTransportFactory rfbTransportFactory();

} // namespace FenViewer


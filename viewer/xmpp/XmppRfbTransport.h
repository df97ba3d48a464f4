#pragma once

#include "viewer/rfb/RfbTransport.h"

#include <memory>

class XmppClient;

// The RFB client's transport over the viewer's XMPP client and its WebRTC
// data channel.
class XmppRfbTransport : public FenViewer::RfbTransport
{
    Q_OBJECT
public:
    // Owns the client (a new one when none is given).
    explicit XmppRfbTransport(XmppClient* client = nullptr);
    ~XmppRfbTransport() override;

    // The factory the RFB client uses for every start of its thread.
    static FenViewer::RfbTransportFactory factory(const ChannelOptions& options);

    XmppClient* client() const { return mClient.get(); }

    bool isConnected() const override;
    void disconnectFromServer() override;
    void setTurnCredential(const QString& credential) override;
    bool connectToServer(const ServerInfo& info) override;
    void startVerification(const QString& jid) override;
    bool isChannelConnected() const override;
    void startChannelConnection(const QString& jid) override;
    void getStats() override;
    void startClientOnPeer(const QHostAddress& address, quint16 port) override;
    void sendChannelPayload(const QByteArray& bytes, DataSourceType type) override;
    void stopChannelConnection() override;
    void slotVeskUserNameChanged(const QString& userName) override;

private:
    std::unique_ptr<XmppClient> mClient;
};

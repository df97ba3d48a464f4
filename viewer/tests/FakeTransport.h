/*
 * Replaces the viewer's transport with public fields that a test sets and reads directly; the
 * overrides at most store an argument, bump a counter or return a fixed or stored value. None
 * emits a signal, so code that waits for one gets it only if the test raises it.
 */
#pragma once

#include "viewer/rfb/RfbTransport.h"

#include <QList>

// A transport whose XMPP side and channel answer at once; records the
// payloads handed to the channel.
class FakeTransport : public FenViewer::RfbTransport
{
    Q_OBJECT
public:
    bool connected = false;
    // Changed by the test alone: neither starting nor stopping the channel touches it.
    bool channel = false;
    QString verifiedJid;
    QList<QByteArray> payloads;
    int statsRequests = 0;
    int channelStops = 0;
    QString userName;
    ServerInfo info;

    bool isConnected() const override { return connected; }
    void disconnectFromServer() override { connected = false; }
    void setTurnCredential(const QString&) override {}
    bool connectToServer(const ServerInfo& server) override
    {
        info = server;
        connected = true;
        return true;
    }
    void startVerification(const QString& jid) override { verifiedJid = jid; }
    bool isChannelConnected() const override { return channel; }
    void startChannelConnection(const QString&) override {}
    void getStats() override { ++statsRequests; }
    void startClientOnPeer(const QHostAddress&, quint16) override {}
    // The source type is dropped, so all payloads share one list in sending order.
    void sendChannelPayload(const QByteArray& bytes, DataSourceType) override { payloads.append(bytes); }
    void stopChannelConnection() override { ++channelStops; }
    void slotVeskUserNameChanged(const QString& name) override { userName = name; }
};

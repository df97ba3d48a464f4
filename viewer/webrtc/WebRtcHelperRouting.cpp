// Payload routing: what goes onto the channel, what comes off it, "star".

#include "viewer/webrtc/WebRtcHelper.h"

#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "viewer/packets/RfbPacket.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QTimer>

bool WebRtcHelper::sendChannelPayload(QString peer_jid, QString label, QByteArray payload, DataSourceType srcType)
{
    if (!plugin)
        return false;
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "sendChannelPayload", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, peer_jid), Q_ARG(QString, label), Q_ARG(QByteArray, payload),
                                  Q_ARG(DataSourceType, srcType));
        return result;
    }
    if (srcType == DataSourceType::Raw)
        return plugin->sendData(peer_jid, label, payload);
    switch (protocolVersion) {
    case ProtocolVersion::Packets:
        if (srcType != DataSourceType::Rfb) {
            qCritical("Invalid data source type %d", int(srcType));
            return false;
        }
        return plugin->sendData(peer_jid, label, mdmchannel::RfbPacket::wrap(payload));
    case ProtocolVersion::Raw:
        return plugin->sendData(peer_jid, label, payload);
    }
    qCritical("Invalid protocol %d", int(protocolVersion));
    return false;
}

bool WebRtcHelper::sendChannelPayload(QString peer_jid, QString label, QByteArray payload)
{
    return sendChannelPayload(peer_jid, label, payload, DataSourceType::Raw);
}

bool WebRtcHelper::sendChannelPacket(QString peer_jid, QString label, QByteArray buffer)
{
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "sendChannelPacket", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, peer_jid), Q_ARG(QString, label), Q_ARG(QByteArray, buffer));
        return result;
    }
    return plugin && plugin->sendData(peer_jid, label, buffer);
}

quint64 WebRtcHelper::channelBufferedAmount(QString peer_jid, QString label)
{
    if (runsElsewhere()) {
        quint64 result = 0;
        QMetaObject::invokeMethod(this, "channelBufferedAmount", Qt::BlockingQueuedConnection,
                                  Q_RETURN_ARG(quint64, result), Q_ARG(QString, peer_jid), Q_ARG(QString, label));
        return result;
    }
    return plugin ? plugin->bufferedAmount(peer_jid, label) : 0;
}

void WebRtcHelper::on_WebrtcPlugin_payloadReceived(QString peer_jid, QString, QByteArray payload)
{
    if (channelMode == 2)
        agentDataChannelPayloadReceived(peer_jid, payload);
    else
        viewerDataChannelPayloadReceived(payload);
}

void WebRtcHelper::viewerDataChannelPayloadReceived(QByteArray payload)
{
    switch (protocolVersion) {
    case ProtocolVersion::Raw:
        emit channelPayloadReceivedRfbData(payload);
        return;
    case ProtocolVersion::Packets:
        break;
    default:
        qCritical("Invalid protocol %d", int(protocolVersion));
        return;
    }
    mdmchannel::PacketHeader header;
    if (header.readHeader(payload) != mdmchannel::PACKET_HEADER_SIZE) {
        qCritical("Invalid packet in data channel");
        return;
    }
    switch (mdmchannel::PacketType(header.type)) {
    case mdmchannel::PacketType::Rfb: {
        mdmchannel::RfbPacket packet;
        packet.deserialize(payload);
        emit channelPayloadReceivedRfbData(packet.data);
        return;
    }
    case mdmchannel::PacketType::Ping:
    case mdmchannel::PacketType::Pong:
    case mdmchannel::PacketType::Stress:
    case mdmchannel::PacketType::ResultStress:
        return;
    }
    qCritical("Invalid packet type in data channel");
}

void WebRtcHelper::on_WebrtcPlugin_dataChannelOpen(QString peer_jid, QString label)
{
    if (channelMode == 2)
        createProxy(peer_jid, label);
    emit channelConnected(peer_jid, label);
}

void WebRtcHelper::startClientOnPeer(QHostAddress targetAddress, ushort targetPort)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "startClientOnPeer", Qt::QueuedConnection, Q_ARG(QHostAddress, targetAddress),
                                  Q_ARG(ushort, targetPort));
        return;
    }
    const QString body = targetAddress.toString() + QLatin1Char(':') + QString::number(targetPort);
    if (starDelayNeeded)
        QTimer::singleShot(STAR_DELAY_MS, this, [this, body] { sendStar(body); });
    else
        sendStar(body);
}

void WebRtcHelper::sendStar(const QString& body)
{
    const QString peer = firstPeer();
    if (!peer.isEmpty())
        sendCommandMessage(peer, rtc::cmd::STAR, body);
}

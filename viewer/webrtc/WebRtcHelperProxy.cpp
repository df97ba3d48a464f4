// The agent role: each peer's data channel bridged to a local TCP socket,
// read as fast as the channel drains.

#include "viewer/webrtc/WebRtcHelper.h"

#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "viewer/packets/RfbPacket.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace {

const char* const CHANNEL_PARAM = "CHANNEL_PARAM";
const char* const CHANNEL_LABEL = "CHANNEL_LABEL";
const char* const RECONNECTING = "RECONNECTING";

const char* stateName(int state)
{
    static const char* const names[] = {"UnconnectedState", "HostLookupState", "ConnectingState", "ConnectedState",
                                        "BoundState",       "ListeningState",  "ClosingState"};
    return state >= 0 && state < 7 ? names[state] : "?";
}

QByteArray labelOf(const QTcpSocket* socket)
{
    return socket->property(CHANNEL_LABEL).toString().toUtf8();
}

} // namespace

void WebRtcHelper::createProxy(const QString& peer, const QString& label)
{
    if (QTcpSocket* socket = proxies.value(peer)) {
        qDebug("Proxy already exists for '%s'", qPrintable(label));
        if (socket->state() == QAbstractSocket::ConnectedState) {
            socket->setProperty(RECONNECTING, true);
            socket->disconnectFromHost();
        }
        return;
    }
    qDebug("Creating proxy for '%s'", qPrintable(label));
    auto* socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &WebRtcHelper::slProxySocketConnected);
    connect(socket, &QTcpSocket::readyRead, this, &WebRtcHelper::slProxySocketReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &WebRtcHelper::slProxySocketDisconnected);
    connect(socket, &QAbstractSocket::errorOccurred, this, &WebRtcHelper::slProxySocketError);
    socket->setProperty(CHANNEL_PARAM, peer);
    socket->setProperty(CHANNEL_LABEL, label);
    proxies.insert(peer, socket);
}

bool WebRtcHelper::connectProxyToHost(const QString& peer, const QString& target)
{
    static const QRegularExpression pattern(QStringLiteral("^(.*):(\\d+)$"));
    const auto match = pattern.match(target);
    // The agent's end connects to a server on this machine only: a peer
    // cannot turn the proxy towards another host.
    const QHostAddress address(match.captured(1));
    if (!match.hasMatch() || address.isNull() || !address.isLoopback()) {
        qDebug("Bad host address: '%s'", qPrintable(target));
        return false;
    }
    const ushort port = ushort(match.captured(2).toUShort());
    qDebug("Connecting to %s:%hu", qPrintable(match.captured(1)), port);
    return connectProxyToHost(peer, address, port);
}

bool WebRtcHelper::connectProxyToHost(const QString& peer, const QHostAddress& address, ushort port)
{
    qDebug("Proxies state:");
    for (auto it = proxies.cbegin(); it != proxies.cend(); ++it)
        qDebug("[%s]: %s (%d)", qPrintable(it.key()), stateName(it.value()->state()), int(it.value()->state()));
    QTcpSocket* socket = proxies.value(peer);
    if (!socket)
        return false;
    if (socket->state() == QAbstractSocket::ConnectedState) {
        qDebug("Proxy should be reconnected to restart streaming");
        socket->setProperty(RECONNECTING, true);
        socket->disconnectFromHost();
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(RECONNECT_MS, this, [this, guard, peer, address, port] {
            if (guard && proxies.value(peer) == guard)
                guard->connectToHost(address, port, QIODevice::ReadWrite);
        });
    } else {
        socket->connectToHost(address, port, QIODevice::ReadWrite);
    }
    return true;
}

void WebRtcHelper::slProxySocketConnected()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    qDebug("Channel proxy connected for '%s'", labelOf(socket).constData());
    // Options only hold on a connected socket, anew at every connection.
    // Without Nagle, the viewer's small messages that arrive one by one
    // from the channel reach the server at once, not after its delayed ACK.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    socket->setProperty(RECONNECTING, QVariant());
}

void WebRtcHelper::slProxySocketReadyRead()
{
    readFromProxy(qobject_cast<QTcpSocket*>(sender()));
}

void WebRtcHelper::readFromProxy(QTcpSocket* socket)
{
    if (!socket || !proxies.values().contains(socket))
        return;
    const QString peer = socket->property(CHANNEL_PARAM).toString();
    const QString label = socket->property(CHANNEL_LABEL).toString();
    QPointer<QTcpSocket> guard(socket);
    bool readSome = false;
    for (;;) {
        if (socket->bytesAvailable() <= 0) {
            if (readSome)
                QTimer::singleShot(0, this, [this, guard] { readFromProxy(guard); });
            return;
        }
        const quint64 buffered = plugin ? plugin->bufferedAmount(peer, label) : 0;
        if (buffered > CHANNEL_HIGH_WATER) {
            qDebug("There are %lld bytes in buffer, postponing read", qlonglong(buffered));
            QTimer::singleShot(POSTPONED_READ_MS, this, [this, guard] { readFromProxy(guard); });
            return;
        }
        const QByteArray bytes = socket->read(PROXY_READ_CHUNK);
        if (bytes.isEmpty())
            return;
        readSome = true;
        bool sent = false;
        switch (protocolVersion) {
        case ProtocolVersion::Packets:
            sent = sendChannelPacket(peer, label, mdmchannel::RfbPacket::wrap(bytes));
            break;
        case ProtocolVersion::Raw:
            sent = sendChannelPayload(peer, label, bytes, DataSourceType::Raw);
            break;
        default:
            qCritical("Invalid protocol %d", int(protocolVersion));
        }
        if (!sent) {
            qDebug("Failed to send data to channel '%s' is not connected, disconnecting proxy...",
                   qPrintable(label));
            socket->disconnectFromHost();
            return;
        }
    }
}

void WebRtcHelper::on_WebrtcPlugin_bufferedAmountChange(QString peer_jid, QString label, qulonglong previous_amount)
{
    if (channelMode != 2 || !plugin)
        return;
    const quint64 now = plugin->bufferedAmount(peer_jid, label);
    if (now <= CHANNEL_HIGH_WATER && now < previous_amount) {
        QTimer::singleShot(0, this, [this, peer_jid] {
            if (QTcpSocket* socket = proxies.value(peer_jid))
                readFromProxy(socket);
        });
    }
}

void WebRtcHelper::agentDataChannelPayloadReceived(QString peer_jid, QByteArray payload)
{
    QTcpSocket* socket = proxies.value(peer_jid);
    if (!socket) {
        qCritical("Proxy object does not exist!");
        return;
    }
    qint64 written = 0;
    switch (protocolVersion) {
    case ProtocolVersion::Raw:
        written = socket->write(payload);
        break;
    case ProtocolVersion::Packets: {
        mdmchannel::PacketHeader header;
        if (header.readHeader(payload) != mdmchannel::PACKET_HEADER_SIZE) {
            qCritical("Invalid packet in data channel");
            return;
        }
        const auto type = mdmchannel::PacketType(header.type);
        if (type == mdmchannel::PacketType::Rfb) {
            mdmchannel::RfbPacket packet;
            packet.deserialize(payload);
            written = socket->write(packet.data);
        } else if (type >= mdmchannel::PacketType::Ping && type <= mdmchannel::PacketType::ResultStress) {
            return;
        } else {
            qCritical("Invalid packet type in data channel");
            return;
        }
        break;
    }
    default:
        qCritical("Invalid protocol %d", int(protocolVersion));
        return;
    }
    if (written <= 0)
        qDebug("ERROR: can not write to vnc socket.");
}

void WebRtcHelper::slProxySocketDisconnected()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    qDebug("Channel proxy disconnected --> '%s'", labelOf(socket).constData());
    if (!socket->property(RECONNECTING).toBool())
        stopChannelConnection(socket->property(CHANNEL_PARAM).toString());
}

void WebRtcHelper::slProxySocketError(QAbstractSocket::SocketError)
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    RtcIq iq;
    iq.setType(QXmppIq::Get);
    iq.setTo(socket->property(CHANNEL_PARAM).toString());
    iq.setFrom(userJid);
    iq.setCommand(rtc::cmd::FEN_SOCKET_ERROR);
    emit sendRtcMessage(iq);
}

void WebRtcHelper::on_WebrtcPlugin_dataChannelClosed(QString peer_jid, QString label)
{
    if (channelMode != 2)
        return;
    if (QTcpSocket* socket = proxies.take(peer_jid)) {
        qDebug("Disconnecting proxy for '%s'", qPrintable(label));
        socket->disconnectFromHost();
        socket->deleteLater();
        return;
    }
    qDebug("Channel proxy not found for '%s'", qPrintable(label));
    QTimer::singleShot(0, this, [this, peer_jid] { closePeerConnection(peer_jid); });
}

// The rtc command vocabulary: sending, answering and dispatching commands.

#include "viewer/webrtc/WebRtcHelper.h"

#include "viewer/webrtc/RtcCommands.h"
#include "viewer/xmpp/RtcVocabulary.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

bool WebRtcHelper::sendCommandMessage(const QString& peer, const QString& command, const QString& body)
{
    RtcIq iq;
    iq.setType(QXmppIq::Get);
    iq.setTo(peer);
    iq.setFrom(userJid);
    iq.setCommand(command);
    iq.setBody(body);
    emit sendRtcMessage(iq);
    return true;
}

void WebRtcHelper::sendRtcAnswer(const RtcIq& request, const QString& command, QXmppIq::Type type,
                                 const QString& body)
{
    RtcIq answer;
    answer.setId(request.id());
    answer.setType(type);
    answer.setTo(request.from());
    answer.setFrom(request.to());
    answer.setCommand(command);
    answer.setBody(body);
    emit sendRtcMessage(answer);
}

void WebRtcHelper::sendResultRtcAnswer(const RtcIq& request, const QString& command, const QString& body)
{
    sendRtcAnswer(request, command, QXmppIq::Result, body);
}

void WebRtcHelper::sendErrorRtcAnswer(const RtcIq& request, const QString& command)
{
    const QJsonDocument doc = QJsonDocument::fromJson(request.body().toUtf8());
    const bool knowsVersions = doc.isObject() && doc.object().contains(rtc::key::LUMOV_PROTOCOL_VERSION);
    sendRtcAnswer(request, command, knowsVersions ? QXmppIq::Result : QXmppIq::Error, QString());
}

bool WebRtcHelper::isValidPeer(const RtcIq& request)
{
    if (request.type() == QXmppIq::Error && request.error().type() == QXmppStanza::Error::Cancel)
        return false;
    if (peers.isEmpty()) {
        sendErrorRtcAnswer(request, rtc::cmd::AUTHERR);
        return false;
    }
    if (peers.contains(request.from()))
        return true;
    sendErrorRtcAnswer(request, rtc::cmd::BUSY);
    return false;
}

void WebRtcHelper::onRtcMessage(RtcIq iq)
{
    using namespace rtc::cmd;
    const QString command = iq.command();
    const QString sender = iq.from();
    qDebug().noquote() << "cmd:" << command << " m_peer_jid:" << sender << " type:" << iq.typeAsString()
                       << " body:" << iq.body();
    // Only the peer this driver talks to may steer the connection: every
    // command that acts is checked against the peers first.
    if (command == PING) {
        if (peers.contains(sender))
            sendResultRtcAnswer(iq, PONG, QString());
        else
            sendErrorRtcAnswer(iq, PING);
    } else if (command == PONG) {
        onPong(iq);
    } else if (command == USR) {
    } else if (command == CRED) {
        if (!isValidPeer(iq))
            return;
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(iq.body().toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            sendErrorRtcAnswer(iq, CRED);
        else if (plugin)
            plugin->configure(doc);
    } else if (command == SETT) {
        sendErrorRtcAnswer(iq, SETT);
    } else if (command == SDP2) {
        if (isValidPeer(iq) && plugin && !plugin->setRemoteOffer(sender, iq.body(), QJsonObject()))
            closePeerConnection(sender);
    } else if (command == SDP3) {
        if (channelMode != 1) {
            sendErrorRtcAnswer(iq, SDP3);
            return;
        }
        if (isValidPeer(iq) && plugin && !plugin->setRemoteAnswer(sender, iq.body()))
            closePeerConnection(sender);
    } else if (command == STOP) {
        if (isValidPeer(iq))
            emit closeAll();
    } else if (command == STAR) {
        if (isValidPeer(iq))
            onStar(iq);
    } else if (command == BUSY) {
        if (!isValidPeer(iq))
            return;
        emit error(rtc::PEER_IS_BUSY);
        stopChannelConnection(sender);
    } else if (command == ICE_CAND) {
        if (isValidPeer(iq) && plugin)
            plugin->addRemoteCandidate(sender, iq.body());
    } else if (command == FEN_SOCKET_ERROR) {
        if (!isValidPeer(iq))
            return;
        qDebug("connection error with Fen server");
        emit error(rtc::FEN_SOCKET_ERROR);
    } else if (command == TEST_XMPP) {
        qDebug("test_xmpp message");
    } else {
        qWarning().noquote() << "Unknwown commad:" << command;
    }
}

void WebRtcHelper::onStar(const RtcIq& iq)
{
    // The agent's end waits a moment before it connects its local server.
    QThread::msleep(ulong(starPauseMs));
    const QString sender = iq.from();
    auto startStep = [this, request = iq]() {
        if (!connectProxyToHost(request.from(), request.body()))
            stopChannelConnection(request.from());
    };
    if (proxies.contains(sender)) {
        startStep();
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(
        this, &WebRtcHelper::channelConnected, this,
        [this, once, startStep](QString, QString) {
            disconnect(*once);
            startStep();
        },
        Qt::DirectConnection);
}

void WebRtcHelper::onHandshakeApproved(RtcIq iq)
{
    qDebug("WebRtcHelper::onHandshakeApproved");
    peers.insert(iq.from());
    const QJsonObject body{{rtc::key::MAX_PROTO, MAX_PROTOCOL_VERSION},
                           {rtc::key::CUR_PROTO, int(protocolVersion)},
                           {QadCommandNames::LUMOV_PROTOCOL_VER_FIELD, QadCommandNames::LUMOV_PROTOCOL_VER},
                           {QadCommandNames::LUMOV_VER_FIELD, rtc::HANDSHAKE_VERSION},
                           {rtc::key::ERROR, QString()}};
    sendResultRtcAnswer(iq, rtc::cmd::PONG, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
}

void WebRtcHelper::onHandshakeRejected(RtcIq iq, QString reason)
{
    qDebug("WebRtcHelper::onHandshakeRejected");
    sendErrorRtcAnswer(iq, reason.isEmpty() ? rtc::cmd::AUTHERR : reason);
}

void WebRtcHelper::on_WebrtcPlugin_sdpReady(QString peer_jid, QString type, QString sdp_data)
{
    if (type == QLatin1String("offer"))
        sendCommandMessage(peer_jid, rtc::cmd::SDP2, sdp_data);
    else if (type == QLatin1String("answer"))
        sendCommandMessage(peer_jid, rtc::cmd::SDP3, sdp_data);
    else
        qDebug().noquote() << "Unknown offer type:" << type;
}

void WebRtcHelper::on_WebrtcPlugin_iceCandidate(QString peer_jid, QJsonObject ice_candidate)
{
    sendCommandMessage(peer_jid, rtc::cmd::ICE_CAND,
                       QString::fromUtf8(QJsonDocument(ice_candidate).toJson(QJsonDocument::Compact)));
}

void WebRtcHelper::on_WebrtcPlugin_iceDisconnected(QString peer_jid)
{
    if (channelMode == 2) {
        if (QTcpSocket* socket = proxies.value(peer_jid))
            emit channelDisconnected(peer_jid, socket->property("CHANNEL_LABEL").toString());
        return;
    }
    emit channelDisconnected(peer_jid, channelLabel());
}

void WebRtcHelper::on_WebrtcPlugin_statsReceived(QString, QJsonObject stats)
{
    qDebug("WebRtcHelper::slStatsReceived");
    emit statsNotify(stats);
}

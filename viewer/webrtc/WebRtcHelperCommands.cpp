// The rtc command vocabulary: sending, answering and dispatching commands.

#include "viewer/webrtc/WebRtcHelper.h"

#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "signalling/stanzas/SecretRedaction.h"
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

void WebRtcHelper::answerUnhandledRequest(const RtcIq& request)
{
    if (request.type() != QXmppIq::Get && request.type() != QXmppIq::Set)
        return;
    RtcIq answer;
    answer.setId(request.id());
    answer.setType(QXmppIq::Error);
    answer.setTo(request.from());
    answer.setFrom(request.to());
    answer.setCommand(request.command());
    answer.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::FeatureNotImplemented));
    emit sendRtcMessage(answer);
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

const QHash<QString, WebRtcHelper::RtcHandler>& WebRtcHelper::rtcHandlers()
{
    using namespace rtc::cmd;
    static const QHash<QString, RtcHandler> handlers{
        {PING, &WebRtcHelper::onPing},
        {PONG, &WebRtcHelper::onPong},
        {USR, &WebRtcHelper::onUsr},
        {CRED, &WebRtcHelper::onCred},
        {SETT, &WebRtcHelper::onSett},
        {SDP2, &WebRtcHelper::onSdpOffer},
        {SDP3, &WebRtcHelper::onSdpAnswer},
        {STOP, &WebRtcHelper::onStop},
        {STAR, &WebRtcHelper::onStar},
        {BUSY, &WebRtcHelper::onBusy},
        {ICE_CAND, &WebRtcHelper::onIceCandidate},
        {FEN_SOCKET_ERROR, &WebRtcHelper::onFenSocketError},
        {TEST_XMPP, &WebRtcHelper::onTestXmpp},
    };
    return handlers;
}

void WebRtcHelper::onRtcMessage(RtcIq iq)
{
    const QString command = iq.command();
    // Bodies carry TURN credentials and other secrets: the log shows them
    // only through the shared redactor.
    qDebug().noquote() << "cmd:" << command << " m_peer_jid:" << iq.from() << " type:" << iq.typeAsString()
                       << " body:" << signalling::redaction::redactBody(command, iq.body());
    const RtcHandler handler = rtcHandlers().value(command);
    if (!handler) {
        qWarning().noquote() << "Unknwown commad:" << command;
        answerUnhandledRequest(iq);
        return;
    }
    (this->*handler)(iq);
}

void WebRtcHelper::onPing(const RtcIq& iq)
{
    if (peers.contains(iq.from()))
        sendResultRtcAnswer(iq, rtc::cmd::PONG, QString());
    else
        sendErrorRtcAnswer(iq, rtc::cmd::PING);
}

void WebRtcHelper::onCred(const RtcIq& iq)
{
    if (!isValidPeer(iq))
        return;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(iq.body().toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        sendErrorRtcAnswer(iq, rtc::cmd::CRED);
    else if (plugin)
        plugin->configure(doc);
}

void WebRtcHelper::onSett(const RtcIq& iq)
{
    sendErrorRtcAnswer(iq, rtc::cmd::SETT);
}

void WebRtcHelper::onSdpOffer(const RtcIq& iq)
{
    if (isValidPeer(iq) && plugin && !plugin->setRemoteOffer(iq.from(), iq.body(), QJsonObject()))
        closePeerConnection(iq.from());
}

void WebRtcHelper::onSdpAnswer(const RtcIq& iq)
{
    if (channelMode != 1) {
        sendErrorRtcAnswer(iq, rtc::cmd::SDP3);
        return;
    }
    if (isValidPeer(iq) && plugin && !plugin->setRemoteAnswer(iq.from(), iq.body()))
        closePeerConnection(iq.from());
}

void WebRtcHelper::onStop(const RtcIq& iq)
{
    if (isValidPeer(iq))
        emit closeAll();
}

void WebRtcHelper::onBusy(const RtcIq& iq)
{
    if (!isValidPeer(iq))
        return;
    emit error(rtc::PEER_IS_BUSY);
    stopChannelConnection(iq.from());
}

void WebRtcHelper::onIceCandidate(const RtcIq& iq)
{
    if (isValidPeer(iq) && plugin)
        plugin->addRemoteCandidate(iq.from(), iq.body());
}

void WebRtcHelper::onFenSocketError(const RtcIq& iq)
{
    if (!isValidPeer(iq))
        return;
    qDebug("connection error with Fen server");
    emit error(rtc::FEN_SOCKET_ERROR);
}

// "usr" is ours to send; one that reaches us asks nothing, yet as a request
// it is answered.
void WebRtcHelper::onUsr(const RtcIq& iq)
{
    answerUnhandledRequest(iq);
}

void WebRtcHelper::onTestXmpp(const RtcIq& iq)
{
    qDebug("test_xmpp message");
    answerUnhandledRequest(iq);
}

void WebRtcHelper::onStar(const RtcIq& iq)
{
    if (!isValidPeer(iq))
        return;
    // The agent's end waits a moment before it connects its local server.
    QThread::msleep(ulong(starPauseMs));
    const QString sender = iq.from();
    const QString target = proxyTarget.isEmpty() ? iq.body() : proxyTarget;
    auto startStep = [this, request = iq, target]() {
        if (!connectProxyToHost(request.from(), target))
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

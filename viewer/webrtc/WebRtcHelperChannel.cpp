// Channel set-up and teardown, ICE servers, busy state and statistics.

#include "viewer/webrtc/WebRtcHelper.h"

#include "viewer/common/ViewerSettingsStore.h"
#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "viewer/webrtc/IceServerText.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

void WebRtcHelper::startChannelConnection()
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "startChannelConnection", Qt::BlockingQueuedConnection);
        return;
    }
    const QString peer = firstPeer();
    if (peer.isEmpty()) {
        qWarning("startChannelConnection: no peer set");
        return;
    }
    if (!usrCommandRemoved)
        sendCommandMessage(peer, rtc::cmd::USR, userName);

    QJsonObject cred;
    QStringList servers;
    if (ice::parseIceServers(turnParams, servers, ice::Both))
        cred.insert(rtc::key::ICE_SERVERS, QJsonArray::fromStringList(servers));
    if (plugin)
        plugin->configure(QJsonDocument(cred));
    sendCommandMessage(peer, rtc::cmd::CRED, QString::fromUtf8(QJsonDocument(cred).toJson(QJsonDocument::Compact)));

    const QJsonObject sett{
        {rtc::key::WEBRTC_LOG_ENABLED, QJsonValue::fromVariant(app::store::value(app::store::DEBUG_ENABLED, false))},
        {rtc::key::WEBRTC_LOG_LEVEL,
         QJsonValue::fromVariant(app::store::value(app::store::DEBUG_WEBRTC_LOG_LEVEL, 5))}};
    sendCommandMessage(peer, rtc::cmd::SETT, QString::fromUtf8(QJsonDocument(sett).toJson(QJsonDocument::Compact)));

    if (!plugin)
        return;
    plugin->addDataChannel(peer, channelLabel());
    if (!plugin->openPeerConnection(peer))
        closePeerConnection(peer);
}

void WebRtcHelper::setTurnParams(QString turn_params)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setTurnParams", Qt::BlockingQueuedConnection, Q_ARG(QString, turn_params));
        return;
    }
    if (!plugin)
        return;
    turnParams = turn_params;
    plugin->clearIceServers();
    const auto entries = ice::splitEntries(turn_params);
    for (const auto& entry : entries) {
        ice::TurnEntry turn;
        if (entry.startsWith(QLatin1String("stun:")))
            plugin->addStunServer(entry);
        else if ((entry.startsWith(QLatin1String("turn:")) || entry.startsWith(QLatin1String("turns:")))
                 && ice::parseTurnEntry(entry, turn))
            plugin->addTurnServer(turn.url, turn.user, turn.password);
    }
}

void WebRtcHelper::stopChannelConnection(QString peer_jid)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "stopChannelConnection", Qt::BlockingQueuedConnection,
                                  Q_ARG(QString, peer_jid));
        return;
    }
    qDebug("stopChannelConnection: %s", qPrintable(peer_jid));
    if (!peers.contains(peer_jid))
        return;
    if (channelMode == 1) {
        sendCommandMessage(peer_jid, rtc::cmd::STOP, QString());
        return;
    }
    closePeerConnection(peer_jid);
    sendCommandMessage(peer_jid, rtc::cmd::STOP, QString());
    if (QTcpSocket* socket = proxies.take(peer_jid)) {
        socket->disconnectFromHost();
        socket->deleteLater();
    }
}

void WebRtcHelper::closePeerConnection(const QString& peer)
{
    if (plugin)
        plugin->closePeer(peer);
    peers.remove(peer);
    emit channelClosed(peer);
}

bool WebRtcHelper::isChannelConnected(QString peer_jid, QString label)
{
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "isChannelConnected", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, peer_jid), Q_ARG(QString, label));
        return result;
    }
    return plugin && plugin->isChannelOpen(peer_jid, label);
}

void WebRtcHelper::getStats(QString peer_jid)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "getStats", Qt::QueuedConnection, Q_ARG(QString, peer_jid));
        return;
    }
    if (plugin)
        plugin->requestStats(peer_jid);
}

void WebRtcHelper::setChannelEnabled(bool enabled)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setChannelEnabled", Qt::BlockingQueuedConnection, Q_ARG(bool, enabled));
        return;
    }
    channelEnabled = enabled;
    qDebug().noquote() << " VNC channel" << (enabled ? "ENABLED" : "DISABLED");
}

bool WebRtcHelper::isChannelBusy(QString peer_jid)
{
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "isChannelBusy", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, peer_jid));
        return result;
    }
    if (!channelEnabled)
        return true;
    return plugin && plugin->isPeerBusy(peer_jid);
}

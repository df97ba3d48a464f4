// Peer check ("ping"/"pong") and the protocol version of the channel.

#include "viewer/webrtc/WebRtcHelper.h"

#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "foundation/common/BareJid.h"
#include "foundation/common/Version.h"

#include <QJsonDocument>
#include <QSysInfo>
#include <QTimer>
#include <QVersionNumber>
#include <QXmppUtils.h>

namespace {

const QVersionNumber STAR_CMD_FIXED_VER(6, 42);
const QVersionNumber USR_CMD_REMOVED_VER(6, 43);

} // namespace

void WebRtcHelper::setProtocolVersion(ProtocolVersion version)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setProtocolVersion", Qt::BlockingQueuedConnection,
                                  Q_ARG(ProtocolVersion, version));
        return;
    }
    if (int(version) > MAX_PROTOCOL_VERSION) {
        qCritical("Invalid protocol version");
        return;
    }
    protocolVersion = version;
    qDebug() << "Set ProtocolVersion to:" << int(version);
}

void WebRtcHelper::sendPing(QString peer_jid, int timeout)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "sendPing", Qt::QueuedConnection, Q_ARG(QString, peer_jid), Q_ARG(int, timeout));
        return;
    }
    const QString bare = QXmppUtils::jidToBareJid(peer_jid);
    QTimer::singleShot(timeout, this, [this, bare] { onPingTimedOut(bare); });
    const QJsonObject body{{rtc::key::MAX_PROTO, MAX_PROTOCOL_VERSION},
                           {rtc::key::CUR_PROTO, int(protocolVersion)},
                           {QadCommandNames::LUMOV_PROTOCOL_VER_FIELD, QadCommandNames::LUMOV_PROTOCOL_VER},
                           {QadCommandNames::LUMOV_VER_FIELD, common::ver::PRODUCT_VERSION},
                           {QadCommandNames::QAD_USERNAME_FIELD, userName},
                           {QadCommandNames::QAD_HOST_FIELD, QSysInfo::machineHostName().toLower()}};
    RtcIq iq;
    iq.setType(QXmppIq::Get);
    iq.setTo(peer_jid);
    iq.setFrom(userJid);
    iq.setCommand(rtc::cmd::PING);
    iq.setBody(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    pings[bare] = iq.id();
    pingTargets[bare] = peer_jid;
    emit sendRtcMessage(iq);
}

void WebRtcHelper::onPingTimedOut(const QString& bare)
{
    if (!pings.contains(bare))
        return;
    pings.remove(bare);
    pingTargets.remove(bare);
    emit pingTimeout(bare, PingTimeout);
}

QString WebRtcHelper::outstandingPingOf(const QString& from) const
{
    // The server writes the account back normalised, so the key we sent to
    // may differ from the sender in letter case.
    for (auto it = pings.keyBegin(); it != pings.keyEnd(); ++it) {
        if (common::sameBareJid(*it, from))
            return *it;
    }
    return QString();
}

bool WebRtcHelper::answersOutstandingPing(const QString& from) const
{
    const QString bare = outstandingPingOf(from);
    if (bare.isEmpty())
        return false;
    // A check sent to a full JID is answered by that JID only.
    const QString resource = QXmppUtils::jidToResource(pingTargets.value(bare));
    return resource.isEmpty() || resource == QXmppUtils::jidToResource(from);
}

void WebRtcHelper::onPong(const RtcIq& iq)
{
    // "pong" is an answer; one sent as a request still gets its own.
    answerUnhandledRequest(iq);
    const QString sender = iq.from();
    if (!answersOutstandingPing(sender)) {
        qWarning().noquote() << "Unexpected pong reply from " << sender;
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(iq.body().toUtf8());
    if (doc.isObject()) {
        const QVersionNumber version =
            QVersionNumber::fromString(doc.object().value(QadCommandNames::LUMOV_VER_FIELD).toString());
        starDelayNeeded = version < STAR_CMD_FIXED_VER;
        if (starDelayNeeded)
            qDebug("Agent needs delay for star command");
        usrCommandRemoved = version >= USR_CMD_REMOVED_VER;
        if (usrCommandRemoved)
            qDebug("Agent has usr command removed");
    }
    onPingReplyReceived(sender);
}

void WebRtcHelper::onPingReplyReceived(QString peer_jid)
{
    qDebug("WebRtcHelper::onPingReplyReceived");
    const QString bare = outstandingPingOf(peer_jid);
    if (bare.isEmpty()) {
        qWarning().noquote() << "Unexpected pong reply from " << peer_jid;
        return;
    }
    pings.remove(bare);
    pingTargets.remove(bare);
    emit pingReplyReceived(bare, PingOk);
}

bool WebRtcHelper::handleRtcAnswer(QString stanzaId, RtcIq answer)
{
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "handleRtcAnswer", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, stanzaId), Q_ARG(RtcIq, answer));
        return result;
    }
    QString bare;
    for (auto it = pings.cbegin(); it != pings.cend(); ++it) {
        if (it.value() == stanzaId) {
            bare = it.key();
            break;
        }
    }
    // Only the JID that was asked may settle the check.
    if (bare.isEmpty() || !answersOutstandingPing(answer.from()))
        return false;
    auto settle = [this, &bare](XmppPingCheckResult result) {
        pings.remove(bare);
        pingTargets.remove(bare);
        emit pingError(bare, result);
        return true;
    };
    const QString command = answer.command();
    if (command == rtc::cmd::AUTHERR)
        return settle(AuthError);
    if (command == rtc::cmd::BUSY)
        return settle(BusyError);
    if (command == rtc::cmd::DENY)
        return settle(AccessDenied);
    if (answer.type() != QXmppIq::Error)
        return false;
    if (answer.error().condition() == QXmppStanza::Error::ServiceUnavailable) {
        qWarning().noquote() << "ServiceUnavailable from jid:" << bare;
        return settle(XmppServiceUnavailable);
    }
    qWarning().noquote() << "Unknown Xmpp error answer. Command  '" + command << " condition:"
                         << int(answer.error().condition());
    qWarning().noquote() << "body:" << answer.body();
    return settle(AnyErrorAnswer);
}

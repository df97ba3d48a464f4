/*
 * Carries one takeover from ACCEPTING through ACCEPTED, AUTHENTICATING and AUTHENTICATED to
 * CLOSED. initNewSession builds the config, acceptNewSession hands it to the info handler, and
 * onAuthenticated starts that handler with the token, so the handler has to be set before these
 * calls. Handler and manager are held weakly: if one is gone, its call is skipped and the state
 * still moves on. Channel events reach the same handler as JSON messages.
 */
#include "signalling/qad/LumovSession.h"

#include "foundation/common/Identifiers.h"
#include "remote/helper/SessionFields.h"
#include "remote/proto/MessageJson.h"
#include "remote/proto/RemoteConfig.h"
#include "signalling/qad/LumovSessionManager.h"
#include "signalling/stanzas/QadCommandNames.h"

namespace remote::qad {

using namespace remote::proto;
using N = QadCommandNames;

LumovSession::LumovSession(const std::shared_ptr<LumovSessionManager>& manager)
    : Session(REMOTE_TAKEOVER)
    , m_manager(manager)
{
}

void LumovSession::initNewSession(const QString& token, const QString& jid)
{
    m_token = token;
    m_peerJid = jid;
    m_sid = common::createUniqueIdShort(false);
    m_clientType = CLIENT_KORVINAL;
    ContentDescription description{{DESCRIPTION_CONTROL, {{PROTO_LUMOV, TRANSPORT_WEBRTC, 1}}}};
    description.xmlns = QStringLiteral("scheme");
    RemoteContent content(REMOTE_TAKEOVER);
    content.description = description;
    m_config = std::make_shared<RemoteConfig>(std::initializer_list<RemoteContent>{content});
    setState(ACCEPTING);
}

QJsonObject LumovSession::toJson() const
{
    QJsonObject json = Session::toJson();
    json.insert(N::RT_TOKEN_FIELD, m_token);
    json.insert(N::RT_PROTOCOL_FIELD, N::QAD_CONNECTION_TYPE_LUMOV);
    return json;
}

void LumovSession::acceptNewSession()
{
    // A repeated accept is ignored, so the handler is not initialised twice for one session.
    if (m_state != ACCEPTING)
        return;
    if (auto handler = m_infoHandler.lock())
        handler->init(config(), m_clientType);
    setState(ACCEPTED);
}

void LumovSession::processAuthStep()
{
    // A late step must not reopen a closed session.
    if (m_state != CLOSED)
        setState(AUTHENTICATING);
}

void LumovSession::processAuthDone(const QString& reason)
{
    if (m_state == CLOSED)
        return;
    m_acceptingReason = reason;
    onAuthenticated();
}

// Does not look at the state itself; processAuthDone rules out a closed session before calling it.
void LumovSession::onAuthenticated()
{
    if (auto handler = m_infoHandler.lock()) {
        // The viewer channel has no reply path for the host's reports.
        handler->start(m_token, [](std::shared_ptr<MessageInfo>) {});
    }
    setState(AUTHENTICATED);
}

void LumovSession::toInfoHandler(const QString& channel, const QString& data)
{
    if (auto handler = m_infoHandler.lock())
        handler->handle(std::make_shared<MessageInfo>(QJsonObject{{helper::CHANNEL_FIELD, channel}, {helper::CHANNEL_DATA_FIELD, data}}),
                        nullptr);
}

void LumovSession::onChannelConnected(const QString& data)
{
    toInfoHandler(helper::CHANNEL_CONNECTED, data);
}

void LumovSession::onChannelUpdated(const QString& data)
{
    toInfoHandler(helper::CHANNEL_UPDATED, data);
}

void LumovSession::onChannelDisconnected(const QString& data)
{
    toInfoHandler(helper::CHANNEL_DISCONNECTED, data);
}

void LumovSession::closeSession(SessionError error)
{
    // Passed on even when the session is already closed, whereas the channel shutdown and the
    // state change below are then skipped.
    setError(error);
    if (m_state == CLOSED)
        return;
    if (m_shutdownOnClose) {
        // The channel is found by the peer's JID and is shut down before CLOSED is set.
        if (auto manager = m_manager.lock())
            manager->shutdownChannel(m_peerJid);
    }
    setState(CLOSED);
}

} // namespace remote::qad

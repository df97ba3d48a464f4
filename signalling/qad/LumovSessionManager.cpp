/*
 * Viewer events become kept sessions here, and each session is taken through its authorisation
 * rounds. A start event is checked, put to the acceptor and, if admitted, stored in m_sessions
 * before authSession sends the session's JSON to the interface that its state calls for. Results
 * return through onAuthComplete, which finds the session again by token or SID and then moves it
 * on or closes it. Later viewer events carry a JID and pass through openSessionOf, so they do not
 * reach a closed session. A closed session stays in the map until removeSessionBySid takes it out.
 */
#include "signalling/qad/LumovSessionManager.h"

#include "remote/helper/SessionFields.h"
#include "remote/proto/SessionErrors.h"
#include "signalling/qad/SessionLookup.h"
#include "signalling/qad/SessionUserText.h"
#include "signalling/stanzas/QadCommandNames.h"

namespace remote::qad {

using namespace remote::proto;
using N = QadCommandNames;

LumovSessionManager::LumovSessionManager(SetupRole role, signaling::AuthRemoteInterface* approval,
                                         signaling::AuthRemoteInterface* authentication)
    : SessionManager(role)
    , m_approval(approval)
    , m_authentication(authentication)
{
    // Queued delivery runs onAuthComplete in a later turn of the event loop, so an interface that
    // answers inside sendToHost cannot re-enter the manager halfway through a step. A null
    // interface is skipped.
    for (auto* auth : {approval, authentication}) {
        if (auth)
            m_authConnections.append(connect(auth, &signaling::AuthRemoteInterface::sigSendToClient, this,
                                             &LumovSessionManager::onAuthComplete, Qt::QueuedConnection));
    }
}

LumovSessionManager::~LumovSessionManager()
{
    for (const auto& connection : qAsConst(m_authConnections))
        disconnect(connection);
}

void LumovSessionManager::onLumovSessionStarted(QString jid, QString token, QString user, QString host)
{
    // A viewer whose earlier session is still kept, closed or not, is busy.
    if (jid.isEmpty() || getSessionByJid(jid)) {
        sendLumovSessionReject(token, N::LUMOV_STATUS_BUSY);
        return;
    }
    // A token already naming a kept session would make results ambiguous.
    if (!token.isEmpty() && getSessionByToken(token)) {
        sendLumovSessionReject(token, N::LUMOV_STATUS_BUSY);
        return;
    }
    // A start needs both parts before they are joined, while onLumovUserReceived asks for the host
    // alone.
    if (!user.isEmpty() && !host.isEmpty())
        user = sessionUserText(user, host);
    auto session = std::make_shared<LumovSession>(shared_from_this());
    session->setUser(user);
    session->initNewSession(token, jid);
    if (session->state() != Session::ACCEPTING) {
        sendLumovSessionReject(token, N::LUMOV_STATUS_AUTHERR);
        return;
    }
    // Starting from REJECT means that a manager with no acceptor set admits nobody.
    SessionVerdict verdict = REJECT;
    if (m_acceptor)
        m_acceptor(session, verdict);
    // USE_LUMOV counts as acceptance because the session is already of that kind. It must be in
    // m_sessions before authSession runs, since onAuthComplete looks nowhere else.
    if (verdict == ACCEPT || verdict == USE_LUMOV) {
        m_sessions.insert(session->sid(), session);
        authSession(session);
        return;
    }
    // REJECT_OVERLOAD gives the viewer BUSY and the session HOST_OVERLOAD; the other refusals give
    // AUTHERR and SESSION_REJECTED. The session was not stored, so it cannot make the viewer's
    // next start look busy.
    const bool overload = verdict == REJECT_OVERLOAD;
    sendLumovSessionReject(token, overload ? N::LUMOV_STATUS_BUSY : N::LUMOV_STATUS_AUTHERR);
    session->closeSession(overload ? HOST_OVERLOAD : SESSION_REJECTED);
}

void LumovSessionManager::authSession(const std::shared_ptr<LumovSession>& session)
{
    // The state alone picks the interface, so a caller must move the session on before it calls
    // this for the next round.
    if (session->state() == Session::ACCEPTING && m_approval)
        m_approval->sendToHost(session->toJson());
    else if (session->state() == Session::AUTHENTICATING && m_authentication)
        m_authentication->sendToHost(session->toJson());
}

void LumovSessionManager::onAuthComplete(const QJsonObject& result)
{
    QString token = result.value(N::RT_TOKEN_FIELD).toString();
    std::shared_ptr<LumovSession> session;
    if (!token.isEmpty()) {
        session = getSessionByToken(token);
    } else {
        // A result without a token is matched by SID, and the session's own token is taken over so
        // that the approve and reject signals below still name the right request.
        session = m_sessions.value(result.value(remote::helper::SID_FIELD).toString());
        if (session)
            token = session->token();
    }
    if (!session)
        return;
    const Session::State state = session->state();
    // A late or repeated result for a session that is closed or already through is dropped here.
    if (state != Session::ACCEPTING && state != Session::AUTHENTICATING)
        return;
    const QString status = result.value(N::RT_STATUS_FIELD).toString();
    const QString reason = result.value(N::RT_STATUS_REASON_FIELD).toString();

    if (state == Session::AUTHENTICATING && status == N::RT_STATUS_OK) {
        session->processAuthDone(reason);
        sendLumovSessionApprove(token);
        return;
    }
    // OK to the first round asks the next interface at once. APPROVING moves the session on as
    // well but sends nothing, and the manager waits for another result.
    if (state == Session::ACCEPTING && (status == N::RT_STATUS_OK || status == N::RT_STATUS_APPROVING)) {
        session->acceptNewSession();
        session->processAuthStep();
        if (status == N::RT_STATUS_OK)
            authSession(session);
        return;
    }
    // Any status not handled above ends the session: DENIED as SESSION_REJECTED, the rest, an
    // empty status included, as UNKNOWN_ERROR.
    const SessionError error = status == N::RT_STATUS_DENIED ? SESSION_REJECTED : UNKNOWN_ERROR;
    qDebug("Closing session due to error: %s (%d)", sessionErrorToString(error), int(error));
    session->closeSession(error);
    sendLumovSessionReject(token, N::LUMOV_STATUS_AUTHERR);
}

std::shared_ptr<LumovSession> LumovSessionManager::openSessionOf(const QString& jid) const
{
    auto session = getSessionByJid(jid);
    // Null stands for both an unknown viewer and a closed session, so callers need one check.
    return session && session->state() != Session::CLOSED ? session : nullptr;
}

void LumovSessionManager::onLumovSessionStopped(QString jid)
{
    if (auto session = openSessionOf(jid)) {
        // The viewer left by itself: no shutdown goes back to it.
        session->setShutdownOnClose(false);
        session->closeSession(OK);
    }
}

void LumovSessionManager::onLumovUserReceived(QString jid, QString user, QString host)
{
    auto session = openSessionOf(jid);
    if (!session)
        return;
    if (!host.isEmpty())
        user = sessionUserText(user, host);
    session->setUser(user);
    session->onChannelUpdated(user);
}

void LumovSessionManager::onLumovChannelConnected(QString jid, QString data)
{
    if (auto session = openSessionOf(jid))
        session->onChannelConnected(data);
}

void LumovSessionManager::onLumovChannelDisconnected(QString jid, QString data)
{
    if (auto session = openSessionOf(jid))
        session->onChannelDisconnected(data);
}

std::shared_ptr<LumovSession> LumovSessionManager::getSessionByJid(const QString& jid) const
{
    return firstSessionWhere(m_sessions, [&](const LumovSession& session) { return session.peerJid() == jid; });
}

std::shared_ptr<LumovSession> LumovSessionManager::getSessionByToken(const QString& token) const
{
    return firstSessionWhere(m_sessions, [&](const LumovSession& session) { return session.token() == token; });
}

} // namespace remote::qad

/*
 * Console commands are routed to sessions, and authorisation results are turned into answers. A
 * start command is checked, put to the acceptor and, if accepted, stored under its session key and
 * sent to the authorisation service; its response waits until onAuthComplete. If the service says
 * that approval is pending, the start command is answered with that, and the final outcome travels
 * as a status message from the session. Actions and finished file offers are looked up by key or
 * JID and passed to the extensions in order until one takes them.
 */
#include "signalling/qad/QadSessionManager.h"

#include "remote/helper/SessionFields.h"
#include "signalling/qad/SessionLookup.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QtDebug>

namespace remote::qad {

using namespace remote::proto;
using N = QadCommandNames;

QadSessionManager::QadSessionManager(SetupRole role, signaling::AuthRemoteInterface* auth)
    : SessionManager(role)
    , m_auth(auth)
{
    // Results come back in a later turn, also when the service answers at once.
    if (auth)
        m_authConnection = connect(auth, &signaling::AuthRemoteInterface::sigSendToClient, this,
                                   &QadSessionManager::onAuthComplete, Qt::QueuedConnection);
}

QadSessionManager::~QadSessionManager()
{
    // Without a service the connection is empty, and disconnecting it does nothing.
    disconnect(m_authConnection);
}

bool QadSessionManager::isCompatibleQadProto(const QJsonObject& body)
{
    // A start that names no version is judged as QAD_DEFAULT_VER instead of being refused for the
    // gap.
    return QadCommandIq::isCompatibleQadProto(body.value(N::QAD_PROTOCOL_VER_FIELD).toString(N::QAD_DEFAULT_VER));
}

// ---- incoming commands ----

void QadSessionManager::onQadCommandReceived(QadCommandIq iq)
{
    // Other commands are ignored without an answer.
    if (iq.command() == QadCommandIq::CMD_START_QAD)
        onStartQad(iq, commandBodyToJson(iq));
    else if (iq.command() == QadCommandIq::CMD_ACTION_QAD)
        onActionQadRequest(iq, commandBodyToJson(iq));
}

void QadSessionManager::onQadResponseReceived(QadCommandIq iq)
{
    // Only action results matter here; a console's acknowledgement of a status message needs no
    // handling.
    if (iq.command() == QadCommandIq::CMD_ACTION_QAD)
        onActionQadResponse(iq, commandBodyToJson(iq));
}

void QadSessionManager::onStartQad(const QadCommandIq& iq, const QJsonObject& body)
{
    if (!isCompatibleQadProto(body)) {
        sendQadResponse(N::QAD_STATUS_ERROR, iq, body);
        return;
    }
    const QString key = body.value(N::QAD_SESSION_KEY_FIELD).toString();
    // A repeated key is refused and the running session stays untouched; replacing its entry would
    // cut that session off from its results and actions.
    if (key.isEmpty() || m_sessions.contains(key)) {
        sendQadResponse(N::QAD_STATUS_ERROR, iq, body);
        return;
    }
    auto session = std::make_shared<QadSession>(shared_from_this());
    session->initNewSession(iq, body);
    if (session->state() != Session::ACCEPTING) {
        sendQadResponse(N::QAD_STATUS_ERROR, iq, body);
        return;
    }
    // Stays REJECT if no acceptor is set, which leads to DENIED in the default branch.
    SessionVerdict verdict = REJECT;
    if (m_acceptor)
        m_acceptor(session, verdict);
    const QadCommandIq& start = session->startCommand();
    const QJsonObject& startBody = session->startBody();
    switch (verdict) {
    case ACCEPT:
        // Without a service nobody would ever answer: refuse now instead.
        if (!m_auth) {
            qWarning("No authorisation service for session %s", qUtf8Printable(key));
            sendQadResponse(N::QAD_STATUS_ERROR, start, startBody);
            session->closeSession(UNKNOWN_ERROR);
            return;
        }
        // Stored first, because the result names the session by SID and onAuthComplete searches
        // this map. The start command stays unanswered until then.
        m_sessions.insert(key, session);
        sendToAuth(session->toJson());
        break;
    // In this and the following branches the response is the only message to the console: the
    // session is still ACCEPTING, so closeSession sends no status. It was not stored either, so
    // the same key may be used again.
    case USE_LUMOV:
        sendQadResponse(N::QAD_STATUS_RESTART_WITH_LUMOV, start, startBody);
        session->closeSession(END_SESSION);
        break;
    case REJECT_OVERLOAD:
        sendQadResponse(N::QAD_STATUS_BUSY, start, startBody);
        session->closeSession(HOST_OVERLOAD);
        break;
    default:
        sendQadResponse(N::QAD_STATUS_DENIED, start, startBody);
        session->closeSession(SESSION_REJECTED);
        break;
    }
}

void QadSessionManager::onActionQadRequest(const QadCommandIq& iq, const QJsonObject& body)
{
    // Empty keys are refused at the start, so a body without a key finds no session here.
    const auto session = m_sessions.value(body.value(N::QAD_SESSION_KEY_FIELD).toString());
    // Only the console that started the session may act on it.
    if (!session || iq.from() != session->peerJid()) {
        sendQadResponse(N::QAD_STATUS_ERROR, iq, body);
        return;
    }
    const QString action = body.value(N::QAD_ACTION_FIELD).toString().trimmed();
    if (action == N::QAD_ACTION_APPROVAL_CANCEL) {
        // A session under authentication first sends its closing status, and the reply to this
        // command follows. The local shared pointer keeps the session valid even if closing it
        // leads to its removal from the map.
        session->closeSession(OK);
        sendReply(iq.makeResponse(body));
        return;
    }
    for (const auto& extension : qAsConst(m_extensions)) {
        // An extension that returns true has also taken over the duty to answer, now or later.
        if (extension->onQadActionRequest(session, iq, body))
            return;
    }
    qWarning().noquote() << "Unexpected action request: '" + action + "'";
}

void QadSessionManager::onActionQadResponse(const QadCommandIq& iq, const QJsonObject& body)
{
    const auto session = m_sessions.value(body.value(N::QAD_SESSION_KEY_FIELD).toString());
    // Results count only from the console that started the session, as its requests do.
    if (!session || iq.from() != session->peerJid())
        return;
    const QString action = body.value(N::QAD_ACTION_FIELD).toString().trimmed();
    for (const auto& extension : qAsConst(m_extensions)) {
        if (extension->onQadActionResponse(session, iq, body))
            return;
    }
    qWarning().noquote() << "Unexpected action response: '" + action + "'";
}

void QadSessionManager::onQadFileTransferJobFinished(QString jid, QString filePath, QString description, bool status)
{
    const auto session = getSessionByJid(jid);
    if (!session)
        return;
    // The description is passed in the place of the task id, since startTransferFile was given the
    // id as the description.
    for (const auto& extension : qAsConst(m_extensions)) {
        if (extension->onQadFileTransfer(session, description, filePath, status))
            return;
    }
}

// ---- authorisation ----

void QadSessionManager::onAuthComplete(const QJsonObject& result)
{
    const QString sid = result.value(remote::helper::SID_FIELD).toString();
    const auto session = sid.isEmpty() ? nullptr : m_sessions.value(sid);
    if (!session)
        return;
    const Session::State state = session->state();
    // Results for closed or already authenticated sessions are ignored, so a repeated one cannot
    // create a second token.
    if (state != Session::ACCEPTING && state != Session::AUTHENTICATING)
        return;
    const QString status = result.value(N::RT_STATUS_FIELD).toString();
    const QString reason = result.value(N::RT_STATUS_REASON_FIELD).toString();

    // The start command was already answered with APPROVING, so the outcome must not go out as
    // another response. A refusal reaches the console through closeSession, and success through
    // the host's report after processAuthDone.
    if (state == Session::AUTHENTICATING) {
        if (status == N::RT_STATUS_OK)
            session->processAuthDone(reason);
        else if (status == N::RT_STATUS_DENIED)
            session->closeSession(reason == N::RT_APPROVAL_BY_TIMEOUT ? SESSION_REJECTED_BY_TIMEOUT : SESSION_REJECTED);
        else
            session->closeSession(UNKNOWN_ERROR);
        return;
    }

    // A copy, because the timeout may be changed below while the session's start body must stay as
    // received.
    QJsonObject answer = session->startBody();
    const QadCommandIq start = session->startCommand();
    // Immediate consent skips AUTHENTICATING, and the one response carries the final OK.
    if (status == N::RT_STATUS_OK) {
        session->acceptNewSession();
        session->processAuthDone(reason);
        sendQadResponse(N::QAD_STATUS_OK, start, answer);
    } else if (status == N::RT_STATUS_APPROVING) {
        // The service's timeout replaces the console's. If the start said 60 and the service says
        // 30, the answer carries 30; if the service gives none, the 60 is removed so that it is
        // not echoed as a limit.
        if (result.contains(N::RT_TIMEOUT_FIELD))
            answer.insert(N::QAD_TIMEOUT_FIELD, result.value(N::RT_TIMEOUT_FIELD));
        else
            answer.remove(N::QAD_TIMEOUT_FIELD);
        session->acceptNewSession();
        session->processAuthStep();
        sendQadResponse(N::QAD_STATUS_APPROVING, start, answer);
    } else if (status == N::RT_STATUS_DENIED) {
        // The session is still ACCEPTING, so closing it sends nothing and this response alone
        // tells the console.
        sendQadResponse(N::QAD_STATUS_DENIED, start, answer);
        session->closeSession(SESSION_REJECTED);
    } else {
        sendQadResponse(N::QAD_STATUS_ERROR, start, answer);
        session->closeSession(UNKNOWN_ERROR);
    }
}

void QadSessionManager::sendToAuth(const QJsonObject& json)
{
    if (m_auth)
        m_auth->sendToHost(json);
}

void QadSessionManager::sendQadResponse(const QString& status, const QadCommandIq& iq, const QJsonObject& body)
{
    if (iq.from().isEmpty())
        return;
    // The answer is built afresh from the key and the status, so other fields of the start body
    // are not sent back.
    QJsonObject answer{{N::QAD_SESSION_KEY_FIELD, body.value(N::QAD_SESSION_KEY_FIELD).toString()},
                       {N::QAD_STATUS_FIELD, status}};
    // A missing or non-numeric value reads as 0 and is left out, as is a negative one.
    const int timeout = body.value(N::QAD_TIMEOUT_FIELD).toInt();
    if (timeout > 0)
        answer.insert(N::QAD_TIMEOUT_FIELD, timeout);
    emit sigSendQadResponse(iq.makeResponse(answer));
}

// ---- lookups and file offers ----

std::shared_ptr<QadSession> QadSessionManager::getSessionByJid(const QString& jid) const
{
    return firstSessionWhere(m_sessions, [&](const QadSession& session) { return session.peerJid() == jid; });
}

std::shared_ptr<QadSession> QadSessionManager::getSessionBySid(const QString& sid) const
{
    return firstSessionWhere(m_sessions, [&](const QadSession& session) { return session.sid() == sid; });
}

bool QadSessionManager::startTransferFile(const QString& jid, const QString& description, const QString& filePath)
{
    if (jid.isEmpty() || filePath.isEmpty() || !getSessionByJid(jid))
        return false;
    // The signal takes path before description, the reverse of this method's parameters; both are
    // strings, so a mix-up would still compile. True means only that the job was requested, and
    // its outcome comes through onQadFileTransferJobFinished.
    emit sigStartQadFileTransferJob(jid, filePath, description);
    return true;
}

} // namespace remote::qad

/*
 * Routes session traffic by sid. An incoming request either opens a session or goes to the one
 * stored under its sid, and an incoming reply goes to the session that its message names. Requests
 * and replies of the sessions leave through the outgoingRequest signal. The map holds strong
 * references, so a stored session lives at least until removeSessionBySid drops it. Sent session
 * ends are also tracked by request id until their replies arrive.
 */
#include "remote/proto/RemoteSessionManager.h"

#include <QTimer>
#include <QtDebug>

namespace remote::proto {

using signaling::XmppIqRequest;

RemoteSessionManager::RemoteSessionManager(SetupRole role)
    : SessionManager(role)
{
    // Queued signal connections look up argument types by name, so this is the full name that the
    // slots spell out.
    qRegisterMetaType<IqRequest::_ptr>("remote::signaling::IqRequest::_ptr");
}

RemoteSessionManager::~RemoteSessionManager()
{
    if (!m_sessions.empty())
        qDebug("Not all sessions are destroyed!");
}

RemoteSession::_ptr RemoteSessionManager::connect(const QString& peerJid, const QJsonObject& authData, ContentType type,
                                                  ClientType clientType, std::shared_ptr<RemoteConfig> contents,
                                                  const QString& user)
{
    std::unique_ptr<Authenticator> authenticator = m_factory ? m_factory->CreateAuthenticator(authData) : nullptr;
    if (!authenticator)
        return nullptr;
    // shared_from_this needs the manager itself to be owned by a shared_ptr.
    auto session = std::make_shared<RemoteSession>(shared_from_this(), type);
    session->setInitialConfig(std::move(contents));
    session->setUserName(user);
    // Only a started session enters the map. One that failed to start is still returned, so a
    // non-null result alone does not mean that it runs.
    if (session->startSession(peerJid, clientType, std::move(authenticator)))
        m_sessions[session->sid()] = session;
    return session;
}

void RemoteSessionManager::onIncomingRequest(IqRequest::_ptr request)
{
    if (!request)
        return;
    if (!request->message) {
        sendReply(request, XmppIqRequest::REQUEST_BAD);
        return;
    }
    const RemoteSession::_ptr session = getSessionBySid(request->message->sid);
    if (request->message->action == RemoteMessage::SESSION_INITIATE) {
        // A repeated initiate must not replace the session that already runs under this sid.
        if (session) {
            qDebug("onIncomingRequest session already initiated");
            sendReply(request, XmppIqRequest::REQUEST_WRONG_PEER);
            return;
        }
        // The request gets its OK before the session is examined, so this reply says nothing about
        // whether the session will be admitted.
        sendReply(request, XmppIqRequest::REQUEST_OK);
        onNewConnection(request);
        return;
    }
    if (!session) {
        qDebug("onIncomingRequest wrong session");
        sendReply(request, XmppIqRequest::REQUEST_WRONG_PEER);
        return;
    }
    session->onIncomingMessage(request);
}

void RemoteSessionManager::onNewConnection(const IqRequest::_ptr& request)
{
    const RemoteMessage& message = *request->message;
    // The first content key picks the type: no content leaves REMOTE, a first key of
    // REMOTE_TAKEOVER gives that type, and any other key gives REMOTE_INTERACTION.
    ContentType type = REMOTE;
    if (!message.config || message.config->isEmpty())
        qDebug("config doesn't have any content");
    else
        type = message.config->firstKey() == REMOTE_TAKEOVER ? REMOTE_TAKEOVER : REMOTE_INTERACTION;

    auto session = std::make_shared<RemoteSession>(shared_from_this(), type);
    // Only authenticators that validate the peer may admit it: a factory of
    // the client role gives none, and the session is declined.
    std::unique_ptr<Authenticator> authenticator = m_factory ? m_factory->CreateIncomingAuthenticator({}) : nullptr;
    if (!authenticator) {
        session->declineNewSession(request, AUTHENTICATION_FAILED);
        return;
    }
    session->initNewSession(request, std::move(authenticator));
    // initNewSession returns nothing; only the ACCEPTING state tells that the session may go on.
    if (session->state() != Session::ACCEPTING)
        return;
    clearDeadSessions(session->type(), session->peerJid());
    // An acceptor that leaves the verdict untouched refuses the session. USE_LUMOV is not ACCEPT
    // either, so here it ends as SESSION_REJECTED.
    SessionVerdict verdict = REJECT;
    if (!m_acceptor) {
        session->closeSession(SESSION_REJECTED);
        return;
    }
    m_acceptor(session, verdict);
    if (verdict == REJECT_OVERLOAD) {
        session->closeSession(HOST_OVERLOAD);
    } else if (verdict != ACCEPT) {
        session->closeSession(SESSION_REJECTED);
    } else {
        // Stored before it accepts, so that messages of the peer that follow the acceptance find
        // the session.
        m_sessions[session->sid()] = session;
        session->acceptNewSession(request);
    }
}

void RemoteSessionManager::onIncomingReply(IqRequest::_ptr reply)
{
    // Done before the message check, because a reply without a message still answers a session
    // end. With two ends open, the first reply emits nothing and the second emits the signal; a
    // reply with an unknown id never does.
    if (reply && m_unansweredEnds.remove(reply->id()) && m_unansweredEnds.isEmpty())
        emit sigEndsAnswered();
    if (!reply || !reply->message) {
        qDebug("Empty message");
        return;
    }
    const RemoteSession::_ptr session = getSessionBySid(reply->message->sid);
    if (!session)
        return;
    qDebug("sid: %s, action: %s", qPrintable(reply->message->sid), RemoteMessage::actionTypeName(reply->message->action));
    session->onMessageResponse(reply);
}

void RemoteSessionManager::sendRequest(const IqRequest::_ptr& request)
{
    // Noted before the emit, so that a reply delivered during the emit already finds the id.
    if (request && request->message && request->message->action == RemoteMessage::SESSION_TERMINATE)
        m_unansweredEnds.insert(request->id());
    emit outgoingRequest(request);
}

void RemoteSessionManager::sendReply(const IqRequest::_ptr& request, XmppIqRequest::RequestError error)
{
    if (!request)
        return;
    auto reply = std::make_shared<signaling::IqReply>(*request, error);
    reply->copyMessageContext(request->message.get());
    emit outgoingRequest(reply);
}

void RemoteSessionManager::runDelayed(std::function<void()> call)
{
    QTimer::singleShot(0, this, std::move(call));
}

void RemoteSessionManager::clearDeadSessions(ContentType type, const QString& peerJid)
{
    // Closing may call removeSessionBySid and change m_sessions, so the sessions are gathered
    // first and closed after the loop. The gathered pointers also keep them alive meanwhile.
    QList<RemoteSession::_ptr> dead;
    for (const auto& [sid, session] : m_sessions) {
        if (session->state() == Session::SUSPENDED && session->type() == type && session->peerJid() == peerJid)
            dead.append(session);
    }
    for (const auto& session : qAsConst(dead))
        session->closeSession(SESSION_TIMEOUT);
}

RemoteSession::_ptr RemoteSessionManager::getSessionBySid(const QString& sid) const
{
    // find, unlike the map's operator[], adds no null entry for an unknown sid.
    const auto found = m_sessions.find(sid);
    return found == m_sessions.end() ? nullptr : found->second;
}

void RemoteSessionManager::removeSessionBySid(const QString& sid)
{
    // Destroys the session if nobody else holds it; an unknown sid changes nothing.
    m_sessions.erase(sid);
}

} // namespace remote::proto

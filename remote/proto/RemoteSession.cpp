/*
 * Drives one remote session through its states, for the side that opens it and for the host that
 * admits it. The opener goes from CONNECTING through onSessionAccept to ACCEPTED, the host from
 * ACCEPTING through continueAcceptNewSession; both then trade auth messages inside SESSION_INFO
 * until AUTHENTICATED, the one state in which data flows. Suspending pauses the handlers, and
 * resuming normally authenticates again. Requests from the peer enter at onIncomingMessage,
 * answers to our own at onMessageResponse. CLOSED silences all sending, so replies and terminate
 * messages must go out before the state changes.
 */
#include "remote/proto/RemoteSession.h"

#include "foundation/common/BareJid.h"
#include "foundation/common/Identifiers.h"
#include "foundation/common/SystemEnv.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/RemoteSessionManager.h"

#include <QJsonDocument>
#include <QTimer>
#include <QtDebug>

namespace remote::proto {

using signaling::XmppIqRequest;
using Condition = QXmppStanza::Error::Condition;

RemoteSession::RemoteSession(const std::shared_ptr<RemoteSessionManager>& manager, ContentType type)
    : Session(type)
    , m_manager(manager)
    , m_requestIdPrefix(common::createUniqueIdShort(false))
{
    m_activity.start();
}

RemoteSession::~RemoteSession() = default;

// ---- opening -------------------------------------------------------------

bool RemoteSession::startSession(const QString& peerJid, ClientType clientType, std::unique_ptr<Authenticator> authenticator)
{
    m_peerJid = peerJid;
    m_authenticator = std::move(authenticator);
    if (m_user.isEmpty())
        m_user = common::env::getUserName();
    m_sid = common::createUniqueIdShort(false);
    m_clientType = clientType;
    setState(CONNECTING);

    auto message = newMessage(RemoteMessage::SESSION_INITIATE);
    message->initiator = m_user;
    message->clientType = m_clientType;
    // The first auth message travels with the initiate when the authenticator already has one;
    // otherwise auth stays null, and acceptNewSession on the host closes the session.
    if (m_authenticator && m_authenticator->state() == Authenticator::MESSAGE_READY)
        message->auth = std::make_shared<MessageAuth>(m_authenticator->GetNextMessage());
    if (m_config) {
        message->config = m_config;
    } else if (const auto manager = m_manager.lock()) {
        const auto fallback = manager->config(CLIENT_NONE);
        if (fallback && !fallback->isEmpty())
            message->config = fallback;
    }
    sendMessage(std::move(message));
    return true;
}

// ---- sending -------------------------------------------------------------

std::unique_ptr<RemoteMessage> RemoteSession::newMessage(RemoteMessage::ActionType action) const
{
    return std::make_unique<RemoteMessage>(VERSION_2, m_sid, action);
}

QString RemoteSession::getNextRequestId()
{
    // Ids stay distinct within the session because the counter only grows: prefix "ab12" and
    // counter 4 give "ab12_5".
    ++m_requestCounter;
    return QStringLiteral("%1_%2").arg(m_requestIdPrefix).arg(m_requestCounter);
}

void RemoteSession::sendMessage(std::unique_ptr<RemoteMessage> message)
{
    if (!message)
        return;
    auto request = std::make_shared<IqRequest>();
    request->setType(QXmppIq::Set);
    request->setId(getNextRequestId());
    request->setTo(m_peerJid);
    request->timeout = m_requestTimeout;
    request->message = std::move(message);
    sendRequest(request);
}

void RemoteSession::sendRequest(const IqRequest::_ptr& request)
{
    // closeSession relies on this test: its terminate message is sent while the state is still
    // open, and everything later is dropped here.
    if (m_state == CLOSED) {
        qDebug("Attempt to send request in closed state");
        return;
    }
    const auto manager = m_manager.lock();
    if (!manager) {
        // Nothing goes out; a query still learns that it failed.
        if (request->message && request->message->action == RemoteMessage::SESSION_DATA && request->message->data)
            failDataLater(request->message->data, base::Error(base::CONNECTION_REFUSED));
        return;
    }
    manager->sendRequest(request);
}

void RemoteSession::sendReply(const IqRequest::_ptr& request, RequestError error)
{
    if (m_state == CLOSED) {
        qDebug("Attempt to send reply in closed state");
        return;
    }
    if (const auto manager = m_manager.lock())
        manager->sendReply(request, error);
}

// ---- receiving -----------------------------------------------------------

bool RemoteSession::validatePeer(const QString& sender) const
{
    return common::sameBareJid(sender, m_peerJid);
}

void RemoteSession::restartActivity()
{
    qDebug("Last activity elapsed %lld ms", static_cast<long long>(m_activity.elapsed()));
    m_activity.restart();
}

void RemoteSession::onIncomingMessage(const IqRequest::_ptr& request)
{
    if (!request || !request->message)
        return;
    // A request from another peer is answered with an error but changes no state and does not
    // count as activity.
    if (!validatePeer(request->from())) {
        qDebug("Jid mismatch in request: '%s' != '%s'", qPrintable(m_peerJid), qPrintable(request->from()));
        sendReply(request, XmppIqRequest::REQUEST_WRONG_PEER);
        return;
    }
    restartActivity();
    switch (request->message->action) {
    case RemoteMessage::SESSION_ACCEPT:
        onSessionAccept(request);
        break;
    case RemoteMessage::SESSION_TERMINATE:
        onSessionTerminate(request);
        break;
    case RemoteMessage::SESSION_INFO:
        onSessionInfo(request);
        break;
    case RemoteMessage::SESSION_DATA:
        onSessionData(request);
        break;
    case RemoteMessage::SESSION_SUSPEND:
        onSessionSuspend(request);
        break;
    case RemoteMessage::SESSION_RESUME:
        onSessionResume(request);
        break;
    case RemoteMessage::TRANSPORT_INFO:
        sendReply(request, XmppIqRequest::REQUEST_BAD);
        break;
    // SESSION_INITIATE lands here too: a new session is set up through initNewSession and
    // acceptNewSession, not through this switch.
    default:
        qDebug("ERROR: Unknown request action");
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        break;
    }
}

void RemoteSession::onSessionAccept(const IqRequest::_ptr& request)
{
    if (m_state != CONNECTING) {
        qDebug() << "ERROR: Unexpected SessionAccept at state:" << stateName();
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        return;
    }
    // Replied first, because the checks below may close the session and sendReply is mute after
    // that.
    sendReply(request, XmppIqRequest::REQUEST_OK);
    const RemoteMessage& message = *request->message;
    m_peerVersion = message.version;
    // Narrows our offer to what the peer agreed to: an offer of contents A and B, accepted with B
    // and C, leaves B. An accept without a config leaves the offer as it is.
    if (message.config && m_config)
        m_config = std::make_shared<RemoteConfig>(m_config->intersect(*message.config, false, false));
    if (!m_config || m_config->isEmpty()) {
        closeSession(INCOMPATIBLE_CONTENT);
        return;
    }
    if (!message.auth) {
        closeSession(INCOMPATIBLE_PROTOCOL);
        return;
    }
    onAccepted();
    // onAccepted calls out to the handlers; should one of them close the session, m_authenticator
    // is already released and must not be used.
    if (m_state == CLOSED || !m_authenticator)
        return;
    // The callback may run later than this call, so it holds only a weak pointer and does nothing
    // once the session is gone. This needs the session to be owned by a shared_ptr; otherwise the
    // weak pointer is empty from the start.
    std::weak_ptr<RemoteSession> weak = weak_from_this();
    m_authenticator->ProcessMessage(message.auth->json, [weak] {
        if (const auto self = weak.lock())
            self->processAuthStep();
    });
}

void RemoteSession::onSessionTerminate(const IqRequest::_ptr& request)
{
    if (m_state == CLOSED) {
        qDebug("ERROR: Unexpected SessionTerminate at closed state");
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        return;
    }
    sendReply(request, XmppIqRequest::REQUEST_OK);
    // Takes the peer's error as it is and sends no terminate back, unlike closeSession. The error
    // is stored before the state change, so it is already there for code reacting to CLOSED.
    m_error = request->message->sessionError;
    setState(CLOSED);
    m_authenticator.reset();
}

void RemoteSession::onSessionInfo(const IqRequest::_ptr& request)
{
    const RemoteMessage& message = *request->message;
    // An info message means different things by state: an auth turn, a payload for the info
    // handler or the answer to a resume.
    switch (m_state) {
    case ACCEPTED:
    case SUSPENDED:
        sendReply(request, XmppIqRequest::REQUEST_OK);
        break;
    case AUTHENTICATING:
        sendReply(request, XmppIqRequest::REQUEST_OK);
        turnAuthStep(message.auth);
        break;
    case AUTHENTICATED:
        sendReply(request, XmppIqRequest::REQUEST_OK);
        if (message.info) {
            if (const auto handler = m_infoHandler.lock())
                handler->handle(message.info, {});
        }
        break;
    case RESUMING:
        sendReply(request, XmppIqRequest::REQUEST_OK);
        // Without auth this is the empty info that onSessionResume sends when the peer is still
        // AUTHENTICATED, so the session carries on at once. With auth the state must change first,
        // since processAuthStep does nothing in RESUMING.
        if (!message.auth) {
            onAuthenticated();
        } else {
            setState(AUTHENTICATING);
            turnAuthStep(message.auth);
        }
        break;
    default:
        closeSession(INCOMPATIBLE_PROTOCOL);
        break;
    }
}

void RemoteSession::onSessionData(const IqRequest::_ptr& request)
{
    // Data flows only between sides that have admitted each other.
    if (m_state != AUTHENTICATED) {
        qDebug() << "ERROR: Unexpected SessionData at state:" << stateName();
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        return;
    }
    const std::shared_ptr<MessageData> data = request->message->data;
    if (!data)
        return;
    const auto handler = m_dataHandler.lock();
    if (!handler) {
        sendReply(request, XmppIqRequest::REQUEST_NOT_SUPPORTED);
        return;
    }
    // Built from the request now but sent only when the handler answers, which may be after this
    // method has returned.
    auto reply = std::make_shared<IqReply>(*request, XmppIqRequest::REQUEST_OK);
    if (m_dataObserver)
        m_dataObserver->onHandleData(collectInfo(data->json));
    std::weak_ptr<RemoteSession> weak = weak_from_this();
    handler->handle(data, [weak, reply](std::shared_ptr<MessageData> answer) {
        if (const auto self = weak.lock()) {
            self->sendMessageDataReply(std::move(answer), reply);
        } else if (answer) {
            // Replies carry paths and command output: the size only.
            qDebug().noquote() << QStringLiteral("Drop callback reply: type=%1, %2 characters")
                                      .arg(answer->type)
                                      .arg(QJsonDocument(answer->json).toJson(QJsonDocument::Compact).size());
        }
    });
}

bool RemoteSession::bothVersions2() const
{
    // Suspend and resume need VERSION_2 on both sides; a peer whose version was missing or unknown
    // has VERSION_NONE and is refused.
    return version() == VERSION_2 && m_peerVersion == VERSION_2;
}

void RemoteSession::onSessionSuspend(const IqRequest::_ptr& request)
{
    if (!bothVersions2()) {
        qDebug() << "ERROR: Unsupported SessionSuspend at state:" << stateName();
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        return;
    }
    if (m_state != AUTHENTICATED) {
        qDebug() << "ERROR: Unexpected SessionSuspend at state:" << stateName();
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        return;
    }
    sendReply(request, XmppIqRequest::REQUEST_OK);
    onSuspended();
}

void RemoteSession::onSessionResume(const IqRequest::_ptr& request)
{
    if (!bothVersions2()) {
        qDebug() << "ERROR: Unsupported SessionResume at state:" << stateName();
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
        return;
    }
    if (m_state == SUSPENDED) {
        sendReply(request, XmppIqRequest::REQUEST_OK);
        // processAuthStep ignores its callback while SUSPENDED, so the state changes before the
        // turn. A resume without auth makes turnAuthStep close the session.
        setState(AUTHENTICATING);
        turnAuthStep(request->message->auth);
    } else if (m_state == AUTHENTICATED) {
        // The peer suspended but this side did not, so nothing has to be restored: an info without
        // auth tells the peer, in its RESUMING state, to go straight to AUTHENTICATED.
        sendReply(request, XmppIqRequest::REQUEST_OK);
        auto message = newMessage(RemoteMessage::SESSION_INFO);
        message->info = std::make_shared<MessageInfo>(QJsonObject());
        sendMessage(std::move(message));
    } else {
        qDebug() << "ERROR: Unexpected SessionResume at state:" << stateName();
        sendReply(request, XmppIqRequest::REQUEST_UNEXPECTED);
    }
}

// ---- authentication turns ------------------------------------------------

void RemoteSession::onAccepted()
{
    // Handlers learn the agreed contents before the state becomes ACCEPTED; they get their send
    // callbacks later, in onAuthenticated.
    if (const auto handler = m_dataHandler.lock())
        handler->init(m_config, m_clientType);
    if (const auto handler = m_infoHandler.lock())
        handler->init(m_config, m_clientType);
    setState(ACCEPTED);
}

void RemoteSession::processAuthStep()
{
    // A callback can arrive after a close or a suspend; it must then neither send nor change the
    // state.
    if ((m_state != ACCEPTED && m_state != AUTHENTICATING) || !m_authenticator)
        return;
    // The outgoing message is taken first and the state read again below, so an authenticator that
    // finishes with its last message is handled in the same call.
    if (m_authenticator->state() == Authenticator::MESSAGE_READY) {
        auto message = newMessage(RemoteMessage::SESSION_INFO);
        message->auth = std::make_shared<MessageAuth>(m_authenticator->GetNextMessage());
        sendMessage(std::move(message));
    }
    // In AUTHENTICATING the peer's next info is passed to turnAuthStep; in ACCEPTED its auth would
    // be ignored.
    if (m_authenticator->started())
        setState(AUTHENTICATING);
    if (m_authenticator->state() == Authenticator::ACCEPTED)
        onAuthenticated();
    else if (m_authenticator->state() == Authenticator::REJECTED)
        closeSession(rejectionToSessionError(m_authenticator->rejection_reason()));
}

void RemoteSession::turnAuthStep(const std::shared_ptr<MessageAuth>& auth)
{
    // The turns alternate strictly: auth is accepted only while the authenticator waits for it, so
    // a missing or untimely one ends the session.
    if (!auth || !m_authenticator || m_authenticator->state() != Authenticator::WAITING_MESSAGE) {
        closeSession(INCOMPATIBLE_PROTOCOL);
        return;
    }
    std::weak_ptr<RemoteSession> weak = weak_from_this();
    m_authenticator->ProcessMessage(auth->json, [weak] {
        if (const auto self = weak.lock())
            self->processAuthStep();
    });
}

void RemoteSession::onAuthenticated()
{
    m_acceptionReason = m_authenticator ? static_cast<AcceptionReason>(m_authenticator->accepting_reason()) : None;
    std::weak_ptr<RemoteSession> weak = weak_from_this();
    if (const auto handler = m_infoHandler.lock()) {
        handler->start(m_authenticator ? m_authenticator->authKey() : QString(), [weak](std::shared_ptr<MessageInfo> info) {
            if (const auto self = weak.lock())
                self->sendInfoMessage(std::move(info));
        });
    }
    if (const auto handler = m_dataHandler.lock()) {
        handler->start(QString(), [weak](std::shared_ptr<MessageData> data) {
            if (const auto self = weak.lock())
                self->sendMessageData(std::move(data));
        });
    }
    // Set last, so that both handlers are started when data begins to be accepted.
    setState(AUTHENTICATED);
}

SessionError RemoteSession::rejectionToSessionError(int reason)
{
    // Codes outside 1 to 5 become UNKNOWN_ERROR. Code 2, for example, becomes INVALID_ACCOUNT,
    // which reasonOf reports to the peer as DECLINE.
    switch (reason) {
    case 1:
        return AUTHENTICATION_FAILED;
    case 2:
        return INVALID_ACCOUNT;
    case 3:
        return INCOMPATIBLE_PROTOCOL;
    case 4:
        return SESSION_REJECTED;
    case 5:
        return SESSION_REJECTED_BY_TIMEOUT;
    default:
        return UNKNOWN_ERROR;
    }
}

// ---- data and info -------------------------------------------------------

QJsonObject RemoteSession::collectInfo(const QJsonObject& json) const
{
    // Works on a copy, so the added session field reaches the observers but not the message
    // itself; a field of that name already present is replaced in the copy.
    QJsonObject collected = json;
    collected.insert(SESSION_FIELD, toJson());
    return collected;
}

void RemoteSession::sendMessageData(std::shared_ptr<MessageData> data)
{
    if (!data)
        return;
    // The observer sees a query even when it cannot be sent; failDataLater then reports the
    // matching reply. This must come before data is moved away.
    if (m_dataObserver)
        m_dataObserver->onQueryData(collectInfo(data->json));
    if (m_state != AUTHENTICATED) {
        failDataLater(data, base::Error(base::EXPIRED));
        return;
    }
    auto message = newMessage(RemoteMessage::SESSION_DATA);
    message->data = std::move(data);
    sendMessage(std::move(message));
}

void RemoteSession::failDataLater(const std::shared_ptr<MessageData>& data, const base::Error& error)
{
    std::weak_ptr<RemoteSession> weak = weak_from_this();
    // A zero timer runs from the event loop, so the handler is not called back from inside its own
    // send call. The shared pointer keeps the query until then, and the timer is dropped if the
    // session is destroyed first.
    QTimer::singleShot(0, this, [weak, data, error] {
        const auto self = weak.lock();
        if (!self || !data)
            return;
        if (self->m_dataObserver)
            self->m_dataObserver->onQueryDataReply(self->collectInfo(data->json));
        if (const auto handler = self->m_dataHandler.lock())
            handler->handleReply(data, error);
    });
}

void RemoteSession::sendMessageDataReply(std::shared_ptr<MessageData> data, std::shared_ptr<IqReply> reply)
{
    if (!data || !reply)
        return;
    if (m_dataObserver)
        m_dataObserver->onHandleDataReply(collectInfo(data->json));
    // The state may have changed since the request arrived; after a suspend the answer is dropped,
    // though the observer has seen it.
    if (m_state != AUTHENTICATED) {
        qDebug("Attempt to send reply in suspended state");
        return;
    }
    reply->message = newMessage(RemoteMessage::SESSION_DATA);
    reply->message->data = std::move(data);
    sendRequest(reply);
}

void RemoteSession::sendInfoMessage(std::shared_ptr<MessageInfo> info)
{
    auto message = newMessage(RemoteMessage::SESSION_INFO);
    message->info = std::move(info);
    sendMessage(std::move(message));
}

void RemoteSession::onMessageDataResponse(const std::shared_ptr<MessageData>& data, const base::Error& error)
{
    if (!data)
        return;
    if (m_dataObserver)
        m_dataObserver->onQueryDataReply(collectInfo(data->json));
    if (const auto handler = m_dataHandler.lock())
        handler->handleReply(data, error);
}

// ---- answers to our requests ---------------------------------------------

void RemoteSession::onMessageResponse(const IqRequest::_ptr& answer)
{
    if (!answer || !answer->message)
        return;
    const bool isData = answer->message->action == RemoteMessage::SESSION_DATA;
    if (m_state == CLOSED) {
        // The query's caller is still told, once.
        if (isData)
            failDataLater(answer->message->data, base::Error(base::EXPIRED));
        return;
    }
    if (!validatePeer(answer->from())) {
        qDebug("Jid mismatch in response: '%s' != '%s'", qPrintable(m_peerJid), qPrintable(answer->from()));
        return;
    }
    restartActivity();
    bool handled = false;
    switch (answer->message->action) {
    case RemoteMessage::SESSION_DATA:
        // A late answer, for instance after a suspend, is reported as EXPIRED whatever it
        // contains.
        if (m_state == AUTHENTICATED)
            onMessageDataResponse(answer->message->data, XmmpToBaseError(answer->error()));
        else
            failDataLater(answer->message->data, base::Error(base::EXPIRED));
        // An expired or unexpected query fails on its own; other errors go on to the checks below
        // and can suspend or close the session.
        handled = answer->isRequestExpired() || answer->isRequestUnexpected();
        break;
    case RemoteMessage::SESSION_SUSPEND:
        // suspendSession has already applied the suspend locally, so the answer to it, even an
        // error, leaves the state alone.
        handled = true;
        break;
    case RemoteMessage::SESSION_RESUME:
        // While RESUMING, suspendSession returns to SUSPENDED, so resumeSession can be tried
        // again. Other errors go on to the checks below.
        if (answer->isConnectionError())
            handled = suspendSession();
        break;
    default:
        break;
    }
    if (handled || (answer->type() != QXmppIq::Error && !answer->isRequestError()))
        return;
    // suspendSession refuses when a side lacks VERSION_2 or the state does not allow it; the
    // session is then closed.
    if (m_suspendOnConnectionLoss && answer->isConnectionError() && suspendSession())
        return;
    closeSession(XmmpToSessionError(answer->error()));
}

SessionError RemoteSession::XmmpToSessionError(const QXmppStanza::Error& error)
{
    // Called after a failure, so an error without a condition counts as an unreachable peer;
    // XmmpToBaseError reads the same case as success.
    if (!XmppIqRequest::hasErrorCondition(error))
        return PEER_IS_OFFLINE;
    switch (error.condition()) {
    case Condition::BadRequest:
    case Condition::FeatureNotImplemented:
    case Condition::JidMalformed:
    case Condition::UnexpectedRequest:
        return INCOMPATIBLE_PROTOCOL;
    case Condition::RemoteServerNotFound:
        return SIGNALING_ERROR;
    case Condition::RemoteServerTimeout:
        return SIGNALING_TIMEOUT;
    default:
        return PEER_IS_OFFLINE;
    }
}

base::Error RemoteSession::XmmpToBaseError(const QXmppStanza::Error& error)
{
    // Successful answers pass through here as well, and their missing condition has to yield OK.
    if (!XmppIqRequest::hasErrorCondition(error))
        return base::Error(base::OK);
    switch (error.condition()) {
    case Condition::RemoteServerNotFound:
        return base::Error(base::CONNECTION_REFUSED);
    case Condition::ServiceUnavailable:
        return base::Error(base::HOST_UNREACHABLE);
    case Condition::RemoteServerTimeout:
        return base::Error(base::EXPIRED);
    default:
        return base::Error(base::FAIL);
    }
}

// ---- suspend, resume, close ----------------------------------------------

bool RemoteSession::suspendSession()
{
    if (!bothVersions2() || (m_state != AUTHENTICATED && m_state != RESUMING)) {
        qDebug("Unsuccessful attempt to suspend session (%s) at state %s", qPrintable(m_sid), stateName());
        return false;
    }
    sendMessage(newMessage(RemoteMessage::SESSION_SUSPEND));
    onSuspended();
    return true;
}

void RemoteSession::onSuspended()
{
    if (const auto handler = m_dataHandler.lock())
        handler->pause();
    if (const auto handler = m_infoHandler.lock())
        handler->pause();
    setState(SUSPENDED);
    // The next resume starts a fresh exchange: resumeSession asks the authenticator for a first
    // message, and onSessionResume expects it to be waiting for one.
    if (m_authenticator)
        m_authenticator->resetAuthenticator();
}

bool RemoteSession::resumeSession()
{
    if (!bothVersions2() || m_state != SUSPENDED) {
        qDebug("Unsuccessful attempt to resume session (%s) at state %s", qPrintable(m_sid), stateName());
        return false;
    }
    auto message = newMessage(RemoteMessage::SESSION_RESUME);
    if (m_authenticator && m_authenticator->state() == Authenticator::MESSAGE_READY)
        message->auth = std::make_shared<MessageAuth>(m_authenticator->GetNextMessage());
    sendMessage(std::move(message));
    setState(RESUMING);
    return true;
}

RemoteMessage::Reason RemoteSession::reasonOf(SessionError error)
{
    // Several errors share one reason, for example AUTHENTICATION_FAILED and INVALID_ACCOUNT both
    // give DECLINE; the exact error travels beside it as the error code. UNKNOWN_REASON must not
    // be returned, because toXml would then leave out both.
    switch (error) {
    case OK:
        return RemoteMessage::SUCCESS;
    case SESSION_REJECTED:
    case AUTHENTICATION_FAILED:
    case INVALID_ACCOUNT:
    case SESSION_REJECTED_BY_TIMEOUT:
        return RemoteMessage::DECLINE;
    case INCOMPATIBLE_PROTOCOL:
    case INCOMPATIBLE_CONTENT:
        return RemoteMessage::INCOMPATIBLE_PARAMETERS;
    case HOST_OVERLOAD:
        return RemoteMessage::CANCEL;
    case MAX_SESSION_LENGTH:
        return RemoteMessage::EXPIRED;
    case HOST_CONFIGURATION_ERROR:
        return RemoteMessage::FAILED_APPLICATION;
    case END_SESSION:
        return RemoteMessage::STOP;
    default:
        return RemoteMessage::GENERAL_ERROR;
    }
}

void RemoteSession::closeSession(SessionError error)
{
    // Updated even when the session is already closed, so the latest error wins, but no second
    // terminate is sent.
    m_error = error;
    if (m_state == CLOSED)
        return;
    auto message = newMessage(RemoteMessage::SESSION_TERMINATE);
    message->sessionError = error;
    message->reason = reasonOf(error);
    sendMessage(std::move(message));
    m_authenticator.reset();
    setState(CLOSED);
}

// ---- host role -----------------------------------------------------------

void RemoteSession::takePeerIdentity(const IqRequest& request)
{
    // Later messages are addressed and checked by these values: validatePeer compares with
    // m_peerJid and newMessage writes m_sid. The caller must have made sure that the message is
    // not null.
    m_peerJid = request.from();
    m_peerVersion = request.message->version;
    m_sid = request.message->sid;
    m_user = request.message->initiator;
    m_clientType = request.message->clientType;
}

void RemoteSession::declineNewSession(const IqRequest::_ptr& request, SessionError error)
{
    if (!request || !request->message)
        return;
    // The refusal goes to the peer that asked, under its sid.
    takePeerIdentity(*request);
    closeSession(error);
}

void RemoteSession::initNewSession(const IqRequest::_ptr& request, std::unique_ptr<Authenticator> authenticator)
{
    if (!request || !request->message)
        return;
    takePeerIdentity(*request);
    m_authenticator = std::move(authenticator);
    if (m_authenticator)
        m_authenticator->setData(toJson());
    const RemoteMessage& message = *request->message;
    const auto manager = m_manager.lock();
    const auto own = manager ? manager->config(m_clientType) : nullptr;
    // Keeps what the client offered and this host allows for its client type, with type, creator
    // and payload taken from the offer. Without an offer or a host config nothing is assigned.
    if (message.config && own)
        m_config = std::make_shared<RemoteConfig>(message.config->intersect(*own, true, false));
    // Null means that nothing could be compared, empty that the comparison found nothing in
    // common; only a shared content leads to ACCEPTING, which acceptNewSession requires.
    if (!m_config)
        closeSession(INCOMPATIBLE_PROTOCOL);
    else if (m_config->isEmpty())
        closeSession(INCOMPATIBLE_CONTENT);
    else
        setState(ACCEPTING);
}

void RemoteSession::acceptNewSession(const IqRequest::_ptr& request)
{
    if (m_state != ACCEPTING || !request || !request->message)
        return;
    if (!request->message->auth || !m_authenticator) {
        closeSession(INCOMPATIBLE_PROTOCOL);
        return;
    }
    std::weak_ptr<RemoteSession> weak = weak_from_this();
    m_authenticator->ProcessMessage(request->message->auth->json, [weak] {
        if (const auto self = weak.lock())
            self->continueAcceptNewSession();
    });
}

void RemoteSession::continueAcceptNewSession()
{
    if (m_state == CLOSED || !m_authenticator)
        return;
    if (m_authenticator->state() == Authenticator::REJECTED) {
        closeSession(rejectionToSessionError(m_authenticator->rejection_reason()));
        return;
    }
    // The accept carries the agreed contents and the next auth message; onSessionAccept at the
    // other end closes the session when the auth is missing.
    auto message = newMessage(RemoteMessage::SESSION_ACCEPT);
    message->config = m_config;
    if (m_authenticator->state() == Authenticator::MESSAGE_READY)
        message->auth = std::make_shared<MessageAuth>(m_authenticator->GetNextMessage());
    sendMessage(std::move(message));
    onAccepted();
    // An authenticator that is done skips the AUTHENTICATING state; otherwise the exchange goes on
    // through SESSION_INFO messages, handled by onSessionInfo and processAuthStep.
    if (m_authenticator->state() == Authenticator::ACCEPTED)
        onAuthenticated();
    else if (m_authenticator->started())
        setState(AUTHENTICATING);
}

} // namespace remote::proto

/*
 * Ties one session to a connection. connect() registers this object for the session's state
 * changes and a helper for its information messages. State changes are translated into the
 * connection's own states, while the helper stores the key it is started with, then marks the
 * connection ready and reports the host's status on each message. The destructor takes the
 * registrations back.
 */
#include "remote/client/TakeoverConnectionToHost.h"

#include "remote/helper/SessionFields.h"
#include "remote/proto/MessageJson.h"

namespace remote::client {

using proto::Session;

void TakeoverConnectionToHost::HostHandler::start(const QString& key, SendFunction send)
{
    m_send = std::move(send);
    m_connection->m_authKey = key;
}

void TakeoverConnectionToHost::HostHandler::handle(MessagePtr message, ReplyFunction)
{
    // A null message keeps the last known status, but the connection still becomes ready and
    // reports that status.
    if (message)
        m_connection->m_hostStatus = message->json.value(helper::HOST_STATUS_FIELD).toObject();
    m_connection->setReady(true);
    m_connection->reportHost(m_connection->m_hostStatus);
}

TakeoverConnectionToHost::TakeoverConnectionToHost(std::shared_ptr<Session> session,
                                                   std::shared_ptr<ConnectionToHost::StateHandler> handler)
    : m_session(std::move(session))
    , m_hostHandler(std::make_shared<HostHandler>(this))
{
    addObserver(handler);
}

TakeoverConnectionToHost::~TakeoverConnectionToHost()
{
    if (m_session) {
        // Another handler may have taken this place since connect(), and it must stay registered.
        if (m_session->stateHandler() == this)
            m_session->setStateHandler(nullptr);
        // The session is shared and can outlive this object, while the info handler holds a raw
        // pointer to it.
        m_session->setInfoHandler(nullptr);
    }
}

void TakeoverConnectionToHost::connect()
{
    if (!m_session)
        return;
    m_session->setStateHandler(this);
    m_session->setInfoHandler(m_hostHandler);
}

void TakeoverConnectionToHost::onStateChanged(Session::State, Session::State current)
{
    switch (current) {
    case Session::ACCEPTED:
        setState(CONNECTING);
        break;
    case Session::AUTHENTICATING:
        setState(APPROVING);
        break;
    case Session::AUTHENTICATED:
        setState(CONNECTED);
        break;
    case Session::CLOSED:
        setState(CLOSED);
        break;
    // Other session states leave the connection's state as it was.
    default:
        break;
    }
}

void TakeoverConnectionToHost::disconnect(proto::SessionError error)
{
    if (m_session)
        m_session->closeSession(error);
}

QJsonObject TakeoverConnectionToHost::toJson() const
{
    QJsonObject json = ConnectionToHost::toJson();
    if (!m_session)
        return json;
    json.insert(helper::HOST_STATUS_FIELD, m_hostStatus);
    json.insert(helper::TOKENS_FIELD, m_authKey);
    return json;
}

} // namespace remote::client

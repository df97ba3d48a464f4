/*
 * Binds a session to its host-side connection: the constructor registers the connection for state
 * changes and a dispatcher for data, and the destructor takes them out again. State changes update
 * the connected flag and then go to the state handler. Requests run through the dispatcher, which
 * makes its content handlers in doStart() and checks the size of an answer on its way out. With a
 * session that is not a RemoteSession the connection holds none, and its calls do nothing or
 * return empty values.
 */
#include "remote/host/RemoteConnectionToClient.h"

#include "remote/base/KeyValue.h"
#include "remote/handler/HandlerNames.h"
#include "remote/proto/RemoteConfig.h"

#include <QtDebug>

namespace remote::host {

using proto::Session;

// ---- the dispatcher -----------------------------------------------------------

namespace {

using Factory = handler::DataHandler::_ptr (HostProviders::*)(proto::ClientType) const;

// The contents a host serves, searched in order.
const base::KeyValuePair<proto::ContentType, Factory> ContentHandlers[] = {
    {proto::REMOTE_INFO, &HostProviders::infoHandler},
    {proto::REMOTE_FILE, &HostProviders::fileHandler},
    {proto::REMOTE_PROCESS, &HostProviders::processHandler},
    {proto::REMOTE_SERVICE, &HostProviders::serviceHandler},
};

} // namespace

RemoteConnectionToClient::RemoteDispatcher::RemoteDispatcher(std::shared_ptr<const HostProviders> providers,
                                                             std::shared_ptr<const proto::RemoteConfig> ownContents)
    : m_providers(providers ? std::move(providers) : std::make_shared<const HostProviders>())
    , m_ownContents(std::move(ownContents))
{
}

// Works on its own copy of the payload, so the negotiated config stays unchanged. The peer's value
// is removed first and the host's inserted after, so a content without a host value ends up with
// no impersonation key at all.
QJsonObject RemoteConnectionToClient::RemoteDispatcher::hostPayload(proto::ContentType content, QJsonObject payload) const
{
    if (payload.contains(handler::PAYLOAD_SESSION_IMPERSONATION)) {
        qDebug("The peer's impersonation of %s is not taken", Session::typeName(content));
        payload.remove(handler::PAYLOAD_SESSION_IMPERSONATION);
    }
    if (m_ownContents) {
        const auto own = m_ownContents->constFind(content);
        if (own != m_ownContents->cend() && own->payload.contains(handler::PAYLOAD_SESSION_IMPERSONATION))
            payload.insert(handler::PAYLOAD_SESSION_IMPERSONATION, own->payload.value(handler::PAYLOAD_SESSION_IMPERSONATION));
    }
    return payload;
}

void RemoteConnectionToClient::RemoteDispatcher::doStart()
{
    // Without a negotiated config there is nothing to serve, and no handler is made.
    if (!m_config)
        return;
    for (auto content = m_config->cbegin(); content != m_config->cend(); ++content) {
        Factory factory = nullptr;
        // A renewed authentication keeps the handlers made before.
        if (!base::keyToValue(content.key(), ContentHandlers, factory) || hasHandlerFor(content.key()))
            continue;
        // The table holds pointers to member functions, so the factory is called on the providers
        // object with the client type. A null result means the host does not offer this content,
        // and the loop goes on to the next one.
        handler::DataHandler::_ptr created = (m_providers.get()->*factory)(m_clientType);
        if (!created)
            continue;
        // Description and payload are set before addHandler(), so the dispatcher never holds a
        // handler that lacks its settings.
        created->setContentDescription(content.value().description);
        created->setContentPayload(hostPayload(content.key(), content.value().payload));
        addHandler(std::move(created));
    }
}

// For plain text "a<b&c" the UTF-8 size is 5; "<" becomes "&lt;" and adds 3, "&" becomes "&amp;"
// and adds 4, which gives 12. Other encodings count one byte for each character, which fits ASCII
// text.
int RemoteConnectionToClient::RemoteDispatcher::encodedSize(const proto::MessageData& data)
{
    const QString text = data.encodedBody();
    if (data.encoding != handler::CMD_ENCODING_PLAIN)
        return text.size();
    // Plain text goes out as UTF-8 with the XML escapes of character data.
    int size = text.toUtf8().size();
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            size += 4;
        else if (c == QLatin1Char('<') || c == QLatin1Char('>'))
            size += 3;
    }
    return size;
}

void RemoteConnectionToClient::RemoteDispatcher::handle(MessagePtr message, ReplyFunction reply)
{
    // A request without a reply function is dropped before any handler sees it, since its answer
    // would have nowhere to go.
    if (!message || !reply)
        return;
    // The base class does the dispatching; the wrapped reply only steps in between a handler's
    // answer and the caller. A null answer skips the size check and is still passed on.
    SessionDataDispatcher::handle(std::move(message), [reply = std::move(reply)](MessagePtr answer) {
        if (answer) {
            const int size = encodedSize(*answer);
            // The budget is 240 * 1024 = 245760 bytes: an answer of exactly that size goes out,
            // one byte more is replaced by the error reply.
            if (size > kAnswerBudgetBytes) {
                qWarning().noquote() << QStringLiteral("Answer to %1 too large: %2 bytes, the budget is %3")
                                            .arg(answer->json.value(handler::DATA_CMD_NAME).toString())
                                            .arg(size)
                                            .arg(kAnswerBudgetBytes);
                answer = createErrorReplyByRequest(*answer, base::Error(base::FAIL, handler::DATA_ANSWER_TOO_LARGE));
            }
        }
        reply(std::move(answer));
    });
}

// ---- the connection -----------------------------------------------------------

RemoteConnectionToClient::RemoteConnectionToClient(const std::shared_ptr<Session>& session,
                                                   std::shared_ptr<const HostProviders> providers,
                                                   std::shared_ptr<const proto::RemoteConfig> ownContents,
                                                   ExpiryLimits expiry)
    : m_session(std::dynamic_pointer_cast<proto::RemoteSession>(session))
    , m_dispatcher(std::make_shared<RemoteDispatcher>(std::move(providers), std::move(ownContents)))
    , m_expiry(expiry)
{
    // The cast gives null for a null session or one of another type, and then nothing is
    // registered.
    if (!m_session)
        return;
    m_session->setStateHandler(this);
    m_session->setDataHandler(m_dispatcher);
}

RemoteConnectionToClient::~RemoteConnectionToClient()
{
    if (!m_session)
        return;
    // The session can outlive this connection, as session() hands out shared pointers, and it must
    // not keep a raw pointer to a destroyed object. A state handler set by someone else in the
    // meantime is left in place.
    if (m_session->stateHandler() == this)
        m_session->setStateHandler(nullptr);
    m_session->setDataHandler(nullptr);
}

void RemoteConnectionToClient::onStateChanged(Session::State, Session::State current)
{
    switch (current) {
    case Session::AUTHENTICATING:
        if (m_stateHandler)
            m_stateHandler->OnConnectionAuthenticating();
        break;
    case Session::AUTHENTICATED:
        // The flag changes before the handler is called, so a handler that asks isConnected() gets
        // the new state. The same order holds for SUSPENDED and CLOSED.
        m_connected = true;
        if (m_stateHandler)
            m_stateHandler->OnConnectionAuthenticated();
        break;
    case Session::SUSPENDED:
        m_connected = false;
        if (m_stateHandler)
            m_stateHandler->OnConnectionSuspended();
        break;
    case Session::CLOSED:
        m_connected = false;
        if (m_stateHandler)
            m_stateHandler->OnConnectionClosed(m_session ? m_session->error() : proto::OK);
        break;
    default:
        break;
    }
}

void RemoteConnectionToClient::Disconnect(proto::SessionError error)
{
    if (m_session)
        m_session->closeSession(error);
}

bool RemoteConnectionToClient::suspend()
{
    return m_session && m_session->suspendSession();
}

// A session that is already suspended fails the AUTHENTICATED test, so it cannot be suspended a
// second time.
bool RemoteConnectionToClient::isSuspensionPossible() const
{
    return m_session && m_session->state() == Session::AUTHENTICATED && m_session->version() == proto::VERSION_2
        && m_session->clientType() == proto::CLIENT_KORVINAL && m_session->suspendOnConnectionLoss();
}

// The limit itself still counts as alive: with otherMs at 1000, an idle time of 1000 is not
// expired and 1001 is. SUSPENDED has its own limit, and the other states share otherMs.
bool RemoteConnectionToClient::isExpiredAfter(Session::State state, qint64 idleMs, const ExpiryLimits& limits)
{
    if (idleMs < 0)
        return false;
    return idleMs > (state == Session::SUSPENDED ? limits.suspendedMs : limits.otherMs);
}

bool RemoteConnectionToClient::isExpired()
{
    return m_session && isExpiredAfter(m_session->state(), m_session->lastActivity(), m_expiry);
}

QString RemoteConnectionToClient::connectionId() const
{
    return m_session ? m_session->sid() : QString();
}

QJsonObject RemoteConnectionToClient::toJson()
{
    return m_session ? m_session->toJson() : QJsonObject();
}

} // namespace remote::host

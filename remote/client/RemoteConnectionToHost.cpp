/*
 * Drives one data session: connect() hooks this object, the dispatcher and the ping into the
 * session, and from then on the session's state changes arrive in onStateChanged, which sets the
 * connection state and runs two timers. The connecting timer limits how long the session may take
 * to authenticate or resume, and the ping timer sends keep-alives while it is authenticated. The
 * dispatcher builds its data handlers from a process-wide table, so a content has to be registered
 * before doStart to get one.
 */
#include "remote/client/RemoteConnectionToHost.h"

#include "remote/proto/RemoteConfig.h"

#include <QtDebug>

namespace remote::client {

using proto::Session;

QList<RemoteConnectionToHost::RemoteDispatcher::ContentHandler>& RemoteConnectionToHost::RemoteDispatcher::ContentHandlers()
{
    static QList<ContentHandler> table;
    return table;
}

void RemoteConnectionToHost::RemoteDispatcher::registerContentHandler(proto::ContentType content, Factory factory)
{
    ContentHandlers().append(ContentHandler{content, std::move(factory)});
}

void RemoteConnectionToHost::RemoteDispatcher::doStart()
{
    if (!m_config)
        return;
    for (auto content = m_config->cbegin(); content != m_config->cend(); ++content) {
        const auto& table = ContentHandlers();
        // The first entry for a content wins, even if its factory is empty; a later registration
        // for the same content is not reached.
        const auto entry = std::find_if(table.cbegin(), table.cend(),
                                        [&](const ContentHandler& candidate) { return candidate.key == content.key(); });
        // A renewed authentication keeps the handlers made before.
        if (entry == table.cend() || !entry->value || hasHandlerFor(content.key()))
            continue;
        handler::DataHandler::_ptr created = entry->value(m_clientType);
        if (!created)
            continue;
        // Description and payload are set before addHandler takes over the pointer, which is moved
        // from and must not be used afterwards.
        created->setContentDescription(content.value().description);
        created->setContentPayload(content.value().payload);
        addHandler(std::move(created));
    }
}

RemoteConnectionToHost::RemoteConnectionToHost(std::shared_ptr<proto::RemoteSession> session,
                                               std::shared_ptr<ConnectionToHost::StateHandler> handler)
    : m_session(std::move(session))
    , m_dispatcher(std::make_shared<RemoteDispatcher>())
    , m_ping(std::make_shared<SessionPing>())
{
    addObserver(handler);
    m_connectingTimer.setSingleShot(true);
}

RemoteConnectionToHost::~RemoteConnectionToHost()
{
    m_pingTimer.stop();
    if (m_session) {
        // Cleared only if it still points here, so a handler set by someone else stays; the
        // session can outlive this object and would otherwise be left with a pointer to a
        // destroyed one.
        if (m_session->stateHandler() == this)
            m_session->setStateHandler(nullptr);
        m_session->setDataHandler(nullptr);
    }
}

void RemoteConnectionToHost::connect()
{
    // A second connect() must not wire the timers again, as an extra connection would make one
    // timeout run its slot twice.
    if (m_session && !m_timersWired) {
        m_session->setStateHandler(this);
        m_session->setDataHandler(m_dispatcher);
        m_session->setInfoHandler(m_ping);
        QObject::connect(&m_pingTimer, &QTimer::timeout, &m_pingTimer, [this] { onPing(); });
        QObject::connect(&m_connectingTimer, &QTimer::timeout, &m_connectingTimer, [this] { onConnectTimeout(); });
        m_timersWired = true;
    }
    activateConnectionTimeout(m_connectTimeout);
}

void RemoteConnectionToHost::onStateChanged(Session::State, Session::State current)
{
    switch (current) {
    case Session::ACCEPTED:
        setState(CONNECTING);
        break;
    case Session::AUTHENTICATING:
        setState(APPROVING);
        activateConnectionTimeout(m_connectTimeout);
        break;
    case Session::AUTHENTICATED:
        setState(CONNECTED);
        activateConnectionTimeout(0);
        activatePinging(m_pingInterval);
        break;
    case Session::SUSPENDED:
        setState(SUSPENDED);
        activateConnectionTimeout(0);
        activatePinging(0);
        break;
    case Session::RESUMING:
        setState(RESUMING);
        activateConnectionTimeout(m_connectTimeout);
        activatePinging(0);
        break;
    case Session::CLOSED:
        activateConnectionTimeout(0);
        activatePinging(0);
        setState(CLOSED);
        break;
    default:
        break;
    }
}

void RemoteConnectionToHost::activatePinging(int ms)
{
    if (ms == 0)
        m_pingTimer.stop();
    else if (!m_pingTimer.isActive())
        m_pingTimer.start(ms);
}

void RemoteConnectionToHost::activateConnectionTimeout(int ms)
{
    // A running countdown is left alone: with the default 180 s, a session that reaches
    // AUTHENTICATING 60 s after connect() has 120 s left, not a new 180. After a stop, as when a
    // suspended session resumes, the full time is given again.
    if (ms == 0)
        m_connectingTimer.stop();
    else if (!m_connectingTimer.isActive())
        m_connectingTimer.start(ms);
}

void RemoteConnectionToHost::onPing()
{
    // No info body: the keep-alive is a bare session-info.
    if (m_ping->sendFunction())
        m_ping->sendFunction()(nullptr);
}

void RemoteConnectionToHost::onConnectTimeout()
{
    if (!m_session)
        return;
    const Session::State state = m_session->state();
    if (state == Session::AUTHENTICATED || state == Session::SUSPENDED || state == Session::CLOSED)
        return;
    const int seconds = m_connectingTimer.interval() / 1000;
    // A resume that takes too long first tries to go back to suspended, which keeps the session;
    // only if suspending fails is it closed.
    if (state == Session::RESUMING) {
        qDebug("Try to suspend session due to exceed connecting timeout %d s at state %s", seconds, m_session->stateName());
        if (m_session->suspendSession())
            return;
    }
    qDebug("Close session due to exceed connecting timeout %d s at state %s", seconds, m_session->stateName());
    m_session->closeSession(proto::SESSION_REJECTED_BY_TIMEOUT);
}

void RemoteConnectionToHost::disconnect(proto::SessionError error)
{
    m_pingTimer.stop();
    if (m_session)
        m_session->closeSession(error);
}

bool RemoteConnectionToHost::suspend()
{
    return m_session && m_session->suspendSession();
}

bool RemoteConnectionToHost::resume()
{
    return m_session && m_session->resumeSession();
}

bool RemoteConnectionToHost::isSuspensionSupported() const
{
    // Both ends must speak version 2; one side with another version is enough to rule suspension
    // out.
    return m_session && m_session->version() == proto::VERSION_2 && m_session->peerVersion() == proto::VERSION_2;
}

} // namespace remote::client

/*
 * Joins a takeover session to the handler that serves it and to the owner that watches it. Session
 * states arrive in onStateChanged and screen-host events in the onHost methods; both are passed on
 * to m_stateHandler. They share m_connected, which pairs each channels-connected report with one
 * disconnect, and m_expiry, which runs only while the client still has a step to complete.
 * isExpired() just reads the clocks, so the owner has to poll it and act.
 */
#include "remote/host/TakeoverConnectionToClient.h"

#include "remote/host/RavuzeHostHandler.h"
#include "remote/host/SlaveHostHandler.h"
#include "remote/proto/RemoteConfig.h"

namespace remote::host {

using proto::Session;

namespace {

// A takeover over the viewer link: its control lists lumov over webrtc.
bool runsOverViewerLink(const std::shared_ptr<proto::RemoteConfig>& config)
{
    // A missing config, or one without takeover content, falls back to the RavuzeHostHandler; one
    // matching control item is enough for the viewer link.
    if (!config || !config->contains(proto::REMOTE_TAKEOVER))
        return false;
    const auto control = config->value(proto::REMOTE_TAKEOVER).description.items.value(proto::DESCRIPTION_CONTROL);
    for (const auto& item : control) {
        if (item.proto == proto::PROTO_LUMOV && item.transport == proto::TRANSPORT_WEBRTC)
            return true;
    }
    return false;
}

} // namespace

TakeoverConnectionToClient::TakeoverConnectionToClient(const std::shared_ptr<Session>& session,
                                                       const std::weak_ptr<HostTransmitter>& transmitter)
    : m_session(session)
{
    m_created.start();
    m_session->setStateHandler(this);
    if (runsOverViewerLink(m_session->config()))
        m_infoHandler = std::make_shared<SlaveHostHandler>(this);
    else
        m_infoHandler = std::make_shared<RavuzeHostHandler>(transmitter, this);
    m_session->setInfoHandler(m_infoHandler);
}

TakeoverConnectionToClient::~TakeoverConnectionToClient()
{
    // Another handler may have been set on the session since construction, and it must not be
    // removed here.
    if (m_session->stateHandler() == this)
        m_session->setStateHandler(nullptr);
    m_session->setInfoHandler(nullptr);
}

void TakeoverConnectionToClient::Disconnect(proto::SessionError error)
{
    m_session->closeSession(error);
}

QString TakeoverConnectionToClient::connectionId() const
{
    return m_session->sid();
}

QJsonObject TakeoverConnectionToClient::toJson()
{
    return m_session->toJson();
}

// Limits are exclusive: in AUTHENTICATED a clock of 60000 has not expired, 60001 has. INITIALIZING
// is tested first because m_expiry is not started before ACCEPTED, so only the time since
// construction can count there.
bool TakeoverConnectionToClient::isExpiredAfter(Session::State state, qint64 clockMs, qint64 sinceCreatedMs)
{
    if (state == Session::INITIALIZING)
        return sinceCreatedMs > kInitializingLimitMs;
    if (clockMs < 0)
        return false;
    switch (state) {
    case Session::ACCEPTED:
    case Session::AUTHENTICATING:
        return clockMs > kAuthenticationLimitMs;
    case Session::AUTHENTICATED:
        return clockMs > kConnectLimitMs;
    default:
        return false;
    }
}

bool TakeoverConnectionToClient::isExpired()
{
    return isExpiredAfter(m_session->state(), m_expiry.isValid() ? m_expiry.elapsed() : -1, m_created.elapsed());
}

// Callers must have checked m_stateHandler, which is used here without a test.
void TakeoverConnectionToClient::channelsDown()
{
    if (!m_connected)
        return;
    m_connected = false;
    m_stateHandler->OnConnectionChannelsDisconnected(proto::OK);
}

void TakeoverConnectionToClient::onStateChanged(Session::State, Session::State current)
{
    switch (current) {
    case Session::ACCEPTED:
        // AUTHENTICATING does not restart this clock, so the 150000 ms cover both states together.
        m_expiry.start();
        break;
    case Session::AUTHENTICATING:
        if (m_stateHandler)
            m_stateHandler->OnConnectionAuthenticating();
        break;
    case Session::AUTHENTICATED:
        if (m_stateHandler)
            m_stateHandler->OnConnectionAuthenticated();
        m_expiry.start();
        break;
    case Session::SUSPENDED:
        // Stopped before channelsDown() clears m_connected; a late onHostClientDisconnected() then
        // returns early and does not start the clock again.
        m_expiry.invalidate();
        if (m_stateHandler) {
            channelsDown();
            m_stateHandler->OnConnectionSuspended();
        }
        break;
    case Session::CLOSED:
        m_expiry.invalidate();
        if (m_stateHandler) {
            channelsDown();
            m_stateHandler->OnConnectionClosed(m_session->error());
        }
        break;
    default:
        break;
    }
}

void TakeoverConnectionToClient::onHostError()
{
    Disconnect(proto::UNKNOWN_ERROR);
}

void TakeoverConnectionToClient::onHostDisconnected()
{
    Disconnect(proto::OK);
}

void TakeoverConnectionToClient::onHostClientConnected()
{
    if (m_connected)
        return;
    m_connected = true;
    // A stopped clock reads as -1 in isExpired(), so the 60000 ms limit does not apply while the
    // client stays on the host.
    m_expiry.invalidate();
    if (m_stateHandler)
        m_stateHandler->OnConnectionChannelsConnected();
}

void TakeoverConnectionToClient::onHostClientDisconnected(proto::SessionError error)
{
    if (!m_connected)
        return;
    m_connected = false;
    // Gives the client a fresh 60000 ms to come back if the session is still AUTHENTICATED.
    m_expiry.start();
    if (m_stateHandler)
        m_stateHandler->OnConnectionChannelsDisconnected(error);
}

} // namespace remote::host

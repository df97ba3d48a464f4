/*
 * Obtains a relayed address from a TURN server and gives it back. connectToHost enters Connecting;
 * handleResponse answers challenges in that state or ends it in Connected or Unconnected;
 * disconnectFromHost releases an allocation that was obtained. setState turns the endings into
 * signals, so a failed attempt and a release both emit disconnected.
 */
#include "signalling/hostcommands/relaycheck/TurnAllocation.h"

namespace {
constexpr int kUnauthorized = 401;
constexpr int kStaleNonce = 438;
constexpr quint8 kTransportUdp = 17;
} // namespace

TurnAllocation::TurnAllocation(QObject* parent)
    : StunSocketClient(parent)
{
}

TurnAllocation::~TurnAllocation()
{
    // The base class and its socket still exist at this point, so the release can be sent.
    disconnectFromHost();
}

void TurnAllocation::connectToHost()
{
    if (m_state != State::Unconnected || !ensureBound(QStringLiteral("Could not start listening for TURN")))
        return;
    QXmppStunMessage request = newRequest(QXmppStunMessage::Allocate | QXmppStunMessage::Request);
    request.setRequestedTransport(kTransportUdp);
    startTransaction(request);
    // Set after startTransaction without a race, as the first send waits for the event loop and no
    // answer can come earlier.
    setState(State::Connecting);
}

void TurnAllocation::disconnectFromHost()
{
    if (m_state == State::Connected) {
        // Sent once: the allocation is dropped right after, and a lost
        // datagram only leaves it on the server until its lifetime ends.
        QXmppStunMessage refresh = newRequest(QXmppStunMessage::Refresh | QXmppStunMessage::Request);
        refresh.setLifetime(0);
        addCredentials(refresh);
        writeStun(refresh);
    }
    setState(State::Unconnected);
}

void TurnAllocation::handleResponse(const QXmppStunMessage& request, const QXmppStunMessage& response)
{
    if (m_state != State::Connecting || request.messageMethod() != QXmppStunMessage::Allocate)
        return;
    if (response.messageClass() == QXmppStunMessage::Error) {
        // One challenge sets the key even for an empty password, as an MD5 digest has 16 bytes, so
        // a second 401 goes on to fail.
        if (response.errorCode == kUnauthorized && !hasKey() && !response.realm().isEmpty() &&
            !response.nonce().isEmpty()) {
            retryWithChallenge(request, response.realm(), response.nonce());
            return;
        }
        // An expired nonce does not mean wrong credentials: one retry keeps the realm and takes
        // the new nonce, and a second 438 fails.
        if (response.errorCode == kStaleNonce && hasKey() && !m_staleNonceRetried &&
            !response.nonce().isEmpty()) {
            m_staleNonceRetried = true;
            retryWithChallenge(request, realm(), response.nonce());
            return;
        }
        fail(QStringLiteral("Allocation failed: %1 %2").arg(QString::number(response.errorCode), response.errorPhrase));
        return;
    }
    if (response.xorRelayedHost.isNull() || response.xorRelayedPort == 0) {
        fail(QStringLiteral("Allocation did not yield a valid relayed address"));
        return;
    }
    m_relayedHost = response.xorRelayedHost;
    m_relayedPort = response.xorRelayedPort;
    // Logged before the state changes, because the connected signal makes the session build its
    // result, log included.
    info(QStringLiteral("Allocated relayed address %1 port %2").arg(m_relayedHost.toString()).arg(m_relayedPort));
    setState(State::Connected);
}

void TurnAllocation::fail(const QString& reason)
{
    warning(reason);
    setState(State::Unconnected);
}

void TurnAllocation::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == State::Connected)
        emit connected();
    else if (state == State::Unconnected)
        emit disconnected();
}

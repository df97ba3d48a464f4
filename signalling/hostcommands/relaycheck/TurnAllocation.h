#pragma once

#include "signalling/hostcommands/relaycheck/StunSocketClient.h"

// Asks one TURN server for a relayed UDP address with long-term
// credentials: an Allocate, the authenticated Allocate the server's 401
// asks for, and one more on a stale nonce (438). connected() once the
// server gave a relayed address; disconnected() when the allocation failed
// or was given up. disconnectFromHost(), and so the destructor, frees it on
// the server at once instead of leaving it there for its lifetime.
class TurnAllocation : public StunSocketClient
{
    Q_OBJECT

public:
    enum class State { Unconnected, Connecting, Connected };

    explicit TurnAllocation(QObject* parent = nullptr);
    // Frees a held allocation.
    ~TurnAllocation() override;

    State state() const { return m_state; }
    // The relayed address; null and 0 until connected.
    QHostAddress relayedHost() const { return m_relayedHost; }
    quint16 relayedPort() const { return m_relayedPort; }

public slots:
    void connectToHost();
    void disconnectFromHost();

signals:
    void connected();
    void disconnected();

private:
    void handleResponse(const QXmppStunMessage& request, const QXmppStunMessage& response) override;
    void fail(const QString& reason);
    void setState(State state);

    State m_state = State::Unconnected;
    QHostAddress m_relayedHost;
    quint16 m_relayedPort = 0;
    bool m_staleNonceRetried = false;
};

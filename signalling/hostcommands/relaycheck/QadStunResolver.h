#pragma once

#include "signalling/hostcommands/relaycheck/StunSocketClient.h"

// Asks one STUN server for this machine's mapped address with a Binding
// request, answering one challenge (401 with a new realm and nonce) with
// long-term credentials. Made for one check: it never goes back to Idle.
class QadStunResolver : public StunSocketClient
{
    Q_OBJECT

public:
    enum ResolveState { Idle, Resolving, Resolved, Failed };
    Q_ENUM(ResolveState)

    explicit QadStunResolver(QObject* parent = nullptr);

    // Emits error() on entering Failed and resolved() on entering Resolved.
    void setState(ResolveState state);
    ResolveState state() const { return m_state; }

    // This machine's address as the server saw it; null and 0 until resolved.
    QHostAddress mappedHost() const { return m_mappedHost; }
    quint16 mappedPort() const { return m_mappedPort; }

public slots:
    void resolve();

signals:
    void resolved();
    void error();

private:
    void handleResponse(const QXmppStunMessage& request, const QXmppStunMessage& response) override;

    QHostAddress m_mappedHost;
    quint16 m_mappedPort = 0;
    ResolveState m_state = Idle;
};

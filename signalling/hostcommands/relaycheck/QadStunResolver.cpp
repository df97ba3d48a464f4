/*
 * Sends a Binding request and reduces what comes back to one of two signals, resolved or error. A
 * finished transaction lands in handleResponse, which may start another one with credentials and
 * leave the state at Resolving. The mapped address is readable from the moment resolved is
 * emitted.
 */
#include "signalling/hostcommands/relaycheck/QadStunResolver.h"

namespace {
constexpr int kUnauthorized = 401;
} // namespace

QadStunResolver::QadStunResolver(QObject* parent)
    : StunSocketClient(parent)
{
}

void QadStunResolver::setState(ResolveState state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == Failed)
        emit error();
    else if (state == Resolved)
        emit resolved();
}

void QadStunResolver::resolve()
{
    if (!ensureBound(QStringLiteral("Could not start listening for STUN")))
        return;
    startTransaction(newRequest(QXmppStunMessage::Binding | QXmppStunMessage::Request));
    // Quietly: only the two endings are signalled.
    m_state = Resolving;
}

void QadStunResolver::handleResponse(const QXmppStunMessage& request, const QXmppStunMessage& response)
{
    const bool isError = response.messageClass() == QXmppStunMessage::Error;
    // Both values must differ from the stored ones, which start empty. A first 401 with realm "a"
    // and nonce "n1" is retried; a second with realm "a" and nonce "n2" counts as a failure.
    if (isError && response.errorCode == kUnauthorized && response.nonce() != nonce() &&
        response.realm() != realm()) {
        retryWithChallenge(request, response.realm(), response.nonce());
        return;
    }
    if (request.messageMethod() != QXmppStunMessage::Binding)
        return;
    if (isError) {
        warning(QStringLiteral("Binding failed: %1 %2").arg(QString::number(response.errorCode), response.errorPhrase));
        setState(Failed);
        return;
    }
    // Current servers send XOR-MAPPED-ADDRESS, which no middlebox rewrites;
    // MAPPED-ADDRESS is what the oldest ones send.
    const bool hasXor = !response.xorMappedHost.isNull() && response.xorMappedPort != 0;
    const QHostAddress host = hasXor ? response.xorMappedHost : response.mappedHost;
    const quint16 port = hasXor ? response.xorMappedPort : response.mappedPort;
    if (host.isNull() || port == 0) {
        warning(QStringLiteral("Bind did not yield a valid mapped address"));
        setState(Failed);
        return;
    }
    // Stored before the state changes, because setState emits resolved and the receiver reads both
    // values at once.
    m_mappedHost = host;
    m_mappedPort = port;
    setState(Resolved);
}

/*
 * Starts a sign-in and, after a socket error through a proxy, queues one direct connection.
 * start() stores the configuration and resets the flags; retryOnError() works from both, so it
 * counts on a start() before it.
 */
#include "signalling/client/XmppConnectAttempt.h"

#include <QNetworkProxy>
#include <QTimer>
#include <QXmppPresence.h>
#include <QtDebug>

XmppConnectAttempt::XmppConnectAttempt(QXmppClient* client, std::function<bool()> stillSigningIn)
    : m_client(client)
    , m_guard(new XmppSignInGuard)
    , m_stillSigningIn(std::move(stillSigningIn))
{
    m_client->insertExtension(0, m_guard);
}

void XmppConnectAttempt::start(const QXmppConfiguration& config, bool directFallback)
{
    m_config = config;
    m_directFallback = directFallback;
    m_retried = false;
    m_errorSeen = false;
    m_guard->reset();
    m_client->connectToServer(config, QXmppPresence(QXmppPresence::Available));
}

bool XmppConnectAttempt::retryOnError(QXmppClient::Error error)
{
    // A configuration without a proxy gets no retry either, since a direct connection would only
    // repeat what has just failed.
    if (error != QXmppClient::SocketError || !m_directFallback || m_retried
        || m_config.networkProxy().type() == QNetworkProxy::NoProxy)
        return false;
    // One retry per start(): a second socket error returns false and ends the attempt.
    m_retried = true;
    m_config.setNetworkProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    qWarning("Xmpp connection through the proxy failed; trying a direct connection");
    // Out of QXmpp's error signal: the failed socket finishes its own teardown first.
    QTimer::singleShot(0, m_client, [this] {
        if (m_stillSigningIn())
            m_client->connectToServer(m_config, QXmppPresence(QXmppPresence::Available));
    });
    return true;
}

#pragma once

#include "signalling/client/XmppSignInGuard.h"

#include <QXmppClient.h>
#include <QXmppConfiguration.h>

#include <functional>

// One sign-in of a QXmppClient with the direct-connection fallback. QXmpp has
// no fallback of its own from a failing proxy to a direct connection: on a
// socket error while a proxy is set and the fallback is on, the attempt
// connects once more without the proxy. It puts the sign-in guard in front
// of the client's extensions (XmppSignInGuard.h); the owner connects to the
// guard's signInRefused. Lives on the client's thread.
class XmppConnectAttempt
{
public:
    // stillSigningIn tells, when the retry is due, whether the owner still
    // waits for this attempt (it may have given up or disconnected since).
    XmppConnectAttempt(QXmppClient* client, std::function<bool()> stillSigningIn);

    void start(const QXmppConfiguration& config, bool directFallback);
    // Called with each error of the client while signing in. True when it
    // was a socket error through a proxy with the fallback on and a direct
    // retry is now queued: the error is then not the attempt's end.
    bool retryOnError(QXmppClient::Error error);

    // Whether an error ended this attempt (until the next start).
    bool errorSeen() const { return m_errorSeen; }
    void setErrorSeen() { m_errorSeen = true; }

    // Owned by the client, which deletes its extensions.
    XmppSignInGuard* guard() const { return m_guard; }

private:
    QXmppClient* m_client;
    XmppSignInGuard* m_guard;
    std::function<bool()> m_stillSigningIn;
    QXmppConfiguration m_config;
    bool m_directFallback = false;
    bool m_retried = false;
    bool m_errorSeen = false;
};

/*
 * Looks at the stream features a server sends before sign-in and decides whether QXmpp may go on.
 * While the stream is unencrypted it settles TLS first, then looks for a sign-in method that may
 * be used. handleStanza() returns false to let the library continue, or true through refuse(),
 * which stores the reason, emits signInRefused and queues the disconnect.
 */
#include "signalling/client/XmppSignInGuard.h"

#include <QDomElement>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppOutgoingClient.h>
#include <QXmppStreamFeatures.h>
#include <QtDebug>

const QString XmppSignInGuard::TlsRequiredByServer =
    QStringLiteral("The XMPP server requires TLS, which this connection turns off");
const QString XmppSignInGuard::TlsNotOffered =
    QStringLiteral("The XMPP server offers no TLS, which this connection requires");
const QString XmppSignInGuard::ClearTextRefused =
    QStringLiteral("The XMPP server offers only a clear-text sign-in on an unencrypted connection; "
                   "the password is not sent");
const QString XmppSignInGuard::NoSignInOffered =
    QStringLiteral("The XMPP server offers no sign-in this client supports");

namespace {

// Mechanisms that never show the password, in the order we prefer them.
const QStringList& hidingMechanisms()
{
    static const QStringList mechanisms{QStringLiteral("SCRAM-SHA3-512"), QStringLiteral("SCRAM-SHA-512"),
                                        QStringLiteral("SCRAM-SHA-256"), QStringLiteral("SCRAM-SHA-1"),
                                        QStringLiteral("DIGEST-MD5")};
    return mechanisms;
}

const QString kPlain = QStringLiteral("PLAIN");

// The mechanism to use: the configured one when it may be used here, else the
// server's first that may; empty when none may.
QString pickMechanism(const QStringList& offered, const QString& configured, bool encrypted)
{
    auto allowed = [encrypted](const QString& mechanism) {
        return hidingMechanisms().contains(mechanism) || (encrypted && mechanism == kPlain);
    };
    // Without encryption, an offer of PLAIN and SCRAM-SHA-1 with DIGEST-MD5 configured gives
    // SCRAM-SHA-1: the configured one is not offered and PLAIN is not allowed.
    if (offered.contains(configured) && allowed(configured))
        return configured;
    for (const QString& mechanism : offered) {
        if (allowed(mechanism))
            return mechanism;
    }
    return {};
}

} // namespace

bool XmppSignInGuard::handleStanza(const QDomElement& element)
{
    QXmppClient* owner = client();
    // Features come again after sign-in, then without mechanisms; if isAuthenticated() were not
    // tested, that second list would be refused as offering no sign-in.
    if (!owner || owner->isAuthenticated() || !QXmppStreamFeatures::isStreamFeatures(element))
        return false;
    QXmppStreamFeatures features;
    features.parse(element);
    // A reference to the client's own configuration, so the mechanism set below is the one QXmpp
    // uses next.
    QXmppConfiguration& config = owner->configuration();
    const bool encrypted = streamIsEncrypted();

    if (!encrypted) {
        const QXmppConfiguration::StreamSecurityMode mode = config.streamSecurityMode();
        const QXmppStreamFeatures::Mode serverTls = features.tlsMode();
        if (mode == QXmppConfiguration::TLSRequired && serverTls == QXmppStreamFeatures::Disabled)
            return refuse(TlsNotOffered);
        if (mode != QXmppConfiguration::TLSDisabled && serverTls != QXmppStreamFeatures::Disabled)
            return false; // QXmpp starts TLS; the features come again, encrypted
        // Of our modes, only TLSDisabled gets this far when the server requires TLS.
        if (serverTls == QXmppStreamFeatures::Required)
            return refuse(TlsRequiredByServer);
    }

    // The stream can still be unencrypted here: the server offers no TLS and we do not require it,
    // or TLS is off on our side and optional on the server's.
    const QStringList offered = features.authMechanisms();
    if (!offered.isEmpty() && config.useSASLAuthentication()) {
        const QString mechanism = pickMechanism(offered, config.saslAuthMechanism(), encrypted);
        if (mechanism.isEmpty())
            return refuse(encrypted ? NoSignInOffered : ClearTextRefused);
        config.setSaslAuthMechanism(mechanism);
        return false;
    }
    const bool legacy = features.nonSaslAuthMode() != QXmppStreamFeatures::Disabled
        && config.useNonSASLAuthentication();
    // Legacy sign-in may send the password itself; without any sign-in QXmpp
    // would go on as if signed in.
    if (legacy && encrypted)
        return false;
    return refuse(legacy ? ClearTextRefused : NoSignInOffered);
}

bool XmppSignInGuard::refuse(const QString& reason)
{
    qCritical().noquote() << QStringLiteral("XMPP sign-in refused:") << reason;
    m_refusal = reason;
    QXmppClient* owner = client();
    // Out of the library's stanza handling: the stream ends on its own turn.
    QTimer::singleShot(0, owner, [owner] { owner->disconnectFromServer(); });
    // Emitted at once while the disconnect is only queued, so the owner has recorded the error
    // before the stream's end is reported.
    emit signInRefused(reason);
    return true;
}

bool XmppSignInGuard::streamIsEncrypted()
{
    // A missing stream or socket counts as unencrypted, which is the stricter case.
    const auto* stream = client()->findChild<QXmppOutgoingClient*>();
    return stream && stream->socket() && stream->socket()->isEncrypted();
}

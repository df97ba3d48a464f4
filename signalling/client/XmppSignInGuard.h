#pragma once

#include <QString>
#include <QXmppClientExtension.h>

// Keeps the sign-in of a QXmppClient from going where QXmpp would let it:
// - No mechanism that shows the password or a token (PLAIN and the token
//   mechanisms, or legacy sign-in) on a stream that is not encrypted, in any
//   TLS mode; SCRAM and DIGEST-MD5 stay allowed.
// - A stream that offers no way to sign in is refused: QXmpp would count it
//   as connected without an account and let requests go out on it.
// - A TLS mode the server cannot meet is named as such.
// It reads each <stream:features> before QXmpp does (install it as the
// client's first extension). On a refusal it logs the reason as an error,
// ends the stream and emits signInRefused; the owner reports the sign-in as
// failed. Lives on the client's thread.
class XmppSignInGuard : public QXmppClientExtension
{
    Q_OBJECT

public:
    static const QString TlsRequiredByServer;
    static const QString TlsNotOffered;
    static const QString ClearTextRefused;
    static const QString NoSignInOffered;

    bool handleStanza(const QDomElement& element) override;

    // The reason of the last refusal since reset(); empty when none.
    QString refusal() const { return m_refusal; }
    void reset() { m_refusal.clear(); }

signals:
    void signInRefused(QString reason);

private:
    bool refuse(const QString& reason);
    bool streamIsEncrypted();

    QString m_refusal;
};

#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QXmppConfiguration.h>

#include <memory>

namespace testsupport {

// A real prosody XMPP server for one test: own config and data folder, a free
// loopback port, plain-text c2s (no TLS) offering SCRAM and PLAIN unless
// told otherwise, no rate limits, a large stanza limit and no Nagle delay
// on its sockets. Accounts are
// registered with prosodyctl.
class ProsodyServer
{
public:
    explicit ProsodyServer(const QString& domain = QStringLiteral("kv.test"));
    ~ProsodyServer();

    static bool isAvailable();

    bool start();
    void stop();
    // After stop(): the same server again, on the same port, with its
    // accounts (and its rosters, unless they were kept in memory).
    bool startAgain();
    bool isRunning() const;

    bool addAccount(const QString& user, const QString& password);

    // Sign-in forms a server may impose; call before start().
    // PLAIN alone is offered (with no TLS, the password goes in Base64).
    void offerPlainSignInOnly() { m_plainOnly = true; }
    // STARTTLS is offered (with the test CA's server certificate) and
    // required before any sign-in.
    void requireTls() { m_requireTls = true; }
    // Rosters are kept in memory as they are, lost when the server stops:
    // prosody's stores write a whole roster on every change, so an account
    // that subscribes to thousands of devices holds the server up for
    // minutes. Call before start().
    void keepRostersInMemory() { m_rostersInMemory = true; }
    // An external component (XEP-0114) on a loopback port of its own; call
    // before start(). With `anySender` it may send from addresses outside
    // its own domain, and so play many devices of the server's domain.
    void addComponent(const QString& name, const QString& secret, bool anySender = false);
    quint16 componentPort() const { return m_componentPort; }

    QString domain() const { return m_domain; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    QString jid(const QString& user) const { return user + QLatin1Char('@') + m_domain; }
    // A client configuration for one of its accounts: loopback, no TLS.
    QXmppConfiguration clientConfiguration(const QString& user, const QString& password,
                                           const QString& resource) const;
    QString logText() const;
    // What runs the server: another start of it serves the same accounts
    // on the same port.
    static QString program() { return QStringLiteral("prosody"); }
    QStringList arguments() const;
    QString lastError() const { return m_error; }

private:
    bool writeConfig();
    // Starts prosody with the written configuration; true once it listens.
    bool runServer();
    bool runCtl(const QStringList& arguments);

    QString m_domain;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    quint16 m_componentPort = 0;
    struct Component
    {
        QString name;
        QString secret;
        bool anySender = false;
    };
    QList<Component> m_components;
    bool m_plainOnly = false;
    bool m_requireTls = false;
    bool m_rostersInMemory = false;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};

} // namespace testsupport

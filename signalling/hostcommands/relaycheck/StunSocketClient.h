#pragma once

#include <QHostAddress>
#include <QList>
#include <QXmppLogger.h>
#include <QXmppStun.h>

class QUdpSocket;
class StunTransaction;

// A STUN client over its own UDP socket, talking to one server with
// long-term credentials: puts the requests of its transactions on the wire,
// hands each answer from that server to the transaction it belongs to, and
// answers a challenge by sending the request again with the new realm and
// nonce. The subclass decides what a finished transaction means.
//
// GUI thread. Every packet is logged in its text form through logMessage;
// neither the password nor the integrity key is ever logged.
class StunSocketClient : public QXmppLoggable
{
    Q_OBJECT

public:
    void setServer(const QHostAddress& host, quint16 port);
    void setUser(const QString& user) { m_user = user; }
    void setPassword(const QString& password) { m_password = password; }

    // One datagram that reached the socket from host:port. Anything but a
    // STUN message from the server is dropped: another party must not be
    // able to answer for the server.
    void handleDatagram(const QByteArray& buffer, const QHostAddress& host, quint16 port);

protected:
    explicit StunSocketClient(QObject* parent);

    // Binds the socket to any address and a port of the system's choice
    // unless it is bound already; false, with the warning logged, when that fails.
    bool ensureBound(const QString& failureWarning);
    // Sends the request in a new transaction.
    void startTransaction(const QXmppStunMessage& request);
    // Takes a challenge (realm and nonce, key derived from them) and sends a
    // copy of the request under a new id carrying the credentials.
    void retryWithChallenge(const QXmppStunMessage& request, const QString& realm, const QByteArray& nonce);
    // A request of the given type with a new random transaction id.
    static QXmppStunMessage newRequest(quint16 type);
    // Gives the message the credentials of the last challenge, if any.
    void addCredentials(QXmppStunMessage& message) const;

    virtual void handleResponse(const QXmppStunMessage& request, const QXmppStunMessage& response) = 0;

    const QString& realm() const { return m_realm; }
    bool hasKey() const { return !m_key.isEmpty(); }
    const QByteArray& nonce() const { return m_nonce; }

protected slots:
    // The receiver slots of StunTransaction; writeStun also sends one-off messages.
    void writeStun(const QXmppStunMessage& message);
    void transactionFinished();

private slots:
    void readyRead();

private:
    QUdpSocket* m_socket = nullptr;
    QString m_user;
    QString m_password;
    QHostAddress m_serverHost;
    quint16 m_serverPort = 0;
    QByteArray m_key;
    QString m_realm;
    QByteArray m_nonce;
    QList<StunTransaction*> m_transactions;
};

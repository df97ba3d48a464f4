/*
 * Carries STUN requests over one UDP socket and pairs the answers with them. startTransaction
 * lists a transaction, which asks for each send through writeStun; datagrams come back through
 * readyRead and handleDatagram to the transaction with the same id and method, and
 * transactionFinished passes the outcome to the subclass. Realm, nonce and key are shared by later
 * requests and are replaced together in retryWithChallenge. The server must be set before the
 * first send.
 */
#include "signalling/hostcommands/relaycheck/StunSocketClient.h"

#include "signalling/hostcommands/relaycheck/StunTransaction.h"

#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QXmppUtils.h>

#include <algorithm>

namespace {
constexpr int kTransactionIdSize = 12;
// STUN messages start with two zero bits; other first bytes belong to the
// protocols that share the port (channel data, DTLS, RTP).
constexpr quint8 kLastStunFirstByte = 0x3F;
} // namespace

StunSocketClient::StunSocketClient(QObject* parent)
    : QXmppLoggable(parent)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &StunSocketClient::readyRead);
}

void StunSocketClient::setServer(const QHostAddress& host, quint16 port)
{
    m_serverHost = host;
    m_serverPort = port;
}

bool StunSocketClient::ensureBound(const QString& failureWarning)
{
    if (m_socket->state() == QAbstractSocket::BoundState)
        return true;
    if (m_socket->bind(QHostAddress(QHostAddress::Any), 0))
        return true;
    warning(failureWarning);
    return false;
}

QXmppStunMessage StunSocketClient::newRequest(quint16 type)
{
    QXmppStunMessage request;
    request.setType(type);
    request.setId(QXmppUtils::generateRandomBytes(kTransactionIdSize));
    return request;
}

void StunSocketClient::startTransaction(const QXmppStunMessage& request)
{
    m_transactions.append(new StunTransaction(request, this));
}

void StunSocketClient::addCredentials(QXmppStunMessage& message) const
{
    // Without a key no challenge has been taken yet, so the message stays without credentials.
    if (m_key.isEmpty())
        return;
    message.setNonce(m_nonce);
    message.setRealm(m_realm);
    message.setUsername(m_user);
}

void StunSocketClient::retryWithChallenge(const QXmppStunMessage& request, const QString& realm,
                                          const QByteArray& nonce)
{
    // Realm and key are set before addCredentials, which adds nothing while the key is empty, and
    // before writeStun encodes with that key.
    m_realm = realm;
    m_nonce = nonce;
    // The long-term credential key: MD5(user ":" realm ":" password).
    m_key = QCryptographicHash::hash((m_user + QLatin1Char(':') + m_realm + QLatin1Char(':') + m_password).toUtf8(),
                                     QCryptographicHash::Md5);
    QXmppStunMessage retry = request;
    // The new id makes the retry a transaction of its own; a late duplicate of the challenge
    // carries the old id and finds no owner.
    retry.setId(QXmppUtils::generateRandomBytes(kTransactionIdSize));
    addCredentials(retry);
    startTransaction(retry);
}

void StunSocketClient::writeStun(const QXmppStunMessage& message)
{
    // With a key, encode appends the message integrity computed from it; with an empty key it
    // leaves that out. The second argument keeps the fingerprint off.
    m_socket->writeDatagram(message.encode(m_key, false), m_serverHost, m_serverPort);
    logSent(QStringLiteral("STUN packet to %1 port %2\n%3")
                .arg(m_serverHost.toString(), QString::number(m_serverPort), message.toString()));
}

void StunSocketClient::readyRead()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        handleDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void StunSocketClient::handleDatagram(const QByteArray& buffer, const QHostAddress& host, quint16 port)
{
    // A socket bound to Any can report an IPv4 sender in IPv6-mapped form, which isEqual by
    // default treats as the same address.
    if (port != m_serverPort || !host.isEqual(m_serverHost))
        return;
    if (buffer.size() > 3 && quint8(buffer.at(0)) > kLastStunFirstByte)
        return;
    QXmppStunMessage message;
    QStringList errors;
    if (!message.decode(buffer, QByteArray(), &errors)) {
        for (const QString& error : qAsConst(errors))
            warning(error);
        return;
    }
    logReceived(QStringLiteral("STUN packet from %1 port %2\n%3")
                    .arg(host.toString(), QString::number(port), message.toString()));
    const auto owner = std::find_if(m_transactions.cbegin(), m_transactions.cend(), [&](StunTransaction* t) {
        return t->request().id() == message.id() && t->request().messageMethod() == message.messageMethod();
    });
    // The transaction may finish inside readStun and leave the list.
    if (owner != m_transactions.cend())
        (*owner)->readStun(message);
}

void StunSocketClient::transactionFinished()
{
    auto* transaction = qobject_cast<StunTransaction*>(sender());
    // Taken off the list before the response is handled, since the handler may append a retry.
    // Deletion waits for the event loop because the transaction is still emitting finished, and
    // its request and response are read below.
    if (!transaction || !m_transactions.removeOne(transaction))
        return;
    transaction->deleteLater();
    handleResponse(transaction->request(), transaction->response());
}

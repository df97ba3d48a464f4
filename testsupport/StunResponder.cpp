/*
 * Answers STUN and a little TURN over loopback UDP, following the script given to start().
 * Datagrams go from onReadyRead() to answer(), which drops what is not a STUN request, checks the
 * integrity on the raw bytes and records the request. It then repeats the cached answer for a
 * known transaction id, or builds a new one with success() or failure(). Authentication rests on
 * shared state: failure() can put a new nonce in m_nonce, and a later request has to carry that
 * nonce and an HMAC keyed with expectedKey().
 */
#include "testsupport/StunResponder.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QXmppStun.h>

#include <algorithm>
#include <optional>

namespace testsupport {

namespace {

constexpr int kHeaderSize = 20;
constexpr quint16 kMessageIntegrity = 0x0008;
constexpr quint16 kLifetime = 0x000D;
constexpr int kIntegritySize = 20;

quint16 readU16(const QByteArray& buffer, int offset)
{
    // The casts to quint8 keep a byte of 0x80 or more from being sign-extended into the result.
    // The caller must make sure that both bytes lie within the buffer.
    return quint16((quint8(buffer.at(offset)) << 8) | quint8(buffer.at(offset + 1)));
}

// Where the first attribute of the given type starts (its type field), walking
// the attributes as the wire has them.
std::optional<int> findAttribute(const QByteArray& buffer, quint16 type)
{
    int offset = kHeaderSize;
    // Type and length take four bytes, so both reads below stay inside the buffer; a datagram no
    // longer than the header skips the loop.
    while (offset + 4 <= buffer.size()) {
        const quint16 length = readU16(buffer, offset + 2);
        if (readU16(buffer, offset) == type)
            return offset + 4 + length <= buffer.size() ? std::optional<int>(offset) : std::nullopt;
        // The length field leaves out the padding to a multiple of four: for length 6 the value
        // takes (6 + 3) & ~3 = 8 bytes, and the offset moves on by 12.
        offset += 4 + ((length + 3) & ~3);
    }
    return std::nullopt;
}

// HMAC-SHA1 over the message up to MESSAGE-INTEGRITY, with the header's
// length counting up to the end of that attribute.
bool integrityMatches(const QByteArray& buffer, int at, const QByteArray& key)
{
    if (readU16(buffer, at + 2) != kIntegritySize)
        return false;
    QByteArray covered = buffer.left(at);
    // The header's length leaves out the header itself. With the attribute at offset 60 it is 60 +
    // 4 + 20 - 20 = 64, whatever follows the attribute in the datagram; the sender computed its
    // HMAC with this value in bytes 2 and 3.
    const int length = at + 4 + kIntegritySize - kHeaderSize;
    covered[2] = char(length >> 8);
    covered[3] = char(length & 0xff);
    return QMessageAuthenticationCode::hash(covered, key, QCryptographicHash::Sha1) ==
           buffer.mid(at + 4, kIntegritySize);
}

} // namespace

StunResponder::StunResponder(QObject* parent)
    : QObject(parent)
    , m_user(QStringLiteral("kvstun"))
    , m_password(QStringLiteral("kvstunpass"))
{
}

StunResponder::~StunResponder() = default;

bool StunResponder::start(Script script, const QHostAddress& address, quint16 port)
{
    m_script = script;
    // A second start replaces the sockets and the script only. Recorded requests, cached answers,
    // the nonce and the count of stale nonces carry over.
    delete m_socket;
    delete m_otherSocket;
    m_socket = new QUdpSocket(this);
    m_otherSocket = new QUdpSocket(this);
    // The second socket takes a port of the system's choice on the same address, so that
    // OtherPortFirst can send from the right host but the wrong port.
    if (!m_socket->bind(address, port) || !m_otherSocket->bind(address, 0))
        return false;
    connect(m_socket, &QUdpSocket::readyRead, this, &StunResponder::onReadyRead);
    return true;
}

bool StunResponder::startOnStandardPort(Script script)
{
    constexpr quint16 kStandardPort = 3478;
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto* random = QRandomGenerator::global();
        const QHostAddress address((127u << 24) | (random->bounded(1u, 255u) << 16) | (random->bounded(1u, 255u) << 8) |
                                   random->bounded(2u, 255u));
        if (start(script, address, kStandardPort))
            return true;
    }
    return false;
}

void StunResponder::setCredentials(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

QHostAddress StunResponder::address() const
{
    return m_socket ? m_socket->localAddress() : QHostAddress();
}

quint16 StunResponder::port() const
{
    return m_socket ? m_socket->localPort() : 0;
}

QByteArray StunResponder::expectedKey() const
{
    // The raw 16-byte digest is the HMAC key, not its hex form. It is computed anew on each call,
    // so setCredentials() takes effect from the next request.
    return QCryptographicHash::hash((m_user + QLatin1Char(':') + realm() + QLatin1Char(':') + m_password).toUtf8(),
                                    QCryptographicHash::Md5);
}

QList<StunResponder::Request> StunResponder::distinctRequests() const
{
    QList<Request> distinct;
    for (const Request& request : m_requests) {
        const bool seen = std::any_of(distinct.cbegin(), distinct.cend(),
                                      [&](const Request& other) { return other.id == request.id; });
        if (!seen)
            distinct.append(request);
    }
    return distinct;
}

// Replaces the current nonce, which makes answer() treat requests with the former one as stale.
// The zeros on the left make up for the leading digits that number() drops.
QByteArray StunResponder::newNonce()
{
    // A multiple of four characters long: the STUN message class of the
    // QXmpp release in Debian 12 misreads the attributes after a NONCE of
    // any other length.
    m_nonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
    return m_nonce;
}

void StunResponder::onReadyRead()
{
    // One readyRead can stand for several waiting datagrams, so the queue is emptied here.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        answer(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void StunResponder::answer(const QByteArray& datagram, const QHostAddress& host, quint16 port)
{
    QXmppStunMessage message;
    if (!message.decode(datagram) || message.messageClass() != QXmppStunMessage::Request)
        return;
    Request request;
    request.id = message.id();
    request.method = message.messageMethod();
    request.username = message.username();
    request.realm = message.realm();
    request.nonce = message.nonce();
    request.clientPort = port;
    // Searched in the raw datagram because the HMAC covers the bytes as they were sent, and the
    // check needs the attribute's offset in them.
    const std::optional<int> integrity = findAttribute(datagram, kMessageIntegrity);
    request.hasIntegrity = integrity.has_value();
    request.integrityValid = integrity && integrityMatches(datagram, *integrity, expectedKey());
    // A LIFETIME of 0, with which a Refresh gives up its allocation, has to stay distinct from a
    // missing attribute, which leaves -1.
    if (findAttribute(datagram, kLifetime))
        request.lifetime = int(message.lifetime());
    // Recorded before the lookup of cached answers and before the script is consulted, so resends
    // and requests met with silence are listed too. Slots of requestRead() find the request
    // already in the list, but its answer not yet sent.
    m_requests.append(request);
    emit requestRead();

    // A resend gets the answer its first copy got, as from a real server.
    const auto cached = m_answers.constFind(request.id);
    // Building the answer again would draw another nonce or advance m_staleNoncesSent, and a mere
    // resend would then change the course of the script.
    if (cached != m_answers.cend()) {
        m_socket->writeDatagram(*cached, host, port);
        return;
    }
    const auto reply = [&](const QByteArray& bytes) {
        m_answers.insert(request.id, bytes);
        m_socket->writeDatagram(bytes, host, port);
    };
    // Compared before the switch, since failure() may replace m_nonce while the answer is being
    // built.
    const bool authenticated = request.integrityValid && request.nonce == m_nonce;
    // Refresh succeeds without authentication under every script but Silence, so a client can give
    // up its allocation even where the script only hands out errors.
    if (request.method == QXmppStunMessage::Refresh && m_script != Script::Silence) {
        reply(success(request, host, port, false, false));
        return;
    }
    switch (m_script) {
    case Script::Silence:
        return;
    case Script::BothAddresses:
        return reply(success(request, host, port, true, true));
    case Script::XorOnly:
        return reply(success(request, host, port, true, false));
    case Script::NoAddress:
        return reply(success(request, host, port, false, false));
    case Script::Error420:
        return reply(failure(request, 420, QStringLiteral("Unknown Attribute"), false));
    case Script::ChallengeForever:
        return reply(failure(request, 401, QStringLiteral("Unauthorized"), true));
    case Script::ChallengeThenSuccess:
        return reply(authenticated ? success(request, host, port, true, true)
                                   : failure(request, 401, QStringLiteral("Unauthorized"), true));
    case Script::StaleNonceThenSuccess:
    case Script::StaleNonceForever:
        // A valid HMAC with an outdated nonce gets 438, a missing or wrong HMAC gets 401. Both
        // bring a new nonce to try again with.
        if (!authenticated)
            return reply(failure(request, request.integrityValid ? 438 : 401,
                                 request.integrityValid ? QStringLiteral("Stale Nonce") : QStringLiteral("Unauthorized"),
                                 true));
        // For StaleNonceThenSuccess the first authenticated request finds the count at 0 and gets
        // 438 with a new nonce; the next one, using that nonce, finds 1 and succeeds.
        // StaleNonceForever leaves the count alone.
        if (m_script == Script::StaleNonceForever || m_staleNoncesSent++ == 0)
            return reply(failure(request, 438, QStringLiteral("Stale Nonce"), true));
        return reply(success(request, host, port, true, true));
    case Script::NoiseFirst: {
        // The same answer with a wrong port in a datagram that is not STUN.
        QByteArray noise = success(request, host, otherPortMappedPort(), true, true);
        // A STUN message starts with two zero bits, and 0x40 sets the second of them. The rest
        // remains a well-formed answer with the right transaction id, so a client that skips this
        // check would take the wrong port.
        noise[0] = char(0x40);
        // Both calls store under the same id and the second replaces the first, so a resend gets
        // the real answer without the noise.
        reply(noise);
        return reply(success(request, host, port, true, true));
    }
    case Script::OtherPortFirst:
        // Sent past reply(), so the stray answer is not cached and a resend gets only the real
        // one.
        m_otherSocket->writeDatagram(success(request, host, otherPortMappedPort(), true, true), host, port);
        return reply(success(request, host, port, true, true));
    }
}

QByteArray StunResponder::success(const Request& request, const QHostAddress& host, quint16 port, bool xor_,
                                  bool plain) const
{
    QXmppStunMessage message;
    // The type joins the method and class bits: a Binding request, 0x0001, is answered with
    // 0x0101, or with 0x0111 in failure().
    message.setType(request.method | QXmppStunMessage::Response);
    message.setId(request.id);
    if (xor_) {
        message.xorMappedHost = host;
        message.xorMappedPort = port;
    }
    if (plain) {
        message.mappedHost = host;
        message.mappedPort = port;
    }
    if (request.method == QXmppStunMessage::Allocate && xor_) {
        message.xorRelayedHost = QHostAddress(QHostAddress::LocalHost);
        message.xorRelayedPort = relayedPort();
        message.setLifetime(600);
    }
    if (request.method == QXmppStunMessage::Refresh)
        message.setLifetime(0);
    // The answer is signed only if the request's own HMAC was valid, as only then is the client
    // known to hold the same key.
    return message.encode(request.integrityValid ? expectedKey() : QByteArray(), false);
}

QByteArray StunResponder::failure(const Request& request, int code, const QString& phrase, bool withRealm)
{
    QXmppStunMessage message;
    message.setType(request.method | QXmppStunMessage::Error);
    message.setId(request.id);
    message.errorCode = code;
    message.errorPhrase = phrase;
    // Error 420 comes without realm and nonce, so it does not challenge the client and the current
    // nonce stays in force.
    if (withRealm) {
        message.setRealm(realm());
        message.setNonce(newNonce());
    }
    return message.encode(QByteArray(), false);
}

} // namespace testsupport

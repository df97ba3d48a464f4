// Feeds arbitrary datagrams to the STUN resolver and the TURN allocation in
// each of their states, and arbitrary check_turn bodies to the receiver.
//
// The first byte picks the target; the rest is the datagram or the body. A
// small server socket on loopback reads the clients' requests, so that a
// datagram can carry the id of the request in flight and the scripted
// answers that lead to the deeper states are real answers.

#include "signalling/hostcommands/QadXmppHostCommandReceiverHandler.h"
#include "signalling/hostcommands/relaycheck/QadStunResolver.h"
#include "signalling/hostcommands/relaycheck/TurnAllocation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace {

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

enum Target : quint8 {
    ResolverIdle,
    ResolverResolving,
    ResolverChallenged,
    ResolverResolved,
    AllocationIdle,
    AllocationConnecting,
    AllocationChallenged,
    AllocationConnected,
    ReceiverBody,
    TargetCount
};

struct Harness
{
    Harness()
    {
        static int argc = 1;
        static char name[] = "fz_stun";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        server.bind(QHostAddress(QHostAddress::LocalHost), 0);
    }

    // The next request a client sent to the server, or an empty message.
    QXmppStunMessage nextRequest()
    {
        // The first send of a transaction waits for the event loop.
        QDeadlineTimer deadline(2000);
        while (!server.hasPendingDatagrams() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QXmppStunMessage request;
        if (server.hasPendingDatagrams())
            request.decode(server.receiveDatagram().data());
        return request;
    }

    std::unique_ptr<QCoreApplication> app;
    QUdpSocket server;
};

Harness& harness()
{
    static Harness instance;
    return instance;
}

QByteArray answerTo(const QXmppStunMessage& request, bool challenge)
{
    QXmppStunMessage answer;
    answer.setId(request.id());
    if (challenge) {
        answer.setType(request.messageMethod() | QXmppStunMessage::Error);
        answer.errorCode = 401;
        answer.errorPhrase = QStringLiteral("Unauthorized");
        answer.setRealm(QStringLiteral("fuzz.test"));
        answer.setNonce("0123456789abcdef");
    } else {
        answer.setType(request.messageMethod() | QXmppStunMessage::Response);
        answer.xorMappedHost = answer.xorRelayedHost = QHostAddress(QHostAddress::LocalHost);
        answer.xorMappedPort = answer.xorRelayedPort = 40000;
    }
    return answer.encode(QByteArray(), false);
}

// Drives a fresh client into the state the target names, then hands it the
// datagram with the id of the request in flight (when it is long enough).
template <class Client>
void feedClient(Client& client, int depth, QByteArray datagram, bool fromServer)
{
    Harness& h = harness();
    client.setServer(h.server.localAddress(), h.server.localPort());
    client.setUser(QStringLiteral("fuzz"));
    client.setPassword(QStringLiteral("fuzz-pass"));
    const QHostAddress from = h.server.localAddress();
    const quint16 port = fromServer ? h.server.localPort() : quint16(h.server.localPort() + 1);
    QXmppStunMessage request;
    if (depth > 0) {
        if constexpr (std::is_same_v<Client, QadStunResolver>)
            client.resolve();
        else
            client.connectToHost();
        request = h.nextRequest();
    }
    if (depth > 1) {
        client.handleDatagram(answerTo(request, depth == 2), from, h.server.localPort());
        if (depth == 2)
            request = h.nextRequest();
    }
    if (datagram.size() >= 20 && request.id().size() == 12)
        datagram.replace(8, 12, request.id());
    client.handleDatagram(datagram, from, port);
    QCoreApplication::processEvents();
}

void feedReceiver(const QByteArray& body)
{
    QJsonObject json = QJsonDocument::fromJson(body).object();
    // Checks only ever go to this machine.
    QHostAddress address;
    if (address.setAddress(json.value(QStringLiteral("ip")).toString().trimmed()) && !address.isLoopback())
        json.insert(QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    QadXmppHostCommandReceiverHandler receiver(nullptr, nullptr);
    QadCommandIq iq;
    iq.setCommand(QadCommandIq::CMD_CHECK_TURN);
    iq.setBody(QString::fromUtf8(body));
    receiver.handleCommand(iq);
    receiver.onCheckTurnCommandReceived(iq, json);
    receiver.onCheckTurnCommandReceived(iq, json);
    QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (qInstallMessageHandler(quietMessages), true);
    Q_UNUSED(quiet);
    harness();
    if (size == 0)
        return 0;
    const quint8 target = data[0] % TargetCount;
    const bool fromServer = (data[0] & 0x80) == 0;
    const QByteArray payload(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (target <= ResolverResolved) {
        QadStunResolver resolver;
        feedClient(resolver, target - ResolverIdle, payload, fromServer);
    } else if (target <= AllocationConnected) {
        TurnAllocation allocation;
        feedClient(allocation, target - AllocationIdle, payload, fromServer);
    } else {
        feedReceiver(payload);
    }
    // Leftover requests belong to no later input; released workers go now.
    while (harness().server.hasPendingDatagrams())
        harness().server.receiveDatagram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

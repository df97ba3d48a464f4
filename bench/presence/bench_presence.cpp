// Floods the presences of many devices through prosody into the company
// observer manager and reports how many presences per second it handled and
// the longest time the event loop did not get round to a 1 ms timer.
//
// The devices are played by an external component of the server, which may
// send stanzas from any JID of its own domain, so that 10,000 devices need
// neither 10,000 accounts nor 10,000 connections.

#include "signalling/manager/XmppClientManager.h"
#include "testsupport/ProsodyServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const QString kDomain = QStringLiteral("kv.test");
const QString kDeviceDomain = QStringLiteral("dev.kv.test");
const QString kSecret = QStringLiteral("bench-secret");
const QString kPassword = QStringLiteral("bench-pw");
constexpr int kDevices = 10000;
constexpr int kChunk = 250;

void quietLog(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The devices' side: an accepted component stream (XEP-0114).
class DeviceComponent
{
public:
    bool connectTo(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_socket.waitForConnected(5000))
            return false;
        m_socket.write(("<stream:stream xmlns='jabber:component:accept' "
                        "xmlns:stream='http://etherx.jabber.org/streams' to='" +
                        kDeviceDomain + "'>")
                           .toUtf8());
        QByteArray header;
        const QRegularExpression idPattern(QStringLiteral(" id=['\"]([^'\"]+)['\"]"));
        QRegularExpressionMatch match;
        while (!(match = idPattern.match(QString::fromUtf8(header))).hasMatch()) {
            if (!m_socket.waitForReadyRead(5000))
                return false;
            header += m_socket.readAll();
        }
        const QByteArray digest =
            QCryptographicHash::hash((match.captured(1) + kSecret).toUtf8(), QCryptographicHash::Sha1).toHex();
        m_socket.write("<handshake>" + digest + "</handshake>");
        QByteArray reply;
        while (!reply.contains("<handshake")) {
            if (!m_socket.waitForReadyRead(5000) || reply.contains("error"))
                return false;
            reply += m_socket.readAll();
        }
        return true;
    }

    void sendPresence(int device, const QString& to, bool available)
    {
        m_socket.write(QStringLiteral("<presence from='d%1.acme@%2/windows' to='%3'%4/>")
                           .arg(device)
                           .arg(kDeviceDomain, to, available ? QString() : QStringLiteral(" type='unavailable'"))
                           .toUtf8());
    }

private:
    QTcpSocket m_socket;
};

// The longest gap between two ticks of a 1 ms timer.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

struct Round
{
    double perSecond = 0;
    qint64 elapsedMs = 0;
    qint64 stallMs = 0;
};

bool flood(DeviceComponent& devices, const QString& to, bool available, int& handled, Round& round)
{
    StallMeter stalls;
    const int target = handled + kDevices;
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    int sent = 0;
    while (handled < target) {
        // Write in chunks, so the loop keeps turning as it would with a real server.
        for (int i = 0; i < kChunk && sent < kDevices; ++i, ++sent)
            devices.sendPresence(sent, to, available);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.elapsed() > 120000)
            return false;
    }
    round.elapsedMs = clock.elapsed();
    round.perSecond = kDevices * 1000.0 / qMax<qint64>(1, round.elapsedMs);
    round.stallMs = stalls.longestMs();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!testsupport::ProsodyServer::isAvailable()) {
        std::fprintf(stderr, "prosody is not installed\n");
        return 2;
    }
    testsupport::ProsodyServer server(kDomain);
    server.addComponent(kDeviceDomain, kSecret);
    if (!server.start() || !server.addAccount(QStringLiteral("observer.acme"), kPassword)) {
        std::fprintf(stderr, "prosody: %s\n", qPrintable(server.lastError()));
        return 2;
    }
    qInstallMessageHandler(quietLog);

    XmppClientManager manager;
    int handled = 0;
    QObject::connect(&manager, &XmppClientManager::devicePresencesInfoChanged, [&handled] { ++handled; });
    bool rosterArrived = false;
    QObject::connect(&manager, &XmppClientManager::rosterReceived, [&rosterArrived] { rosterArrived = true; });

    QadXmppClientPointInfo connectInfo;
    connectInfo.id = QStringLiteral("observer");
    connectInfo.domain = kDomain;
    connectInfo.host = server.host();
    connectInfo.port = server.port();
    connectInfo.password = kPassword;
    connectInfo.resource = QStringLiteral("console");
    connectInfo.clientType = XmppClientConsoleObserver;
    connectInfo.tlsMode = 1;
    auto companies = std::make_shared<QList<XmppClientManager::CompanyPoint>>();
    companies->append({QStringLiteral("acme"), QString()});
    manager.doObservering(std::make_shared<QList<XmppClientManager::DeviceAddress>>(), companies, connectInfo,
                          {QStringLiteral("acme"), kDomain});
    if (!waitUntil([&] { return rosterArrived; }, 15000)) {
        std::fprintf(stderr, "the observer did not log in\n");
        return 1;
    }

    DeviceComponent devices;
    if (!devices.connectTo(server.componentPort())) {
        std::fprintf(stderr, "the device component was not accepted\n");
        return 1;
    }
    const QString observer = QStringLiteral("observer.acme@") + kDomain + QStringLiteral("/console");
    Round online;
    Round offline;
    if (!flood(devices, observer, true, handled, online) || !flood(devices, observer, false, handled, offline)) {
        std::fprintf(stderr, "presences lost: %d handled\n", handled);
        return 1;
    }
    std::printf("devices: %d\n", kDevices);
    std::printf("available:   %8.0f presences/s  (%lld ms)  longest event-loop stall %lld ms\n", online.perSecond,
                static_cast<long long>(online.elapsedMs), static_cast<long long>(online.stallMs));
    std::printf("unavailable: %8.0f presences/s  (%lld ms)  longest event-loop stall %lld ms\n", offline.perSecond,
                static_cast<long long>(offline.elapsedMs), static_cast<long long>(offline.stallMs));
    std::printf("devices tracked: %d\n", manager.getObserverByKey(QStringLiteral("acme"))->getDevicesPresences(false)->size());
    manager.finishObservering();
    return 0;
}

#include "bench/folders/PacedLink.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace bench {

namespace {
// What a hop holds unsent toward the target before it reads no more.
constexpr qint64 kWindow = 256 * 1024;
// A paced client's socket reads no further ahead, so that its sender feels
// the pace.
constexpr qint64 kPacedReadAhead = 64 * 1024;
constexpr int kPaceTickMs = 2;
// The longest burst a paced link lets through after a pause.
constexpr double kBurstSeconds = 0.02;
} // namespace

// One client's connection and its connection to the target.
class PacedLink::Hop : public QObject
{
public:
    Hop(PacedLink* link, QTcpSocket* client)
        : QObject(client)
        , m_link(link)
        , m_client(client)
        , m_target(new QTcpSocket(this))
    {
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, link->m_options.holdSegmentsToClient ? 0 : 1);
        if (link->m_options.upBytesPerSecond > 0)
            m_client->setReadBufferSize(kPacedReadAhead);
        m_tick.setSingleShot(true);
        m_tick.setInterval(kPaceTickMs);
        connect(&m_tick, &QTimer::timeout, this, [this] { pumpUp(true); });
        connect(m_client, &QTcpSocket::readyRead, this, [this] { pumpUp(); });
        connect(m_target, &QTcpSocket::bytesWritten, this, [this] { pumpUp(); });
        connect(m_target, &QTcpSocket::connected, this, [this] {
            m_target->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            pumpUp();
        });
        connect(m_target, &QTcpSocket::readyRead, this, [this] { m_client->write(m_target->readAll()); });
        connect(m_target, &QTcpSocket::disconnected, this, [this] {
            if (m_target->bytesAvailable() > 0 && m_client->isOpen())
                m_client->write(m_target->readAll());
            m_client->disconnectFromHost();
        });
        connect(m_client, &QTcpSocket::disconnected, this, [this] {
            if (m_client->bytesAvailable() > 0 && m_target->state() == QAbstractSocket::ConnectedState)
                m_target->write(m_client->readAll());
            m_target->disconnectFromHost();
            m_client->deleteLater();
        });
        m_target->connectToHost(QHostAddress::LocalHost, link->m_target);
    }

private:
    // A paced hop writes on its tick only, what the pace allowed since the
    // last one: written on every event, the allowance would go out a few
    // bytes at a time.
    void pumpUp(bool onTick = false)
    {
        if (m_target->state() != QAbstractSocket::ConnectedState)
            return;
        const bool paced = m_link->m_options.upBytesPerSecond > 0;
        const qint64 wanted = std::min(m_client->bytesAvailable(), kWindow - m_target->bytesToWrite());
        if (wanted > 0 && (onTick || !paced)) {
            const qint64 allowed = m_link->takeAllowance(wanted);
            if (allowed > 0)
                m_target->write(m_client->read(allowed));
        }
        if (paced && m_client->bytesAvailable() > 0 && !m_tick.isActive())
            m_tick.start();
    }

    PacedLink* m_link;
    QTcpSocket* m_client;
    QTcpSocket* m_target;
    QTimer m_tick;
};

PacedLink::PacedLink(Options options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    connect(&m_server, &QTcpServer::newConnection, this, &PacedLink::onConnection);
}

bool PacedLink::start(quint16 targetPort)
{
    m_target = targetPort;
    m_clock.start();
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void PacedLink::onConnection()
{
    while (QTcpSocket* client = m_server.nextPendingConnection())
        new Hop(this, client);
}

qint64 PacedLink::takeAllowance(qint64 wanted)
{
    const qint64 rate = m_options.upBytesPerSecond;
    if (rate <= 0)
        return wanted;
    const qint64 now = m_clock.nsecsElapsed();
    m_allowance = std::min(m_allowance + double(now - m_lastNs) * double(rate) / 1e9, double(rate) * kBurstSeconds);
    m_lastNs = now;
    const qint64 taken = std::min(wanted, qint64(m_allowance));
    m_allowance -= double(taken);
    return taken;
}

} // namespace bench

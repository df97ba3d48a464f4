// Data-channel throughput on loopback: the viewer's own path (an agent-role
// driver reading a local TCP server into the channel, the viewer-role driver
// handing the bytes on as RFB data, both over the real plug-in) under
// protocol 0 and 1, side by side with bare webrtcbin moving the same bytes.
// Usage: bench_webrtc [MiB]   (default 64); --quick: 1 MiB, one round

#include "BareWebRtcBin.h"
#include "bench/support/QuickMode.h"
#include "viewer/tests/DriverPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cstdio>

using namespace testwebrtc;

namespace {

// Serves `total` bytes to the first connection.
class SourceServer : public QTcpServer
{
public:
    explicit SourceServer(qint64 total)
        : m_total(total)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            m_clock.start();
            const QByteArray chunk(1 << 20, 'r');
            for (qint64 n = 0; n < m_total; n += chunk.size())
                socket->write(chunk.constData(), qMin<qint64>(chunk.size(), m_total - n));
        });
    }
    QElapsedTimer m_clock;

private:
    qint64 m_total;
};

double viewerPathThroughput(ProtocolVersion version, qint64 total)
{
    SourceServer source(total);
    source.listen(QHostAddress::LocalHost);
    DriverPair pair{version};
    qint64 received = 0;
    QObject sink;
    QObject::connect(pair.viewer.get(), &WebRtcHelper::channelPayloadReceivedRfbData, &sink,
                     [&received](QByteArray bytes) { received += bytes.size(); }, Qt::QueuedConnection);
    bool open = false;
    QObject::connect(pair.viewer.get(), &WebRtcHelper::channelConnected, &sink, [&open] { open = true; },
                     Qt::QueuedConnection);
    pair.viewer->startChannelConnection();
    if (!QTest::qWaitFor([&] { return open; }, 20000))
        return -1;
    pair.viewer->startClientOnPeer(QHostAddress(QHostAddress::LocalHost), source.serverPort());
    if (!QTest::qWaitFor([&] { return received >= total; }, 120000))
        return -1;
    return double(received) / (double(source.m_clock.nsecsElapsed()) / 1e9) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    qRegisterMetaType<RtcIq>("RtcIq");
    const QStringList given = bench::arguments(app.arguments().mid(1), {QStringLiteral("1")});
    const qint64 mib = given.value(0, QStringLiteral("64")).toLongLong();
    const qint64 total = mib << 20;

    // Two alternating rounds; the better figure of each counts.
    double bare = 0, raw = 0, packets = 0;
    for (int round = 0; round < bench::rounds(2); ++round) {
        bare = qMax(bare, bareWebRtcBinThroughput(uint64_t(total)));
        raw = qMax(raw, viewerPathThroughput(ProtocolVersion::Raw, total));
        packets = qMax(packets, viewerPathThroughput(ProtocolVersion::Packets, total));
    }
    std::printf("%lld MiB over one data channel on 127.0.0.1\n", qlonglong(mib));
    std::printf("bare webrtcbin            %8.1f MB/s\n", bare);
    std::printf("viewer path, protocol 0   %8.1f MB/s  (%.2f of bare)\n", raw, raw / bare);
    std::printf("viewer path, protocol 1   %8.1f MB/s  (%.2f of bare)\n", packets, packets / bare);
    return bare > 0 && raw > 0 && packets > 0 ? 0 : 1;
}

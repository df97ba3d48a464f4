// Round trips through the IPC transport (client -> server -> echo -> client)
// and through bare local sockets that echo the same bytes. --quick runs each
// case once.

#include "bench/support/GoogleQuick.h"
#include "foundation/ipc/IpcFraming.h"
#include "foundation/ipc/IpcLocalClient.h"
#include "foundation/ipc/IpcLocalServer.h"
#include "foundation/ipc/IpcSocketPath.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QUuid>

namespace {

constexpr int LargeBytes = 16 * 1024 * 1024;
// Piece size for the cut frames: 16 MiB plus its terminator gives 256 full pieces and a last one
// of a single byte.
constexpr int ReadBytes = 64 * 1024;
constexpr int SmallCount = 10000;

QString uniqueName()
{
    return QStringLiteral("kv-bench-") + QUuid::createUuid().toString(QUuid::Id128);
}

void quietLog(QtMsgType, const QMessageLogContext&, const QString&) {}

// The IPC pair: the server echoes every message to its sender.
struct IpcPair
{
    remote::ipc::IpcLocalServer server;
    remote::ipc::IpcLocalClient client;
    IpcPair()
    {
        server.setName(uniqueName());
        server.doOpen();
        QObject::connect(&server, &remote::ipc::IpcLocalServer::sigMessageReceived, &server,
                         [this](remote::ipc::SocketDescriptor id, const QString& text) { server.sendMsg(id, text); });
        // quit() on a loop that isn't running yet is lost, so the flag remembers an early
        // connection. The handler holds both locals by reference; with loop as the context object,
        // it is disconnected when the constructor returns.
        bool up = false;
        QEventLoop loop;
        QObject::connect(&client, &remote::ipc::IpcLocalClient::onIpcConnected, &loop, [&] {
            up = true;
            loop.quit();
        });
        client.doOpen(server.name());
        // A local connection may come up inside doOpen already.
        if (!up)
            loop.exec();
    }
};

// The bare pair: the server writes back whatever it reads.
struct RawPair
{
    QLocalServer server;
    QLocalSocket client;
    QLocalSocket* peer = nullptr;
    RawPair()
    {
        const QString path = remote::ipc::localSocketPath(uniqueName());
        // A socket file left at this path would make listen() fail.
        QLocalServer::removeServer(path);
        server.listen(path);
        client.connectToServer(path);
        client.waitForConnected();
        // No event loop runs here, so the blocking waits carry the connection through before the
        // pending socket is taken.
        server.waitForNewConnection(5000);
        peer = server.nextPendingConnection();
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [this] { peer->write(peer->readAll()); });
    }
    // Sends the pieces and runs the loop until `expect` bytes came back.
    void roundTrip(const QList<QByteArray>& pieces, qint64 expect)
    {
        // Echoes arrive in chunks of any size, so the end is found by counting bytes, not signals.
        // expect must equal the total length of the pieces: too large and the loop never quits,
        // too small and leftover bytes count toward the next round.
        qint64 got = 0;
        QEventLoop loop;
        auto c = QObject::connect(&client, &QLocalSocket::readyRead, &loop, [&] {
            got += client.readAll().size();
            if (got >= expect)
                loop.quit();
        });
        // Writes are mostly just queued; the loop below moves the bytes, and since both ends live
        // on this thread it also runs the echo.
        for (const QByteArray& piece : pieces)
            client.write(piece);
        loop.exec();
        QObject::disconnect(c);
    }
};

// Cuts bytes into consecutive pieces of size, which must be positive; mid() shortens the last one.
// Ten bytes at size 4 give pieces of 4, 4 and 2; empty input gives none.
QList<QByteArray> split(const QByteArray& bytes, int size)
{
    QList<QByteArray> pieces;
    for (int at = 0; at < bytes.size(); at += size)
        pieces << bytes.mid(at, size);
    return pieces;
}

void BM_IpcLargeMessage(benchmark::State& state)
{
    IpcPair pair;
    const QByteArray body(LargeBytes, 'x');
    for (auto _ : state) {
        QEventLoop loop;
        int length = 0;
        // Connected before sending so the echo can't be missed, and anew in each iteration because
        // the handler refers to this iteration's loop and length.
        auto c = QObject::connect(&pair.client, &remote::ipc::IpcLocalClient::onReceiveMessage, &loop,
                                  [&](const QString& text) {
                                      length = text.size();
                                      loop.quit();
                                  });
        pair.client.sendData(body);
        loop.exec();
        QObject::disconnect(c);
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(state.iterations() * qint64(LargeBytes) * 2);
}

void BM_RawLargeMessage(benchmark::State& state)
{
    RawPair pair;
    QByteArray frame(LargeBytes, 'x');
    frame.append('\0');
    const QList<QByteArray> pieces = split(frame, ReadBytes);
    for (auto _ : state)
        pair.roundTrip(pieces, frame.size());
    state.SetBytesProcessed(state.iterations() * qint64(LargeBytes) * 2);
}

void BM_IpcSmallMessages(benchmark::State& state)
{
    IpcPair pair;
    for (auto _ : state) {
        QEventLoop loop;
        int received = 0;
        auto c = QObject::connect(&pair.client, &remote::ipc::IpcLocalClient::onReceiveMessage, &loop,
                                  [&](const QString&) {
                                      if (++received == SmallCount)
                                          loop.quit();
                                  });
        // The sends are all issued before the loop starts, so this measures a burst rather than
        // the latency of single round trips.
        for (int i = 0; i < SmallCount; ++i)
            pair.client.sendMsg(QStringLiteral("READY:%1").arg(i));
        loop.exec();
        QObject::disconnect(c);
    }
    state.SetItemsProcessed(state.iterations() * SmallCount);
}

void BM_RawSmallMessages(benchmark::State& state)
{
    RawPair pair;
    QList<QByteArray> pieces;
    qint64 total = 0;
    for (int i = 0; i < SmallCount; ++i) {
        pieces << QStringLiteral("READY:%1").arg(i).toUtf8() + '\0';
        // "READY:0" and its terminator take 8 bytes, "READY:9999" takes 11; the total comes to
        // 108890.
        total += pieces.last().size();
    }
    for (auto _ : state)
        pair.roundTrip(pieces, total);
    state.SetItemsProcessed(state.iterations() * SmallCount);
}

// The receive path alone: one 16 MiB message cut into 64 KiB reads.
void BM_FrameReaderLargeMessage(benchmark::State& state)
{
    QByteArray frame(LargeBytes, 'x');
    frame.append('\0');
    const QList<QByteArray> pieces = split(frame, ReadBytes);
    for (auto _ : state) {
        // A fresh reader and list per iteration, so no partial frame or earlier message carries
        // over.
        remote::ipc::IpcFrameReader reader;
        QStringList messages;
        for (const QByteArray& piece : pieces)
            reader.feed(piece, messages);
        benchmark::DoNotOptimize(messages);
    }
    // The bytes pass one way here, so the factor 2 of the round-trip cases is absent.
    state.SetBytesProcessed(state.iterations() * qint64(LargeBytes));
}

BENCHMARK(BM_FrameReaderLargeMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IpcLargeMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLargeMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IpcSmallMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSmallMessages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object, so the directory outlives it and is removed when
    // main returns.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietLog);
    bench::GoogleArguments arguments(argc, argv, "");
    benchmark::Initialize(arguments.count(), arguments.words());
    bench::CheckedReporter reporter;
    return bench::runCases(reporter) ? 0 : 1;
}

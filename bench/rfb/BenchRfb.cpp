// Decoding speed of the viewer's RFB client on a recorded 1080p libvncserver
// stream, per scene class, side by side with libvncclient on the same bytes:
//   (a) our decoders alone, rectangle by rectangle from one buffer
//   (b) our whole client fed 16 KiB chunks
//   (c) libvncclient reading the stream from a socketpair
// and JPEG against bare tjDecompress2 on the same data. Every run also checks
// the decoded pictures against the server's framebuffer.
// Usage: bench_rfb [RECORDING_DIR] [PASSES]

#include "LibVncClientRun.h"
#include "testsupport/RfbRecording.h"
#include "viewer/rfb/CopyRectDecoder.h"
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/rfb/TightDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QtGlobal>

#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

using testsupport::RfbRecording;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kChunk = 16384;
constexpr double k1080p = 1920.0 * 1080.0;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

bool isLossy(const QString& scene) { return scene.endsWith(QLatin1String("jpeg")); }

struct Check {
    int failures = 0;
    double worstJpegMean = 0;
    int worstJpegMax = 0;
    void compare(const RfbRecording& rec, int u, const uint32_t* pixels, const char* who)
    {
        const QByteArray server = rec.framebuffer(u);
        const auto d = testsupport::comparePixels(pixels, reinterpret_cast<const uint32_t*>(server.constData()),
                                                  qint64(rec.width) * rec.height);
        if (isLossy(rec.updates[u].scene)) {
            worstJpegMean = std::max(worstJpegMean, d.meanChannel);
            worstJpegMax = std::max(worstJpegMax, d.maxChannel);
            if (d.meanChannel > 4.0) {
                ++failures;
                std::printf("MISMATCH %s update %d (%s): mean channel error %.2f\n", who, u,
                            qPrintable(rec.updates[u].scene), d.meanChannel);
            }
        } else if (d.differentPixels != 0) {
            ++failures;
            std::printf("MISMATCH %s update %d (%s): %lld pixels differ\n", who, u, qPrintable(rec.updates[u].scene),
                        static_cast<long long>(d.differentPixels));
        }
    }
};

// (a) our decoders over the updates, each rectangle straight from one buffer.
QVector<double> runDecoders(const RfbRecording& rec, FenViewer::RfbPixelBuffer& buffer, QMap<QString, double>* kindSeconds,
                            int jpegWorkers)
{
    buffer.init(uint64_t(rec.width), uint64_t(rec.height), FenViewer::rfbPixelFormat32());
    std::memset(buffer.data, 0, size_t(buffer.storeSize()));
    FenViewer::TightDecoder tight;
    if (jpegWorkers >= 0)
        tight.setJpegWorkers(jpegWorkers);
    FenViewer::CopyRectDecoder copy;
    tight.init(nullptr, &buffer);
    copy.init(nullptr, &buffer);
    FenViewer::RfbReceiveBuffer input;
    const qint64 start = rec.handshakeLength();
    input.append(rec.stream.constData() + start, size_t(rec.stream.size() - start));
    QVector<double> times;
    int rectIndex = 0;
    for (int u = 0; u < rec.updates.size(); ++u) {
        const int rects = rec.updates[u].rects;
        double total = 0;
        input.consume(4);
        for (int r = 0; r < rects; ++r, ++rectIndex) {
            const uint8_t* h = input.data();
            FenViewer::RfbRect rect = FenViewer::rfbRectFromHeader(h);
            const int32_t encoding = int32_t(FenViewer::wire::u32(h + 8));
            const auto t0 = Clock::now();
            int result = 0;
            if (encoding == FenViewer::RfbEncoding::Tight)
                result = tight.processRect(input, &rect);
            else if (encoding == FenViewer::RfbEncoding::CopyRect)
                result = copy.processRect(input, &rect);
            else
                input.consume(12);
            const double t = seconds(t0, Clock::now());
            total += t;
            if (kindSeconds)
                (*kindSeconds)[rec.rects[rectIndex].kind] += t;
            if (result != 0) {
                std::printf("decoder error in update %d rect %d\n", u, r);
                return {};
            }
        }
        const auto t0 = Clock::now();
        tight.flushPending();
        total += seconds(t0, Clock::now());
        times.append(total);
    }
    return times;
}

// (b) our whole client, fed the stream in 16 KiB pieces.
QVector<double> runClient(const RfbRecording& rec, Check* check)
{
    FenViewer::RfbPixelBuffer buffer;
    FenViewer::RfbHandler handler(&buffer);
    int completed = 0;
    QObject::connect(&handler, &FenViewer::RfbHandler::signalUpdateCompleted, [&] { ++completed; });
    const qint64 handshake = rec.handshakeLength();
    handler.receive(rec.stream.constData(), size_t(handshake));
    // Both clients start from a framebuffer whose pages are already mapped.
    if (buffer.allocated)
        std::memset(buffer.data, 0, size_t(buffer.storeSize()));
    QVector<double> times;
    for (int u = 0; u < rec.updates.size(); ++u) {
        const char* p = rec.stream.constData() + rec.updates[u].offset;
        const size_t length = size_t(rec.updates[u].length);
        const auto t0 = Clock::now();
        for (size_t at = 0; at < length; at += kChunk)
            handler.receive(p + at, std::min(kChunk, length - at));
        times.append(seconds(t0, Clock::now()));
        if (completed != u + 1) {
            std::printf("client did not complete update %d\n", u);
            return {};
        }
        if (check)
            check->compare(rec, u, static_cast<const uint32_t*>(buffer.data), "ours");
    }
    return times;
}

// Bare tjDecompress2 over the JPEG rectangles of each update.
QVector<double> runBareJpeg(const RfbRecording& rec)
{
    QVector<double> times(rec.updates.size(), 0.0);
    std::vector<uint32_t> out(size_t(rec.width) * rec.height);
    tjhandle tj = tjInitDecompress();
    for (const auto& r : rec.rects) {
        if (r.kind != QLatin1String("jpeg"))
            continue;
        const auto* p = reinterpret_cast<const uint8_t*>(rec.stream.constData()) + r.offset + 13;
        int length = p[0] & 0x7F, used = 1;
        if (p[0] & 0x80) {
            length |= (p[1] & 0x7F) << 7;
            used = 2;
            if (p[1] & 0x80) {
                length |= int(p[2]) << 14;
                used = 3;
            }
        }
        const auto t0 = Clock::now();
        tjDecompress2(tj, p + used, static_cast<unsigned long>(length),
                      reinterpret_cast<unsigned char*>(out.data() + size_t(r.y) * rec.width + r.x), r.w, rec.width * 4,
                      r.h, TJPF_BGRX, 0);
        times[r.update] += seconds(t0, Clock::now());
    }
    tjDestroy(tj);
    return times;
}

void keepMin(QVector<double>& best, const QVector<double>& run)
{
    if (best.isEmpty()) {
        best = run;
        return;
    }
    for (int i = 0; i < best.size() && i < run.size(); ++i)
        best[i] = std::min(best[i], run[i]);
}

struct Row {
    int updates = 0;
    double pixels = 0, bytes = 0;
    double a = 0, b = 0, c = 0, tj = 0, serial = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(RFB_BENCH_DATA);
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (!QFileInfo::exists(folder + "/stream.bin")) {
        QDir().mkpath(folder);
        std::printf("recording a 1920x1080 stream into %s ...\n", qPrintable(folder));
        QString error;
        if (!RfbRecording::generate(QStringLiteral(RFB_GENERATOR), folder, 1920, 1080, 3, &error)) {
            std::printf("%s\n", qPrintable(error));
            return 1;
        }
    }
    RfbRecording rec;
    QString error;
    if (!rec.load(folder, &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    std::printf("stream: %dx%d, %d updates, %d rectangles, %.1f MB, %d passes (best of)\n", rec.width, rec.height,
                rec.updates.size(), rec.rects.size(), rec.stream.size() / 1e6, passes);

    QVector<double> a, b, c, tj, serial;
    QMap<QString, double> kindSeconds, bestKind;
    Check ours, theirs;
    FenViewer::RfbPixelBuffer decoderBuffer;
    for (int pass = 0; pass < passes; ++pass) {
        kindSeconds.clear();
        keepMin(a, runDecoders(rec, decoderBuffer, &kindSeconds, -1));
        keepMin(serial, runDecoders(rec, decoderBuffer, nullptr, 0));
        for (auto it = kindSeconds.cbegin(); it != kindSeconds.cend(); ++it)
            bestKind[it.key()] = pass == 0 ? it.value() : std::min(bestKind[it.key()], it.value());
        keepMin(b, runClient(rec, pass == 0 ? &ours : nullptr));
        LibVncClientRun lvc;
        if (pass == 0)
            lvc.afterUpdate = [&](int u, const uint32_t* pixels) { theirs.compare(rec, u, pixels, "libvncclient"); };
        lvc.run(rec.stream, rec.updates.size());
        if (!lvc.ok) {
            std::printf("libvncclient failed\n");
            return 1;
        }
        keepMin(c, lvc.updateSeconds);
        keepMin(tj, runBareJpeg(rec));
    }
    if (a.size() != rec.updates.size() || b.size() != rec.updates.size()) {
        std::printf("decoding failed\n");
        return 1;
    }

    QMap<QString, Row> rows;
    QStringList order;
    for (int u = 0; u < rec.updates.size(); ++u) {
        const QString scene = rec.updates[u].scene;
        if (!order.contains(scene))
            order << scene;
        Row& row = rows[scene];
        ++row.updates;
        row.bytes += double(rec.updates[u].length);
        row.a += a[u];
        row.b += b[u];
        row.c += c[u];
        row.tj += tj[u];
        row.serial += serial[u];
    }
    for (const auto& r : rec.rects)
        if (r.encoding == FenViewer::RfbEncoding::Tight || r.encoding == FenViewer::RfbEncoding::CopyRect)
            rows[rec.updates[r.update].scene].pixels += double(r.w) * r.h;

    std::printf("\n%-11s %3s %7s %7s | %-23s | %-23s | %-23s | %6s %6s\n", "class", "upd", "MPix", "MB",
                "(a) decoders: ms MPix/s MB/s", "(b) client 16K: ms MPix/s MB/s", "(c) libvncclient: ms MPix/s MB/s",
                "c/a", "c/b");
    for (const QString& scene : qAsConst(order)) {
        const Row& r = rows[scene];
        const double mp = r.pixels / 1e6, mb = r.bytes / 1e6;
        auto cell = [&](double s) {
            static char text[64];
            std::snprintf(text, sizeof text, "%6.2f %7.0f %7.0f", s * 1000 / r.updates, mp / s, mb / s);
            return std::string(text);
        };
        std::printf("%-11s %3d %7.2f %7.2f | %s | %s | %s | %5.2fx %5.2fx\n", qPrintable(scene), r.updates, mp, mb,
                    cell(r.a).c_str(), cell(r.b).c_str(), cell(r.c).c_str(), r.c / r.a, r.c / r.b);
    }
    std::printf("\nms per 1080p-sized update (ms x 1920*1080 / pixels of the update):\n");
    for (const QString& scene : qAsConst(order)) {
        const Row& r = rows[scene];
        const double scale = k1080p * r.updates / std::max(1.0, r.pixels) / r.updates * 1000;
        std::printf("  %-11s (a) %7.2f  (b) %7.2f  (c) %7.2f\n", qPrintable(scene), r.a * scale, r.b * scale,
                    r.c * scale);
    }
    for (const QString& scene : qAsConst(order)) {
        const Row& r = rows[scene];
        if (r.tj > 0)
            std::printf("\nJPEG %s per update: bare tjDecompress2 %.2f ms; ours on one thread %.2f ms (%.3fx), "
                        "with JPEG workers %.2f ms (%.3fx)\n",
                        qPrintable(scene), r.tj * 1000 / r.updates, r.serial * 1000 / r.updates, r.serial / r.tj,
                        r.a * 1000 / r.updates, r.a / r.tj);
    }
    std::printf("\nour decoders by rectangle kind (best pass, all updates):\n");
    for (auto it = bestKind.cbegin(); it != bestKind.cend(); ++it)
        std::printf("  %-10s %8.2f ms\n", qPrintable(it.key()), it.value() * 1000);
    std::printf("\ncorrectness: ours %s, libvncclient %s; JPEG worst mean channel error %.2f (ours), max %d\n",
                ours.failures ? "MISMATCH" : "identical on lossless classes",
                theirs.failures ? "MISMATCH" : "identical on lossless classes", ours.worstJpegMean, ours.worstJpegMax);
    return ours.failures ? 2 : 0;
}

// Decoding speed of the viewer's RFB client on recorded libvncserver streams,
// per class of screen, side by side with libvncclient on the same bytes:
//   (b)  our whole client fed 16 KiB pieces, with its decoding threads
//   (b1) the same on the handler thread alone
//   (c)  libvncclient reading the stream from a socketpair
// Each pass times every client; per class, and for the whole recording,
// the median of the passes and their range are printed, with the process
// CPU time per update of ours (all its threads) and the ratios c/b and c/b1
// of each pass; then JPEG against bare tjDecompress2 on the same data, and
// the two inflate engines (zlib, ISA-L) on the recorded zlib data. The
// "jpeg" recording holds a 640x360 video at every compression level and
// JPEG quality of the server, on a 2560x1440 desktop. Every run checks the
// decoded pictures against the server's framebuffer (lossless updates bit for
// bit, JPEG within tolerance) and JPEG updates against libvncclient's.
// Usage: bench_rfb [DATA_DIR] [PASSES] [RECORDING]; the recordings are made
// into DATA_DIR (by default bench-data/rfb in the build folder) on the first
// run; RECORDING times only those whose title holds it ("video", "1277x719").
// --quick: one pass over the smallest recording ("video").

#include "LibVncClientRun.h"
#include "bench/support/Figures.h"
#include "bench/support/QuickMode.h"
#include "testsupport/RfbRecording.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/TightDecode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QtGlobal>

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include <time.h>

using testsupport::RfbRecording;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kChunk = 16384;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// CPU time of the whole process (every decoding thread), in seconds.
double processCpu()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One recording the benchmark makes and times.
struct Source {
    const char* suite;
    int width, height, repeats;
};
const Source kSources[] = {
    {"classic", 1920, 1080, 3},
    {"classes", 1920, 1080, 2},
    {"classes", 1277, 719, 2},
    {"video", 1440, 816, 4}, // a 480x272 video
    {"jpeg", 2560, 1440, 2},  // a 640x360 video at every compression level and JPEG quality
};

struct Recording : RfbRecording {
    QString title;
    QVector<bool> lossy;       // the update holds JPEG rectangles
    QVector<double> jpegShare; // share of the update's pixels that are JPEG
    QVector<double> pixels;    // pixels the update's rectangles cover

    void index()
    {
        lossy = QVector<bool>(updates.size(), false);
        jpegShare = QVector<double>(updates.size(), 0.0);
        pixels = QVector<double>(updates.size(), 0.0);
        QVector<double> jpegPixels(updates.size(), 0.0);
        for (const auto& r : qAsConst(rects)) {
            if (r.kind == QLatin1String("desktopsize") || r.kind == QLatin1String("lastrect"))
                continue;
            pixels[r.update] += double(r.w) * r.h;
            if (r.kind == QLatin1String("jpeg")) {
                lossy[r.update] = true;
                jpegPixels[r.update] += double(r.w) * r.h;
            }
        }
        for (int u = 0; u < updates.size(); ++u)
            jpegShare[u] = pixels[u] > 0 ? jpegPixels[u] / pixels[u] : 0;
    }
};

// Compares a client's picture with the server's after every update. Pixels
// last written by a JPEG rectangle (or copied from one) are compared within
// tolerance, every other pixel bit for bit.
struct Check {
    int failures = 0;
    double worstJpegMean = 0;
    int worstVsLibvnc = 0;
    QMap<int, QByteArray> ours; // our pictures after JPEG updates, for the comparison with libvncclient
    std::vector<uint8_t> lossyPixel;
    int width = 0;

    void track(const Recording& rec, int u)
    {
        const auto& update = rec.updates[u];
        if (update.width != width || lossyPixel.size() != size_t(update.width) * update.height) {
            width = update.width;
            lossyPixel.assign(size_t(update.width) * update.height, 0);
        }
        for (const auto& r : rec.rects) {
            if (r.update != u || r.kind == QLatin1String("desktopsize") || r.kind == QLatin1String("lastrect"))
                continue;
            if (r.kind == QLatin1String("copyrect")) {
                const auto* p = reinterpret_cast<const uint8_t*>(rec.stream.constData()) + r.offset + 12;
                const int sx = (p[0] << 8) | p[1], sy = (p[2] << 8) | p[3];
                std::vector<uint8_t> block(size_t(r.w) * r.h);
                for (int y = 0; y < r.h; ++y)
                    std::memcpy(&block[size_t(y) * r.w], &lossyPixel[size_t(sy + y) * width + sx], size_t(r.w));
                for (int y = 0; y < r.h; ++y)
                    std::memcpy(&lossyPixel[size_t(r.y + y) * width + r.x], &block[size_t(y) * r.w], size_t(r.w));
                continue;
            }
            const uint8_t lossy = r.kind == QLatin1String("jpeg") ? 1 : 0;
            for (int y = 0; y < r.h; ++y)
                std::memset(&lossyPixel[size_t(r.y + y) * width + r.x], lossy, size_t(r.w));
        }
    }

    void againstServer(const Recording& rec, int u, const uint32_t* pixels, const char* who)
    {
        track(rec, u);
        const QByteArray serverBytes = rec.framebuffer(u);
        const size_t count = size_t(rec.updates[u].width) * rec.updates[u].height;
        if (size_t(serverBytes.size()) != count * 4) {
            ++failures;
            std::printf("MISMATCH %s update %d: no framebuffer of the recorded size\n", who, u);
            return;
        }
        const auto* server = reinterpret_cast<const uint32_t*>(serverBytes.constData());
        qint64 exactDiffer = 0, lossyCount = 0, lossySum = 0;
        for (size_t i = 0; i < count; ++i) {
            const uint32_t a = pixels[i] & 0xFFFFFF, b = server[i] & 0xFFFFFF;
            if (!lossyPixel[i]) {
                exactDiffer += a != b;
                continue;
            }
            ++lossyCount;
            for (int shift = 0; shift < 24; shift += 8)
                lossySum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        }
        const double mean = lossyCount ? double(lossySum) / double(lossyCount * 3) : 0;
        worstJpegMean = std::max(worstJpegMean, mean);
        if (exactDiffer != 0 || mean > 4.0) {
            ++failures;
            std::printf("MISMATCH %s update %d (%s): %lld lossless pixels differ, JPEG mean channel error %.2f\n", who,
                        u, qPrintable(rec.updates[u].scene), static_cast<long long>(exactDiffer), mean);
        }
    }
};

// Our whole client, fed the stream in 16 KiB pieces.
QVector<double> runClient(const Recording& rec, int workers, Check* check, QVector<double>* cpu = nullptr)
{
    FenViewer::RfbPixelBuffer buffer;
    FenViewer::RfbHandler handler(&buffer);
    handler.setDecodeWorkers(workers);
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
        const double cpu0 = processCpu();
        for (size_t at = 0; at < length; at += kChunk)
            handler.receive(p + at, std::min(kChunk, length - at));
        times.append(seconds(t0, Clock::now()));
        if (cpu)
            cpu->append(processCpu() - cpu0);
        if (completed != u + 1) {
            std::printf("client did not complete update %d\n", u);
            return {};
        }
        if (check) {
            const auto* pixels = static_cast<const uint32_t*>(buffer.data);
            check->againstServer(rec, u, pixels, "ours");
            if (rec.lossy[u] && check->ours.size() < 8)
                check->ours[u] = QByteArray(static_cast<const char*>(buffer.data),
                                            int(buffer.width * buffer.height * 4));
        }
    }
    return times;
}

int compactLength(const uint8_t* p, int* used)
{
    int length = p[0] & 0x7F;
    *used = 1;
    if (p[0] & 0x80) {
        length |= (p[1] & 0x7F) << 7;
        *used = 2;
        if (p[1] & 0x80) {
            length |= int(p[2]) << 14;
            *used = 3;
        }
    }
    return length;
}

// Bare tjDecompress2 over the JPEG rectangles of each update.
QVector<double> runBareJpeg(const Recording& rec)
{
    QVector<double> times(rec.updates.size(), 0.0);
    std::vector<uint32_t> out;
    tjhandle tj = tjInitDecompress();
    for (const auto& r : rec.rects) {
        if (r.kind != QLatin1String("jpeg"))
            continue;
        const int width = rec.updates[r.update].width;
        out.resize(size_t(width) * rec.updates[r.update].height);
        const auto* p = reinterpret_cast<const uint8_t*>(rec.stream.constData()) + r.offset + 13;
        int used = 0;
        const int length = compactLength(p, &used);
        const auto t0 = Clock::now();
        tjDecompress2(tj, p + used, static_cast<unsigned long>(length),
                      reinterpret_cast<unsigned char*>(out.data() + size_t(r.y) * width + r.x), r.w, width * 4, r.h,
                      TJPF_BGRX, 0);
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
    double pixels = 0, bytes = 0, jpegShare = 0, tj = 0;
};

// The zlib data of every Tight rectangle, in stream order, read with the
// decoder's own steps.
struct ZlibBlock {
    int update, stream, resets, length;
    int64_t raw;
    const uint8_t* data;
};

QVector<ZlibBlock> zlibBlocks(const Recording& rec)
{
    QVector<ZlibBlock> blocks;
    tight_decode_state s;
    tight_decode_init(&s);
    tight_decode_set_read_only(&s, 1);
    const _RFB_PIXEL_FORMAT format = FenViewer::rfbPixelFormat32();
    tight_decode_set_framebuffer(&s, nullptr, 65535, 65535, 65535, &format);
    const auto* stream = reinterpret_cast<const uint8_t*>(rec.stream.constData());
    for (const auto& r : rec.rects) {
        if (r.encoding != 7)
            continue;
        int64_t at = r.offset + 12;
        const uint8_t* last = nullptr;
        int asked = tight_decode_start(&s, r.x, r.y, r.w, r.h);
        while (asked > 0) {
            last = stream + at;
            at += asked;
            asked = tight_decode_continue(&s, last);
        }
        const td_rect& t = s.rect;
        if (asked == 0 && t.body == TD_BODY_COMPRESSED && !t.jpeg_flag)
            blocks.append({r.update, t.zlib_stream_id, t.zlib_reset_mask, t.compact_length, t.raw_data_size, last});
        else if (asked == 0 && t.zlib_reset_mask)
            blocks.append({r.update, -1, t.zlib_reset_mask, 0, 0, nullptr});
    }
    tight_decode_cleanup(&s);
    return blocks;
}

// Seconds per update of one engine over the blocks, and a digest of its output.
QVector<double> runInflate(const Recording& rec, const QVector<ZlibBlock>& blocks, td_inflate_engine engine,
                           QVector<uint64_t>* digests)
{
    QVector<double> times(rec.updates.size(), 0.0);
    td_inflater* streams[4] = {};
    std::vector<uint8_t> out;
    char error[256];
    digests->clear();
    for (const ZlibBlock& b : blocks) {
        for (int i = 0; i < 4; ++i) {
            if (b.resets & (1 << i)) {
                td_inflater_free(streams[i]);
                streams[i] = nullptr;
            }
        }
        if (b.stream < 0)
            continue;
        out.resize(size_t(b.raw));
        const auto t0 = Clock::now();
        if (!streams[b.stream])
            streams[b.stream] = td_inflater_new(engine, error);
        const int result = td_inflater_run(streams[b.stream], b.data, b.length, out.data(), b.raw, error);
        times[b.update] += seconds(t0, Clock::now());
        uint64_t digest = 1469598103934665603ull;
        for (uint8_t v : out)
            digest = (digest ^ v) * 1099511628211ull;
        digests->append(result == 0 ? digest : 0);
    }
    for (td_inflater* z : streams)
        td_inflater_free(z);
    return times;
}

void benchInflate(const Recording& rec, int passes)
{
    if (!td_inflate_engine_available(TD_INFLATE_ISAL)) {
        std::printf("inflate: this build has no ISA-L\n");
        return;
    }
    const QVector<ZlibBlock> blocks = zlibBlocks(rec);
    const td_inflate_engine engines[3] = {TD_INFLATE_ZLIB, TD_INFLATE_ISAL, TD_INFLATE_ADAPTIVE};
    QVector<double> times[3];
    QVector<uint64_t> digests[3];
    for (int pass = 0; pass < passes; ++pass)
        for (int e = 0; e < 3; ++e)
            keepMin(times[e], runInflate(rec, blocks, engines[e], &digests[e]));
    const bool exact = digests[1] == digests[0] && digests[2] == digests[0] && !digests[0].contains(0);
    QMap<QString, std::array<double, 3>> rows;
    QMap<QString, int> counts;
    QStringList order;
    for (int u = 0; u < rec.updates.size(); ++u) {
        const QString scene = rec.updates[u].scene;
        if (times[0][u] <= 0)
            continue;
        if (!order.contains(scene))
            order << scene;
        for (int e = 0; e < 3; ++e)
            rows[scene][size_t(e)] += times[e][u];
        ++counts[scene];
    }
    std::printf("inflate of the zlib data (%d blocks), ms per update: zlib | ISA-L | adaptive (the decoder's) | "
                "zlib/adaptive; output %s\n",
                blocks.size(), exact ? "bit-exact" : "DIFFERS");
    for (const QString& scene : qAsConst(order)) {
        const auto& r = rows[scene];
        const double n = counts[scene];
        std::printf("  %-14s %8.3f | %8.3f | %8.3f | %5.2fx\n", qPrintable(scene), r[0] * 1000 / n, r[1] * 1000 / n,
                    r[2] * 1000 / n, r[0] / r[2]);
    }
}

bool loadOrRecord(const QString& folder, const Source& source, const QString& title, Recording& rec)
{
    QString error;
    if (!QFileInfo::exists(folder + "/stream.bin")) {
        QDir().mkpath(folder);
        std::printf("recording %s %dx%d into %s ...\n", source.suite, source.width, source.height,
                    qPrintable(folder));
        std::fflush(stdout);
        if (!RfbRecording::generate(QStringLiteral(RFB_GENERATOR), folder, source.width, source.height,
                                    source.repeats, &error, QString::fromLatin1(source.suite))) {
            std::printf("%s\n", qPrintable(error));
            return false;
        }
    }
    if (!rec.load(folder, &error)) {
        std::printf("%s\n", qPrintable(error));
        return false;
    }
    rec.title = title;
    rec.index();
    return true;
}

// One pass's seconds per class of screen, summed over its updates, and
// over the whole recording.
using SceneTimes = QMap<QString, double>;
const QString kWhole = QStringLiteral("(recording)");

SceneTimes perScene(const Recording& rec, const QVector<double>& perUpdate)
{
    SceneTimes sums;
    for (int u = 0; u < rec.updates.size() && u < perUpdate.size(); ++u) {
        sums[rec.updates[u].scene] += perUpdate[u];
        sums[kWhole] += perUpdate[u];
    }
    return sums;
}

// Times one recording, each pass in full: per class the median of the
// passes with their range, for our client with its threads (b) and on one
// thread (b1), libvncclient (c), and the ratios c/b and c/b1 per pass.
// False when a client failed or a picture differs.
bool measureRecording(const Recording& rec, int passes, std::map<std::string, double>* worstRatio)
{
    std::printf("\n== %s: %d updates, %d rectangles, %.1f MB, %d passes (median [min-max])\n", qPrintable(rec.title),
                rec.updates.size(), rec.rects.size(), rec.stream.size() / 1e6, passes);
    QVector<SceneTimes> b, b1, c, cpuB, cpuB1;
    QVector<double> tj;
    Check ours, theirs;
    for (int pass = 0; pass < passes; ++pass) {
        QVector<double> cpu, cpu1;
        const QVector<double> threaded = runClient(rec, -1, pass == 0 ? &ours : nullptr, &cpu);
        const QVector<double> single = runClient(rec, 0, nullptr, &cpu1);
        if (threaded.size() != rec.updates.size() || single.size() != rec.updates.size()) {
            std::printf("decoding failed\n");
            return false;
        }
        b.append(perScene(rec, threaded));
        b1.append(perScene(rec, single));
        cpuB.append(perScene(rec, cpu));
        cpuB1.append(perScene(rec, cpu1));
        LibVncClientRun lvc;
        if (pass == 0)
            lvc.afterUpdate = [&](int u, const uint32_t* pixels) {
                theirs.againstServer(rec, u, pixels, "libvncclient");
                const auto mine = ours.ours.constFind(u);
                if (mine != ours.ours.constEnd()) {
                    const auto d = testsupport::comparePixels(reinterpret_cast<const uint32_t*>(mine->constData()),
                                                              pixels, mine->size() / 4);
                    theirs.worstVsLibvnc = std::max(theirs.worstVsLibvnc, d.maxChannel);
                }
            };
        lvc.run(rec.stream, rec.updates.size());
        if (!lvc.ok) {
            std::printf("libvncclient failed\n");
            return false;
        }
        c.append(perScene(rec, lvc.updateSeconds));
        keepMin(tj, runBareJpeg(rec));
    }

    QMap<QString, Row> rows;
    QStringList order;
    for (int u = 0; u < rec.updates.size(); ++u) {
        const QString scene = rec.updates[u].scene;
        if (!order.contains(scene))
            order << scene;
        for (const QString& key : {scene, kWhole}) {
            Row& row = rows[key];
            ++row.updates;
            row.bytes += double(rec.updates[u].length);
            row.pixels += rec.pixels[u];
            row.jpegShare += rec.jpegShare[u] * rec.pixels[u];
            row.tj += tj[u];
        }
    }
    order << kWhole;
    const auto across = [&](const QVector<SceneTimes>& runs, const QString& scene, double scale) {
        std::vector<double> values;
        for (const SceneTimes& run : runs)
            values.push_back(run.value(scene) * scale);
        return bench::spreadOf(values);
    };
    const auto ratios = [&](const QVector<SceneTimes>& ourRuns, const QString& scene) {
        std::vector<double> values;
        for (int pass = 0; pass < ourRuns.size(); ++pass)
            values.push_back(c[pass].value(scene) / std::max(1e-12, ourRuns[pass].value(scene)));
        return bench::spreadOf(values);
    };
    std::printf("%-14s %3s %7s | %-30s | %-30s | %-24s | %-20s | %-20s | %s\n", "class", "upd", "MPix",
                "(b) ours: ms/upd, CPU ms/upd", "(b1) one thread: ms, CPU ms", "(c) libvncclient: ms/upd",
                "c/b", "c/b1", "MPix/s b");
    for (const QString& scene : qAsConst(order)) {
        const Row& r = rows[scene];
        const double perUpdate = 1000.0 / r.updates;
        const bench::Spread tb = across(b, scene, perUpdate), tb1 = across(b1, scene, perUpdate);
        const bench::Spread tc = across(c, scene, perUpdate);
        const bench::Spread cb = across(cpuB, scene, perUpdate), cb1 = across(cpuB1, scene, perUpdate);
        const bench::Spread rb = ratios(b, scene), rb1 = ratios(b1, scene);
        std::printf("%-14s %3d %7.2f | %8.3f [%.3f-%.3f] %7.3f | %8.3f [%.3f-%.3f] %7.3f | %8.3f [%.3f-%.3f] | "
                    "%5.2fx [%.2f-%.2f] | %5.2fx [%.2f-%.2f] | %6.0f\n",
                    qPrintable(scene), r.updates, r.pixels / 1e6, tb.median, tb.min, tb.max, cb.median, tb1.median,
                    tb1.min, tb1.max, cb1.median, tc.median, tc.min, tc.max, rb.median, rb.min, rb.max,
                    rb1.median, rb1.min, rb1.max, tb.median > 0 ? r.pixels / 1e6 / (tb.median * r.updates / 1000) : 0);
        const std::string key = scene.toStdString();
        const auto it = worstRatio->find(key);
        if (it == worstRatio->end() || it->second > rb.median)
            (*worstRatio)[key] = rb.median;
    }
    for (const QString& scene : qAsConst(order)) {
        const Row& r = rows[scene];
        if (r.tj > 0 && r.jpegShare / std::max(1.0, r.pixels) > 0.9) {
            const double single = across(b1, scene, 1.0).median, threaded = across(b, scene, 1.0).median;
            std::printf("JPEG %-14s per update: bare tjDecompress2 %.3f ms; ours on one thread %.3f ms (%.3fx), "
                        "with its threads %.3f ms (%.3fx)\n",
                        qPrintable(scene), r.tj * 1000 / r.updates, single * 1000 / r.updates, single / r.tj,
                        threaded * 1000 / r.updates, threaded / r.tj);
        }
    }
    std::printf("correctness: ours %s, libvncclient %s; JPEG worst mean channel error to the server %.2f, "
                "largest channel difference to libvncclient after JPEG updates %d\n",
                ours.failures ? "MISMATCH" : "bit-exact on lossless pixels",
                theirs.failures ? "MISMATCH" : "bit-exact on lossless pixels", ours.worstJpegMean,
                theirs.worstVsLibvnc);
    return ours.failures == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // An empty folder argument (to give the passes) means the build's own.
    const QStringList given =
        bench::arguments(app.arguments().mid(1), {QString(), QStringLiteral("1"), QStringLiteral("video")});
    const QString data = !given.value(0).isEmpty() ? given.value(0) : QStringLiteral(RFB_BENCH_DATA);
    const int passes = given.size() > 1 ? std::max(1, given.at(1).toInt()) : 3;
    const QString only = given.value(2);
    bool ok = true;
    std::map<std::string, double> worstRatio;
    for (const Source& source : kSources) {
        const QString title =
            QStringLiteral("%1 %2x%3").arg(QString::fromLatin1(source.suite)).arg(source.width).arg(source.height);
        if (!title.contains(only))
            continue;
        Recording rec;
        const QString folder =
            QStringLiteral("%1/%2-%3x%4").arg(data, QString::fromLatin1(source.suite)).arg(source.width).arg(source.height);
        if (!loadOrRecord(folder, source, title, rec))
            return 1;
        ok = measureRecording(rec, passes, &worstRatio) && ok;
        benchInflate(rec, passes);
    }
    std::printf("\nworst median ratio libvncclient / ours (16 KiB pieces) per class over all recordings:\n");
    for (const auto& entry : worstRatio)
        std::printf("  %-14s %5.2fx%s\n", entry.first.c_str(), entry.second, entry.second < 1.5 ? "  < 1.5x" : "");
    return ok ? 0 : 2;
}
